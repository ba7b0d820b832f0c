// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Prompts.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Answers the program's prompts from a script and records, in order, what each
// showed:
//   "message: <text>"                         showMessage
//   "error: <text>"                           the error box
//   "input: <caption> | <prompt> | <value>"   GetText
//   "open: <title> | <default ext> | <file>"  the open dialog, as it opened,
//     followed by " | in <folder>" when it was given a folder to open in
//   "about: <name> <version> | <program folder> | <settings file> | <save folder>"
//   "confirm: <text>"                         confirm
//   "text: <caption> | <prompt> | <value>"    GetMultiLineText
//   "choose: <text> | <button> | <button>..." choose
// An input, open, confirm, text or choice prompt the script has no answer for is
// cancelled and handed, as recorded, to `unscripted`: a test fails there
// (ScriptedPrompts), a benchmark finds it among what was shown. Installed for
// its lifetime, in place of the prompts in use before.
class AnsweringPrompts : public Prompts {
public:
    explicit AnsweringPrompts(std::function<void(const std::string& shown)> unscripted);
    ~AnsweringPrompts() override;
    AnsweringPrompts(const AnsweringPrompts&) = delete;
    AnsweringPrompts& operator=(const AnsweringPrompts&) = delete;

    // nullopt cancels; each answer is used once, in order.
    void answerInput(std::optional<std::string> value);
    void answerOpen(std::optional<std::string> path);
    void answerConfirm(bool yes);
    void answerText(std::optional<std::string> value);
    // The index of the button chosen, -1 to cancel.
    void answerChoice(int button);

    // What each prompt showed, in order:
    //   "message: <text>"                         showMessage
    //   "error: <text>"                           the error box
    //   "input: <caption> | <prompt> | <value>"   getText
    //   "open: <title> | <default ext> | <file>"  the open dialog, as it opened,
    //     followed by " | in <folder>" when it was given a folder to open in
    //   "about: <name> <version> | <program folder> | <settings file> | <save folder>"
    //   "confirm: <text>"                         confirm
    //   "text: <caption> | <prompt> | <value>"    getMultiLineText
    std::vector<std::string> shown;
    // Answers not yet used, so a test can check that every one was asked for.
    bool allAnswersUsed() const
    {
        return inputs_.empty() && opens_.empty() && confirms_.empty() && texts_.empty() && choices_.empty();
    }

    void showMessage(const std::string& text) override;
    bool getText(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool executeOpenDialog(OpenDialog& dialog) override;
    void showError(const std::string& text) override;
    void showAbout(const AboutInfo& about) override;
    bool confirm(const std::string& text) override;
    bool getMultiLineText(const std::string& caption, const std::string& prompt, std::string& value) override;
    int choose(const std::string& text, const std::vector<std::string>& buttons) override;

private:
    // The next answer of `answers`, or cancel (nullopt) when there is none.
    std::optional<std::string> nextAnswer(std::deque<std::optional<std::string>>& answers);

    std::function<void(const std::string&)> unscripted_;
    Prompts* replaced_; // put back at the end
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> opens_;
    std::deque<bool> confirms_;
    std::deque<std::optional<std::string>> texts_;
    std::deque<int> choices_;
};
