#pragma once

#include <memory>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace screens {

// Copies a UI object and its children (rect, image, label and the active flags) under a new
// parent, as the last sibling; other components are not copied. For toasts and similar pooled
// items that grow from one template object.
class UIClone final {
public:
    UIClone() = delete;

    static std::shared_ptr<engine::GameObject> copy(const engine::GameObject& source,
                                                    engine::Transform& parent);
};

} // namespace screens
