#pragma once

#include <memory>
#include <string_view>

namespace engine {

class AudioClip;
class Sprite;
class Texture2D;

// Turns the resource paths that object templates name into loaded assets. The game's asset
// loader implements it; a template only ever refers to assets by path.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // Each returns null (and logs) when the path names nothing loadable.
    virtual std::shared_ptr<Sprite> loadSprite(std::string_view path) = 0;
    virtual std::shared_ptr<Texture2D> loadTexture(std::string_view path) = 0;
    virtual std::shared_ptr<AudioClip> loadAudioClip(std::string_view path) = 0;
};

} // namespace engine
