// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListBox.h"
#include "ProgressDialog.h"
#include "RecordingGameStarter.h"
#include "SettingsText.h"
#include "TestProgram.h"
#include "Text.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The window's progress, watched: at the first chunk copied it waits for the
// dialog to show, and runs `whileShown` there, in the middle of the copy.
class WatchedProgress : public Progress {
public:
    explicit WatchedProgress(std::function<void(QProgressDialog&)> whileShown)
        : whileShown_(std::move(whileShown)),
          previous_(setProgress(this))
    {
    }
    ~WatchedProgress() override { setProgress(previous_); }

    void begin(const std::string& what) override { window_.begin(what); }
    void expect(int batchFiles, std::uint64_t batchBytes) override
    {
        files += batchFiles;
        bytes += batchBytes;
        window_.expect(batchFiles, batchBytes);
    }
    void advance(std::uint64_t chunk) override
    {
        window_.advance(chunk);
        if (watched)
            return;
        watched = true;
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!QTest::qWaitFor([&] {
                dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
                return dialog != nullptr && dialog->isVisible();
            })) {
            ADD_FAILURE() << "no progress dialog showed during the copy";
            return;
        }
        whileShown_(*dialog);
    }
    void fileDone() override { window_.fileDone(); }
    void batchDone() override { window_.batchDone(); }
    void end() override { window_.end(); }

    int files = 0;
    std::uint64_t bytes = 0;
    bool watched = false;

private:
    ProgressDialog window_;
    std::function<void(QProgressDialog&)> whileShown_;
    Progress* previous_;
};

// A launch of A over the unmodded game, whose slot 1 goes to ORIGINAL's folder.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string saves = program.dir.makeFolder("saves") + "/";
        const std::string original = program.dir.makeFolder("original") + "/";
        const std::string a = program.dir.makeFolder("A") + "/";
        const std::string b = program.dir.makeFolder("B") + "/";
        program.dir.write("A/main.scm", std::string(5000, 'm'));
        program.dir.write("A/script.img", "img A");
        program.dir.write("original/main.scm", "main unmodded");
        program.dir.write("original/script.img", "img unmodded");
        putSlots(saves, {{1, "unmodded 1"}});
        const std::string game = program.dir.makeFolder("game");
        program.dir.write("game/data/script/main.scm", "main unmodded");
        program.dir.write("game/data/script/script.img", "img unmodded");
        const std::string screenshot = program.dir.write("sshot.bmp", bitmapBytes(4, 4, Qt::blue));
        program.writeSettings(SettingsText()
                                  .game(saves, game + "/gta_sa.exe", game + "/data/script/")
                                  .lastMod("0")
                                  .entry(0, "ORIGINAL", "", screenshot, original, original)
                                  .entry(1, "A", "", screenshot, a, a)
                                  .entry(2, "B", "", screenshot, b, b)
                                  .text());
        form = program.start();
        ASSERT_EQ(partsOf(*form).modList->count(), 3);
    }

    void doubleClick(int k) const
    {
        ListBox& list = *partsOf(*form).modList;
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(k)).center());
    }

    TestProgram program;
    RecordingGameStarter shell;
    std::unique_ptr<MainWindow> form;
};

TEST_F(ProgressTest, ALaunchShowsWhatItDoesAndTakesNoOtherInputMeanwhile)
{
    std::string label;
    bool stayed = false;
    int row = -1;
    bool busy = false;
    std::string shownTotal;
    int shownFiles = 0;
    WatchedProgress progress([&](QProgressDialog& dialog) {
        label = dialog.labelText().toStdString();
        busy = QApplication::overrideCursor() != nullptr &&
               QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        EXPECT_EQ(dialog.findChild<QPushButton*>(), nullptr) << "the dialog has a button";
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        stayed = dialog.isVisible();
        shownTotal = sizeText(progress.bytes);
        shownFiles = progress.files;
        // A click on the list, as the window system delivers it, goes nowhere
        // while the dialog is up.
        ListBox& list = *partsOf(*form).modList;
        const QPoint at = list.viewport()->mapTo(form.get(), list.visualItemRect(list.item(2)).center());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        row = list.currentRow();
    });

    doubleClick(1);
    ASSERT_TRUE(progress.watched) << "nothing was copied: "
                                  << ::testing::PrintToString(program.dialogs->shown);
    EXPECT_EQ(label,
              "Launching A: its script files and save games are put in place.\nFile 1 of " +
                  std::to_string(shownFiles) + ", 4.9 KiB of " + shownTotal +
                  "\n\nThis step cannot be interrupted: the files must stay whole. It ends by itself.");
    EXPECT_TRUE(stayed) << "Esc or closing stopped the dialog";
    EXPECT_TRUE(busy) << "no busy cursor while copying";
    EXPECT_EQ(row, 1) << "the list took a click during the launch";
    EXPECT_EQ(shell.started.size(), 1u) << "the launch did not go on to its end";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog stayed after the launch";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor stayed after the launch";
    EXPECT_EQ(program.dir.read("game/data/script/main.scm"), std::string(5000, 'm'));

    // The same click once the launch is over selects the entry.
    ListBox& list = *partsOf(*form).modList;
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      list.viewport()->mapTo(form.get(), list.visualItemRect(list.item(2)).center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.currentRow() == 2; }));
}

} // namespace
