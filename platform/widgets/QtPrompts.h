// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Prompts.h"

// The prompts as real Qt dialogs: widget-based, so that they look the same on
// every desktop and can be found and driven under a bare X server.
class QtPrompts : public Prompts {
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
