#pragma once

#include "AnsweringDialogs.h"

// The kit's scripted prompts for a test: a prompt the script has no answer
// for fails the test.
class ScriptedDialogs : public AnsweringDialogs {
public:
    ScriptedDialogs();
};
