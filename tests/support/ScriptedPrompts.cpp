#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

ScriptedPrompts::ScriptedPrompts()
    : AnsweringPrompts([](const std::string& shown) { ADD_FAILURE() << "unexpected prompt: " << shown; })
{
}
