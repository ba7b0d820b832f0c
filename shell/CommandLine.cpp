#include "CommandLine.h"

#include "Application.h"
#include "CatalogueLoading.h"
#include "Dialogs.h"
#include "FirstRunSetup.h"
#include "GameFolders.h"
#include "IniFile.h"
#include "InstanceLock.h"
#include "ItemList.h"
#include "LaunchMod.h"
#include "OpenDialog.h"
#include "Paths.h"
#include "ProgramMessages.h"
#include "SaveGameText.h"
#include "Settings.h"
#include "Shell.h"
#include "SlotVersions.h"
#include "StartMod.h"
#include "StrToInt.h"
#include "TGTAMod.h"
#include "Text.h"
#include "Version.h"
#include "principal.h"

#include <QStringList>
#include <cstdio>

namespace {

const QCommandLineOption ListOption("list", ToQString(MsgHelpList));
const QCommandLineOption SavesOption("saves", ToQString(MsgHelpSaves), "NAME|INDEX");
const QCommandLineOption PlayOption("play", ToQString(MsgHelpPlay), "NAME|INDEX");
const QCommandLineOption WrapOption("wrap", ToQString(MsgHelpWrap), "NAME|INDEX");
const QCommandLineOption VersionOption({"v", "version"}, ToQString(MsgHelpVersion));

// The refusal of an option given twice, "" when none is: a second value
// would silently win over the first.
std::string RepeatedOption(const QCommandLineParser& parser)
{
    for (const QCommandLineOption* option : {&VersionOption, &ListOption, &PlayOption, &WrapOption}) {
        qsizetype given = 0;
        for (const QString& name : option->names())
            given += parser.optionNames().count(name);
        if (given > 1)
            return MsgRepeatedOption("--" + FromQString(option->names().constLast()));
    }
    return {};
}

void Print(const std::string& text)
{
    std::printf("%s\n", TerminalText(text).c_str());
}

// The entry named `entry`, else the one it numbers; -1 for none. Names are
// compared as the list shows them, so that a name typed in UTF-8 finds one
// written in Windows-1252.
int FindEntry(const TListItems& list, const std::string& entry)
{
    const QString name = ToQString(entry);
    for (int n = 0; n < list.Count(); ++n)
        if (ToQString(list.Items(n)) == name)
            return n;
    bool isIndex = !entry.empty();
    for (const char c : entry)
        isIndex = isIndex && c >= '0' && c <= '9';
    // The catalogue holds fewer than 100 entries.
    if (!isIndex || entry.size() > 2)
        return -1;
    const int index = std::stoi(entry);
    return index < list.Count() ? index : -1;
}

std::string Listing(const TListItems& list, int installed)
{
    std::string lines;
    for (int n = 0; n < list.Count(); ++n)
        lines += (n == 0 ? "" : "\n") + IntToStr(n) + (n == installed ? " * " : "   ") + list.Items(n);
    return lines;
}

int List()
{
    TItemList list;
    int installed = -1;
    bool setUp = true;
    const bool loaded = Application.Guard([&] {
        const TIniFile settings = OpenSettings();
        setUp = !SetupNeeded(ReadGameFolders(settings));
        installed = LastMod(settings);
        LoadCatalogue(settings, list);
    });
    if (loaded && !setUp && list.Count() == 0) {
        ShowMessage(MsgNotSetUp(ProgramFolder()));
        return 1;
    }
    // What was listed before an entry that cannot be loaded is still the catalogue's.
    if (list.Count() > 0)
        Print(Listing(list, installed));
    return loaded ? 0 : 1;
}

// The saves of the entry named, read from its slots and kept versions, as
// they are: nothing is finished, set up or changed.
int Saves(const std::string& entry)
{
    bool listed = false;
    Application.Guard([&] {
        const TIniFile settings = OpenSettings();
        const TGameFolders game = ReadGameFolders(settings);
        TItemList list;
        LoadCatalogue(settings, list);
        const int chosen = FindEntry(list, entry);
        if (chosen < 0) {
            ShowMessage(MsgUnknownMod(entry, Listing(list, -1)));
            return;
        }
        const TGTAMod& mod = ListedMod(list, chosen);
        if (!KnowsSaveGameFolder(mod) || !FoldersThere(game.SaveFolder, mod))
            return;
        std::printf("%s", SlotHistoryLines(
                              SlotHistories(mod.SaveGameFolder, game.SaveFolder, LastMod(settings) == chosen))
                              .c_str());
        listed = true;
    });
    return listed ? 0 : 1;
}

// The start-up of the window, then the launch's switch of the entry named;
// with `start`, the game started too. True when that all went through.
bool Launch(const std::string& entry, bool start)
{
    bool done = false;
    Application.Guard([&] {
        TIniFile settings = OpenSettings();
        TGameFolders game = ReadGameFolders(settings);
        if (SetupNeeded(game)) {
            // Its questions are file dialogs.
            if (!DisplayAvailable()) {
                ShowMessage(MsgSetupNeedsWindow);
                return;
            }
            TOpenDialog dialog;
            const auto recorded = FirstRunSetup(settings, dialog);
            if (!recorded)
                return;
            game = *recorded;
        }
        TItemList list;
        StartUpCatalogue(game, settings, list);
        const int chosen = FindEntry(list, entry);
        if (chosen < 0) {
            ShowMessage(MsgUnknownMod(entry, Listing(list, -1)));
            return;
        }
        TStartedGame started;
        done = start ? LaunchMod(game, list, chosen, started) : SwitchForLaunch(game, list, chosen, {});
    });
    return done;
}

int PlayOrWrap(const TCommandLine& line)
{
    if (!ProgramFolderWritable())
        return 1;
    const TInstanceLock lock(InstanceLockFileName());
    if (StartRefused(lock))
        return 1;
    const bool wrap = line.Asked == TCommandLine::Form::Wrap;
    if (!Launch(line.Entry, !wrap))
        return 1;
    if (!wrap)
        return 0;
    // The lock is not inherited: the window may open while the game runs,
    // and refuses a launch then.
    ShowMessage(MsgCommandNotRun(line.Command.front(), RunInPlace(line.Command)));
    return 1;
}

} // namespace

TCommandLine::TCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int n = 0; n < argc; ++n)
        arguments << QString::fromLocal8Bit(argv[n]);
    parser_.setApplicationDescription(ToQString(MsgHelpDescription));
    parser_.addHelpOption();
    parser_.addOption(VersionOption);
    parser_.addOptions({ListOption, SavesOption, PlayOption, WrapOption});
    parser_.addPositionalArgument("COMMAND", ToQString(MsgHelpCommand), "[-- COMMAND [ARGS...]]");
    // The command's own options are its arguments, not ours.
    parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser_.parse(arguments)) {
        Asked = Form::Wrong;
        Error = FromQString(parser_.errorText());
        return;
    }
    int forms = 0;
    const auto ask = [&](bool set, Form form) {
        if (set) {
            Asked = form;
            ++forms;
        }
    };
    ask(parser_.isSet("help") || parser_.isSet("help-all"), Form::Help);
    ask(parser_.isSet(VersionOption), Form::Version);
    ask(parser_.isSet(ListOption), Form::List);
    ask(parser_.isSet(SavesOption), Form::Saves);
    ask(parser_.isSet(PlayOption), Form::Play);
    ask(parser_.isSet(WrapOption), Form::Wrap);
    const qsizetype commandSize = parser_.positionalArguments().size();
    if (const std::string repeated = RepeatedOption(parser_); !repeated.empty())
        Error = repeated;
    else if (forms > 1)
        Error = MsgOneForm;
    else if (Asked == Form::Wrap && commandSize == 0)
        Error = MsgWrapNeedsCommand;
    else if (Asked != Form::Wrap && commandSize > 0)
        Error = MsgUnexpectedArgument(FromQString(parser_.positionalArguments().constFirst()));
    if (!Error.empty()) {
        Asked = Form::Wrong;
        return;
    }
    if (Asked == Form::Saves)
        Entry = FromQString(parser_.value(SavesOption));
    if (Asked == Form::Play || Asked == Form::Wrap)
        Entry = FromQString(parser_.value(Asked == Form::Play ? PlayOption : WrapOption));
    // The command's arguments are the last ones given.
    for (int n = argc - static_cast<int>(commandSize); n < argc; ++n)
        Command.emplace_back(argv[n]);
}

bool StartRefused(const TInstanceLock& lock)
{
    if (lock.NotAFile())
        ShowMessage(MsgLockNotAFile(InstanceLockFileName()));
    else if (lock.HeldElsewhere())
        ShowMessage(MsgAlreadyRunning);
    return lock.NotAFile() || lock.HeldElsewhere();
}

bool TCommandLine::NeedsWidgets() const
{
    return Asked == Form::Window || ((Asked == Form::Play || Asked == Form::Wrap) && DisplayAvailable());
}

bool TCommandLine::Writes() const
{
    return Asked == Form::Window || Asked == Form::Play || Asked == Form::Wrap;
}

std::string TCommandLine::HelpText() const
{
    return FromQString(parser_.helpText());
}

int RunCommandLine(const TCommandLine& line)
{
    switch (line.Asked) {
    case TCommandLine::Form::Help:
        std::printf("%s", line.HelpText().c_str());
        return 0;
    case TCommandLine::Form::Version:
        Print(MsgVersion(ProgramVersion, ProgramFolder()));
        return 0;
    case TCommandLine::Form::List:
        return List();
    case TCommandLine::Form::Saves:
        return Saves(line.Entry);
    case TCommandLine::Form::Play:
    case TCommandLine::Form::Wrap:
        return PlayOrWrap(line);
    case TCommandLine::Form::Wrong:
    case TCommandLine::Form::Window:
        break;
    }
    // A wrong command line never needs the window: this goes to standard error.
    ShowMessage(line.Error + " " + MsgTryHelp);
    return 2;
}
