#pragma once

#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetResolver;
class GameObject;

// An object tree stored as JSON, instantiated into the scene:
//   {"name": "tower_1", "active": true, "tag": "Tower", "layer": 0,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "SpriteRenderer", "sprite": "images/towers#tower_1"}],
//    "children": [{"name": "shadow", ...}]}
// Rotation is Euler degrees. Each component names a type from ComponentRegistry; its other keys
// are that component's properties.
class ObjectTemplate final {
public:
    struct ComponentData {
        std::string type;
        nlohmann::json properties;
    };
    struct Node {
        std::string name;
        bool active = true;
        std::string tag;
        int layer = 0;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale = Vector3::one();
        std::vector<ComponentData> components;
        std::vector<Node> children;
    };

    // Null when the text is not a valid template; every problem is logged with its place.
    static std::optional<ObjectTemplate> parse(std::string_view json, const std::string& name);

    // Builds the whole tree first, applies the properties, then activates it, so creation and
    // enable hooks see the complete object with its children.
    std::shared_ptr<GameObject> instantiate(AssetResolver* resolver) const;

    const std::string& name() const { return templateName; }
    const Node& root() const { return rootNode; }

private:
    std::string templateName;
    Node rootNode;
};

} // namespace engine
