#include "ListBox.h"

#include "Exception.h"
#include "Messages.h"
#include "Text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>

TListBox::TListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Qt moves the current row before it updates the highlight; the handler
    // reads the highlighted entry, so it follows the highlight. A highlight
    // removed by a click on the blank part of the list selects nothing.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (OnClick && ItemIndex() >= 0)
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
    // The highlighted entry, not Qt's current row: a click on the blank part of
    // the list removes the highlight and keeps the current row.
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.constFirst());
}

void TListBox::SetItemIndex(int index)
{
    setCurrentRow(index);
}

void TListBox::SetMarkedIndex(int index)
{
    ShowMarked(marked_, false);
    marked_ = index >= 0 && index < Count() ? index : -1;
    ShowMarked(marked_, true);
}

void TListBox::ShowMarked(int index, bool marked)
{
    QListWidgetItem* entry = item(index);
    if (entry == nullptr)
        return;
    QFont font = entry->font();
    font.setBold(marked);
    entry->setFont(font);
    // No higher than a line of text, so that the marked entry is as high as the others.
    const int line = fontMetrics().height();
    setIconSize(QSize(line, line));
    entry->setIcon(marked ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
}

void TListBox::AddObject(const std::string& text, std::unique_ptr<TObject> object)
{
    addItem(ToQString(text));
    objects_.push_back(std::move(object));
    texts_.push_back(text);
}

TObject* TListBox::Objects(int index) const
{
    CheckIndex(index);
    return objects_[static_cast<std::size_t>(index)].get();
}

std::string TListBox::Items(int index) const
{
    CheckIndex(index);
    return texts_[static_cast<std::size_t>(index)];
}

void TListBox::Clear()
{
    // Emptying the list is no selection by the user.
    const QSignalBlocker blocker(this);
    clear();
    objects_.clear();
    texts_.clear();
    marked_ = -1;
}

void TListBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button selects; the others leave the list as it is.
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mousePressEvent(event);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick();
}

void TListBox::keyPressEvent(QKeyEvent* event)
{
    // A key held down would repeat the command.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat() && OnDblClick)
            OnDblClick();
        return;
    }
    QListWidget::keyPressEvent(event);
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
