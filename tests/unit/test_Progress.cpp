// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsoleProgress.h"
#include "Files.h"
#include "Progress.h"
#include "TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What the progress was told, each chunk's bytes summed into the file's line.
class RecordedProgress : public Progress {
public:
    RecordedProgress() { previous_ = setProgress(this); }
    ~RecordedProgress() override { setProgress(previous_); }

    void begin(const std::string& what) override { calls.push_back("begin " + what); }
    void expect(int files, std::uint64_t bytes) override
    {
        calls.push_back("expect " + std::to_string(files) + " files, " + std::to_string(bytes) + " bytes");
    }
    void advance(std::uint64_t bytes) override { advanced += bytes; }
    void fileDone() override { calls.push_back("file done at " + std::to_string(advanced)); }
    void batchDone() override { calls.push_back("batch done"); }
    void end() override { calls.push_back("end"); }

    std::vector<std::string> calls;
    std::uint64_t advanced = 0;

private:
    Progress* previous_;
};

TEST(Progress, ACopyAnnouncesItsBatchAndAdvancesByItsBytes)
{
    const TempFolder dir;
    const std::string big(3 << 20, 'b');
    const std::vector<FileCopy> copies = {{dir.write("a", big), dir / "copy/a", ""},
                                          {dir.write("b", "68 bytes"), dir / "copy/b", ""},
                                          {dir / "missing", dir / "copy/c", ""}};
    dir.makeFolder("copy");
    RecordedProgress recorded;
    copyFiles({{dir.write("outside", "a copy outside a step"), dir / "copy/outside", ""}});
    EXPECT_EQ(recorded.calls, std::vector<std::string>{}) << "a copy outside a step";
    {
        const ProgressStep step("Copying");
        const ProgressStep inner("not shown: part of the step");
        copyFiles(copies);
    }
    const std::string total = std::to_string(big.size() + 8);
    EXPECT_EQ(recorded.calls,
              (std::vector<std::string>{"begin Copying", "expect 3 files, " + total + " bytes",
                                        "file done at " + std::to_string(big.size()), "file done at " + total,
                                        "file done at " + total, "batch done", "end"}));
}

TEST(Progress, AStepEndsOnAnError)
{
    RecordedProgress recorded;
    try {
        const ProgressStep step("Failing");
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"begin Failing", "end"}));
}

// Shows a step with standard error put on `fd`.
void showStepOn(int fd)
{
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(fd, STDERR_FILENO);
    {
        ConsoleProgress console;
        console.begin("Launching A.");
        console.expect(2, 2048);
        console.advance(1024);
        console.advance(0); // nothing new: nothing written
        console.fileDone();
        console.advance(1024);
        console.fileDone();
        console.end();
    }
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
}

std::string readAvailable(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

TEST(ConsoleProgress, WritesOneLineOnATerminalAndNothingIntoAPipe)
{
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    showStepOn(slave);
    ::close(slave);
    // The terminal turns each line feed into CR LF.
    EXPECT_EQ(readAvailable(master), "\rLaunching A. File 1 of 2, 0 bytes of 2.0 KiB (0 %)\x1b[K"
                                     "\rLaunching A. File 1 of 2, 1.0 KiB of 2.0 KiB (50 %)\x1b[K"
                                     "\rLaunching A. File 2 of 2, 1.0 KiB of 2.0 KiB (50 %)\x1b[K"
                                     "\rLaunching A. File 2 of 2, 2.0 KiB of 2.0 KiB (100 %)\x1b[K"
                                     "\rLaunching A. File 2 of 2, 2.0 KiB of 2.0 KiB (100 %)\x1b[K\r\n");
    ::close(master);

    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    showStepOn(pipe[1]);
    ::close(pipe[1]);
    EXPECT_EQ(readAvailable(pipe[0]), "");
    ::close(pipe[0]);
}

} // namespace
