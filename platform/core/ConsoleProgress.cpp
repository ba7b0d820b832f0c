// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsoleProgress.h"

#include "Text.h"

#include <cstdio>
#include <unistd.h>

void ConsoleProgress::begin(const std::string& what)
{
    terminal_ = ::isatty(STDERR_FILENO) == 1;
    written_ = false;
    what_ = what;
    count_ = {};
    shownPercent_ = -1;
    shownFile_ = -1;
}

void ConsoleProgress::expect(int files, std::uint64_t bytes)
{
    count_.files += files;
    count_.bytes += bytes;
    show();
}

void ConsoleProgress::advance(std::uint64_t bytes)
{
    count_.bytesDone += bytes;
    show();
}

void ConsoleProgress::fileDone()
{
    ++count_.filesDone;
    show();
}

void ConsoleProgress::end()
{
    if (written_)
        std::fputs("\n", stderr);
    written_ = false;
}

void ConsoleProgress::show()
{
    const int percent = count_.permille() / 10;
    if (!terminal_ || (percent == shownPercent_ && count_.filesDone == shownFile_))
        return;
    shownPercent_ = percent;
    shownFile_ = count_.filesDone;
    // Back to the line's start, the line cleared to its end.
    const std::string line =
        "\r" + terminalText(what_ + " " + count_.text() + " (" + std::to_string(percent) + " %)");
    std::fputs((line + "\x1b[K").c_str(), stderr);
    std::fflush(stderr);
    written_ = true;
}
