#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Plane.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace flow {

class CameraControl;

// On the battle ground: a tap or the start of a drag closes the open tower menus and the unit
// information, and a drag pans the camera so the ground point first touched stays under the
// finger, within the battle's limits. Also owns the skill-range marker the battle screen shows
// while an active skill is dragged onto the field.
class MapView final : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static inline const std::string kSkillRangePath = "assets/gamelogic/res/prefab/map/skillrange.prefab";

    // The skill-range marker, made hidden from its template on first use and kept at the top of
    // the scene for the rest of the run (made again only if the scene lost it); null (logged)
    // when the template cannot be made.
    static std::shared_ptr<engine::GameObject> skillRange();
    // Raises "showTowerMenu" false, then "showTowerUpgrader", "showTowerSkill" and
    // "showSelectEntityInfo" without payload: the battle screen's menus and panel hide.
    static void closeMenus();

    // The ground point under a window point, through the main camera; zero when the view runs
    // parallel to the ground, the ground lies behind the camera or there is no camera.
    engine::Vector3 updatePos(engine::Vector2 screen) const;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    // The drag ends where it stands.
    void OnEndDrag(engine::PointerEventData& /*data*/) override {}

    engine::Plane _floor{engine::Vector3::up(), engine::Vector3::zero()};
    engine::Vector3 moveStartPos;
    engine::Vector3 _startMousePos;
    engine::Vector3 _endMousePos;

protected:
    // The main camera's control.
    void start() override;

private:
    std::weak_ptr<CameraControl> cc;
};

} // namespace flow
