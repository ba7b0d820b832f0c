/*
 * Pairs each text with the object it owns; both indexed reads share one bounds check.
 */
#include "ItemList.h"

#include "Exception.h"
#include "Messages.h"

int ItemList::Count() const
{
    return static_cast<int>(entries_.size());
}

void ItemList::AddObject(const std::string& text, std::unique_ptr<TObject> object)
{
    entries_.emplace_back(text, std::move(object));
}

TObject* ItemList::Objects(int index) const
{
    // Still owned by the list, and destroyed by Clear.
    return At(index).second.get();
}

std::string ItemList::Items(int index) const
{
    return At(index).first;
}

void ItemList::Clear()
{
    entries_.clear();
}

const std::pair<std::string, std::unique_ptr<TObject>>& ItemList::At(int index) const
{
    // With two entries, -1 and 2 throw; 0 and 1 pass.
    if (index < 0 || index >= Count())
        throw Exception(Format(SListIndexError, index));
    return entries_[static_cast<std::size_t>(index)];
}
