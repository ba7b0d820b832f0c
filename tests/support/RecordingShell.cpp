#include "RecordingShell.h"

RecordingShell::RecordingShell()
{
    SetShell(this);
}

RecordingShell::~RecordingShell()
{
    SetShell(nullptr);
}

bool RecordingShell::ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    Started.push_back("started " + file + " in " + folder);
    return Answer;
}
