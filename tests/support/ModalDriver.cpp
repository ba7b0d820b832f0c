// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

struct ModalDriver::Step {
    std::function<void(QWidget*)> act;
};

namespace {
// Only the newest driver acts, so an older one that is still alive does not
// take a later driver's dialogs for unexpected ones.
ModalDriver* newest = nullptr;
}

ModalDriver::ModalDriver() : previous_(newest), timer_(std::make_unique<QTimer>())
{
    newest = this;
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { poll(); });
    timer_->start(20);
}

ModalDriver::~ModalDriver()
{
    if (newest == this)
        newest = previous_;
}

ModalDriver& ModalDriver::then(std::function<void(QWidget*)> step)
{
    steps_.push_back(std::make_unique<Step>(Step{std::move(step)}));
    return *this;
}

namespace {

// Gives up on a dialog that is not in the state a step needs: the test fails
// at once instead of hanging until its time runs out.
void giveUp(QWidget* dialog, const std::string& why)
{
    ADD_FAILURE() << why << ": " << dialog->windowTitle().toStdString();
    if (auto* box = qobject_cast<QDialog*>(dialog))
        box->reject();
}

// Keys go where a user's go: to the active window's focused widget.
bool makeActive(QWidget* dialog)
{
    dialog->activateWindow();
    if (QTest::qWaitForWindowActive(dialog))
        return true;
    giveUp(dialog, "the dialog never became active");
    return false;
}

bool focus(QWidget* dialog, QWidget* widget)
{
    widget->setFocus();
    if (QTest::qWaitFor([&] { return widget->hasFocus(); }))
        return true;
    giveUp(dialog, "the text box never got the keyboard focus");
    return false;
}

// The dialog selects its preset file once its folder is read, which happens
// in the background; typed before that, the path ends up selected beside the
// preset and the dialog accepts the preset. So a step first waits until the
// preset, when that folder has it, is shown selected, as a user sees it.
bool folderShown(QFileDialog* dialog, const QString& preset)
{
    auto* view = dialog->findChild<QAbstractItemView*>("listView");
    if (view == nullptr) {
        giveUp(dialog, "no file list in the dialog");
        return false;
    }
    if (preset.isEmpty() || !QFileInfo(dialog->directory().filePath(preset)).isFile())
        return true;
    if (QTest::qWaitFor([&] { return view->selectionModel()->hasSelection(); }))
        return true;
    giveUp(dialog, "the preset file was never shown selected");
    return false;
}

} // namespace

ModalDriver& ModalDriver::chooseFile(const QString& path, QString* seen, QString* folder)
{
    return then([path, seen, folder](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (files == nullptr || edit == nullptr)
            return giveUp(dialog, "not a file dialog");
        if (!makeActive(dialog) || !folderShown(files, edit->text()) || !focus(dialog, edit))
            return;
        if (seen != nullptr)
            *seen = dialog->windowTitle() + " | " + edit->text();
        if (folder != nullptr)
            *folder = files->directory().path();
        // Set whole rather than typed key by key, which would open the name
        // completion's list for Enter to pick from.
        edit->setText(path);
        if (files->selectedFiles() != QStringList{path})
            return giveUp(dialog, "the dialog would choose " +
                                      files->selectedFiles().join(", ").toStdString() + " for " +
                                      path.toStdString());
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

ModalDriver& ModalDriver::clickOpen(QString* seen, QString* folder)
{
    return then([seen, folder](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        QPushButton* open = buttons == nullptr ? nullptr : buttons->button(QDialogButtonBox::Open);
        if (files == nullptr || edit == nullptr || open == nullptr)
            return giveUp(dialog, "not a file dialog with an Open button");
        if (!makeActive(dialog) || !folderShown(files, edit->text()))
            return;
        if (seen != nullptr)
            *seen = dialog->windowTitle() + " | " + edit->text();
        if (folder != nullptr)
            *folder = files->directory().path();
        if (!open->isEnabled())
            return giveUp(dialog, "Open is greyed for " + edit->text().toStdString());
        QTest::mouseClick(open, Qt::LeftButton);
    });
}

ModalDriver& ModalDriver::cancelDialog()
{
    return then([](QWidget* dialog) {
        if (makeActive(dialog))
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

ModalDriver& ModalDriver::typeAndAccept(const QString& text)
{
    return then([text](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        if (edit == nullptr)
            return giveUp(dialog, "no text box to type into");
        if (!makeActive(dialog) || !focus(dialog, edit))
            return;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

ModalDriver& ModalDriver::pressOk()
{
    return then([](QWidget* dialog) {
        if (makeActive(dialog))
            QTest::keyClick(dialog, Qt::Key_Return);
    });
}

ModalDriver& ModalDriver::readMessage(QString* text)
{
    return then([text](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            *text = box->windowTitle() + " | " + box->text();
        if (makeActive(dialog))
            QTest::keyClick(dialog, Qt::Key_Return);
    });
}

bool ModalDriver::done() const
{
    return next_ == steps_.size();
}

void ModalDriver::poll()
{
    if (newest != this)
        return;
    QWidget* dialog = QApplication::activeModalWidget();
    // Wait for a dialog that is up and is not the one the last step closed.
    if (dialog == nullptr || dialog == lastDialog_.data() || !dialog->isVisible())
        return;
    lastDialog_ = dialog;
    // A dialog that no step expects would hold the test up for good: it fails
    // the test instead and is closed.
    if (next_ >= steps_.size()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog->windowTitle().toStdString();
        if (auto* unexpected = qobject_cast<QDialog*>(dialog))
            unexpected->reject();
        return;
    }
    const std::size_t step = next_++;
    steps_[step]->act(dialog);
}
