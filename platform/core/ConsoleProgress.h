// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progress.h"
#include "ProgressCount.h"

// The command line's progress: on standard error, and only when that is a
// terminal, so that a log or a pipe gets the messages alone. One line, written
// over at each whole percent and each file, ended when the step ends.
class ConsoleProgress : public Progress {
public:
    void begin(const std::string& what) override;
    void expect(int files, std::uint64_t bytes) override;
    void advance(std::uint64_t bytes) override;
    void fileDone() override;
    void end() override;

private:
    void show();

    bool terminal_ = false;
    bool written_ = false;
    std::string what_;
    ProgressCount count_;
    int shownPercent_ = -1;
    int shownFile_ = -1;
};
