/*
 * Lets a placed decoration be selected, dragged and turned back into a stored record. start gives
 * its meshes and sprites boxes for the pointer to hit; a drag measures the grab offset once and
 * takes it off again at each step, and a tap or the drag's end passes the part to call. yaw and
 * record compare the present transform with a remembered one and return the original numbers as
 * long as nothing has changed.
 */
#include "editor/MapEditorMapPart.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace editor {
namespace {

// Pictures are flat; a thin box still catches the top-down camera's rays.
constexpr float kPictureThickness = 0.1f;

void addBox(engine::GameObject& object, engine::Vector3 center, engine::Vector3 size) {
    const auto box = object.addComponent<engine::BoxCollider>();
    box->center = center;
    box->size = size;
}

// Compares exactly, without a tolerance, so the slightest turn counts as a change. A quaternion
// and its negation count as different although they describe the same turn.
bool sameRotation(engine::Quaternion a, engine::Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

bool MapEditorMapPart::updatePos(engine::Vector2 screenPos) {
    const auto camera = engine::Camera::main();
    if (!camera) {
        return false;
    }
    const engine::Ray ray = camera->ScreenPointToRay(screenPos);
    float enter = 0;
    if (!_floor.Raycast(ray, enter)) {
        return false;
    }
    transform().setPosition(ray.GetPoint(enter));
    return true;
}

// After setYaw(370) this returns 370 for as long as the rotation is untouched; once something else
// turns the part, the angle is worked out from the transform.
float MapEditorMapPart::yaw() const {
    if (yawGiven && sameRotation(givenRotation, transform().rotation())) {
        return givenYaw;
    }
    return transform().eulerAngles().y;
}

void MapEditorMapPart::setYaw(float degrees) {
    engine::Vector3 angles = transform().eulerAngles();
    angles.y = degrees;
    transform().setEulerAngles(angles);
    givenYaw = degrees;
    // Read back from the transform instead of computed, so that yaw later compares the same stored
    // value.
    givenRotation = transform().rotation();
    yawGiven = true;
}

// Call it after the part has been placed, named and scaled from the record, because the transform
// of this moment is what record checks against.
void MapEditorMapPart::remember(const ConfigProtobuf::MapPart& stored) {
    const engine::Transform& t = transform();
    placement = Placement{stored, t.position(), t.rotation(), t.localScale()};
}

ConfigProtobuf::MapPart MapEditorMapPart::record() const {
    const engine::Transform& t = transform();
    // A new name alone is enough to force a fresh record, even if the part never moved.
    if (placement && placement->stored.key() == gameObject().name() && placement->position == t.position() &&
        sameRotation(placement->rotation, t.rotation()) && placement->scale == t.localScale()) {
        return placement->stored;
    }
    ConfigProtobuf::MapPart q;
    q.set_key(gameObject().name());
    q.set_x(t.position().x);
    // The record's y is the depth on the ground: a part at (3, 0, 5) is stored as x 3, y 5, and
    // its height is not stored.
    q.set_y(t.position().z);
    q.set_ry(yaw());
    q.set_sx(t.localScale().x);
    q.set_sy(t.localScale().y);
    q.set_sz(t.localScale().z);
    return q;
}

void MapEditorMapPart::OnPointerClick(engine::PointerEventData& /*data*/) {
    select();
}

void MapEditorMapPart::OnBeginDrag(engine::PointerEventData& data) {
    const engine::Vector3 o = transform().position();
    // A part at x 10 grabbed at x 12 gets an offset of 2, so dragging the pointer to 15 puts it at
    // 13. If the ray misses the ground the offset is zero.
    _offsetPos = updatePos(data.position) ? transform().position() - o : engine::Vector3::zero();
}

void MapEditorMapPart::OnDrag(engine::PointerEventData& data) {
    // Only a move takes the offset back off; otherwise each missed step would walk it away.
    if (updatePos(data.position)) {
        transform().setPosition(transform().position() - _offsetPos);
    }
}

void MapEditorMapPart::OnEndDrag(engine::PointerEventData& /*data*/) {
    select();
}

void MapEditorMapPart::start() {
    for (const auto& filter : gameObject().getComponentsInChildren<engine::MeshFilter>()) {
        if (filter->mesh) {
            const engine::Bounds& b = filter->mesh->bounds();
            // The box goes on the mesh's own object, whose local space the bounds are in.
            addBox(filter->gameObject(), b.center, b.size());
        }
    }
    // Our decorations are pictures: their boxes follow the sprite's rect around its pivot
    // (pivot 0, 0 is the top-left corner, local y points up).
    for (const auto& picture : gameObject().getComponentsInChildren<engine::SpriteRenderer>()) {
        // Sizes are divided by the pixels per unit, so a value of zero or less cannot be used.
        if (!picture->sprite || picture->sprite->pixelsPerUnit() <= 0) {
            continue;
        }
        const engine::Sprite& s = *picture->sprite;
        const float w = s.rect().width / s.pixelsPerUnit();
        const float h = s.rect().height / s.pixelsPerUnit();
        // A sprite of 200 by 100 pixels at 100 pixels per unit is 2 by 1; with its pivot at 0, 0
        // the centre lies at (1, -0.5), right of and below the pivot.
        addBox(picture->gameObject(), {(0.5f - s.pivot().x) * w, (s.pivot().y - 0.5f) * h, 0},
               {w, h, kPictureThickness});
    }
}

void MapEditorMapPart::select() {
    if (call) {
        call(std::static_pointer_cast<MapEditorMapPart>(shared_from_this()));
    }
}

} // namespace editor
