#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetResolver;
class AudioClip;
class Sprite;
class Texture2D;

// Typed, forgiving access to one component's properties in an object template. A missing key
// gives the fallback; a key of the wrong type logs one line naming the template, the component
// and the key, then gives the fallback too.
class PropertyReader final {
public:
    PropertyReader(const nlohmann::json& properties, AssetResolver* resolver, std::string context);

    bool has(const std::string& key) const;
    float number(const std::string& key, float fallback) const;
    int integer(const std::string& key, int fallback) const;
    bool flag(const std::string& key, bool fallback) const;
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    std::vector<std::string> texts(const std::string& key) const;
    // [x, y] or {"x": .., "y": ..}.
    Vector2 vector2(const std::string& key, Vector2 fallback) const;
    Vector3 vector3(const std::string& key, Vector3 fallback) const;
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
    Color color(const std::string& key, Color fallback) const;
    // Assets by resource path through the resolver; null when absent or unresolvable.
    std::shared_ptr<Sprite> sprite(const std::string& key) const;
    std::shared_ptr<Texture2D> texture(const std::string& key) const;
    std::shared_ptr<AudioClip> audioClip(const std::string& key) const;
    // The raw value for component-specific structures; null when absent.
    const nlohmann::json* raw(const std::string& key) const;

    AssetResolver* resolver() const { return assets; }
    const std::string& context() const { return where; }

private:
    void complain(const std::string& key, const char* expected) const;
    std::vector<float> floats(const std::string& key, std::size_t count) const;

    const nlohmann::json& props;
    AssetResolver* assets;
    std::string where;
};

} // namespace engine
