// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontConfigLoading::FontConfigLoading()
{
    // Without a thread Qt loads the configuration itself, when it first needs it.
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontConfigLoading::~FontConfigLoading()
{
    if (thread_.joinable())
        thread_.join();
}
