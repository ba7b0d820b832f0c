// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own. The first
// text that a widget lays out waits for it otherwise, some milliseconds at
// each start; begun before the application object is made, it is done by the
// time the window is built, and Qt finds it loaded. Waits for it at its end.
class FontConfigLoading {
public:
    FontConfigLoading();
    ~FontConfigLoading();
    FontConfigLoading(const FontConfigLoading&) = delete;
    FontConfigLoading& operator=(const FontConfigLoading&) = delete;

private:
    std::thread thread_;
};
