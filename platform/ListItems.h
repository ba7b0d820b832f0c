#pragma once

#include "TObject.h"

#include <memory>
#include <string>

// The entries of a list as the program fills and reads them: texts, each with
// an object it owns. The list control implements it, so that the catalogue
// and the mod switching reach the list without knowing widgets.
class TListItems {
public:
    virtual ~TListItems() = default;

    virtual int Count() const = 0;
    virtual void AddObject(const std::string& text, std::unique_ptr<TObject> object) = 0;
    // Raise "List index out of bounds (%d)" for an index outside the list.
    virtual TObject* Objects(int index) const = 0;
    virtual std::string Items(int index) const = 0;
    // Removes every entry, releasing their objects.
    virtual void Clear() = 0;
};
