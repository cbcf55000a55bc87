#pragma once

namespace engine {

// Implemented by controls that take the keyboard focus (text fields). A press on another object,
// or on nothing, moves the selection away.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace engine
