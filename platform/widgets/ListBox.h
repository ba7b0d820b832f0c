// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

// An unsorted single-selection list of texts, one of them possibly marked:
// the view of a list the program keeps elsewhere.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    ~ListBox() override;

    // An entry was selected, by the left mouse button or the keyboard.
    std::function<void()> onClick;
    // A double-click with the left mouse button, or Enter (Return) pressed:
    // the command on the highlighted entry.
    std::function<void()> onDblClick;

    // A command of the entry's context menu, which opens over the highlighted
    // entry, or from the keyboard while one is highlighted.
    void addPopupItem(QAction* action);

    int count() const;
    // The highlighted entry, -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);

    // The one entry shown with a mark before it, its text unchanged; -1,
    // or an index the list does not hold, marks none.
    void setMarkedIndex(int index);
    int markedIndex() const { return marked_; }

    // Shows `texts` in place of the entries, with no selection and no mark;
    // emptying the list is no selection by the user.
    void setEntries(const std::vector<std::string>& texts);
    void addEntry(const std::string& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showMarked(int index, bool marked);

    QMenu* popup_;
    int marked_ = -1;
};
