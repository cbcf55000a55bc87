#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Texture;

// The textures of recently drawn strings, so a label that stays on screen is rasterised once
// rather than every frame. Bounded: the least recently drawn string goes first.
class TextCache final {
public:
    explicit TextCache(std::size_t capacity) : capacity(capacity) {}

    // Null when not cached; a hit becomes the most recently used.
    std::shared_ptr<Texture> find(std::string_view text, int pixelSize);
    void insert(std::string_view text, int pixelSize, std::shared_ptr<Texture> texture);
    std::size_t size() const { return entries.size(); }

private:
    using Key = std::pair<std::string, int>;
    struct Entry {
        Key key;
        std::shared_ptr<Texture> texture;
    };

    std::size_t capacity;
    std::list<Entry> entries; // most recently used first
    std::map<Key, std::list<Entry>::iterator> index;
};

} // namespace engine
