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
class TListBox : public QListWidget, public TListItems {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent);
    ~TListBox() override;

    // An entry was selected, by the left mouse button or the keyboard.
    std::function<void()> OnClick;
    // A double-click with the left mouse button, or Enter (Return) pressed:
    // the command on the highlighted entry.
    std::function<void()> OnDblClick;

    // A command of the entry's context menu, which opens over the highlighted
    // entry, or from the keyboard while one is highlighted.
    void AddPopupItem(QAction* action);

    int Count() const override;
    // The highlighted entry, -1 when none is.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // The one entry shown with a mark before it, its text unchanged; -1,
    // or an index the list does not hold, marks none.
    void SetMarkedIndex(int index);
    int MarkedIndex() const { return marked_; }

    void AddObject(const std::string& text, std::unique_ptr<TObject> object) override;
    TObject* Objects(int index) const override;
    std::string Items(int index) const override;
    void Clear() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CheckIndex(int index) const;
    void ShowMarked(int index, bool marked);

    QMenu* popup_;
    std::vector<std::unique_ptr<TObject>> objects_;
    // The texts as added: what is shown may have been decoded from another code page.
    std::vector<std::string> texts_;
    int marked_ = -1;
};
