// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Progress.h"
#include "ProgressCount.h"

#include <memory>

class QProgressDialog;

// The window's progress: the busy cursor while a step copies, and once that
// has lasted half a second a modal dialog over every window, saying what the
// step does, its files and bytes done of the total, and that it cannot be
// interrupted. It has no Cancel button and Esc does not close it. While it is
// shown the windows are painted again at each advance; no other input reaches
// them until the step ends.
class ProgressDialog : public Progress {
public:
    ProgressDialog();
    ~ProgressDialog() override;

    void begin(const std::string& what) override;
    void expect(int files, std::uint64_t bytes) override;
    void advance(std::uint64_t bytes) override;
    void fileDone() override;
    void batchDone() override;
    void end() override;

private:
    void show();
    void setBusy(bool busy);

    std::string what_;
    ProgressCount count_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool busy_ = false;
    int shownPermille_ = -1;
    int shownFile_ = -1;
};
