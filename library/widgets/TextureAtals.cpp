/*
 * Holds sprites in insertion order and builds such a list from JSON text. The loader checks the
 * outer structure, loads the one texture through the caller's function, then checks and adds the
 * sprites in turn. The sprites share that texture, and the first bad entry discards the whole
 * list, so callers get a complete atlas or null.
 */
#include "library/widgets/TextureAtals.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace library {

std::shared_ptr<engine::Sprite> TextureAtals::getSpriteByIndex(int index) const {
    if (index < 0 || index >= len()) {
        throw std::out_of_range("TextureAtals::getSpriteByIndex: index " + std::to_string(index) +
                                " outside a list of " + std::to_string(len()));
    }
    return sprites[static_cast<std::size_t>(index)];
}

// A linear search in list order; null entries can be added, so they are skipped before their name
// is read.
std::shared_ptr<engine::Sprite> TextureAtals::getSpriteByName(std::string_view name) const {
    for (const auto& sprite : sprites) {
        if (sprite && sprite->name() == name) {
            return sprite;
        }
    }
    return nullptr;
}

void TextureAtals::addSprite(std::shared_ptr<engine::Sprite> sprite) {
    sprites.push_back(std::move(sprite));
}

std::shared_ptr<TextureAtals> TextureAtals::fromJson(std::string_view json, const TextureLoader& loadTexture,
                                                     const std::string& where) {
    // With exceptions turned off, malformed text yields a discarded value, tested first below.
    // contains must precede each [] because reading an absent key of a const object is undefined.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string() ||
        !doc.contains("sprites") || !doc["sprites"].is_array()) {
        spdlog::error("{}: not a sprite list (needs \"texture\" and \"sprites\")", where);
        return nullptr;
    }
    auto texture = loadTexture(doc["texture"].get<std::string>());
    if (!texture) {
        spdlog::error("{}: texture '{}' not loaded", where, doc["texture"].get<std::string>());
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtals>();
    for (const auto& s : doc["sprites"]) {
        const bool valid = s.is_object() && s.contains("name") && s["name"].is_string() &&
                           s.contains("rect") && s["rect"].is_array() && s["rect"].size() == 4;
        if (!valid) {
            spdlog::error("{}: a sprite needs \"name\" and \"rect\": [x, y, w, h]", where);
            return nullptr;
        }
        const auto& r = s["rect"];
        engine::Rect rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
        // The far edges may touch the border: in a texture 256 wide, x 192 with width 64 passes
        // and width 65 fails.
        if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
            rect.x + rect.width > static_cast<float>(texture->width()) ||
            rect.y + rect.height > static_cast<float>(texture->height())) {
            spdlog::error("{}: sprite '{}' lies outside its texture", where, s["name"].get<std::string>());
            return nullptr;
        }
        // A pivot that is absent or not a pair leaves the centre, without an error.
        engine::Vector2 pivot{0.5f, 0.5f};
        if (s.contains("pivot") && s["pivot"].is_array() && s["pivot"].size() == 2) {
            pivot = {s["pivot"][0].get<float>(), s["pivot"][1].get<float>()};
        }
        atlas->addSprite(
            std::make_shared<engine::Sprite>(texture, rect, pivot, 100.0f, s["name"].get<std::string>()));
    }
    return atlas;
}

} // namespace library
