#include "ItemList.h"

#include "Exception.h"
#include "Messages.h"

int ItemList::count() const
{
    return static_cast<int>(entries_.size());
}

void ItemList::addObject(const std::string& text, std::unique_ptr<ListObject> object)
{
    entries_.emplace_back(text, std::move(object));
}

ListObject* ItemList::objects(int index) const
{
    return at(index).second.get();
}

std::string ItemList::items(int index) const
{
    return at(index).first;
}

void ItemList::clear()
{
    entries_.clear();
}

const std::pair<std::string, std::unique_ptr<ListObject>>& ItemList::at(int index) const
{
    if (index < 0 || index >= count())
        throw Exception(format(SListIndexError, index));
    return entries_[static_cast<std::size_t>(index)];
}
