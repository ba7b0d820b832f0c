#pragma once

#include "Dialogs.h"

#include <string>
#include <vector>

// Answers every prompt at once, without a window, and keeps what was shown:
// a benchmark must never wait on a box, and a box means its run went wrong.
class RecordingDialogs : public TDialogs {
public:
    std::vector<std::string> Shown;

    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool ExecuteOpenDialog(TOpenDialog& dialog) override;
    void ShowError(const std::string& text) override;
    void ShowAbout(const TAbout& about) override;
};
