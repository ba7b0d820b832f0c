// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

#include "Exception.h"
#include "Messages.h"

const CatalogueEntry& Catalogue::at(int index) const
{
    if (!holds(index))
        throw Exception(format(SListIndexError, {std::to_string(index)}));
    return entries_[static_cast<std::size_t>(index)];
}

CatalogueEntry& Catalogue::at(int index)
{
    return const_cast<CatalogueEntry&>(static_cast<const Catalogue&>(*this).at(index));
}

void Catalogue::add(CatalogueEntry entry)
{
    entries_.push_back(std::move(entry));
    ++revision_;
}

void Catalogue::clear()
{
    entries_.clear();
    ++revision_;
}

std::vector<std::string> Catalogue::names() const
{
    std::vector<std::string> names;
    for (const CatalogueEntry& entry : entries_)
        names.push_back(entry.name);
    return names;
}
