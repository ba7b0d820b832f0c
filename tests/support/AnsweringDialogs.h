#pragma once

#include "Dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Answers the program's prompts from a script and records, in order, what each
// showed:
//   "message: <text>"                         ShowMessage
//   "error: <text>"                           the error box
//   "input: <caption> | <prompt> | <value>"   InputQuery
//   "open: <title> | <default ext> | <file>"  the open dialog, as it opened,
//     followed by " | in <folder>" when it was given a folder to open in
//   "about: <name> <version> | <program folder> | <settings file> | <save folder>"
//   "confirm: <text>"                         Confirm
//   "text: <caption> | <prompt> | <value>"    InputText
// An input, open, confirm or text prompt the script has no answer for is
// cancelled and handed, as recorded, to `unscripted`: a test fails there
// (ScriptedDialogs), a benchmark finds it among what was shown. Installed for
// its lifetime, in place of the prompts in use before.
class AnsweringDialogs : public TDialogs {
public:
    explicit AnsweringDialogs(std::function<void(const std::string& shown)> unscripted);
    ~AnsweringDialogs() override;
    AnsweringDialogs(const AnsweringDialogs&) = delete;
    AnsweringDialogs& operator=(const AnsweringDialogs&) = delete;

    // nullopt cancels; each answer is used once, in order.
    void AnswerInput(std::optional<std::string> value);
    void AnswerOpen(std::optional<std::string> path);
    void AnswerConfirm(bool yes);
    void AnswerText(std::optional<std::string> value);

    std::vector<std::string> Shown;
    // Answers not yet used, so a test can check that every one was asked for.
    bool AllAnswersUsed() const
    {
        return inputs_.empty() && opens_.empty() && confirms_.empty() && texts_.empty();
    }

    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowError(const std::string& text) override;
    void ShowAbout(const TAbout& about) override;
    bool Confirm(const std::string& text) override;
    bool InputText(const std::string& caption, const std::string& prompt, std::string& value) override;

private:
    // The next answer of `answers`, or cancel (nullopt) when there is none.
    std::optional<std::string> NextAnswer(std::deque<std::optional<std::string>>& answers);

    std::function<void(const std::string&)> unscripted_;
    TDialogs* replaced_; // put back at the end
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> opens_;
    std::deque<bool> confirms_;
    std::deque<std::optional<std::string>> texts_;
};
