// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrompts.h"

#include "Application.h"
#include "FileCase.h"
#include "Messages.h"
#include "OpenDialog.h"
#include "OpenFolder.h"
#include "Paths.h"
#include "Text.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

namespace {

constexpr int InputQueryMaxLength = 255;

QString caption()
{
    return toQString(application.title());
}

void showBox(QMessageBox::Icon icon, const std::string& text)
{
    QMessageBox box(icon, caption(), toQString(translated(text)), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Messages quote paths and names: a text that looks like markup is shown as is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A one-line edit keeps only the first line of a text pasted or dropped into
// it, as the system's edits do: a name taken from it never holds a line break.
class FirstLineOnly : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        static const QRegularExpression LineBreak("[\\r\\n]");
        for (qsizetype at = input.indexOf(LineBreak); at >= 0; at = input.indexOf(LineBreak)) {
            // The inserted text ends at the cursor: its lines after the first
            // go, the text after the cursor stays.
            const qsizetype end = pos > at ? pos : input.size();
            input.remove(at, end - at);
            pos = static_cast<int>(at);
        }
        return Acceptable;
    }
};

// Qt's dialog refuses a name that names no file before it closes, so a name
// that names a file only without regard to case is taken here.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The file chosen, once the dialog was accepted.
    QString chosen() const { return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_; }

    void accept() override
    {
        chosen_.clear();
        const QStringList typed = selectedFiles();
        if (typed.size() == 1) {
            const std::string path = fromQString(typed.constFirst());
            const std::string found = fileIgnoringCase(path);
            if (found != path) {
                chosen_ = toQString(found);
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString chosen_;
};

} // namespace

void QtPrompts::showMessage(const std::string& text)
{
    showBox(QMessageBox::NoIcon, text);
}

void QtPrompts::showError(const std::string& text)
{
    showBox(QMessageBox::Critical, text);
}

bool QtPrompts::getText(const std::string& caption, const std::string& prompt, std::string& value)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(toQString(translated(caption)));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(toQString(translated(prompt))));
    auto* edit = new QLineEdit;
    edit->setMaxLength(InputQueryMaxLength);
    edit->setValidator(new FirstLineOnly(edit));
    edit->setText(toQString(value));
    edit->selectAll();
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = fromQString(edit->text());
    return true;
}

bool QtPrompts::confirm(const std::string& text)
{
    QMessageBox box(QMessageBox::Question, caption(), toQString(translated(text)),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A slip of the Enter key must not remove anything; Y answers yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtPrompts::choose(const std::string& text, const std::vector<std::string>& buttons)
{
    QMessageBox box(QMessageBox::Question, caption(), toQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> answers;
    for (const std::string& button : buttons)
        answers.push_back(box.addButton(toQString(button), QMessageBox::AcceptRole));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    if (!answers.empty())
        box.setDefaultButton(answers.front());
    box.setEscapeButton(cancel);
    box.exec();
    const auto chosen = std::find(answers.begin(), answers.end(), box.clickedButton());
    return chosen == answers.end() ? -1 : static_cast<int>(chosen - answers.begin());
}

bool QtPrompts::getMultiLineText(const std::string& caption, const std::string& prompt, std::string& value)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(toQString(translated(caption)));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(toQString(translated(prompt))));
    auto* edit = new QPlainTextEdit;
    // Enter starts a new line, so Tab leads to the buttons and Ctrl+Enter is OK.
    edit->setTabChangesFocus(true);
    QString preset = toQString(value);
    preset.replace("\r\n", "\n").replace('\r', '\n');
    edit->setPlainText(preset);
    edit->selectAll();
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    edit->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = fromQString(edit->toPlainText());
    return true;
}

bool QtPrompts::executeOpenDialog(OpenDialog& dialog)
{
    FileDialog files(QApplication::activeWindow(), toQString(translated(dialog.title)));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setOption(QFileDialog::ReadOnly);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setDefaultSuffix(toQString(dialog.defaultExt));
    const std::string named = folderOf(dialog.fileName);
    const std::string folder = named.empty() ? dialog.initialDir : named;
    // Set always: left unset, Qt opens where its last dialog ended.
    files.setDirectory(folder.empty() ? QDir::currentPath() : toQString(folder));
    // The file the preset names without regard to case is shown selected, so
    // that Open takes it with the mouse as with Enter.
    const std::string preset = fileNameOf(dialog.fileName);
    const std::string inFolder = joinPath(folder, preset);
    files.selectFile(toQString(fileNameOf(fileIgnoringCase(inFolder))));
    if (files.exec() != QDialog::Accepted || files.chosen().isEmpty())
        return false;
    dialog.fileName = fromQString(files.chosen());
    return true;
}

namespace {

// A path shown as it is, which the keyboard can select and copy.
QLabel* pathLabel(const std::string& path)
{
    auto* label = new QLabel(toQString(path));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

void addOpenButton(QDialogButtonBox* buttons, const QString& caption, const std::string& folder)
{
    QPushButton* button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
    // Only Close answers Enter.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked,
                     [folder] { application.guard([&] { openFolder(folder); }); });
}

} // namespace

void QtPrompts::showAbout(const AboutInfo& about)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(toQString(translated(QT_TRANSLATE_NOOP("Quorvane", "About %1"), {about.name})));
    auto* layout = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(toQString(about.name + " " + about.version));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* places = new QFormLayout;
    places->addRow(translatedText(QT_TRANSLATE_NOOP("Quorvane", "Program folder:")),
                   pathLabel(about.programFolder));
    places->addRow(translatedText(QT_TRANSLATE_NOOP("Quorvane", "Settings file:")),
                   pathLabel(about.settingsFile));
    places->addRow(translatedText(QT_TRANSLATE_NOOP("Quorvane", "Save folder:")),
                   pathLabel(about.saveFolder));
    layout->addLayout(places);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    addOpenButton(buttons, translatedText(QT_TRANSLATE_NOOP("Quorvane", "Open the &program folder")),
                  about.programFolder);
    addOpenButton(buttons, translatedText(QT_TRANSLATE_NOOP("Quorvane", "Open the &save folder")),
                  about.saveFolder);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    close->setFocus();
    dialog.exec();
}
