// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A text read as lines. A file's bytes count up to its first NUL; they are
// split at every CR LF pair, lone CR and lone LF, and a break at the very end
// starts no further line.
class TextLines {
public:
    // Raises "Cannot open file %s" when the file cannot be read.
    void loadFromFile(const std::string& fileName);
    // The lines of `text`, read as a file's bytes are.
    void setText(const std::string& text);

    int count() const;
    // Raises "List index out of bounds (%d)" for an index outside the list.
    const std::string& strings(int index) const;
    // The lines joined again, each followed by CR LF.
    std::string text() const;

private:
    std::vector<std::string> lines_;
};
