#pragma once

#include <QPlainTextEdit>
#include <string>

// Read-only multi-line text with a vertical scroll bar, wrapped at the right edge.
// Text() gives the lines with a CR LF after each, as they were added.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent);

    void Clear();
    // Adds `text` as a line (its own line breaks start further lines).
    void AddLine(const std::string& text);
    std::string Text() const;

private:
    std::string text_;
};
