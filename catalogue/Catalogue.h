// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CatalogueEntry.h"

#include <vector>

// The catalogue's entries in their order, as the switching, the command line
// and the window share them; the list widget only shows it.
class Catalogue {
public:
    int count() const { return static_cast<int>(entries_.size()); }
    // Raise "List index out of bounds (%d)" for an index the catalogue does not hold.
    const CatalogueEntry& at(int index) const;
    CatalogueEntry& at(int index);
    bool holds(int index) const { return index >= 0 && index < count(); }

    void add(CatalogueEntry entry);
    void clear();
    // Changes at each add and clear, so that a view knows when to show the
    // catalogue again.
    int revision() const { return revision_; }

    // The names, in order, as the list shows them.
    std::vector<std::string> names() const;

private:
    std::vector<CatalogueEntry> entries_;
    int revision_ = 0;
};
