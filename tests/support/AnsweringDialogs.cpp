#include "AnsweringDialogs.h"

#include "OpenDialog.h"

AnsweringDialogs::AnsweringDialogs(std::function<void(const std::string& shown)> unscripted)
    : unscripted_(std::move(unscripted)),
      replaced_(SetDialogs(this))
{
}

AnsweringDialogs::~AnsweringDialogs()
{
    SetDialogs(replaced_);
}

void AnsweringDialogs::AnswerInput(std::optional<std::string> value)
{
    inputs_.push_back(std::move(value));
}

void AnsweringDialogs::AnswerOpen(std::optional<std::string> path)
{
    opens_.push_back(std::move(path));
}

void AnsweringDialogs::AnswerConfirm(bool yes)
{
    confirms_.push_back(yes);
}

void AnsweringDialogs::AnswerText(std::optional<std::string> value)
{
    texts_.push_back(std::move(value));
}

void AnsweringDialogs::ShowMessage(const std::string& text)
{
    Shown.push_back("message: " + text);
}

void AnsweringDialogs::ShowError(const std::string& text)
{
    Shown.push_back("error: " + text);
}

std::optional<std::string> AnsweringDialogs::NextAnswer(std::deque<std::optional<std::string>>& answers)
{
    if (answers.empty()) {
        unscripted_(Shown.back());
        return std::nullopt;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

bool AnsweringDialogs::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    Shown.push_back("input: " + caption + " | " + prompt + " | " + value);
    const auto answer = NextAnswer(inputs_);
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool AnsweringDialogs::InputText(const std::string& caption, const std::string& prompt, std::string& value)
{
    Shown.push_back("text: " + caption + " | " + prompt + " | " + value);
    const auto answer = NextAnswer(texts_);
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool AnsweringDialogs::Confirm(const std::string& text)
{
    Shown.push_back("confirm: " + text);
    if (confirms_.empty()) {
        unscripted_(Shown.back());
        return false;
    }
    const bool yes = confirms_.front();
    confirms_.pop_front();
    return yes;
}

bool AnsweringDialogs::ExecuteOpenDialog(TOpenDialog& dialog)
{
    Shown.push_back("open: " + dialog.Title + " | " + dialog.DefaultExt + " | " + dialog.FileName +
                    (dialog.InitialDir.empty() ? "" : " | in " + dialog.InitialDir));
    const auto answer = NextAnswer(opens_);
    if (!answer)
        return false;
    dialog.FileName = *answer;
    return true;
}

void AnsweringDialogs::ShowAbout(const TAbout& about)
{
    Shown.push_back("about: " + about.Name + " " + about.Version + " | " + about.ProgramFolder + " | " +
                    about.SettingsFile + " | " + about.SaveFolder);
}
