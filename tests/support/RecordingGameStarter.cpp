// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingGameStarter.h"

#include "OpenFolder.h"

RecordingGameStarter::RecordingGameStarter()
{
    setGameStarter(this);
}

RecordingGameStarter::~RecordingGameStarter()
{
    setGameStarter(nullptr);
}

StartOutcome RecordingGameStarter::startDetached(const std::string& file, const std::string& folder)
{
    started.push_back("started " + file + " in " + folder);
    if (!answer)
        return NotStarted{};
    return 0L;
}

RecordingFolders::RecordingFolders()
{
    setFolderOpener([this](const std::string& folder) {
        opened.push_back(folder);
        return answer;
    });
}

RecordingFolders::~RecordingFolders()
{
    setFolderOpener(nullptr);
}
