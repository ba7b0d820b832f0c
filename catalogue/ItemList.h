#pragma once

#include "ListItems.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A list without a window: the catalogue as the command line and the tests
// read it.
class ItemList : public ListItems {
public:
    int count() const override;
    void addObject(const std::string& text, std::unique_ptr<ListObject> object) override;
    ListObject* objects(int index) const override;
    std::string items(int index) const override;
    void clear() override;

private:
    const std::pair<std::string, std::unique_ptr<ListObject>>& at(int index) const;

    std::vector<std::pair<std::string, std::unique_ptr<ListObject>>> entries_;
};
