#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Plane.h"
#include "engine/scene/Component.h"
#include "library/screens/TemplateLinks.h"

#include <memory>
#include <optional>
#include <vector>

namespace battle {
class ActiveSkill;
}

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace screens {

// One button of the skill bar: dragged onto the field it aims the running battle's skill of its
// row with the range marker under the finger and casts it where the drag ends; while the skill
// cools it shows a cover, shrinking with the share left, and the whole seconds left.
class ActiveSkillItem final : public engine::Component,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    // Binds the button to the skill of the row's id in the running battle (none outside one).
    void SetData(const ConfigProtobuf::SkillConfig& sc);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // The point of `_floor` under a window point through the main camera; none when the ray runs
    // parallel to it or meets it at a distance of 0 or less.
    std::optional<engine::Vector3> groundPoint(engine::Vector2 screen) const;
    std::shared_ptr<battle::ActiveSkill> skill() const { return _activeSkill.lock(); }

    std::shared_ptr<engine::Image> icon;
    // Indexed by skill id - 10000.
    std::vector<std::shared_ptr<engine::Sprite>> skillIcon;
    std::shared_ptr<engine::Button> btn;
    std::shared_ptr<engine::Text> timeText;
    std::shared_ptr<engine::Image> coolImage;
    std::optional<ConfigProtobuf::SkillConfig> _sc;
    // Weak: the skill belongs to its battle and goes with it.
    std::weak_ptr<battle::ActiveSkill> _activeSkill;
    float barWidth = 0;
    bool isRun = false;
    engine::Plane _floor{engine::Vector3::up(), engine::Vector3::zero()};
    library::TemplateLinks links;

protected:
    void awake() override;
    // Rendered frames: the cover follows the logic steps' cool-down, paused or not.
    void update() override;
    void onDestroy() override;

private:
    void bind();
    void showCoolDown();

    bool bound = false;
};

} // namespace screens
