/*
 * Converts points, rotations and scales between local and world space by following the parent
 * links, and edits the tree those links form. World values are worked out on each call and not
 * cached, so moving a parent moves its descendants with no further step. An object is listed
 * either among its parent's children or among its scene's roots, and siblings() picks that list
 * for reparenting and ordering alike.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// A zero scale has no inverse; giving 0 keeps infinities out of the results. A scale of (2, 0, 4)
// inverts to (0.5, 0, 0.25).
float safeInverse(float v) {
    return v == 0.0f ? 0.0f : 1.0f / v;
}

Vector3 inverseScale(Vector3 s) {
    return {safeInverse(s.x), safeInverse(s.y), safeInverse(s.z)};
}

} // namespace

// Scales, rotates and then shifts the point into the parent's space, where the parent does the
// same, up to the root. With scale 2, no rotation and position (5, 0, 0), local (1, 0, 0) becomes
// (7, 0, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPos + localRot * Vector3::Scale(scale, local);
    return parentLink ? parentLink->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint() from the outermost ancestor inwards, taking off shift, rotation and
// scale in that order. On an axis of zero scale the original coordinate is lost and comes back as
// 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parentLink ? parentLink->InverseTransformPoint(world) : world;
    return Vector3::Scale(inverseScale(scale), Quaternion::Inverse(localRot) * (inParent - localPos));
}

Vector3 Transform::position() const {
    // localPos is already in the parent's space, so this object's own rotation and scale play no
    // part.
    return parentLink ? parentLink->TransformPoint(localPos) : localPos;
}

void Transform::setPosition(Vector3 world) {
    localPos = parentLink ? parentLink->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parentLink ? parentLink->rotation() * localRot : localRot;
}

void Transform::setRotation(Quaternion world) {
    // rotation() is parent times local, so the parent's inverse has to go on the left; quaternion
    // products do not commute.
    localRot = parentLink ? Quaternion::Inverse(parentLink->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    return parentLink ? Vector3::Scale(parentLink->lossyScale(), scale) : scale;
}

// The answer depends on parentLink, so setParent() has to fetch the old list before it changes the
// link and the new one after.
std::vector<std::shared_ptr<GameObject>>& Transform::siblings() const {
    return parentLink ? parentLink->children : owner.ownerScene->roots;
}

// Counts a transform as a child of itself, which lets setParent() refuse an object as its own
// parent with the same test.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parentLink) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentLink) {
        return;
    }
    // A child joining a destroyed parent would be torn down while it still tests alive, or,
    // once the parent is gone, hang outside the scene for good; a destroyed object stays where
    // its teardown expects it.
    if (owner.destroyed) {
        spdlog::error("Transform::setParent: '{}' was destroyed and takes no new parent", owner.name());
        return;
    }
    if (newParent != nullptr && newParent->owner.destroyed) {
        spdlog::error("Transform::setParent: '{}' cannot become a child of '{}', which was destroyed",
                      owner.name(), newParent->owner.name());
        return;
    }
    // A loop in the parent links would make every walk up to the root endless.
    if (newParent != nullptr && newParent->isChildOf(*this)) {
        spdlog::error("Transform::setParent: '{}' cannot become a child of its own descendant '{}'",
                      owner.name(), newParent->owner.name());
        return;
    }
    if (newParent != nullptr && newParent->owner.ownerScene != owner.ownerScene) {
        spdlog::error("Transform::setParent: '{}' and '{}' belong to different scenes", owner.name(),
                      newParent->owner.name());
        return;
    }
    // Read before the link changes, as these getters go through parentLink.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = owner.activeInHierarchy();

    auto& oldSiblings = siblings();
    // Keeps the object in memory between the erase and the push, while neither list holds it.
    const auto self = owner.shared_from_this();
    // From the back: an object is mostly given its parent just after it was made, as the last of
    // the scene's top objects, which a battle's units and sites can make many.
    if (const auto at = std::find(oldSiblings.rbegin(), oldSiblings.rend(), self); at != oldSiblings.rend()) {
        // base() of a reverse iterator points one past its element, hence the extra step: for the
        // last of five, it yields index 4, not 5.
        oldSiblings.erase(std::next(at).base());
    }
    parentLink = newParent;
    siblings().push_back(self);

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // Undoes the new parent's scale axis by axis: a world scale of 6 under a parent of 3
        // leaves a local scale of 2.
        scale = parentLink ? Vector3::Scale(worldScale, inverseScale(parentLink->lossyScale())) : worldScale;
    }
    const bool nowActive = owner.activeInHierarchy();
    // Moving under an inactive parent, or out from under one, changes the effective state while
    // the object's own flag stays as it was, so the change has to be passed on here.
    if (wasActive != nowActive && owner.activeSelf()) {
        owner.propagateActivation(nowActive);
    }
}

Transform* Transform::getChild(std::size_t index) const {
    return index < children.size() ? &children[index]->transform() : nullptr;
}

std::shared_ptr<GameObject> Transform::childObject(std::size_t index) const {
    return index < children.size() ? children[index] : nullptr;
}

// Takes the first live child of each name and never backtracks: if two children are called "a" and
// only the second holds "b", "a/b" gives null. Empty names, as from a doubled slash, are skipped,
// and an empty path gives this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        const auto& kids = at->children;
        const auto hit = std::find_if(kids.begin(), kids.end(), [&](const auto& child) {
            return child->alive() && child->name() == name;
        });
        if (hit == kids.end()) {
            return nullptr;
        }
        at = &(*hit)->transform();
    }
    return const_cast<Transform*>(at);
}

std::size_t Transform::siblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &owner) {
            return i;
        }
    }
    return 0;
}

void Transform::setSiblingIndex(std::size_t index) {
    auto& list = siblings();
    const std::size_t from = siblingIndex();
    if (list.empty()) {
        return;
    }
    // The index counts places after the object has been taken out: in A, B, C, D, moving A to 2
    // gives B, C, A, D. Anything past the end means last.
    index = std::min(index, list.size() - 1);
    auto self = list[from];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Transform::setAsLastSibling() {
    const auto& list = siblings();
    if (!list.empty()) {
        setSiblingIndex(list.size() - 1);
    }
}

} // namespace engine
