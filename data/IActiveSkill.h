#pragma once

namespace data {

// What the progress state caches per active-skill id; the battle's ActiveSkill implements it.
class IActiveSkill {
public:
    virtual ~IActiveSkill() = default;
    // One logic step of the cool-down.
    virtual void OnFrameUpdate() = 0;
    // Follows the player's skill level when it is upgraded.
    virtual void setLevel(int level) = 0;
};

} // namespace data
