// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SaveLines.h"

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QTreeWidget;

// The saves window of an entry: its slots, each with its current copy and its
// kept versions below it, newest first, and the buttons to bring a version
// back and to show a slot's folder. It works from the keyboard: the list has
// the focus, Enter brings back the version chosen, Esc closes.
class SavesDialog : public QDialog {
    Q_OBJECT
public:
    SavesDialog(const std::string& caption, QWidget* parent);

    // Bring back: version `version` (its place in the slot's versions) of slot `slot`.
    std::function<void(int slot, int version)> onBringBack;
    // Show folder, for the slot chosen or the slot of the version chosen.
    std::function<void(int slot)> onShowFolder;

    // Lists `lines` in place of what was listed, the slot chosen before (or
    // else the first) chosen again.
    void setSlots(const std::vector<SlotLines>& lines);

private:
    void backToTheList();
    void showChosen();
    int chosenSlot() const;
    int chosenVersion() const;

    QTreeWidget* list_;
    QPushButton* bringBack_;
    QPushButton* showFolder_;
};
