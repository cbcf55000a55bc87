/*
 * Collects named pictures and turns them into one packed texture and a matching JSON sprite list.
 * texture and list each compute the packing anew from the same sprites, and agree because the
 * packer is deterministic; adding a sprite between the two calls could move the rects.
 */
#include "tools/artgen/SpriteAtlas.h"

#include "engine/io/AtomicFile.h"

#include "tools/artgen/PngFile.h"
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace tools {
namespace {

constexpr int kPadding = 1;

// Three decimals, so 0.15f reads 0.15 in the list rather than 0.15000000596046448.
double tidy(float v) {
    // Widening to double before rounding matters: 0.15f becomes about 150.000006, rounds to 150,
    // and divides to the double that prints as 0.15.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

} // namespace

void SpriteAtlas::add(const std::string& spriteName, Canvas image, Point pivot) {
    const bool taken =
        std::any_of(sprites.begin(), sprites.end(), [&](const Entry& e) { return e.name == spriteName; });
    if (taken) {
        std::cerr << "art generator: " << atlasName << " already has a sprite '" << spriteName << "'\n";
        return;
    }
    sprites.push_back({spriteName, std::move(image), pivot});
}

Packing SpriteAtlas::packing() const {
    std::vector<PixelRect> sizes;
    for (const Entry& e : sprites) {
        sizes.push_back({0, 0, e.image.width(), e.image.height()});
    }
    return ShelfPacker::pack(sizes, kPadding);
}

Canvas SpriteAtlas::texture() const {
    const Packing packed = packing();
    Canvas texture(packed.width, packed.height);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        texture.copyFrom(sprites[i].image, packed.rects[i].x, packed.rects[i].y);
    }
    return texture;
}

// The outer JSON is joined by hand to keep one sprite per line, while dump escapes the strings.
// The rects leave out the padding, matching where texture copies the pictures.
std::string SpriteAtlas::list(const std::string& resourceFolder) const {
    const Packing packed = packing();
    std::string out = "{\n  \"texture\": " + nlohmann::json(resourceFolder + atlasName + ".png").dump() +
                      ",\n  \"sprites\": [";
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const PixelRect& r = packed.rects[i];
        // The ordered type keeps name, rect, pivot in insertion order.
        nlohmann::ordered_json sprite;
        sprite["name"] = sprites[i].name;
        sprite["rect"] = {r.x, r.y, r.w, r.h};
        sprite["pivot"] = {tidy(sprites[i].pivot.x), tidy(sprites[i].pivot.y)};
        out += (i == 0 ? "\n    " : ",\n    ") + sprite.dump();
    }
    return out + "\n  ]\n}\n";
}

// The texture goes first, and if saving it fails the list is not written.
bool SpriteAtlas::write(const std::filesystem::path& folder, const std::string& resourceFolder) const {
    return PngFile::save(texture(), folder / (atlasName + ".png")) &&
           engine::writeFileAtomically(folder / (atlasName + ".asset"), list(resourceFolder));
}

} // namespace tools
