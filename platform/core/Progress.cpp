// SPDX-License-Identifier: GPL-3.0-or-later
#include "Progress.h"

#include <utility>

namespace {
Progress silent;
Progress* current = nullptr;
int openSteps = 0;
} // namespace

// Copies outside a step (the first start's backup, an edit's) show nothing.
Progress& currentProgress()
{
    return current != nullptr && openSteps > 0 ? *current : silent;
}

Progress* setProgress(Progress* progress)
{
    return std::exchange(current, progress);
}

ProgressStep::ProgressStep(const std::string& what)
{
    if (openSteps++ == 0)
        currentProgress().begin(what);
}

ProgressStep::~ProgressStep()
{
    if (openSteps == 1)
        currentProgress().end();
    --openSteps;
}

ProgressBatch::ProgressBatch(int files, std::uint64_t bytes)
{
    currentProgress().expect(files, bytes);
}

ProgressBatch::~ProgressBatch()
{
    currentProgress().batchDone();
}
