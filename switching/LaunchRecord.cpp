// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchRecord.h"

#include "IniText.h"
#include "SettingsInteger.h"

#include <optional>

namespace {

const std::string SectionLaunch = "LAUNCH";
const std::string KeyEntry = "ENTRY";
const std::string KeyStep = "STEP";
const std::string StepEmpty = "EMPTY";
const std::string StepInstall = "INSTALL";

RecordFile launchRecordFile()
{
    return RecordFile(".LAUNCH");
}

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
    return launchRecordFile().fileName();
}

void writeLaunchRecord(int entry, LaunchStep step)
{
    launchRecordFile().write({{SectionLaunch, KeyEntry, intToStr(entry)},
                              {SectionLaunch, KeyStep, step == LaunchStep::Empty ? StepEmpty : StepInstall}});
}

LaunchRecord readLaunchRecord()
{
    LaunchRecord record;
    record.found = launchRecordFile().read([&record](const std::string& text) {
        const std::optional<std::string> entry = iniValue(text, SectionLaunch, KeyEntry);
        const std::optional<LaunchStep> step = stepNamed(iniValue(text, SectionLaunch, KeyStep).value_or(""));
        if (!entry || !step)
            return false;
        record.entry = parseSettingsInteger(*entry);
        record.step = *step;
        return true;
    });
    return record;
}

bool removeLaunchRecord(FolderFlush flush)
{
    return launchRecordFile().remove(flush);
}
