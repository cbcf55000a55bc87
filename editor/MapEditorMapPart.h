#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Plane.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>

namespace editor {

// Put on every decoration the editor places: a tap or the end of a drag selects it, and a drag
// slides it over the ground keeping the point that was grabbed under the pointer.
class MapEditorMapPart final : public engine::Component,
                               public engine::IPointerClickHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
public:
    // The ground: normal up through the origin.
    engine::Plane _floor{engine::Vector3::up(), engine::Vector3::zero()};
    // The decorations panel's selection; called with this part.
    std::function<void(const std::shared_ptr<MapEditorMapPart>&)> call;
    // From the decoration to the grab point, taken at the start of a drag.
    engine::Vector3 _offsetPos;

    // Moves the decoration to where the main camera's ray through `screenPos` (window pixels)
    // meets the ground; stays put without a camera, or when the ray runs parallel to the ground
    // or meets it behind the camera.
    // False when it stayed.
    bool updatePos(engine::Vector2 screenPos);

    // World yaw in degrees. The value last given to setYaw while the rotation is still the one
    // it made, so a stored yaw is saved back exactly rather than through a float round trip.
    float yaw() const;
    // Keeps the other two angles.
    void setYaw(float degrees);

    // The stored record this part was placed from: while its name and transform stay as that
    // placement left them, record() gives the record back as it was (an untouched map saves
    // byte for byte what it had, a scale's unset axes included).
    void remember(const ConfigProtobuf::MapPart& stored);
    // Key = the object's name, x and y = its world x and z, ry = its yaw, sx, sy, sz = its
    // local scale.
    ConfigProtobuf::MapPart record() const;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

protected:
    // Box colliders around the visible pictures and meshes below, so the pointer finds the part.
    void start() override;

private:
    void select();

    float givenYaw = 0;
    engine::Quaternion givenRotation;
    bool yawGiven = false;
    struct Placement {
        ConfigProtobuf::MapPart stored;
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };
    std::optional<Placement> placement;
};

} // namespace editor
