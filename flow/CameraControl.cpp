/*
 * Keeps a camera's view of the ground inside the movement limits. ClampCameraPos measures the
 * footprint on the y = 0 plane from the current position, then moves the camera so the footprint's
 * edges stay within the limits. Field of view and aspect come from the main camera, position and
 * angles from this object's transform.
 */
#include "flow/CameraControl.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace flow {
namespace {

// Lower bound first: limits narrower than the footprint leave the value on one of them.
float clampLowerFirst(float value, float lower, float upper) {
    // With lower 8 and upper 2, a value of 5 gives 8 and a value of 9 gives 2; std::clamp does not
    // allow such crossed bounds.
    if (value < lower) {
        return lower;
    }
    return value > upper ? upper : value;
}

float tanDegrees(float degrees) {
    return std::tan(degrees * engine::Mathf::kDeg2Rad);
}

} // namespace

void CameraControl::awake() {
    camera = getComponent<engine::Camera>();
}

engine::Rect CameraControl::getCameraProXZRect() const {
    const auto main = engine::Camera::main();
    if (!main) {
        return {};
    }
    const float fov = main->fieldOfView;
    const float aspect = main->aspect();
    const engine::Transform& t = transform();
    const float pitch = engine::Mathf::Repeat(t.localEulerAngles().x, 360.0f);
    // At this pitch or less the upper edge of the view never meets the ground ahead, and the far
    // distance below would divide by zero or turn negative.
    if (pitch <= fov / 2) {
        return {};
    }
    const engine::Vector3 position = t.position();
    const float height = position.y;
    const engine::Vector3 ground{position.x, 0, position.z};
    // Undoing the pitch leaves the horizontal heading.
    engine::Vector3 flat = engine::Quaternion::AngleAxis(-pitch, t.right()) * t.forward();
    flat = flat.magnitude() < 1e-5f ? engine::Vector3::zero() : flat / flat.magnitude();

    // Height 10, pitch 60 and field of view 40 put the near edge 10 x tan 10 = 1.8 ahead and the
    // far edge 10 / tan 40 = 11.9 ahead.
    const engine::Vector3 nearCentre = ground + flat * (height * tanDegrees(90 - pitch - fov / 2));
    const engine::Vector3 farCentre = ground + flat * (height / tanDegrees(pitch - fov / 2));
    const float halfWidth =
        engine::Vector3::Distance(position, farCentre) * std::sin(fov / 2 * engine::Mathf::kDeg2Rad) * aspect;
    const engine::Vector3 side = t.right() * halfWidth;
    float xMin = nearCentre.x;
    float zMin = nearCentre.z;
    for (const engine::Vector3 corner :
         {nearCentre + side, nearCentre - side, farCentre + side, farCentre - side}) {
        xMin = std::min(xMin, corner.x);
        zMin = std::min(zMin, corner.z);
    }
    return {xMin, zMin, 2 * halfWidth, engine::Vector3::Distance(farCentre, nearCentre)};
}

void CameraControl::ClampCameraPos() {
    xzRect = getCameraProXZRect();
    engine::Vector3 position = transform().position();
    const engine::Vector2 centre = xzRect.center();
    const float off = engine::Vector2::Distance({position.x, position.z}, centre);
    const float halfWidth = xzRect.width / 2;
    const float halfDepth = xzRect.height / 2;
    position.x = clampLowerFirst(position.x, moveHorizontal.x + halfWidth, moveHorizontal.y - halfWidth);
    // The footprint's centre lies off ahead of the camera, so the limits shift back by it: limits
    // 0..100, halfDepth 10 and off 15 allow z from -5 to 75, a centre from 10 to 90.
    position.z =
        clampLowerFirst(position.z, moveVertical.x + halfDepth - off, moveVertical.y - halfDepth - off);
    transform().setPosition(position);
}

} // namespace flow
