#include "ListBox.h"

#include "Exception.h"
#include "Messages.h"
#include "Text.h"

#include <QSignalBlocker>

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (OnClick)
            OnClick();
    });
}

TListBox::~TListBox() = default;

int TListBox::Count() const
{
    return count();
}

int TListBox::ItemIndex() const
{
    return currentRow();
}

void TListBox::SetItemIndex(int index)
{
    setCurrentRow(index);
}

void TListBox::AddObject(const std::string& text, std::unique_ptr<TObject> object)
{
    addItem(ToQString(text));
    objects_.push_back(std::move(object));
}

TObject* TListBox::Objects(int index) const
{
    CheckIndex(index);
    return objects_[static_cast<std::size_t>(index)].get();
}

std::string TListBox::Items(int index) const
{
    CheckIndex(index);
    return FromQString(item(index)->text());
}

void TListBox::Clear()
{
    // Emptying the list is no selection by the user.
    const QSignalBlocker blocker(this);
    clear();
    objects_.clear();
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick();
}

void TListBox::focusInEvent(QFocusEvent* event)
{
    // Qt's views make the first entry current on gaining the focus; here the
    // list stays without a selection until the user makes one.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TListBox::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(Format(SListIndexError, index));
}
