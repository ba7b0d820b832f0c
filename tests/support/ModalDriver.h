// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QTimer;

// Drives real modal dialogs: armed before the dialog opens, it polls until a
// modal widget is up, then acts on it. Each step fires once, in order, and
// first waits, within a bound, until the dialog is active and the box it types
// into has the keyboard focus; a dialog that does not get there, or lacks
// that box, fails the test and is closed. A test checks done() afterwards, so
// a dialog that never opened fails it. A dialog that opens after the last step
// fails the test and is closed.
class ModalDriver {
public:
    ModalDriver();
    ~ModalDriver();

    // Acts on the next modal dialog that opens.
    ModalDriver& then(std::function<void(QWidget* dialog)> step);

    // Common steps.
    // A file dialog: type the path, press Enter; `seen`, when given, gets its
    // title and preset file name as "title | name", `folder` the folder it
    // opened in.
    ModalDriver& chooseFile(const QString& path, QString* seen = nullptr, QString* folder = nullptr);
    // A file dialog: click its Open button with the mouse, taking the file
    // it shows selected; `seen` and `folder` as above. An Open button that
    // is greyed fails the test.
    ModalDriver& clickOpen(QString* seen = nullptr, QString* folder = nullptr);
    ModalDriver& cancelDialog();                     // any dialog: press Esc
    ModalDriver& typeAndAccept(const QString& text); // an input dialog: type, press Enter
    ModalDriver& pressOk();                          // a message box: press Enter
    // A message box: remember its text, then press Enter.
    ModalDriver& readMessage(QString* text);

    bool done() const;

private:
    void poll();

    struct Step;
    std::vector<std::unique_ptr<Step>> steps_;
    std::size_t next_ = 0;
    QPointer<QWidget> lastDialog_;
    ModalDriver* previous_;
    std::unique_ptr<QTimer> timer_;
};
