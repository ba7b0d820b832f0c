#pragma once

#include <string>

// The open-file dialog: one existing file, no filter. What a caller sets stays
// for the next show, and FileName holds the file chosen at the last completed show.
class TOpenDialog {
public:
    std::string Title;
    std::string DefaultExt;
    std::string FileName;

    bool Execute();
};
