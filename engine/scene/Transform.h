#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject and its place in the object tree. The tree owns
// its children; the parent link is cleared whenever a child leaves, so it never dangles.
class Transform final {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner; }

    Vector3 localPosition() const { return localPos; }
    void setLocalPosition(Vector3 p) { localPos = p; }
    Quaternion localRotation() const { return localRot; }
    void setLocalRotation(Quaternion q) { localRot = q; }
    Vector3 localScale() const { return scale; }
    void setLocalScale(Vector3 s) { scale = s; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void setLocalEulerAngles(Vector3 degrees) { localRot = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring any skew from rotated parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    // Parent and children. A null parent puts the object at the top of the scene. A destroyed
    // object neither moves nor takes children: the call logs and does nothing.
    Transform* parent() const { return parentLink; }
    void setParent(Transform* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children.size(); }
    Transform* getChild(std::size_t index) const;
    std::shared_ptr<GameObject> childObject(std::size_t index) const;
    // Finds a descendant by a path of names separated by '/', such as "bottom/skill/skill10002".
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& other) const;

    // Sibling order: the last sibling is drawn in front.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

private:
    friend class GameObject;
    friend class Scene;

    std::vector<std::shared_ptr<GameObject>>& siblings() const;

    GameObject& owner;
    Transform* parentLink = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    Vector3 localPos;
    Quaternion localRot;
    Vector3 scale = Vector3::one();
};

} // namespace engine
