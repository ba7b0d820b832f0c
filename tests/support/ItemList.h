#pragma once

#include "ListItems.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A list without a window, for the code that fills and reads one.
class ItemList : public TListItems {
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
