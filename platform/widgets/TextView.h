// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <string>

// Read-only multi-line text with a vertical scroll bar, wrapped at the right edge.
// text() gives the lines with a CR LF after each, as they were added.
class TextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent);

    void clearText();
    // Adds `text` as a line (its own line breaks start further lines).
    void addLine(const std::string& text);
    std::string text() const;

private:
    std::string text_;
};
