#include "RecordingShell.h"

RecordingShell::RecordingShell()
{
    SetShell(this);
}

RecordingShell::~RecordingShell()
{
    SetShell(nullptr);
}

std::optional<long> RecordingShell::ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    Started.push_back("started " + file + " in " + folder);
    return Answer ? std::optional<long>(0) : std::nullopt;
}
