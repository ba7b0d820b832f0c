// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskFaults.h"
#include "Exception.h"
#include "Files.h"
#include "IniFile.h"
#include "IniSnapshot.h"
#include "Paths.h"
#include "TempFolder.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string FileName = "Quorvane.INI";

// 2,047 bytes is the most a read returns.
const std::string As2046(2046, 'a');

struct ReadCase {
    // Becomes the end of the GoogleTest test name through the lambda at the end of the table, so
    // it must be unique there and hold just letters, digits and underscores.
    const char* name;
    std::optional<std::string> file; // nothing: there is no settings file
    // Names match without regard to case, and the search stops at the first section that matches:
    // with [A] X=1, [B], [a] K=2, asking for K in A gives the default, not 2.
    const char* section;
    // The first matching key wins. A line starting with a bracket ends the section even if it
    // holds an equals sign, so [K]=1 under [A] is no key and hides the K=2 below it.
    const char* key;
    // Outer blanks go first, then one matching pair of quotes, and blanks inside the quotes stay:
    // K= " v " gives v with a blank on each side. A key with nothing after the equals sign gives
    // an empty string, not the default.
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type. Without it, a failure message would show the row as raw bytes.
void PrintTo(const ReadCase& row, std::ostream* os)
{
    *os << row.name;
}

class IniFileRead : public ::testing::TestWithParam<ReadCase> { };

// A single read and a read from the whole file read once follow the same rules.
TEST_P(IniFileRead, GivesValueOrDefault)
{
    const ReadCase& row = GetParam();
    TempFolder folder;
    if (row.file)
        folder.write(FileName, *row.file);
    EXPECT_EQ(IniFile(folder / FileName).readString(row.section, row.key, "DEF"), row.expected);
    EXPECT_EQ(IniSnapshot(folder / FileName).readString(row.section, row.key, "DEF"), row.expected)
        << "read once";
}

// The long rows pin the limit of 2,047 bytes, which counts after quotes are removed and never
// splits a UTF-8 character. 2,045 letters plus a two-byte character make 2,047 and fit; 2,046 plus
// the same character make 2,048, so the whole character goes and 2,046 bytes remain. Likewise a
// four-byte character fits after 2,043 letters but not after 2,044. In the quoted row, 2,046
// letters plus bc are 2,048 bytes inside the quotes, so just the c is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRead,
    ::testing::Values(
        ReadCase{"NoFile", std::nullopt, "A", "K", "DEF"}, ReadCase{"EmptyFile", "", "A", "K", "DEF"},
        ReadCase{"AbsentSection", "[B]\r\nK=b\r\n", "A", "K", "DEF"},
        ReadCase{"AbsentKey", "[A]\r\nX=1\r\n", "A", "K", "DEF"},
        ReadCase{"KeyOfNextSectionNotTaken", "[A]\r\nX=1\r\n[B]\r\nK=b\r\n", "A", "K", "DEF"},
        ReadCase{"KeyBeforeAnySectionNotTaken", "K=1\r\n[A]\r\n", "A", "K", "DEF"},
        ReadCase{"NamesIgnoreCase", "[original]\r\nsaveFolder=C\r\n", "ORIGINAL", "SAVEFOLDER", "C"},
        ReadCase{"ValueKeepsCase", "[A]\r\nK=vazio\r\n", "a", "k", "vazio"},
        ReadCase{"FirstDuplicateKeyWins", "[A]\r\nK=1\r\nk=2\r\n", "A", "K", "1"},
        ReadCase{"OnlyFirstSameNamedSectionSearched", "[A]\r\nX=1\r\n[B]\r\n[a]\r\nK=2\r\n", "A", "K", "DEF"},
        ReadCase{"SectionLineWithEqualsEndsSection", "[A]\r\n[K]=1\r\nK=2\r\n", "A", "K", "DEF"},
        ReadCase{"LastOfManyKeys", "[A]\r\nK0=0\r\nK1=1\r\nK2=2\r\n[B]\r\nK2=b\r\n", "A", "k2", "2"},
        ReadCase{"SectionAfterOthers", "[A]\r\nK=a\r\n[B]\r\nK=b\r\n", "B", "K", "b"},
        ReadCase{"BlanksAroundNamesAndValue", "  [ A ] \r\n\t K \t=  v  w \t\r\n", "A", "K", "v  w"},
        ReadCase{"TextAfterBracketIgnored", "[A] ; note\r\nK=v\r\n", "A", "K", "v"},
        ReadCase{"LineWithoutEqualsIsNoKey", "[A]\r\nK\r\nK=2\r\n", "A", "K", "2"},
        ReadCase{"ValueAfterFirstEquals", "[A]\r\nK = a=b\r\n", "A", "K", "a=b"},
        ReadCase{"DoubleQuotesRemoved", "[A]\r\nK= \" v \" \r\n", "A", "K", " v "},
        ReadCase{"SingleQuotesRemoved", "[A]\r\nK='v'\r\n", "A", "K", "v"},
        ReadCase{"OnlyOnePairRemoved", "[A]\r\nK=\"\"v\"\"\r\n", "A", "K", "\"v\""},
        ReadCase{"EmptyQuotes", "[A]\r\nK=\"\"\r\n", "A", "K", ""},
        ReadCase{"UnmatchedQuotesKept", "[A]\r\nK=\"v'\r\n", "A", "K", "\"v'"},
        ReadCase{"OpeningQuoteOnlyKept", "[A]\r\nK=\"v\r\n", "A", "K", "\"v"},
        ReadCase{"LoneQuoteKept", "[A]\r\nK=\"\r\n", "A", "K", "\""},
        ReadCase{"EmptyIsNotDefault", "[A]\r\nK=\r\n", "A", "K", ""},
        ReadCase{"BlankIsEmpty", "[A]\r\nK= \t \r\n", "A", "K", ""},
        ReadCase{"LfLineEnds", "[A]\nX=1\nK=v\n", "A", "K", "v"},
        ReadCase{"CrLineEnds", "[A]\rX=1\rK=v\r", "A", "K", "v"},
        ReadCase{"MixedLineEnds", "[A]\r\nX=1\nY=2\rK=v\r\n", "A", "K", "v"},
        ReadCase{"LastLineWithoutEnd", "[A]\r\nK=v", "A", "K", "v"},
        ReadCase{"LongValueCut", "[A]\r\nK=" + std::string(3000, 'a') + "\r\n", "A", "K",
                 std::string(2047, 'a')},
        ReadCase{"CutAfterQuotesRemoved", "[A]\r\nK=\"" + As2046 + "bc\"\r\n", "A", "K", As2046 + "b"},
        ReadCase{"TwoByteCharFitsExactly", "[A]\r\nK=" + As2046.substr(1) + "\xC3\xA9z\r\n", "A", "K",
                 As2046.substr(1) + "\xC3\xA9"},
        ReadCase{"TwoByteCharStraddlingCutDropped", "[A]\r\nK=" + As2046 + "\xC3\xA9z\r\n", "A", "K", As2046},
        ReadCase{"ThreeByteCharStraddlingCutDropped", "[A]\r\nK=" + As2046.substr(1) + "\xE2\x82\xAC\r\n",
                 "A", "K", As2046.substr(1)},
        ReadCase{"FourByteCharFitsExactly", "[A]\r\nK=" + As2046.substr(3) + "\xF0\x9F\x98\x80z\r\n", "A",
                 "K", As2046.substr(3) + "\xF0\x9F\x98\x80"},
        ReadCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[A]\r\nK=v\r\n", "A", "K", "v"},
        ReadCase{"ByteOrderMarkOnlyAtTheStart", "[B]\r\n\xEF\xBB\xBF[A]\r\nK=v\r\n", "A", "K", "DEF"},
        ReadCase{"FourByteCharStraddlingCutDropped", "[A]\r\nK=" + As2046.substr(2) + "\xF0\x9F\x98\x80\r\n",
                 "A", "K", As2046.substr(2)}),
    [](const auto& row) { return std::string(row.param.name); });

struct WriteCase {
    const char* name;
    std::optional<std::string> before; // nothing: there is no settings file
    // Section, key and value are each cut at their first CR or LF, so a section given as MODS, a
    // line break and [ORIGINAL writes under MODS.
    const char* section;
    const char* key;
    // Apart from the cut at a line break, the text goes in as given, with its blanks and quotes. A
    // pasted value such as Pasted, a line break and SAVEGAME2=... must not add a second setting.
    const char* value;
    std::string after;
};

void PrintTo(const WriteCase& row, std::ostream* os)
{
    *os << row.name;
}

class IniFileWrite : public ::testing::TestWithParam<WriteCase> { };

TEST_P(IniFileWrite, GivesExactBytes)
{
    const WriteCase& row = GetParam();
    TempFolder folder;
    if (row.before)
        folder.write(FileName, *row.before);
    IniFile ini(folder / FileName);
    ini.writeString(row.section, row.key, row.value);
    EXPECT_EQ(folder.read(FileName), row.after);
}

// MODS is the last section and its last line is ended, so a key added to it shows up as plain text
// appended to this string.
const std::string Configured = "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\n[DESCRIPTION]\r\nLASTMOD=0\r\n"
                               "[MODS]\r\nNAME0=ORIGINAL\r\n";

// A new key goes after the last line of its section that is not blank: with X=1, a blank line,
// then [B], it lands right below X=1 and the blank line still parts the sections. An absent
// section is added at the end of the file, even when another section holds a key of that name.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileWrite,
    ::testing::Values(
        WriteCase{"NewFileCreated", std::nullopt, "A", "K", "v", "[A]\r\nK=v\r\n"},
        WriteCase{"EmptyFile", "", "A", "K", "v", "[A]\r\nK=v\r\n"},
        WriteCase{"ReplacedInPlace", Configured, "DESCRIPTION", "LASTMOD", "3",
                  "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\n[DESCRIPTION]\r\nLASTMOD=3\r\n"
                  "[MODS]\r\nNAME0=ORIGINAL\r\n"},
        WriteCase{"ReplacedKeepsOtherLinesBytes", "; note \n[A]\nX = 1 \nK=old\nY=2\n", "A", "K", "new",
                  "; note \n[A]\nX = 1 \nK=new\nY=2\n"},
        WriteCase{"ReplacedKeepsItsCrLineEnd", "[A]\r\nK=old\rY=2\r\n", "A", "K", "new",
                  "[A]\r\nK=new\rY=2\r\n"},
        WriteCase{"ReplacedLastLineWithoutEnd", "[A]\r\nK=old", "A", "K", "new", "[A]\r\nK=new"},
        WriteCase{"ReplacedMatchesIgnoringCaseAndBlanks", "[a]\r\n  k = old \r\n", "A", "K", "new",
                  "[a]\r\nk=new\r\n"},
        WriteCase{"ReplacedKeepsTheFilesSpellingOfItsNames", "[Mods]\r\nTestKey=TestValue\r\n", "MODS",
                  "TESTKEY", "TestValue2", "[Mods]\r\nTestKey=TestValue2\r\n"},
        WriteCase{"NewKeyAsGiven", "[Mods]\r\nTestKey=1\r\n", "MODS", "NewKey", "v",
                  "[Mods]\r\nTestKey=1\r\nNewKey=v\r\n"},
        WriteCase{"OnlyFirstDuplicateReplaced", "[A]\r\nK=1\r\nK=2\r\n", "A", "K", "9",
                  "[A]\r\nK=9\r\nK=2\r\n"},
        WriteCase{"InsertedInSectionFollowedByAnother", "[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n", "A", "K", "v",
                  "[A]\r\nX=1\r\nK=v\r\n\r\n[B]\r\nY=2\r\n"},
        WriteCase{"InsertedUnderBareHeader", "[A]\r\n[B]\r\n", "A", "K", "v", "[A]\r\nK=v\r\n[B]\r\n"},
        WriteCase{"InsertedAfterLastLineWithoutEnd", "[A]\r\nX=1", "A", "K", "v", "[A]\r\nX=1\r\nK=v\r\n"},
        WriteCase{"InsertedInLfFileEndsInCrLf", "[A]\nX=1\n", "A", "K", "v", "[A]\nX=1\nK=v\r\n"},
        WriteCase{"InsertedInFirstSameNamedSection", "[A]\r\nX=1\r\n[B]\r\n[A]\r\n", "A", "K", "v",
                  "[A]\r\nX=1\r\nK=v\r\n[B]\r\n[A]\r\n"},
        WriteCase{"KeyOfOtherSectionUntouched", "[B]\r\nK=1\r\n", "A", "K", "v",
                  "[B]\r\nK=1\r\n[A]\r\nK=v\r\n"},
        WriteCase{"NewSectionAtEnd", Configured, "EXTRA", "K", "v", Configured + "[EXTRA]\r\nK=v\r\n"},
        WriteCase{"NewSectionAfterLastLineWithoutEnd", "[A]\r\nX=1", "B", "K", "v",
                  "[A]\r\nX=1\r\n[B]\r\nK=v\r\n"},
        WriteCase{"NewSectionAfterLoneCr", "[A]\rX=1\r", "B", "K", "v", "[A]\rX=1\r[B]\r\nK=v\r\n"},
        WriteCase{"ValueWrittenUnchanged", "[A]\r\nK=1\r\n", "A", "K", " \"q\" =x ",
                  "[A]\r\nK= \"q\" =x \r\n"},
        WriteCase{"PastedNameKeepsItsFirstLine", Configured, "MODS", "NAME1",
                  "Pasted\nSAVEGAME2=/tmp/elsewhere/", Configured + "NAME1=Pasted\r\n"},
        WriteCase{"ReplacedValueKeepsItsFirstLine", "[A]\r\nK=old\r\nY=2\r\n", "A", "K", "new\r\n[B]\r\nY=3",
                  "[A]\r\nK=new\r\nY=2\r\n"},
        WriteCase{"ValueCutAtLoneCr", "", "A", "K", "v\rX=1", "[A]\r\nK=v\r\n"},
        WriteCase{"ValueStartingWithLineBreakIsEmpty", "", "A", "K", "\nNAME0=x", "[A]\r\nK=\r\n"},
        WriteCase{"KeyAndSectionKeepTheirFirstLine", Configured, "MODS\r\n[ORIGINAL", "NAME1\nEXE=/x", "v",
                  Configured + "NAME1=v\r\n"},
        WriteCase{"NewSectionKeepsItsFirstLine", "", "A\n[B]", "K", "v", "[A]\r\nK=v\r\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\r\nK=old\r\n", "A", "K", "new",
                  "\xEF\xBB\xBF[A]\r\nK=new\r\n"},
        WriteCase{"InsertedUnderTheSectionAfterTheMark", "\xEF\xBB\xBF[A]\r\n[B]\r\n", "A", "K", "v",
                  "\xEF\xBB\xBF[A]\r\nK=v\r\n[B]\r\n"},
        WriteCase{"NewSectionAfterALoneMark", "\xEF\xBB\xBF", "A", "K", "v", "\xEF\xBB\xBF[A]\r\nK=v\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RemoveCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    std::string after;
};

void PrintTo(const RemoveCase& row, std::ostream* os)
{
    *os << row.name;
}

class IniFileRemove : public ::testing::TestWithParam<RemoveCase> { };

// A key written without a value is taken out, every other byte kept, and reads as absent.
TEST_P(IniFileRemove, GivesExactBytesAndTheKeyReadsAbsent)
{
    const RemoveCase& row = GetParam();
    TempFolder folder;
    folder.write(FileName, row.before);
    IniFile ini(folder / FileName);
    ini.writeStrings({{row.section, row.key, std::nullopt}});
    EXPECT_EQ(folder.read(FileName), row.after);
    EXPECT_EQ(ini.readString(row.section, row.key, "DEF"), "DEF");
}

// Removal takes out every duplicate in the section, whereas a write replaces just the first. If
// K=1 went and k=2 stayed, the next read would find 2 instead of the default. An absent key or
// section leaves the bytes alone and adds no header.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRemove,
    ::testing::Values(
        RemoveCase{"LineAndItsEndGo", Configured, "MODS", "NAME0",
                   "[ORIGINAL]\r\nSAVEFOLDER=/s/\r\n[DESCRIPTION]\r\nLASTMOD=0\r\n[MODS]\r\n"},
        RemoveCase{"OtherLinesKeepTheirBytes", "; note \n[A]\nX = 1 \r K = old \rY=2", "A", "K",
                   "; note \n[A]\nX = 1 \rY=2"},
        RemoveCase{"LastLineWithoutEnd", "[A]\r\nX=1\r\nK=v", "A", "K", "[A]\r\nX=1\r\n"},
        RemoveCase{"EveryDuplicateGoes", "[A]\r\nK=1\r\nX=1\r\nk=2\r\n", "A", "K", "[A]\r\nX=1\r\n"},
        RemoveCase{"KeyOfOtherSectionsStays", "[B]\r\nK=1\r\n[A]\r\nK=2\r\n[C]\r\nK=3\r\n", "A", "K",
                   "[B]\r\nK=1\r\n[A]\r\n[C]\r\nK=3\r\n"},
        RemoveCase{"AbsentKeyChangesNothing", "[A]\r\nKEY=1\r\nK2=2\r\n", "A", "K",
                   "[A]\r\nKEY=1\r\nK2=2\r\n"},
        RemoveCase{"AbsentSectionChangesNothing", "[B]\r\nK=1\r\n", "A", "K", "[B]\r\nK=1\r\n"},
        RemoveCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\r\nK=v\r\n", "A", "K", "\xEF\xBB\xBF[A]\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(IniFile, OneWriteSetsAndTakesOutKeys)
{
    TempFolder folder;
    folder.write(FileName, "[MODS]\r\nNAME1=A\r\nNAME2=B\r\n");
    IniFile ini(folder / FileName);
    ini.writeStrings(
        {{"MODS", "NAME1", "B"}, {"MODS", "NAME2", std::nullopt}, {"MODS", "NAME3", std::nullopt}});
    EXPECT_EQ(folder.read(FileName), "[MODS]\r\nNAME1=B\r\n");
}

TEST(IniFile, EachReadSeesTheFileAsItIsNow)
{
    TempFolder folder;
    IniFile ini(folder / FileName);
    ini.writeString("DESCRIPTION", "LASTMOD", "1");
    EXPECT_EQ(ini.readString("DESCRIPTION", "LASTMOD", "0"), "1");
    folder.write(FileName, "[DESCRIPTION]\r\nLASTMOD=2\r\n");
    EXPECT_EQ(ini.readString("DESCRIPTION", "LASTMOD", "0"), "2");
}

void expectWriteError(const std::string& path)
{
    IniFile ini(path);
    EXPECT_THAT([&] { ini.writeString("A", "K", "v"); },
                ::testing::ThrowsMessage<Exception>(::testing::StrEq("Unable to write to " + path)))
        << "writing " << path;
}

// What stands where the settings file belongs, and cannot be read as one.
// The reads that fail (a flaky disk, a permission slip) are made to, since
// root reads any file.
enum class Unreadable { Folder, Pipe, WriteOnlyFile, DanglingLink, ReadFails, OpenRefused };

struct UnreadableCase {
    const char* name;
    Unreadable kind;
    // The second line of the read error, worded as the system describes the errno value.
    const char* reason;
};

void PrintTo(const UnreadableCase& row, std::ostream* os)
{
    *os << row.name;
}

class IniFileUnreadable : public ::testing::TestWithParam<UnreadableCase> {
protected:
    void SetUp() override
    {
        switch (GetParam().kind) {
        case Unreadable::Folder:
            folder.makeFolder(FileName);
            break;
        case Unreadable::Pipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Unreadable::WriteOnlyFile:
            if (!makeUnreadableFile(path))
                GTEST_SKIP() << "needs a file that cannot be read, which this system does not offer";
            break;
        case Unreadable::DanglingLink:
            ASSERT_EQ(::symlink("unmounted/Quorvane.INI", path.c_str()), 0);
            break;
        case Unreadable::ReadFails:
        case Unreadable::OpenRefused:
            folder.write(FileName, "[A]\r\nK=v\r\n");
            break;
        }
        type = std::filesystem::symlink_status(path).type();
    }

    void failNextRead() const
    {
        if (GetParam().kind == Unreadable::ReadFails)
            failFileRead(path, 0, EIO);
        else if (GetParam().kind == Unreadable::OpenRefused)
            failFileRead(path, 0, EACCES);
    }

    void TearDown() override { failFileRead(path, -1, 0); }

    // A read that waits for a writer to open a pipe is let go by opening it.
    template <typename Read>
    void expectReadErrorWithoutWaiting(Read&& read) const
    {
        failNextRead();
        auto reading = std::async(std::launch::async, [&] {
            EXPECT_THAT(read, ::testing::ThrowsMessage<Exception>(
                                  ::testing::StrEq("Unable to read " + path + "\n" + GetParam().reason)));
        });
        if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "the read waits for a writer to open " << path;
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
        }
        reading.get();
    }

    TempFolder folder;
    // Built from folder, so folder must be declared first: members are initialized in order of
    // declaration.
    const std::string path = folder / FileName;
    std::filesystem::file_type type{};
};

// Taken for an absent file, it would read as a program never set up.
TEST_P(IniFileUnreadable, ReadRaisesAndAWriteLeavesItAsItWas)
{
    expectReadErrorWithoutWaiting([&] { IniFile(path).readString("A", "K", "DEF"); });
    expectReadErrorWithoutWaiting([&] { IniSnapshot(path).readString("A", "K", "DEF"); });
    failNextRead();
    expectWriteError(path);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << "the write put a file in its place";
}

INSTANTIATE_TEST_SUITE_P(
    , IniFileUnreadable,
    ::testing::Values(UnreadableCase{"Folder", Unreadable::Folder, "Is a directory"},
                      UnreadableCase{"Pipe", Unreadable::Pipe, "Operation not supported"},
                      UnreadableCase{"WriteOnlyFile", Unreadable::WriteOnlyFile, "Permission denied"},
                      UnreadableCase{"DanglingLink", Unreadable::DanglingLink, "No such file or directory"},
                      UnreadableCase{"ReadFails", Unreadable::ReadFails, "Input/output error"},
                      UnreadableCase{"OpenRefused", Unreadable::OpenRefused, "Permission denied"}),
    [](const auto& row) { return std::string(row.param.name); });

// The link stays a link: the file it names is rewritten, in its own folder.
TEST(IniFile, AWriteGoesThroughALinkToTheFileItNames)
{
    TempFolder folder;
    folder.write("real/Quorvane.INI", "[A]\r\nK=old\r\n");
    folder.makeFolder("program");
    const std::string path = folder / "program/Quorvane.INI";
    ASSERT_EQ(::symlink("../real/Quorvane.INI", path.c_str()), 0);

    IniFile(path).writeString("A", "K", "new");

    EXPECT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::symlink);
    EXPECT_EQ(folder.read("real/Quorvane.INI"), "[A]\r\nK=new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "real"), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "program"), {}), 1);
}

TEST(IniFileWriteError, ReadOnlyFileKeepsItsBytes)
{
    TempFolder folder;
    const std::string path = folder.write(FileName, "[A]\nK=old\n");
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    expectWriteError(path);
    EXPECT_EQ(folder.read(FileName), "[A]\nK=old\n");
}

TEST(IniFileWriteError, FolderThatCannotExist)
{
    TempFolder folder;
    expectWriteError(folder / "missing" + PathSep + FileName);
    folder.write("plain", "");
    expectWriteError(folder / "plain" + PathSep + FileName);
}

} // namespace
