// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFile.h"

#include "Application.h"
#include "Exception.h"
#include "Paths.h"

RecordFile::RecordFile(const std::string& extension) : fileName_(programFile(extension)) { }

void RecordFile::write(const std::vector<IniChange>& values) const
{
    IniFile(fileName_).writeStrings(values);
}

RecordState RecordFile::read(const std::function<bool(const std::string& text)>& parse) const
{
    if (!pathExists(fileName_))
        return RecordState::None;
    try {
        return parse(readFileBytes(fileName_)) ? RecordState::Found : RecordState::Unreadable;
    } catch (const Exception&) {
        return RecordState::Unreadable;
    }
}

bool RecordFile::remove(FolderFlush flush) const
{
    return deleteFile(fileName_) &&
           (flush == FolderFlush::LeftToTheSystem || flushFolder(folderOf(fileName_)));
}
