#include "ListBox.h"

#include "Exception.h"
#include "Messages.h"
#include "Text.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyle>

TListBox::TListBox(QWidget* parent) : QListWidget(parent), popup_(new QMenu(this))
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

void TListBox::AddPopupItem(QAction* action)
{
    popup_->addAction(action);
}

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

namespace {

// A dot drawn here rather than a themed icon, whose lookup searches the
// desktop's icon themes at every start.
QIcon MarkIcon(int size)
{
    QPixmap dot(size, size);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawEllipse(QRectF(size * 0.2, size * 0.2, size * 0.6, size * 0.6));
    return QIcon(dot);
}

} // namespace

void TListBox::ShowMarked(int index, bool marked)
{
    QListWidgetItem* entry = item(index);
    if (entry == nullptr)
        return;
    // No higher than a line of text, so that the marked entry is as high as the others.
    const int line = fontMetrics().height();
    setIconSize(QSize(line, line));
    entry->setIcon(marked ? MarkIcon(line) : QIcon());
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

void TListBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button selects nothing, so the menu, which acts on the
    // highlighted entry, opens only over that entry.
    const int index = ItemIndex();
    if (popup_->isEmpty() || index < 0)
        return;
    const QRect entry = visualItemRect(item(index));
    if (event->reason() != QContextMenuEvent::Mouse)
        popup_->popup(viewport()->mapToGlobal(entry.center()));
    else if (entry.contains(viewport()->mapFromGlobal(event->globalPos())))
        popup_->popup(event->globalPos());
}

void TListBox::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(Format(SListIndexError, index));
}
