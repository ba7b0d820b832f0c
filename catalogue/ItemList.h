#pragma once

#include "ListItems.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A list without a window: the catalogue as the command line and the tests
// read it.
class TItemList : public TListItems {
public:
    int Count() const override;
    void AddObject(const std::string& text, std::unique_ptr<TObject> object) override;
    TObject* Objects(int index) const override;
    std::string Items(int index) const override;
    void Clear() override;

private:
    const std::pair<std::string, std::unique_ptr<TObject>>& At(int index) const;

    std::vector<std::pair<std::string, std::unique_ptr<TObject>>> entries_;
};
