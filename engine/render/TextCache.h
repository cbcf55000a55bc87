#pragma once

#include "engine/render/TextDirection.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class Texture;

// A line of text rasterised in white, and where its baseline lies below its top.
struct TextRaster {
    std::shared_ptr<Texture> texture;
    int ascent = 0;
};

// The rasters of recently drawn lines, so a label that stays on screen is rasterised once rather
// than every frame. Bounded: the least recently drawn line goes first.
class TextCache final {
public:
    explicit TextCache(std::size_t capacity) : capacity(capacity) {}

    // Null when not cached; a hit becomes the most recently used. Valid until the next insert.
    const TextRaster* find(std::string_view text, int pixelSize, TextDirection direction);
    void insert(std::string_view text, int pixelSize, TextDirection direction, TextRaster raster);
    std::size_t size() const { return entries.size(); }

private:
    using Key = std::tuple<std::string, int, TextDirection>;
    struct Entry {
        Key key;
        TextRaster raster;
    };

    std::size_t capacity;
    std::list<Entry> entries; // most recently used first
    std::map<Key, std::list<Entry>::iterator> index;
};

} // namespace engine
