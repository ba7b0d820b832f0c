#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) { }

void TImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}
