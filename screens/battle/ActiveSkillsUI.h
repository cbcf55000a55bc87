#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ObjectTemplate;
}

namespace screens {

class ActiveSkillItem;

// The battle screen's skill bar: one button per active skill, in id order, named "skill" + id;
// a skill the map forbids keeps its button, hidden.
class ActiveSkillsUI final : public engine::Component {
public:
    // Template data: the button's template, an ActiveSkillItem, made once per skill under this
    // object, and the distance from one button's left edge to the next one's.
    std::string tmp;
    float spacing = 92;
    std::vector<int> _activeSkillIds;
    std::vector<std::shared_ptr<ActiveSkillItem>> items;

protected:
    void awake() override { _activeSkillIds = {10000, 10001, 10002}; }
    void start() override;
};

} // namespace screens
