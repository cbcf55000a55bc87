#pragma once

#include "battle/units/UnitRef.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Plane.h"
#include "engine/scene/Component.h"

#include <any>
#include <memory>
#include <string>

namespace battle {

class Tower;

// The rally flag the player drags on the ground to move the gathering point of a tower's
// soldiers: dropped inside the tower's range ellipse it becomes the tower's rally point and the
// tower is told; dropped outside it springs back. The upgrade menu shows it; it goes with its
// tower (held weakly), when it is dropped home, when the battle's menus close or another opens,
// and when the battle ends.
class ArmyFlag final : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static inline const std::string kPrefabPath = "assets/gamelogic/res/prefab/soldier/flag.prefab";

    // Keeps the distance to the finger it had when the drag began.
    void OnDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    // A drag step, then the drop: inside the tower's range ellipse (a range of 0 or less admits
    // nothing) the rally point moves there and the flag goes; outside it springs back to where
    // the drag began. A flag whose tower is gone just goes.
    void OnEndDrag(engine::PointerEventData& data) override;

    // To the ground point under the window point, through the main camera; false, leaving the
    // flag where it is, when the ray runs parallel to the ground, meets it behind the camera or
    // there is no camera.
    bool updatePos(engine::Vector2 screenPos);
    // The height of the units' depth rule, from the flag's depth.
    void updateDepth();
    // Whether p lies in the ellipse of half-axes ra (x) and rb (z) around c, the boundary
    // included; a half-axis of 0 or less admits the centre only.
    static bool ellipseInner(engine::Vector3 c, engine::Vector3 p, float ra, float rb);
    // The tower's menus closed, another opened or the battle ended: the flag and its range view
    // go.
    void menuChangeFun(const std::string& eventName, std::any& data);

    engine::Plane _floor{engine::Vector3::up(), engine::Vector3::zero()};
    UnitRef<Tower> tower;
    engine::Vector3 flagPos;
    engine::Vector3 _offsetPos;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Hides the tower's range view and destroys the flag's object.
    void dismiss();

    bool listening = false;
};

} // namespace battle
