// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Prompts.h"

// The prompts without a display: messages and errors go to standard error,
// each after the program's title, and a question is never answered, as if
// it had been cancelled (a confirmation as if "No" was chosen,
// a choice as if cancelled).
class ConsolePrompts : public Prompts {
public:
    void showMessage(const std::string& text) override;
    bool getText(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool executeOpenDialog(OpenDialog& dialog) override;
    void showError(const std::string& text) override;
    void showAbout(const AboutInfo& about) override;
    bool confirm(const std::string& text) override;
    bool getMultiLineText(const std::string& caption, const std::string& prompt, std::string& value) override;
    int choose(const std::string& text, const std::vector<std::string>& buttons) override;
};
