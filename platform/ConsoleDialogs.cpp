#include "ConsoleDialogs.h"

#include "Application.h"
#include "Text.h"

#include <cstdio>

namespace {

// Prefixed with the program's title, as a box would be captioned with it.
void Print(const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", TerminalText(Application.Title()).c_str(), TerminalText(text).c_str());
    std::fflush(stderr);
}

} // namespace

void TConsoleDialogs::ShowMessage(const std::string& text)
{
    Print(text);
}

// `value` is left as the caller passed it, so a default in it survives the refusal.
bool TConsoleDialogs::InputQuery(const std::string&, const std::string&, std::string&)
{
    return false;
}

bool TConsoleDialogs::ExecuteOpenDialog(TOpenDialog&)
{
    return false;
}

void TConsoleDialogs::ShowError(const std::string& text)
{
    Print(text);
}

void TConsoleDialogs::ShowAbout(const TAbout& about)
{
    // One Print call, so only the first line carries the title.
    Print(about.Name + " " + about.Version + "\n" + about.ProgramFolder + "\n" + about.SettingsFile + "\n" +
          about.SaveFolder);
}

// The question is still printed, so the log shows what was refused.
bool TConsoleDialogs::Confirm(const std::string& text)
{
    Print(text);
    return false;
}

bool TConsoleDialogs::InputText(const std::string&, const std::string&, std::string&)
{
    return false;
}
