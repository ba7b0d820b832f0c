// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prompts.h"

#include <stdexcept>
#include <utility>

namespace {
Prompts* current = nullptr;
}

Prompts& currentPrompts()
{
    if (current == nullptr)
        throw std::logic_error("no dialogs are installed");
    return *current;
}

Prompts* setPrompts(Prompts* dialogs)
{
    return std::exchange(current, dialogs);
}

void showMessage(const std::string& text)
{
    currentPrompts().showMessage(text);
}

bool getText(const std::string& caption, const std::string& prompt, std::string& value)
{
    return currentPrompts().getText(caption, prompt, value);
}

bool confirm(const std::string& text)
{
    return currentPrompts().confirm(text);
}

bool getMultiLineText(const std::string& caption, const std::string& prompt, std::string& value)
{
    return currentPrompts().getMultiLineText(caption, prompt, value);
}

int choose(const std::string& text, const std::vector<std::string>& buttons)
{
    return currentPrompts().choose(text, buttons);
}
