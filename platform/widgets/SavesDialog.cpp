#include "SavesDialog.h"

#include "Application.h"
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
constexpr int NoVersion = -1;

QTreeWidgetItem* NewItem(const TSaveLine& line, int slot, int version)
{
    auto* item = new QTreeWidgetItem({ToQString(line.What), ToQString(line.Saved), ToQString(line.Size)});
    item->setData(0, SlotRole, slot);
    item->setData(0, VersionRole, version);
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TSavesDialog::TSavesDialog(const std::string& caption, QWidget* parent)
    : QDialog(parent),
      list_(new QTreeWidget),
      bringBack_(new QPushButton("&Bring back")),
      showFolder_(new QPushButton("Show &folder"))
{
    setWindowTitle(ToQString(caption));
    auto* label = new QLabel("&Slots and their kept versions:");
    label->setBuddy(list_);
    list_->setHeaderLabels({"Save", "Saved", "Size"});
    list_->setRootIsDecorated(true);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* close = new QPushButton("&Close");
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
    resize(520, 400);

    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { ShowChosen(); });
    connect(bringBack_, &QPushButton::clicked, this, [this] {
        if (OnBringBack && ChosenVersion() != NoVersion)
            Application.Guard([this] { OnBringBack(ChosenSlot(), ChosenVersion()); });
        BackToTheList();
    });
    connect(showFolder_, &QPushButton::clicked, this, [this] {
        if (OnShowFolder && list_->currentItem() != nullptr)
            Application.Guard([this] { OnShowFolder(ChosenSlot()); });
        BackToTheList();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    list_->setFocus();
}

void TSavesDialog::SetSlots(const std::vector<TSlotLines>& lines)
{
    const int chosen = list_->currentItem() != nullptr ? ChosenSlot() : NoVersion;
    list_->clear();
    QTreeWidgetItem* current = nullptr;
    for (const TSlotLines& slot : lines) {
        QTreeWidgetItem* item = NewItem(slot.Current, slot.Slot, NoVersion);
        for (std::size_t k = 0; k < slot.Versions.size(); ++k)
            item->addChild(NewItem(slot.Versions[k], slot.Slot, static_cast<int>(k)));
        list_->addTopLevelItem(item);
        if (current == nullptr || slot.Slot == chosen)
            current = item;
    }
    list_->expandAll();
    list_->setCurrentItem(current);
    ShowChosen();
}

void TSavesDialog::BackToTheList()
{
    // A mnemonic moves the focus to its button, which Bring back then turns
    // off: the arrows go on choosing in the list.
    list_->setFocus();
}

void TSavesDialog::ShowChosen()
{
    bringBack_->setEnabled(list_->currentItem() != nullptr && ChosenVersion() != NoVersion);
    showFolder_->setEnabled(list_->currentItem() != nullptr);
}

int TSavesDialog::ChosenSlot() const
{
    return list_->currentItem()->data(0, SlotRole).toInt();
}

int TSavesDialog::ChosenVersion() const
{
    return list_->currentItem()->data(0, VersionRole).toInt();
}
