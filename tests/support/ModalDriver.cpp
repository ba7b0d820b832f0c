#include "ModalDriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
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
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
    timer_->start(20);
}

ModalDriver::~ModalDriver()
{
    if (newest == this)
        newest = previous_;
}

ModalDriver& ModalDriver::Then(std::function<void(QWidget*)> step)
{
    steps_.push_back(std::make_unique<Step>(Step{std::move(step)}));
    return *this;
}

ModalDriver& ModalDriver::ChooseFile(const QString& path)
{
    // Typed as a user types, into the focused name box of the active dialog:
    // without the focus the dialog keeps its preset file selected beside the
    // typed one and accepts the preset.
    return Then([path](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr) << "not a file dialog: " << dialog->windowTitle().toStdString();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        edit->setFocus();
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

ModalDriver& ModalDriver::CancelDialog()
{
    return Then([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
}

ModalDriver& ModalDriver::TypeAndAccept(const QString& text)
{
    return Then([text](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        if (edit == nullptr)
            return;
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

ModalDriver& ModalDriver::PressOk()
{
    return Then([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
}

ModalDriver& ModalDriver::ReadMessage(QString* text)
{
    return Then([text](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            *text = box->windowTitle() + " | " + box->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
}

bool ModalDriver::Done() const
{
    return next_ == steps_.size();
}

void ModalDriver::Poll()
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
