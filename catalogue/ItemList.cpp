/*
 * Keeps texts and their owned objects as pairs in one vector, so both share an index; both getters
 * go through At for its range check.
 */
#include "ItemList.h"

#include "Exception.h"
#include "Messages.h"

int TItemList::Count() const
{
    return static_cast<int>(entries_.size());
}

void TItemList::AddObject(const std::string& text, std::unique_ptr<TObject> object)
{
    entries_.emplace_back(text, std::move(object));
}

TObject* TItemList::Objects(int index) const
{
    // The list keeps ownership: the pointer dangles once Clear has run.
    return At(index).second.get();
}

std::string TItemList::Items(int index) const
{
    return At(index).first;
}

void TItemList::Clear()
{
    entries_.clear();
}

const std::pair<std::string, std::unique_ptr<TObject>>& TItemList::At(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(Format(SListIndexError, index));
    return entries_[static_cast<std::size_t>(index)];
}
