/*
 * Keeps rasters in a list ordered by last use, with a map from text, size and direction to the
 * list node. Lookups and inserts both move their entry to the front, so eviction takes the back.
 */
#include "engine/render/TextCache.h"

namespace engine {

const TextRaster* TextCache::find(std::string_view text, int pixelSize, TextDirection direction) {
    const auto found = index.find(Key(text, pixelSize, direction));
    if (found == index.end()) {
        return nullptr;
    }
    // Splicing relinks the node without moving it, so the iterator held in the index stays valid.
    entries.splice(entries.begin(), entries, found->second);
    return &found->second->raster;
}

void TextCache::insert(std::string_view text, int pixelSize, TextDirection direction, TextRaster raster) {
    Key key(text, pixelSize, direction);
    const auto found = index.find(key);
    if (found != index.end()) {
        found->second->raster = std::move(raster);
        entries.splice(entries.begin(), entries, found->second);
        return;
    }
    // The entry takes a copy of the key because eviction needs it to find the index record.
    entries.push_front(Entry{key, std::move(raster)});
    index.emplace(std::move(key), entries.begin());
    if (entries.size() > capacity) {
        // The index record goes first, since its key is read from the entry about to be destroyed.
        index.erase(entries.back().key);
        entries.pop_back();
    }
}

} // namespace engine
