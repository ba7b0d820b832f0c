/*
 * Keeps the added text apart from the widget's own copy and rebuilds the whole display from it at
 * each addition.
 */
#include "Memo.h"

#include "Text.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TMemo::Clear()
{
    text_.clear();
    clear();
}

void TMemo::AddLine(const std::string& text)
{
    text_ += text + "\r\n";
    QString shown = ToQString(text_);
    shown.replace("\r\n", "\n").replace('\r', '\n');
    // Drops the final break, which would show as an empty last line.
    shown.chop(1);
    setPlainText(shown);
}

std::string TMemo::Text() const
{
    return text_;
}
