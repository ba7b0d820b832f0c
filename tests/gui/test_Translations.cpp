// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListBox.h"
#include "MainWindow.h"
#include "ModalDriver.h"
#include "ProgramMessages.h"
#include "ProgressDialog.h"
#include "Prompts.h"
#include "SettingsText.h"
#include "TestProgram.h"
#include "Text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The window's menus and a box in one language; the translations are those
// the build put beside the executable, loaded as the program loads them.
struct Language {
    const char* name;
    const char* locale;
    std::vector<std::string> menus;
    std::vector<std::string> modsItems;
    std::string box;
    // The progress dialog's count of files and its last line.
    std::string firstOfTwoFiles;
    std::string uninterruptible;
};

void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.name;
}

const std::vector<std::string> EnglishMenus{"&Mods", "&Help"};
const std::vector<std::string> EnglishModsItems{"&Add a MOD",    "&Saves of this MOD...", "&Remove a MOD",
                                                "Re&name a MOD", "&Edit a MOD",           "&Quit"};
const std::string EnglishBox =
    "The unmodded game cannot be removed: every MOD is played over its script files "
    "and its save games are kept in it.";
const std::string EnglishUninterruptible =
    "This step cannot be interrupted: the files must stay whole. It ends by itself.";

class Translations : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(GetParam().locale));
        installTranslations(std::getenv("QUORVANE_PROGRAM_DIR"));
    }

    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    }
};

std::vector<std::string> texts(const QList<QAction*>& actions)
{
    std::vector<std::string> shown;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            shown.push_back(fromQString(action->text()));
    return shown;
}

TEST_P(Translations, ShowTheMenusAndTheBoxesInTheLanguage)
{
    TestProgram program("Quorvane", false);
    program.dir.makeFolder("saves");
    program.dir.write("original/sshot.bmp", bitmapBytes(4, 4, Qt::red));
    program.writeSettings(SettingsText()
                              .game(program.dir / "saves/", "/game/gta_sa.exe", "/game/data/script/")
                              .lastMod("0")
                              .entry(0, "ORIGINAL", "unmodded", program.dir / "original/sshot.bmp",
                                     program.dir / "original/", program.dir / "original/"));
    const auto form = program.start();
    QString shown;
    ModalDriver driver;
    driver.readMessage(&shown);

    partsOf(*form).modList->setItemIndex(0);
    partsOf(*form).removeModAction->trigger();

    EXPECT_TRUE(driver.done());
    EXPECT_EQ(texts(form->menuBar()->actions()), GetParam().menus);
    std::vector<std::string> items = texts(partsOf(*form).modsMenu->actions());
    items.resize(std::min(items.size(), GetParam().modsItems.size()));
    EXPECT_EQ(items, GetParam().modsItems);
    EXPECT_EQ(fromQString(shown), "Quorvane | " + GetParam().box);
}

// The dialog a long step shows, read as soon as it has its text.
TEST_P(Translations, ShowTheProgressInTheLanguage)
{
    ProgressDialog progress;
    progress.begin("step");
    progress.expect(2, 1000);
    QProgressDialog* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QProgressDialog*>(window))
            dialog = found;
    ASSERT_NE(dialog, nullptr) << "no progress dialog";
    EXPECT_TRUE(dialog->labelText().startsWith(toQString("step\n" + GetParam().firstOfTwoFiles + ", ")))
        << fromQString(dialog->labelText());
    EXPECT_TRUE(dialog->labelText().endsWith(toQString("\n\n" + GetParam().uninterruptible)))
        << fromQString(dialog->labelText());
    progress.end();
}

INSTANTIATE_TEST_SUITE_P(
    , Translations,
    ::testing::Values(
        Language{
            "brazilianPortuguese",
            "pt_BR",
            {"&MODs", "A&juda"},
            {"&Adicionar um MOD", "&Saves deste MOD...", "&Remover um MOD", "Re&nomear um MOD",
             "&Editar um MOD", "Sa&ir"},
            "O jogo original não pode ser removido: todo MOD roda sobre os arquivos de script dele, e os "
            "saves dele ficam guardados nele.",
            "Arquivo 1 de 2",
            "Esta etapa não pode ser interrompida: os arquivos precisam ficar inteiros. Ela termina "
            "sozinha."},
        Language{
            "spanish",
            "es_ES",
            {"&MODs", "A&yuda"},
            {"&Añadir un MOD", "&Partidas de este MOD...", "&Quitar un MOD", "Re&nombrar un MOD",
             "&Editar un MOD", "&Salir"},
            "El juego original no se puede quitar: todos los MODs se juegan sobre sus archivos de script y "
            "sus partidas se guardan en él.",
            "Archivo 1 de 2",
            "Este paso no se puede interrumpir: los archivos tienen que quedar completos. Termina por sí "
            "solo."},
        // Exactly today's texts, and English where no translation is shipped.
        Language{"c", "C", EnglishMenus, EnglishModsItems, EnglishBox, "File 1 of 2", EnglishUninterruptible},
        Language{"untranslatedGerman", "de_DE", EnglishMenus, EnglishModsItems, EnglishBox, "File 1 of 2",
                 EnglishUninterruptible}),
    [](const auto& row) { return row.param.name; });

// A part holding "%1" is not filled again, and a text with no translation
// keeps its bytes, Windows-1252 ones and a NUL too.
TEST(TranslatedTemplates, FillTheirPartsOnceAndKeepUntranslatedBytes)
{
    EXPECT_EQ(msgRepeatedOption("%1 %2"), "%1 %2 is given more than once.");
    for (const std::string& text : {std::string("Caf\xE9"), std::string("Nul\0after", 9)})
        EXPECT_EQ(translated(text), text);
}

} // namespace
