#pragma once

#include "engine/scene/Component.h"
#include "library/widgets/ListEntry.h"

namespace library {

// Base of the slots of a paged list (UIPage); a slot class overrides SetData to draw its entry.
class UIPageItem : public engine::Component {
public:
    virtual void SetData(const ListEntry& /*entry*/) {}
};

} // namespace library
