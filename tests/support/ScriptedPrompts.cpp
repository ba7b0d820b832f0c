// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

ScriptedPrompts::ScriptedPrompts()
    : AnsweringPrompts([](const std::string& shown) { ADD_FAILURE() << "unexpected prompt: " << shown; })
{
}
