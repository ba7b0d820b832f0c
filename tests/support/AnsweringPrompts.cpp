// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsweringPrompts.h"

#include "OpenDialog.h"

AnsweringPrompts::AnsweringPrompts(std::function<void(const std::string& shown)> unscripted)
    : unscripted_(std::move(unscripted)),
      replaced_(setPrompts(this))
{
}

AnsweringPrompts::~AnsweringPrompts()
{
    setPrompts(replaced_);
}

void AnsweringPrompts::answerInput(std::optional<std::string> value)
{
    inputs_.push_back(std::move(value));
}

void AnsweringPrompts::answerOpen(std::optional<std::string> path)
{
    opens_.push_back(std::move(path));
}

void AnsweringPrompts::answerConfirm(bool yes)
{
    confirms_.push_back(yes);
}

void AnsweringPrompts::answerText(std::optional<std::string> value)
{
    texts_.push_back(std::move(value));
}

void AnsweringPrompts::answerChoice(int button)
{
    choices_.push_back(button);
}

void AnsweringPrompts::showMessage(const std::string& text)
{
    shown.push_back("message: " + text);
}

void AnsweringPrompts::showError(const std::string& text)
{
    shown.push_back("error: " + text);
}

std::optional<std::string> AnsweringPrompts::nextAnswer(std::deque<std::optional<std::string>>& answers)
{
    if (answers.empty()) {
        unscripted_(shown.back());
        return std::nullopt;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
}

bool AnsweringPrompts::getText(const std::string& caption, const std::string& prompt, std::string& value)
{
    shown.push_back("input: " + caption + " | " + prompt + " | " + value);
    const auto answer = nextAnswer(inputs_);
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool AnsweringPrompts::getMultiLineText(const std::string& caption, const std::string& prompt,
                                        std::string& value)
{
    shown.push_back("text: " + caption + " | " + prompt + " | " + value);
    const auto answer = nextAnswer(texts_);
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool AnsweringPrompts::confirm(const std::string& text)
{
    shown.push_back("confirm: " + text);
    if (confirms_.empty()) {
        unscripted_(shown.back());
        return false;
    }
    const bool yes = confirms_.front();
    confirms_.pop_front();
    return yes;
}

int AnsweringPrompts::choose(const std::string& text, const std::vector<std::string>& buttons)
{
    std::string line = "choose: " + text;
    for (const std::string& button : buttons)
        line += " | " + button;
    shown.push_back(line);
    if (choices_.empty()) {
        unscripted_(shown.back());
        return -1;
    }
    const int chosen = choices_.front();
    choices_.pop_front();
    return chosen;
}

bool AnsweringPrompts::executeOpenDialog(OpenDialog& dialog)
{
    shown.push_back("open: " + dialog.title + " | " + dialog.defaultExt + " | " + dialog.fileName +
                    (dialog.initialDir.empty() ? "" : " | in " + dialog.initialDir));
    const auto answer = nextAnswer(opens_);
    if (!answer)
        return false;
    dialog.fileName = *answer;
    return true;
}

void AnsweringPrompts::showAbout(const AboutInfo& about)
{
    shown.push_back("about: " + about.name + " " + about.version + " | " + about.programFolder + " | " +
                    about.settingsFile + " | " + about.saveFolder);
}
