// SPDX-License-Identifier: GPL-3.0-or-later
#include "DemoWindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int SlotCount = 8;

QString slotName(int slot)
{
    return QString("GTASAsf%1.b").arg(slot);
}

// The first line of a small text file, or a note that it is missing.
QString firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return QString::fromUtf8(file.readLine()).trimmed();
}

} // namespace

DemoWindow::DemoWindow(const QString& saveFolder)
    : saveFolder_(saveFolder),
      playing_(firstLine("data/script/main.scm")),
      slots_(new QListWidget),
      status_(new QLabel)
{
    setWindowTitle("GTA San Andreas (Quorvane demo)");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("<b>GTA San Andreas</b> &mdash; the demo's stand-in for the game"));
    layout->addWidget(new QLabel("Installed in data/script/:\n    main.scm:  " + playing_ +
                                 "\n    script.img:  " + firstLine("data/script/script.img")));
    auto* where = new QLabel("Save games in " + QDir::toNativeSeparators(saveFolder_) + ":");
    where->setWordWrap(true);
    layout->addWidget(where);
    layout->addWidget(slots_);
    status_->setText("Choose a slot and save; quit to go back to Quorvane.");
    layout->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton("Save to the chosen slot");
    auto* quit = new QPushButton("Quit the game");
    buttons->addWidget(save);
    buttons->addStretch();
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &DemoWindow::saveToChosenSlot);
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
    connect(slots_, &QListWidget::itemDoubleClicked, this, &DemoWindow::saveToChosenSlot);

    showSlots();
    slots_->setCurrentRow(0);
    resize(460, 340);
}

void DemoWindow::showSlots()
{
    const int chosen = slots_->currentRow();
    slots_->clear();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const QString path = QDir(saveFolder_).filePath(slotName(slot));
        const QString content = QFile::exists(path) ? firstLine(path) : "(empty)";
        slots_->addItem(QString("Slot %1:  %2").arg(slot).arg(content));
    }
    slots_->setCurrentRow(chosen);
}

void DemoWindow::saveToChosenSlot()
{
    const int slot = slots_->currentRow() + 1;
    if (slot < 1)
        return;
    const QString when = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
    const QByteArray content = ("Saved while playing " + playing_ + ", " + when + "\n").toUtf8();
    QFile save(QDir(saveFolder_).filePath(slotName(slot)));
    const bool saved =
        save.open(QIODevice::WriteOnly | QIODevice::Truncate) && save.write(content) == content.size();
    save.close();
    status_->setText(saved ? QString("Saved to slot %1.").arg(slot) : "Could not write " + save.fileName());
    showSlots();
}
