#pragma once

// The root of objects that a list entry can carry.
class ListObject {
public:
    virtual ~ListObject() = default;
};
