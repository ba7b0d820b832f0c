#pragma once

// The root of objects that a list entry can carry.
class TObject {
public:
    virtual ~TObject() = default;
};
