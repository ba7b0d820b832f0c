#pragma once

#include "Dialogs.h"

// The prompts without a display: messages and errors go to standard error,
// each after the program's title, and a question is never answered, as if
// it had been cancelled (a confirmation as if "No" was chosen).
class TConsoleDialogs : public TDialogs {
public:
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowError(const std::string& text) override;
    void ShowAbout(const TAbout& about) override;
    bool Confirm(const std::string& text) override;
    bool InputText(const std::string& caption, const std::string& prompt, std::string& value) override;
};
