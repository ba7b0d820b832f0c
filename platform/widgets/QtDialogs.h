#pragma once

#include "Dialogs.h"

// The prompts as real Qt dialogs: widget-based, so that they look the same on
// every desktop and can be found and driven under a bare X server.
class TQtDialogs : public TDialogs {
public:
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowError(const std::string& text) override;
    void ShowAbout(const TAbout& about) override;
};
