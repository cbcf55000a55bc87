/*
 * Looks up one component's JSON properties and converts them to engine types. The getters go
 * through raw(), which treats a missing key and a JSON null alike, then check the type before
 * converting, so bad data ends in a log line and a fallback instead of an exception. Vectors share
 * floats(), and asset getters read a path through text() before asking the resolver. Nothing is
 * cached: each call looks the key up again.
 */
#include "engine/assets/PropertyReader.h"

#include "engine/assets/AssetResolver.h"

#include <spdlog/spdlog.h>

namespace engine {

// The JSON is held by reference and the resolver by plain pointer, so both must outlive the
// reader. The resolver may be null; asset getters then give null.
PropertyReader::PropertyReader(const nlohmann::json& properties, AssetResolver* resolver, std::string context)
    : props(properties), assets(resolver), where(std::move(context)) {}

bool PropertyReader::has(const std::string& key) const {
    return raw(key) != nullptr;
}

// The pointer leads into the caller's JSON and stays valid only while that value lives unchanged.
// Properties that are not an object count as having no keys.
const nlohmann::json* PropertyReader::raw(const std::string& key) const {
    if (!props.is_object()) {
        return nullptr;
    }
    const auto it = props.find(key);
    return it == props.end() || it->is_null() ? nullptr : &*it;
}

void PropertyReader::complain(const std::string& key, const char* expected) const {
    spdlog::error("{}: property '{}' should be {}", where, key, expected);
}

// Whole numbers pass too: 3 is read as 3.0.
float PropertyReader::number(const std::string& key, float fallback) const {
    const auto* v = raw(key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_number()) {
        complain(key, "a number");
        return fallback;
    }
    return v->get<float>();
}

int PropertyReader::integer(const std::string& key, int fallback) const {
    const auto* v = raw(key);
    if (v == nullptr) {
        return fallback;
    }
    // Stricter than number(): a value written as 3.0 is stored as floating point and is refused.
    if (!v->is_number_integer()) {
        complain(key, "a whole number");
        return fallback;
    }
    return v->get<int>();
}

bool PropertyReader::flag(const std::string& key, bool fallback) const {
    const auto* v = raw(key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_boolean()) {
        complain(key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

std::string PropertyReader::text(const std::string& key, const std::string& fallback) const {
    const auto* v = raw(key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_string()) {
        complain(key, "a string");
        return fallback;
    }
    return v->get<std::string>();
}

// An empty result can mean a missing key, an empty list or a bad one; only the bad one is logged.
std::vector<std::string> PropertyReader::texts(const std::string& key) const {
    std::vector<std::string> out;
    const auto* v = raw(key);
    if (v == nullptr) {
        return out;
    }
    if (!v->is_array()) {
        complain(key, "a list of strings");
        return out;
    }
    for (const auto& item : *v) {
        if (!item.is_string()) {
            complain(key, "a list of strings");
            // One wrong item discards the strings gathered so far, so callers never see a partial
            // list.
            return {};
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Reads `count` numbers from a list or from an object keyed by axis. The result has exactly
// `count` entries or none, which lets the vector getters index it after a single empty() test.
// `count` must not exceed the four axis names.
std::vector<float> PropertyReader::floats(const std::string& key, std::size_t count) const {
    static const char* names[] = {"x", "y", "z", "w"};
    const auto* v = raw(key);
    std::vector<float> out;
    if (v == nullptr) {
        return out;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json* item = nullptr;
        // With a count of 2, [1, 2] and {"x": 1, "y": 2} both give 1, 2. [1, 2, 3] has the wrong
        // size, so `item` stays null and the whole value is refused. Extra keys in an object are
        // ignored.
        if (v->is_array() && v->size() == count) {
            item = &(*v)[i];
        } else if (v->is_object() && v->contains(names[i])) {
            item = &(*v)[names[i]];
        }
        if (item == nullptr || !item->is_number()) {
            complain(key, count == 2 ? "[x, y]" : "[x, y, z]");
            // Leaving at the first bad axis keeps it to one log line per value.
            return {};
        }
        out.push_back(item->get<float>());
    }
    return out;
}

Vector2 PropertyReader::vector2(const std::string& key, Vector2 fallback) const {
    const auto v = floats(key, 2);
    return v.empty() ? fallback : Vector2{v[0], v[1]};
}

Vector3 PropertyReader::vector3(const std::string& key, Vector3 fallback) const {
    const auto v = floats(key, 3);
    return v.empty() ? fallback : Vector3{v[0], v[1], v[2]};
}

// Tries text first, then a list. A string that does not parse falls through both tests to the
// complaint at the end.
Color PropertyReader::color(const std::string& key, Color fallback) const {
    const auto* v = raw(key);
    if (v == nullptr) {
        return fallback;
    }
    Color parsed;
    if (v->is_string() && Color::TryParseHtml(v->get<std::string>(), parsed)) {
        return parsed;
    }
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] becomes opaque red (1, 0, 0, 1). The parts are passed on
        // without clamping.
        float parts[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number()) {
                complain(key, "a colour");
                return fallback;
            }
            parts[i] = (*v)[i].get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    complain(key, "a colour (\"#RRGGBB\" or [r, g, b, a])");
    return fallback;
}

// A missing key gives an empty path and so null without a log line; a value that is not a string
// is logged by text() first.
std::shared_ptr<Sprite> PropertyReader::sprite(const std::string& key) const {
    const std::string path = text(key);
    return path.empty() || assets == nullptr ? nullptr : assets->loadSprite(path);
}

std::shared_ptr<Texture2D> PropertyReader::texture(const std::string& key) const {
    const std::string path = text(key);
    return path.empty() || assets == nullptr ? nullptr : assets->loadTexture(path);
}

std::shared_ptr<AudioClip> PropertyReader::audioClip(const std::string& key) const {
    const std::string path = text(key);
    return path.empty() || assets == nullptr ? nullptr : assets->loadAudioClip(path);
}

} // namespace engine
