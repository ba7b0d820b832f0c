// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressDialog.h"

#include "Application.h"
#include "Messages.h"
#include "Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QProgressDialog>

namespace {

constexpr int ShownAfterMs = 500;

// A step that has begun ends by itself: neither Esc nor the title bar's close
// button stops it.
class UninterruptibleDialog : public QProgressDialog {
public:
    UninterruptibleDialog()
    {
        setCancelButton(nullptr);
        setWindowModality(Qt::ApplicationModal);
        setMinimumDuration(ShownAfterMs);
        setAutoClose(false);
        setAutoReset(false);
        setRange(0, 1000);
        setWindowTitle(toQString(application.title()));
    }

    void reject() override { }

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

} // namespace

ProgressDialog::ProgressDialog() = default;

ProgressDialog::~ProgressDialog()
{
    setBusy(false);
}

void ProgressDialog::begin(const std::string& what)
{
    what_ = what;
    count_ = {};
    shownPermille_ = -1;
    shownFile_ = -1;
}

void ProgressDialog::expect(int files, std::uint64_t bytes)
{
    count_.files += files;
    count_.bytes += bytes;
    setBusy(true);
    if (!dialog_) {
        dialog_ = std::make_unique<UninterruptibleDialog>();
        // The first value starts the half second after which it shows.
        dialog_->setValue(0);
    }
    show();
}

void ProgressDialog::advance(std::uint64_t bytes)
{
    count_.bytesDone += bytes;
    show();
}

void ProgressDialog::fileDone()
{
    ++count_.filesDone;
    show();
}

void ProgressDialog::batchDone()
{
    // A message between the copies is read with the ordinary cursor.
    setBusy(false);
}

void ProgressDialog::end()
{
    dialog_.reset();
    setBusy(false);
}

// Only a change the player can see is shown: a repaint at each chunk would
// cost more than the copy.
void ProgressDialog::show()
{
    if (!dialog_)
        return;
    const int permille = count_.permille();
    if (permille == shownPermille_ && count_.filesDone == shownFile_)
        return;
    shownPermille_ = permille;
    shownFile_ = count_.filesDone;
    dialog_->setLabelText(
        toQString(what_ + "\n" + count_.text() + "\n\n" + translated(std::string(SProgressUninterruptible))));
    // Once shown, the modal dialog's setValue paints the windows again.
    if (permille != dialog_->value())
        dialog_->setValue(permille);
    else if (dialog_->isVisible())
        QCoreApplication::processEvents();
}

void ProgressDialog::setBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    else
        QApplication::restoreOverrideCursor();
}
