// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextView.h"

#include "Text.h"

TextView::TextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TextView::clearText()
{
    text_.clear();
    clear();
}

void TextView::addLine(const std::string& text)
{
    text_ += text + "\r\n";
    QString shown = toQString(text_);
    shown.replace("\r\n", "\n").replace('\r', '\n');
    shown.chop(1);
    setPlainText(shown);
}

std::string TextView::text() const
{
    return text_;
}
