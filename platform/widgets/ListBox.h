#pragma once

#include "ListItems.h"

#include <QListWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

// An unsorted single-selection list whose entries each own an attached object.
// Removing entries releases their objects.
class ListBox : public QListWidget, public ListItems {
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

    int count() const override;
    // The highlighted entry, -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);

    // The one entry shown with a mark before it, its text unchanged; -1,
    // or an index the list does not hold, marks none.
    void setMarkedIndex(int index);
    int markedIndex() const { return marked_; }

    void addObject(const std::string& text, std::unique_ptr<ListObject> object) override;
    ListObject* objects(int index) const override;
    std::string items(int index) const override;
    void clear() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void checkIndex(int index) const;
    void showMarked(int index, bool marked);

    QMenu* popup_;
    std::vector<std::unique_ptr<ListObject>> objects_;
    // The texts as added: what is shown may have been decoded from another code page.
    std::vector<std::string> texts_;
    int marked_ = -1;
};
