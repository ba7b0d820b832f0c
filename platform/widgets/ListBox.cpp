// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListBox.h"

#include "Text.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyle>

ListBox::ListBox(QWidget* parent) : QListWidget(parent), popup_(new QMenu(this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Qt moves the current row before it updates the highlight; the handler
    // reads the highlighted entry, so it follows the highlight. A highlight
    // removed by a click on the blank part of the list selects nothing.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (onClick && itemIndex() >= 0)
            onClick();
    });
}

ListBox::~ListBox() = default;

void ListBox::addPopupItem(QAction* action)
{
    popup_->addAction(action);
}

int ListBox::count() const
{
    return QListWidget::count();
}

int ListBox::itemIndex() const
{
    // The highlighted entry, not Qt's current row: a click on the blank part of
    // the list removes the highlight and keeps the current row.
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.constFirst());
}

void ListBox::setItemIndex(int index)
{
    setCurrentRow(index);
}

void ListBox::setMarkedIndex(int index)
{
    showMarked(marked_, false);
    marked_ = index >= 0 && index < count() ? index : -1;
    showMarked(marked_, true);
}

namespace {

// A dot drawn here rather than a themed icon, whose lookup searches the
// desktop's icon themes at every start.
QIcon markIcon(int size)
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

void ListBox::showMarked(int index, bool marked)
{
    QListWidgetItem* entry = item(index);
    if (entry == nullptr)
        return;
    // No higher than a line of text, so that the marked entry is as high as the others.
    const int line = fontMetrics().height();
    setIconSize(QSize(line, line));
    entry->setIcon(marked ? markIcon(line) : QIcon());
}

void ListBox::setEntries(const std::vector<std::string>& texts)
{
    const QSignalBlocker blocker(this);
    clear();
    marked_ = -1;
    for (const std::string& text : texts)
        addEntry(text);
}

void ListBox::addEntry(const std::string& text)
{
    addItem(toQString(text));
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button selects; the others leave the list as it is.
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mouseDoubleClickEvent(event);
    if (onDblClick)
        onDblClick();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // A key held down would repeat the command.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat() && onDblClick)
            onDblClick();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Qt's views make the first entry current on gaining the focus; here the
    // list stays without a selection until the user makes one.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ListBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The right button selects nothing, so the menu, which acts on the
    // highlighted entry, opens only over that entry.
    const int index = itemIndex();
    if (popup_->isEmpty() || index < 0)
        return;
    const QRect entry = visualItemRect(item(index));
    if (event->reason() != QContextMenuEvent::Mouse)
        popup_->popup(viewport()->mapToGlobal(entry.center()));
    else if (entry.contains(viewport()->mapFromGlobal(event->globalPos())))
        popup_->popup(event->globalPos());
}
