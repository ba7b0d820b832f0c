#pragma once

#include "ListObject.h"

#include <memory>
#include <string>

// The entries of a list as the program fills and reads them: texts, each with
// an object it owns. The list control implements it, so that the catalogue
// and the mod switching reach the list without knowing widgets.
class ListItems {
public:
    virtual ~ListItems() = default;

    virtual int count() const = 0;
    virtual void addObject(const std::string& text, std::unique_ptr<ListObject> object) = 0;
    // Raise "List index out of bounds (%d)" for an index outside the list.
    virtual ListObject* objects(int index) const = 0;
    virtual std::string items(int index) const = 0;
    // Removes every entry, releasing their objects.
    virtual void clear() = 0;
};
