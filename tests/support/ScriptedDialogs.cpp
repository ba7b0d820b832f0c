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

void ScriptedDialogs::AnswerConfirm(bool yes)
{
    confirms_.push_back(yes);
}

void ScriptedDialogs::AnswerText(std::optional<std::string> value)
{
    texts_.push_back(std::move(value));
}

void ScriptedDialogs::ShowMessage(const std::string& text)
{
    Shown.push_back("message: " + text);
}

void ScriptedDialogs::ShowError(const std::string& text)
{
    Shown.push_back("error: " + text);
}

namespace {

// The next answer of `answers`, failing the test and cancelling when there is none.
std::optional<std::string> NextAnswer(std::deque<std::optional<std::string>>& answers,
                                      const std::string& shown)
{
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << shown;
        return std::nullopt;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

bool ScriptedDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    Shown.push_back("input: " + caption + " | " + prompt + " | " + value);
    const auto answer = NextAnswer(inputs_, Shown.back());
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool ScriptedDialogs::InputText(const std::string& caption, const std::string& prompt, std::string& value)
{
    Shown.push_back("text: " + caption + " | " + prompt + " | " + value);
    const auto answer = NextAnswer(texts_, Shown.back());
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool ScriptedDialogs::Confirm(const std::string& text)
{
    Shown.push_back("confirm: " + text);
    if (confirms_.empty()) {
        ADD_FAILURE() << "unexpected confirmation: " << Shown.back();
        return false;
    }
    const bool yes = confirms_.front();
    confirms_.pop_front();
    return yes;
}

bool ScriptedDialogs::ExecuteOpenDialog(TOpenDialog& dialog)
{
    Shown.push_back("open: " + dialog.Title + " | " + dialog.DefaultExt + " | " + dialog.FileName +
                    (dialog.InitialDir.empty() ? "" : " | in " + dialog.InitialDir));
    const auto answer = NextAnswer(opens_, Shown.back());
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
