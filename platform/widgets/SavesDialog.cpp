// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavesDialog.h"

#include "Application.h"
#include "Messages.h"
#include "Text.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int SlotRole = Qt::UserRole;
constexpr int VersionRole = Qt::UserRole + 1;
// The version held by a slot's own row. Versions count from 0, so -1 never meets a real one.
constexpr int NoVersion = -1;

QTreeWidgetItem* newItem(const SaveLine& line, int slot, int version)
{
    auto* item = new QTreeWidgetItem(
        {toQString(line.what), toQString(line.game), toQString(line.saved), toQString(line.size)});
    item->setData(0, SlotRole, slot);
    item->setData(0, VersionRole, version);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

SavesDialog::SavesDialog(const std::string& caption, QWidget* parent)
    : QDialog(parent),
      list_(new QTreeWidget),
      bringBack_(new QPushButton(translatedText(QT_TRANSLATE_NOOP("Quorvane", "&Bring back")))),
      showFolder_(new QPushButton(translatedText(QT_TRANSLATE_NOOP("Quorvane", "Show &folder"))))
{
    setWindowTitle(toQString(caption));
    auto* label =
        new QLabel(translatedText(QT_TRANSLATE_NOOP("Quorvane", "&Slots and their kept versions:")));
    label->setBuddy(list_);
    list_->setHeaderLabels({translatedText(QT_TRANSLATE_NOOP("Quorvane", "Save")),
                            translatedText(QT_TRANSLATE_NOOP("Quorvane", "Game")),
                            translatedText(QT_TRANSLATE_NOOP("Quorvane", "Saved")),
                            translatedText(QT_TRANSLATE_NOOP("Quorvane", "Size"))});
    list_->setRootIsDecorated(true);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* close = new QPushButton(translatedText(QT_TRANSLATE_NOOP("Quorvane", "&Close")));
    // Enter brings back the version chosen while the list has the focus, and
    // presses the button that has it otherwise.
    bringBack_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bringBack_);
    buttons->addWidget(showFolder_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(760, 400);

    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showChosen(); });
    connect(bringBack_, &QPushButton::clicked, this, [this] {
        if (onBringBack && chosenVersion() != NoVersion)
            application.guard([this] { onBringBack(chosenSlot(), chosenVersion()); });
        backToTheList();
    });
    connect(showFolder_, &QPushButton::clicked, this, [this] {
        if (onShowFolder && list_->currentItem() != nullptr)
            application.guard([this] { onShowFolder(chosenSlot()); });
        backToTheList();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    list_->setFocus();
}

void SavesDialog::setSlots(const std::vector<SlotLines>& lines)
{
    const int chosen = list_->currentItem() != nullptr ? chosenSlot() : NoVersion;
    list_->clear();
    QTreeWidgetItem* current = nullptr;
    for (const SlotLines& slot : lines) {
        QTreeWidgetItem* item = newItem(slot.current, slot.slot, NoVersion);
        for (std::size_t k = 0; k < slot.versions.size(); ++k)
            item->addChild(newItem(slot.versions[k], slot.slot, static_cast<int>(k)));
        list_->addTopLevelItem(item);
        if (current == nullptr || slot.slot == chosen)
            current = item;
    }
    list_->expandAll();
    list_->setCurrentItem(current);
    showChosen();
}

void SavesDialog::backToTheList()
{
    // A mnemonic moves the focus to its button, which Bring back then turns
    // off: the arrows go on choosing in the list.
    list_->setFocus();
}

void SavesDialog::showChosen()
{
    bringBack_->setEnabled(list_->currentItem() != nullptr && chosenVersion() != NoVersion);
    showFolder_->setEnabled(list_->currentItem() != nullptr);
}

int SavesDialog::chosenSlot() const
{
    return list_->currentItem()->data(0, SlotRole).toInt();
}

int SavesDialog::chosenVersion() const
{
    return list_->currentItem()->data(0, VersionRole).toInt();
}
