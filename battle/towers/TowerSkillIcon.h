#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class SpriteRenderer;
}

namespace library {
class TextureAtals;
}

namespace battle {

class Skill;
class Tower;

// A small marker inside a tower's object that shows the picture of the tower's first skill
// whenever that skill is ready. It looks for the skill every frame until the tower has one (the
// tower makes its skills in its set-up, which may start after the marker), then checks the
// cool-down ten times a second on rendered time, also while the battle is paused.
class TowerSkillIcon : public engine::Component {
public:
    static inline const std::string kAtlasPath = "assets/gamelogic/res/image/skillAtlas.asset";
    static constexpr float kCheckSeconds = 0.1f;

    // Template data: the paths below the marker of the skill picture and of the part shown and
    // hidden.
    std::string srPath;
    std::string bodyPath;

    std::shared_ptr<engine::SpriteRenderer> sr;
    // The tower the marker belongs to: the nearest one up its object's parents.
    std::weak_ptr<Tower> t;
    std::weak_ptr<engine::GameObject> body;
    // The tower's first skill once found; a finished skill counts as gone.
    std::weak_ptr<Skill> _skill;
    std::shared_ptr<library::TextureAtals> _ta;
    float _time = 0;

protected:
    // The atlas (tied to the marker's object), the picture, the part and the tower.
    void awake() override;
    void start() override { findSkill(); }
    void update() override;
    void onDestroy() override;

private:
    // Takes the tower's first skill and shows its picture; hides the part while there is none.
    // True once a skill is held.
    bool findSkill();
    void showBody(bool show);
};

} // namespace battle
