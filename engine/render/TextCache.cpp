#include "engine/render/TextCache.h"

namespace engine {

std::shared_ptr<Texture> TextCache::find(std::string_view text, int pixelSize) {
    const auto found = index.find(Key(text, pixelSize));
    if (found == index.end()) {
        return nullptr;
    }
    entries.splice(entries.begin(), entries, found->second);
    return found->second->texture;
}

void TextCache::insert(std::string_view text, int pixelSize, std::shared_ptr<Texture> texture) {
    Key key(text, pixelSize);
    const auto found = index.find(key);
    if (found != index.end()) {
        found->second->texture = std::move(texture);
        entries.splice(entries.begin(), entries, found->second);
        return;
    }
    entries.push_front(Entry{key, std::move(texture)});
    index.emplace(std::move(key), entries.begin());
    if (entries.size() > capacity) {
        index.erase(entries.back().key);
        entries.pop_back();
    }
}

} // namespace engine
