/*
 * Answers each dialog call at once by appending a text to Shown in call order; the two prompts
 * return false, leaving the caller's value or dialog untouched.
 */
#include "RecordingDialogs.h"

void RecordingDialogs::ShowMessage(const std::string& text)
{
    Shown.push_back(text);
}

bool RecordingDialogs::InputQuery(const std::string& caption, const std::string&, std::string&)
{
    Shown.push_back(caption);
    return false;
}

bool RecordingDialogs::ExecuteOpenDialog(TOpenDialog&)
{
    Shown.push_back("open dialog");
    return false;
}

void RecordingDialogs::ShowError(const std::string& text)
{
    Shown.push_back(text);
}

void RecordingDialogs::ShowAbout(const TAbout& about)
{
    Shown.push_back("about " + about.Name);
}
