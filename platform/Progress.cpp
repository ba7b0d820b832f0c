#include "Progress.h"

#include <utility>

namespace {
Progress silent;
Progress* current = nullptr;
int openSteps = 0;
} // namespace

Progress& currentProgress()
{
    return current != nullptr ? *current : silent;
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
    if (--openSteps == 0)
        currentProgress().end();
}

ProgressBatch::ProgressBatch(int files, std::uint64_t bytes)
{
    currentProgress().expect(files, bytes);
}

ProgressBatch::~ProgressBatch()
{
    currentProgress().batchDone();
}
