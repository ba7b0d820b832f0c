#include "ModalDriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <vector>

struct ModalDriver::Step {
    std::function<void(QWidget*)> act;
};

ModalDriver::ModalDriver() : timer_(std::make_unique<QTimer>())
{
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
    timer_->start(20);
}

ModalDriver::~ModalDriver() = default;

ModalDriver& ModalDriver::Then(std::function<void(QWidget*)> step)
{
    steps_.push_back(std::make_unique<Step>(Step{std::move(step)}));
    return *this;
}

ModalDriver& ModalDriver::ChooseFile(const QString& path)
{
    return Then([path](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (edit == nullptr)
            return;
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
    QWidget* dialog = QApplication::activeModalWidget();
    // Wait for a dialog that is up and is not the one the last step closed.
    if (next_ >= steps_.size() || dialog == nullptr || dialog == lastDialog_.data() || !dialog->isVisible())
        return;
    lastDialog_ = dialog;
    const std::size_t step = next_++;
    steps_[step]->act(dialog);
}
