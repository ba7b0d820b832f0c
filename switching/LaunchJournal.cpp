/*
 * Keeps a small file that says which entry a launch is working on and which of two steps it has
 * reached, so that a launch cut short can be recognised. Both keys go out in one write. Reading
 * gives a default journal when there is no file, Found when both keys make sense, and Unreadable
 * otherwise.
 */
#include "LaunchJournal.h"

#include "Application.h"
#include "Exception.h"
#include "Files.h"
#include "IniFile.h"
#include "IniText.h"
#include "Paths.h"
#include "StrToInt.h"

#include <optional>

namespace {

const std::string SectionLaunch = "LAUNCH";
const std::string KeyEntry = "ENTRY";
const std::string KeyStep = "STEP";
const std::string StepEmpty = "EMPTY";
const std::string StepInstall = "INSTALL";

std::optional<TLaunchStep> StepNamed(const std::string& name)
{
    if (name == StepEmpty)
        return TLaunchStep::Empty;
    if (name == StepInstall)
        return TLaunchStep::Install;
    return std::nullopt;
}

} // namespace

std::string LaunchJournalFileName()
{
    return ProgramFile(".LAUNCH");
}

void WriteLaunchJournal(int entry, TLaunchStep step)
{
    TIniFile(LaunchJournalFileName())
        .WriteStrings({{SectionLaunch, KeyEntry, IntToStr(entry)},
                       {SectionLaunch, KeyStep, step == TLaunchStep::Empty ? StepEmpty : StepInstall}});
}

TLaunchJournal ReadLaunchJournal()
{
    const std::string file = LaunchJournalFileName();
    if (!PathExists(file))
        return {};
    const TLaunchJournal unreadable = {TLaunchJournal::State::Unreadable};
    try {
        const std::string text = ReadFileBytes(file);
        const std::optional<std::string> entry = IniValue(text, SectionLaunch, KeyEntry);
        // A missing STEP becomes an empty name, which StepNamed refuses just as it does an unknown
        // one.
        const std::optional<TLaunchStep> step =
            StepNamed(IniValue(text, SectionLaunch, KeyStep).value_or(""));
        if (!entry || !step)
            return unreadable;
        // ENTRY 3 with STEP INSTALL gives Found, 3 and Install; an Exception from the conversion
        // ends as Unreadable.
        return {TLaunchJournal::State::Found, StrToInt(*entry), *step};
    } catch (const Exception&) {
        return unreadable;
    }
}

bool RemoveLaunchJournal(FolderFlush flush)
{
    const std::string file = LaunchJournalFileName();
    // The folder is flushed only after the file is gone, so that the removal itself outlasts a
    // crash.
    return DeleteFile(file) && (flush == FolderFlush::LeftToTheSystem || FlushFolder(ExtractFileDir(file)));
}
