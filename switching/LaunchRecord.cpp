// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchRecord.h"

#include "Application.h"
#include "Exception.h"
#include "Files.h"
#include "IniFile.h"
#include "IniText.h"
#include "Paths.h"
#include "SettingsInteger.h"

#include <optional>

namespace {

const std::string SectionLaunch = "LAUNCH";
const std::string KeyEntry = "ENTRY";
const std::string KeyStep = "STEP";
const std::string StepEmpty = "EMPTY";
const std::string StepInstall = "INSTALL";

std::optional<LaunchStep> stepNamed(const std::string& name)
{
    if (name == StepEmpty)
        return LaunchStep::Empty;
    if (name == StepInstall)
        return LaunchStep::Install;
    return std::nullopt;
}

} // namespace

std::string launchRecordFileName()
{
    return programFile(".LAUNCH");
}

void writeLaunchRecord(int entry, LaunchStep step)
{
    IniFile(launchRecordFileName())
        .writeStrings({{SectionLaunch, KeyEntry, intToStr(entry)},
                       {SectionLaunch, KeyStep, step == LaunchStep::Empty ? StepEmpty : StepInstall}});
}

LaunchRecord readLaunchRecord()
{
    const std::string file = launchRecordFileName();
    if (!pathExists(file))
        return {};
    const LaunchRecord unreadable = {LaunchRecord::State::Unreadable};
    try {
        const std::string text = readFileBytes(file);
        const std::optional<std::string> entry = iniValue(text, SectionLaunch, KeyEntry);
        const std::optional<LaunchStep> step = stepNamed(iniValue(text, SectionLaunch, KeyStep).value_or(""));
        if (!entry || !step)
            return unreadable;
        return {LaunchRecord::State::Found, parseSettingsInteger(*entry), *step};
    } catch (const Exception&) {
        return unreadable;
    }
}

bool removeLaunchRecord(FolderFlush flush)
{
    const std::string file = launchRecordFileName();
    return deleteFile(file) && (flush == FolderFlush::LeftToTheSystem || flushFolder(folderOf(file)));
}
