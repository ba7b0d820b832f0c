// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Application.h"
#include "CatalogueLoading.h"
#include "EntryFolders.h"
#include "FirstRunSetup.h"
#include "GameFolders.h"
#include "GameStarter.h"
#include "IniFile.h"
#include "InstalledScripts.h"
#include "InstanceLock.h"
#include "Launch.h"
#include "MainWindow.h"
#include "OpenDialog.h"
#include "PlainText.h"
#include "ProgramMessages.h"
#include "Prompts.h"
#include "SaveGameText.h"
#include "Settings.h"
#include "SettingsInteger.h"
#include "SlotVersions.h"
#include "StartUp.h"
#include "Text.h"
#include "Version.h"

#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

const QCommandLineOption ListOption("list", toQString(MsgHelpList));
const QCommandLineOption SavesOption("saves", toQString(MsgHelpSaves), "NAME|INDEX");
const QCommandLineOption PlayOption("play", toQString(MsgHelpPlay), "NAME|INDEX");
const QCommandLineOption WrapOption("wrap", toQString(MsgHelpWrap), "NAME|INDEX");
const QCommandLineOption FileSavesToOption("file-saves-to", toQString(MsgHelpFileSavesTo),
                                           "NAME|INDEX|unsorted");
const QCommandLineOption VersionOption({"v", "version"}, toQString(MsgHelpVersion));

// The refusal of an option given twice, "" when none is: a second value
// would silently win over the first.
std::string repeatedOption(const QCommandLineParser& parser)
{
    for (const QCommandLineOption* option :
         {&VersionOption, &ListOption, &SavesOption, &PlayOption, &WrapOption, &FileSavesToOption}) {
        qsizetype given = 0;
        for (const QString& name : option->names())
            given += parser.optionNames().count(name);
        if (given > 1)
            return msgRepeatedOption("--" + fromQString(option->names().constLast()));
    }
    return {};
}

// The options and what --help says of them, in the user's language once
// its translations are loaded.
void declareOptions(QCommandLineParser& parser)
{
    const auto described = [](QCommandLineOption option) {
        option.setDescription(toQString(translated(fromQString(option.description()))));
        return option;
    };
    parser.setApplicationDescription(toQString(translated(MsgHelpDescription)));
    parser.addHelpOption();
    parser.addOption(described(VersionOption));
    parser.addOptions({described(ListOption), described(SavesOption), described(PlayOption),
                       described(WrapOption), described(FileSavesToOption)});
    parser.addPositionalArgument("COMMAND", toQString(translated(MsgHelpCommand)), "[-- COMMAND [ARGS...]]");
}

void print(const std::string& text)
{
    std::printf("%s\n", terminalText(text).c_str());
}

// The entry named `entry`, else the one it numbers; -1 for none. Names are
// compared as the list shows them, so that a name typed in UTF-8 finds one
// written in Windows-1252.
int findEntry(const Catalogue& catalogue, const std::string& entry)
{
    const QString name = toQString(entry);
    for (int n = 0; n < catalogue.count(); ++n)
        if (toQString(catalogue.at(n).name) == name)
            return n;
    // The catalogue holds fewer than 100 entries.
    if (!isDecimal(entry) || entry.size() > 2)
        return -1;
    const int index = std::stoi(entry);
    return index < catalogue.count() ? index : -1;
}

std::string listing(const Catalogue& catalogue, int installed)
{
    std::string lines;
    for (int n = 0; n < catalogue.count(); ++n)
        lines += (n == 0 ? "" : "\n") + intToStr(n) + (n == installed ? " * " : "   ") + catalogue.at(n).name;
    return lines;
}

int list()
{
    Catalogue catalogue;
    int installed = -1;
    bool setUp = true;
    const bool loaded = application.guard([&] {
        const IniFile settings = openSettings();
        setUp = !setupNeeded(readGameFolders(settings));
        installed = lastMod(settings);
        loadCatalogue(settings, catalogue);
    });
    if (loaded && !setUp && catalogue.count() == 0) {
        showMessage(msgNotSetUp(programFolder()));
        return 1;
    }
    // What was listed before an entry that cannot be loaded is still the catalogue's.
    if (catalogue.count() > 0)
        print(listing(catalogue, installed));
    return loaded ? 0 : 1;
}

// The saves of the entry named, read from its slots and kept versions, as
// they are: nothing is finished, set up or changed.
int saves(const std::string& entry)
{
    bool listed = false;
    application.guard([&] {
        const IniFile settings = openSettings();
        const GameFolders game = readGameFolders(settings);
        Catalogue catalogue;
        loadCatalogue(settings, catalogue);
        const int chosen = findEntry(catalogue, entry);
        if (chosen < 0) {
            showMessage(msgUnknownMod(entry, listing(catalogue, -1)));
            return;
        }
        if (!entryFoldersUsable(game.saveFolder, catalogue, chosen))
            return;
        const CatalogueEntry& mod = catalogue.at(chosen);
        std::printf("%s", slotHistoryLines(
                              slotHistories(mod.saveGameFolder, game.saveFolder, lastMod(settings) == chosen))
                              .c_str());
        listed = true;
    });
    return listed ? 0 : 1;
}

// The exit statuses of a launch.
constexpr int Launched = 0;
constexpr int NotLaunched = 1;
constexpr int SavesNotFiled = 3;

// Where --file-saves-to files the save folder's slots, an entry by its name
// or number first; nothing after saying so when it names no entry.
std::optional<SavesTarget> savesTarget(const Catalogue& catalogue, const std::string& to)
{
    const int entry = findEntry(catalogue, to);
    if (entry < 0 && to != UnsortedTarget) {
        showMessage(msgUnknownMod(to, listing(catalogue, -1)));
        return std::nullopt;
    }
    return SavesTarget{entry < 0 ? SavesTarget::Unsorted : entry};
}

// The start-up of the window, then the launch's switch of the entry named;
// with `start`, the game started too. Without `fileSavesTo`, a launch that
// would have to ask where the save folder's slots go is refused.
int launch(const std::string& entry, const std::string& fileSavesTo, bool start)
{
    int status = NotLaunched;
    application.guard([&] {
        IniFile settings = openSettings();
        OpenDialog dialog;
        GameFolders game;
        Catalogue catalogue;
        if (!startUp(settings, dialog, game, catalogue))
            return;
        const int chosen = findEntry(catalogue, entry);
        if (chosen < 0) {
            showMessage(msgUnknownMod(entry, listing(catalogue, -1)));
            return;
        }
        std::optional<SavesTarget> filing;
        if (!fileSavesTo.empty()) {
            filing = savesTarget(catalogue, fileSavesTo);
            if (!filing)
                return;
        } else if (const int last = lastMod(settings); savesNeedFiling(game, catalogue, last)) {
            showMessage(
                scriptsReplacedMessage(catalogue, last, installedScriptsEntry(game, catalogue, last)) + "\n" +
                translated(MsgGiveFileSavesTo));
            status = SavesNotFiled;
            return;
        }
        StartedGame started;
        const bool done = start ? launchMod(game, catalogue, chosen, started, filing)
                                : switchForLaunch(game, catalogue, chosen, {}, filing);
        status = done ? Launched : NotLaunched;
    });
    return status;
}

int playOrWrap(const CommandLine& line)
{
    if (!programFolderWritable())
        return 1;
    const InstanceLock lock(instanceLockFileName());
    if (startRefused(lock))
        return 1;
    const bool wrap = line.asked == CommandLine::Form::Wrap;
    if (const int status = launch(line.entry, line.fileSavesTo, !wrap); status != Launched)
        return status;
    if (!wrap)
        return 0;
    // The lock is not inherited: the window may open while the game runs,
    // and refuses a launch then.
    showMessage(msgCommandNotRun(line.command.front(), runInPlace(line.command)));
    return 1;
}

} // namespace

CommandLine::CommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int n = 0; n < argc; ++n)
        arguments << QString::fromLocal8Bit(argv[n]);
    declareOptions(parser_);
    // The command's own options are its arguments, not ours.
    parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser_.parse(arguments)) {
        asked = Form::Wrong;
        error = fromQString(parser_.errorText());
        return;
    }
    int forms = 0;
    const auto ask = [&](bool set, Form form) {
        if (set) {
            asked = form;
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
    if (const std::string repeated = repeatedOption(parser_); !repeated.empty())
        error = repeated;
    else if (forms > 1)
        error = MsgOneForm;
    else if (parser_.isSet(FileSavesToOption) && asked != Form::Play && asked != Form::Wrap)
        error = MsgFileSavesToWithLaunch;
    else if (asked == Form::Wrap && commandSize == 0)
        error = MsgWrapNeedsCommand;
    else if (asked != Form::Wrap && commandSize > 0)
        error = msgUnexpectedArgument(fromQString(parser_.positionalArguments().constFirst()));
    if (!error.empty()) {
        asked = Form::Wrong;
        return;
    }
    if (asked == Form::Saves)
        entry = fromQString(parser_.value(SavesOption));
    if (asked == Form::Play || asked == Form::Wrap)
        entry = fromQString(parser_.value(asked == Form::Play ? PlayOption : WrapOption));
    fileSavesTo = fromQString(parser_.value(FileSavesToOption));
    // The command's arguments are the last ones given.
    for (int n = argc - static_cast<int>(commandSize); n < argc; ++n)
        command.emplace_back(argv[n]);
}

bool startRefused(const InstanceLock& lock)
{
    if (lock.notAFile())
        showMessage(msgLockNotAFile(instanceLockFileName()));
    else if (lock.heldElsewhere())
        showMessage(MsgAlreadyRunning);
    return lock.notAFile() || lock.heldElsewhere();
}

bool CommandLine::needsWidgets() const
{
    return asked == Form::Window || ((asked == Form::Play || asked == Form::Wrap) && displayAvailable());
}

bool CommandLine::writes() const
{
    return asked == Form::Window || asked == Form::Play || asked == Form::Wrap;
}

std::string CommandLine::helpText() const
{
    QCommandLineParser help;
    declareOptions(help);
    return fromQString(help.helpText());
}

int runCommandLine(const CommandLine& line)
{
    switch (line.asked) {
    case CommandLine::Form::Help:
        std::printf("%s", line.helpText().c_str());
        return 0;
    case CommandLine::Form::Version:
        print(msgVersion(ProgramVersion, programFolder()));
        return 0;
    case CommandLine::Form::List:
        return list();
    case CommandLine::Form::Saves:
        return saves(line.entry);
    case CommandLine::Form::Play:
    case CommandLine::Form::Wrap:
        return playOrWrap(line);
    case CommandLine::Form::Wrong:
    case CommandLine::Form::Window:
        break;
    }
    // A wrong command line never needs the window: this goes to standard error.
    showMessage(translated(line.error) + " " + translated(MsgTryHelp));
    return 2;
}
