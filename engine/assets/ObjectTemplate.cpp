/*
 * Turns JSON text into a tree of plain nodes, then builds scene objects from that tree as often as
 * asked. Parsing walks the document recursively, logs each problem it detects with its place and
 * carries on; the template is handed out only if the problem count stayed at zero. Instantiating
 * walks the stored nodes in the same order, creates inactive objects, lets the component registry
 * fill them from their properties, and activates the root last. The template is only read then, so
 * one template can serve many instances.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PropertyReader.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Collects problems instead of stopping at the first, so one run can report several mistakes. It
// keeps a reference to the template name, so that string must outlive the parser.
class NodeParser {
public:
    explicit NodeParser(const std::string& templateName) : templateName(templateName) {}

    bool failed() const { return problems > 0; }

    // Recursive: `path` is the place of the parent, empty for the root. A bad field takes its
    // fallback and parsing goes on, so the returned node is usable only when failed() is false at
    // the end.
    ObjectTemplate::Node parse(const nlohmann::json& j, const std::string& path) {
        ObjectTemplate::Node node;
        if (!j.is_object()) {
            fail(path, "a node must be an object");
            return node;
        }
        // The name is read first because the path of the other messages is built from it; a bad
        // name is therefore reported under the parent's path.
        node.name = stringField(j, "name", path, "GameObject");
        // For a root "tower_1" with a child "shadow" this gives "tower_1", then "tower_1/shadow".
        const std::string here = path.empty() ? node.name : path + "/" + node.name;
        node.active = boolField(j, "active", here, true);
        node.tag = stringField(j, "tag", here, "Untagged");
        node.layer = j.contains("layer") && j["layer"].is_number_integer() ? j["layer"].get<int>() : 0;
        node.position = vectorField(j, "position", here, Vector3::zero());
        node.rotation = vectorField(j, "rotation", here, Vector3::zero());
        node.scale = vectorField(j, "scale", here, Vector3::one());
        if (j.contains("components")) {
            parseComponents(j["components"], here, node);
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) {
                fail(here, "'children' must be a list");
            } else {
                for (const auto& child : j["children"]) {
                    // A child that is not an object still adds a default node here, but it has
                    // raised the problem count, so the tree is discarded.
                    node.children.push_back(parse(child, here));
                }
            }
        }
        return node;
    }

private:
    void fail(const std::string& path, const std::string& why) {
        ++problems;
        spdlog::error("template '{}': {}: {}", templateName, path.empty() ? "root" : path, why);
    }

    std::string stringField(const nlohmann::json& j, const char* key, const std::string& path,
                            const std::string& fallback) {
        // The key must be tested first: operator[] on a const JSON object requires the key to
        // exist.
        if (!j.contains(key)) {
            return fallback;
        }
        if (!j[key].is_string()) {
            fail(path, std::string("'") + key + "' must be a string");
            return fallback;
        }
        return j[key].get<std::string>();
    }

    bool boolField(const nlohmann::json& j, const char* key, const std::string& path, bool fallback) {
        if (!j.contains(key)) {
            return fallback;
        }
        if (!j[key].is_boolean()) {
            fail(path, std::string("'") + key + "' must be true or false");
            return fallback;
        }
        return j[key].get<bool>();
    }

    Vector3 vectorField(const nlohmann::json& j, const char* key, const std::string& path, Vector3 fallback) {
        if (!j.contains(key)) {
            return fallback;
        }
        const auto& v = j[key];
        // The size is tested before the elements, so a short list such as [1, 2] is refused
        // without reading past its end. Whole numbers are accepted and converted to float.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            fail(path, std::string("'") + key + "' must be [x, y, z]");
            return fallback;
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    void parseComponents(const nlohmann::json& list, const std::string& path, ObjectTemplate::Node& node) {
        if (!list.is_array()) {
            fail(path, "'components' must be a list");
            return;
        }
        // A bad entry is skipped, not fatal to the loop, so later entries are checked as well.
        for (const auto& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                fail(path, "each component needs a \"type\" string");
                continue;
            }
            const std::string type = c["type"].get<std::string>();
            // Checked while parsing, so a component type must be registered before a template that
            // uses it is parsed.
            if (!ComponentRegistry::has(type)) {
                fail(path, "unknown component type '" + type + "'");
                continue;
            }
            // Works on a copy because the document is const. Without "type", the remaining keys
            // are just the component's own properties.
            nlohmann::json properties = c;
            properties.erase("type");
            node.components.push_back({type, std::move(properties)});
        }
    }

    const std::string& templateName;
    int problems = 0;
};

// Builds one node and, by recursion, its subtree. The returned object is always inactive, even
// when its node is active; the caller switches it on. `path` serves only the messages of the
// property readers.
std::shared_ptr<GameObject> build(const ObjectTemplate::Node& node, GameObject* parent,
                                  AssetResolver* resolver, const std::string& templateName,
                                  const std::string& path) {
    // Everything starts inactive so no hook runs before the tree is complete.
    auto object = GameObject::create(node.name, false);
    if (parent != nullptr) {
        object->transform().setParent(&parent->transform(), false);
    }
    object->setTag(node.tag);
    object->setLayer(node.layer);
    Transform& t = object->transform();
    t.setLocalPosition(node.position);
    t.setLocalRotation(Quaternion::Euler(node.rotation));
    t.setLocalScale(node.scale);
    const std::string here = path.empty() ? node.name : path + "/" + node.name;
    for (const auto& c : node.components) {
        // The reader refers to the node's properties without copying them and lives for this one
        // iteration.
        const PropertyReader reader(c.properties, resolver,
                                    "template '" + templateName + "': " + here + ": " + c.type);
        // Components are created in list order, after tag, layer and transform are set but before
        // the children are built, so a component cannot find its children yet while it reads its
        // properties.
        ComponentRegistry::create(c.type, *object, reader);
    }
    for (const auto& child : node.children) {
        auto built = build(child, object.get(), resolver, templateName, here);
        if (child.active) {
            built->setActive(true); // parent still inactive: no hooks yet
        }
    }
    return object;
}

} // namespace

std::optional<ObjectTemplate> ObjectTemplate::parse(std::string_view json, const std::string& name) {
    // The last argument turns exceptions off: a syntax error yields a discarded value, tested
    // next.
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        spdlog::error("template '{}': not valid JSON", name);
        return std::nullopt;
    }
    NodeParser parser(name);
    ObjectTemplate result;
    result.templateName = name;
    result.rootNode = parser.parse(document, "");
    if (parser.failed()) {
        return std::nullopt;
    }
    return result;
}

std::shared_ptr<GameObject> ObjectTemplate::instantiate(AssetResolver* resolver) const {
    // A root marked inactive is returned that way, and its active children wait with it until
    // someone activates the root.
    auto root = build(rootNode, nullptr, resolver, templateName, "");
    if (rootNode.active) {
        root->setActive(true);
    }
    return root;
}

} // namespace engine
