#include "RecordingShell.h"

#include "OpenFolder.h"

RecordingShell::RecordingShell()
{
    SetShell(this);
}

RecordingShell::~RecordingShell()
{
    SetShell(nullptr);
}

TShellStart RecordingShell::ShellExecuteOpen(const std::string& file, const std::string& folder)
{
    Started.push_back("started " + file + " in " + folder);
    if (!Answer)
        return TNotStarted{};
    return 0L;
}

RecordingFolders::RecordingFolders()
{
    // The lambda keeps `this`, so the object must stay at its address until the destructor clears
    // the opener.
    SetFolderOpener([this](const std::string& folder) {
        Opened.push_back(folder);
        return Answer;
    });
}

RecordingFolders::~RecordingFolders()
{
    SetFolderOpener(nullptr);
}
