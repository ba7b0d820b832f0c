#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs::ScriptedDialogs()
    : AnsweringDialogs([](const std::string& shown) { ADD_FAILURE() << "unexpected prompt: " << shown; })
{
}
