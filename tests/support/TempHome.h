// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempFolder.h"

#include <QByteArray>
#include <map>
#include <optional>
#include <string>

// A fresh home folder for one test, put in HOME with the user "player" and no
// WINEPREFIX, so that what the program looks for there is the test's own. The
// environment is put back after.
class TempHome : public TempFolder {
public:
    TempHome();
    ~TempHome();

    // Sets (or, with nothing, unsets) a variable until the end.
    void set(const char* name, const std::optional<std::string>& value);

private:
    std::map<std::string, std::optional<QByteArray>> replaced_;
};
