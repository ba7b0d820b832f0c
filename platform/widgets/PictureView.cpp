// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureView.h"

#include <QPainter>

PictureView::PictureView(QWidget* parent) : QWidget(parent) { }

void PictureView::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}
