#pragma once

#include <string>

class TOpenDialog;

// What the About box shows: the program, and where it keeps its files.
struct TAbout {
    std::string Name;
    std::string Version;
    std::string ProgramFolder;
    std::string SettingsFile;
    std::string SaveFolder;
};

// Every modal prompt of the program goes through this one seam, so a test can
// answer prompts from a script and read back what was shown. It holds none of
// its own: main installs the Qt dialogs before the first window is shown.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    virtual void ShowMessage(const std::string& text) = 0;
    virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
    // True with dialog.FileName set when the user chose a file.
    virtual bool ExecuteOpenDialog(TOpenDialog& dialog) = 0;
    // The error box; `text` is the final message, full stop included.
    virtual void ShowError(const std::string& text) = 0;
    // The About box, with a button for each of its two folders that opens
    // that folder in the desktop's file manager.
    virtual void ShowAbout(const TAbout& about) = 0;
};

// The prompts in use; a prompt with none installed is a fault of the program.
TDialogs& Dialogs();
// Installs `dialogs` and gives the ones it replaces, for putting them back.
TDialogs* SetDialogs(TDialogs* dialogs);

// A modal box with the text and one "OK" button, no icon.
void ShowMessage(const std::string& text);

// A one-line input dialog; true for "OK", with `value` then the text typed.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
