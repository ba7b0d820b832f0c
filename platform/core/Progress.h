// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// How long work tells the player where it is. A step (a launch, an import, a
// removal, a bring-back) begins with what it is doing and ends when it is
// over; the copies it makes announce their files and bytes as they start, and
// each chunk and file as it is done. None of a step can be stopped half way,
// so no implementation offers to. The default shows nothing: main installs
// the window's or the terminal's.
class Progress {
public:
    virtual ~Progress() = default;

    virtual void begin(const std::string& what) { (void)what; }
    // A batch of `files` copies of `bytes` in all is about to be made.
    virtual void expect(int files, std::uint64_t bytes)
    {
        (void)files;
        (void)bytes;
    }
    virtual void advance(std::uint64_t bytes) { (void)bytes; }
    virtual void fileDone() { }
    // The batch that expect announced is over, whether or not it failed.
    virtual void batchDone() { }
    virtual void end() { }
};

// The progress in use: the one installed while a step is open, otherwise
// the silent default.
Progress& currentProgress();
// Installs `progress` (nullptr for the default) and gives the one it replaces.
Progress* setProgress(Progress* progress);

// A step from construction to destruction, so that an error ends it too.
// Steps inside a step are part of it: only the outermost begins and ends.
class ProgressStep {
public:
    explicit ProgressStep(const std::string& what);
    ~ProgressStep();
    ProgressStep(const ProgressStep&) = delete;
    ProgressStep& operator=(const ProgressStep&) = delete;
};

// A batch of copies, as ProgressStep is a step.
class ProgressBatch {
public:
    ProgressBatch(int files, std::uint64_t bytes);
    ~ProgressBatch();
    ProgressBatch(const ProgressBatch&) = delete;
    ProgressBatch& operator=(const ProgressBatch&) = delete;
};
