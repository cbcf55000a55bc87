#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceRegistry.h"

#include <memory>

namespace engine {

// The camera's view of the world at one moment, so a draw of thousands of renderers projects
// without walking the transform tree for each point. Screen points are in pixels with y down
// from the top-left corner, like pointer positions; screen z is the depth along the view.
struct ViewProjection {
    Vector3 position;
    Quaternion rotation;
    Quaternion inverseRotation;
    float halfWidth = 1;  // world units from the centre to the right edge
    float halfHeight = 1; // world units from the centre to the top edge
    float screenWidth = 1;
    float screenHeight = 1;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 forward() const { return rotation * Vector3::forward(); }
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return screenHeight / (2.0f * halfHeight); }
};

// An orthographic camera. It looks along its object's forward axis with its up axis pointing to
// the top of the screen: the rotation (90, 0, 0) looks straight down on the ground, screen up
// being world +z, which is how every screen of the game sets it. The screen size comes from
// the display at each draw and can be set directly when nothing draws (headless tests).
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera of the current scene tagged "MainCamera", else its first enabled
    // camera; null when there is none.
    static std::shared_ptr<Camera> main();

    // Half the view height in world units.
    float orthographicSize = 5.0f;
    // Degrees. The projection stays orthographic; this only sizes the ground footprint that
    // camera control computes as if the view were a perspective one.
    float fieldOfView = 60.0f;
    // Along the view; renderers outside are not drawn, rays start on the near plane.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    int pixelWidth() const { return screenWidth; }
    int pixelHeight() const { return screenHeight; }
    // Ignored (logged) unless both are positive.
    void setScreenSize(int width, int height);
    // Width over height: the screen's unless set explicitly.
    float aspect() const;
    void setAspect(float aspect) { aspectOverride = aspect; }
    void resetAspect() { aspectOverride = 0; }

    ViewProjection projection() const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return projection().WorldToScreenPoint(world); }
    // `screen.z` is the depth along the view from the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return projection().ScreenToWorldPoint(screen); }
    // From the near plane along the view through a screen point.
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    int screenWidth = 1280;
    int screenHeight = 720;
    float aspectOverride = 0;
    InstanceRegistry<Camera>::Listing listing{this};
};

} // namespace engine
