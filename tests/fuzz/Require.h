// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

// A broken property ends the run as a crash, so libFuzzer keeps the input.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
