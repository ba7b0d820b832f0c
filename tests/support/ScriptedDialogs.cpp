/*
 * Takes the place of the program's dialogs, adding a line to Shown for each one and drawing
 * answers from two separate queues, one for input prompts and one for open dialogs. The
 * constructor keeps the dialogs it replaced and the destructor puts them back, so nested instances
 * must be destroyed in reverse order.
 */
#include "ScriptedDialogs.h"

#include "OpenDialog.h"

#include <gtest/gtest.h>

ScriptedDialogs::ScriptedDialogs() : replaced_(SetDialogs(this)) { }

ScriptedDialogs::~ScriptedDialogs()
{
    SetDialogs(replaced_);
}

void ScriptedDialogs::AnswerInput(std::optional<std::string> value)
{
    inputs_.push_back(std::move(value));
}

void ScriptedDialogs::AnswerOpen(std::optional<std::string> path)
{
    opens_.push_back(std::move(path));
}

void ScriptedDialogs::ShowMessage(const std::string& text)
{
    Shown.push_back("message: " + text);
}

void ScriptedDialogs::ShowError(const std::string& text)
{
    Shown.push_back("error: " + text);
}

bool ScriptedDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    // Recorded before the queue is checked, so that the failure below can quote the prompt.
    Shown.push_back("input: " + caption + " | " + prompt + " | " + value);
    if (inputs_.empty()) {
        ADD_FAILURE() << "unexpected input prompt: " << Shown.back();
        return false;
    }
    const auto answer = inputs_.front();
    inputs_.pop_front();
    // A cancelling answer is used up as well, but leaves `value` as the caller set it.
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool ScriptedDialogs::ExecuteOpenDialog(TOpenDialog& dialog)
{
    // The line is built before FileName is overwritten with the answer, so it holds the preset
    // name.
    Shown.push_back("open: " + dialog.Title + " | " + dialog.DefaultExt + " | " + dialog.FileName +
                    (dialog.InitialDir.empty() ? "" : " | in " + dialog.InitialDir));
    if (opens_.empty()) {
        ADD_FAILURE() << "unexpected open dialog: " << Shown.back();
        return false;
    }
    const auto answer = opens_.front();
    opens_.pop_front();
    if (!answer)
        return false;
    dialog.FileName = *answer;
    return true;
}

void ScriptedDialogs::ShowAbout(const TAbout& about)
{
    Shown.push_back("about: " + about.Name + " " + about.Version + " | " + about.ProgramFolder + " | " +
                    about.SettingsFile + " | " + about.SaveFolder);
}
