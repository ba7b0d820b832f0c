#include "Dialogs.h"
#include "ModalDriver.h"
#include "TestProgram.h"

#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What a real message box showed.
struct Shown {
    QString caption, text;
    Qt::TextFormat format = Qt::AutoText;
};

ModalDriver& ReadBox(ModalDriver& driver, Shown* shown)
{
    return driver.Then([shown](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            *shown = {box->windowTitle(), box->text(), box->textFormat()};
        else
            ADD_FAILURE() << "not a message box: " << dialog->windowTitle().toStdString();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
}

struct Box {
    const char* name;
    void (*show)(const std::string& text);
};

void PrintTo(const Box& b, std::ostream* os)
{
    *os << b.name;
}

class MessageBoxes : public ::testing::TestWithParam<Box> {};

TEST_P(MessageBoxes, ShowTheirTextAsPlainText)
{
    TestProgram program("Quorvane", false);
    const std::string text = "Couldn't copy file /mods/<b>bold</b>/main.scm";
    Shown shown;
    ModalDriver driver;
    ReadBox(driver, &shown);

    GetParam().show(text);

    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(shown.caption.toStdString(), "Quorvane");
    EXPECT_EQ(shown.text.toStdString(), text);
    EXPECT_EQ(shown.format, Qt::PlainText) << "the tags are shown, not read as markup";
}

INSTANTIATE_TEST_SUITE_P(
    , MessageBoxes,
    ::testing::Values(Box{"Message", [](const std::string& message) { Dialogs().ShowMessage(message); }},
                      Box{"Error", [](const std::string& message) { Dialogs().ShowError(message); }}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
