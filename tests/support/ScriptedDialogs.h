#pragma once

#include "Dialogs.h"

#include <deque>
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
// An input or open prompt the script has no answer for fails the test and is
// cancelled. Installed for its lifetime, in place of the prompts in use before.
class ScriptedDialogs : public TDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // nullopt cancels; each answer is used once, in order.
    void AnswerInput(std::optional<std::string> value);
    void AnswerOpen(std::optional<std::string> path);

    std::vector<std::string> Shown;
    // Answers not yet used, so a test can check that every one was asked for.
    bool AllAnswersUsed() const { return inputs_.empty() && opens_.empty(); }

    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowError(const std::string& text) override;
    void ShowAbout(const TAbout& about) override;

private:
    TDialogs* replaced_; // put back at the end
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> opens_;
};
