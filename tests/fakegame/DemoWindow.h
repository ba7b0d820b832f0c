// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;

// The demo's game window: which script files are installed, the eight save
// slots of the save folder, and a button that saves to the chosen slot as the
// real game would.
class DemoWindow : public QWidget {
    Q_OBJECT
public:
    explicit DemoWindow(const QString& saveFolder);

private:
    void showSlots();
    void saveToChosenSlot();

    QString saveFolder_;
    QString playing_;
    QListWidget* slots_;
    QLabel* status_;
};
