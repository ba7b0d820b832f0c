// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnsweringPrompts.h"

// The kit's scripted prompts for a test: a prompt the script has no answer
// for fails the test.
class ScriptedPrompts : public AnsweringPrompts {
public:
    ScriptedPrompts();
};
