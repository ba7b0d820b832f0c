// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsolePrompts.h"

#include "Application.h"
#include "Messages.h"
#include "Text.h"

#include <cstdio>

namespace {

// Prefixed with the program's title, as a box would be captioned with it.
void print(const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", terminalText(application.title()).c_str(),
                 terminalText(translated(text)).c_str());
    std::fflush(stderr);
}

} // namespace

void ConsolePrompts::showMessage(const std::string& text)
{
    print(text);
}

bool ConsolePrompts::getText(const std::string&, const std::string&, std::string&)
{
    return false;
}

bool ConsolePrompts::executeOpenDialog(OpenDialog&)
{
    return false;
}

void ConsolePrompts::showError(const std::string& text)
{
    print(text);
}

void ConsolePrompts::showAbout(const AboutInfo& about)
{
    print(about.name + " " + about.version + "\n" + about.programFolder + "\n" + about.settingsFile + "\n" +
          about.saveFolder);
}

bool ConsolePrompts::confirm(const std::string& text)
{
    print(text);
    return false;
}

bool ConsolePrompts::getMultiLineText(const std::string&, const std::string&, std::string&)
{
    return false;
}

int ConsolePrompts::choose(const std::string& text, const std::vector<std::string>&)
{
    print(text);
    return -1;
}
