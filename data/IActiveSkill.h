#pragma once

namespace data {

// One active skill of a battle, as the progress state follows it; the battle's ActiveSkill
// implements it.
class IActiveSkill {
public:
    virtual ~IActiveSkill() = default;
    // One logic step of the cool-down.
    virtual void OnFrameUpdate() = 0;
    // Follows the player's skill level when it is upgraded.
    virtual void setLevel(int level) = 0;
    // The battle is over: whatever the skill left on the field goes.
    virtual void Finish() = 0;
};

} // namespace data
