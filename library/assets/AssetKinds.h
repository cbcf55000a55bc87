/*
 * Turns the raw bytes of a bundle entry into typed assets, with one AssetTraits specialisation per
 * kind. AssetBundleLoader::Load picks the specialisation by its template argument and calls decode
 * with the bytes, the resource path and the owner. The result travels through a void pointer and
 * is cast back to T, so each decode has to return a shared_ptr to exactly its own T.
 */
#pragma once

#include "engine/anim/ClipSet.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/widgets/TextureAtals.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace library {

// A raw asset: the configuration blob, the map collection, any text.
struct TextAsset {
    std::vector<std::uint8_t> bytes;
    // Copies byte for byte, with no check or conversion of the encoding; empty bytes give an empty
    // string.
    std::string text() const { return {bytes.begin(), bytes.end()}; }
};

template <>
struct AssetTraits<TextAsset> {
    static std::shared_ptr<TextAsset> decode(const std::vector<std::uint8_t>& bytes, const std::string&,
                                             const std::shared_ptr<engine::GameObject>&) {
        // Keeps its own copy of the bytes, and no content is rejected.
        return std::make_shared<TextAsset>(TextAsset{bytes});
    }
};

template <>
struct AssetTraits<engine::ObjectTemplate> {
    static std::shared_ptr<engine::ObjectTemplate> decode(const std::vector<std::uint8_t>& bytes,
                                                          const std::string& path,
                                                          const std::shared_ptr<engine::GameObject>&) {
        // The view reads the bytes in place without a copy, and its explicit length means they
        // need no terminating zero.
        auto parsed = engine::ObjectTemplate::parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path);
        // A failed parse becomes a null pointer here, not an exception.
        return parsed ? std::make_shared<engine::ObjectTemplate>(std::move(*parsed)) : nullptr;
    }
};

template <>
struct AssetTraits<engine::Texture2D> {
    static std::shared_ptr<engine::Texture2D> decode(const std::vector<std::uint8_t>& bytes,
                                                     const std::string& path,
                                                     const std::shared_ptr<engine::GameObject>&) {
        return engine::Texture2D::fromPngBytes(bytes, path);
    }
};

template <>
struct AssetTraits<engine::AudioClip> {
    static std::shared_ptr<engine::AudioClip> decode(const std::vector<std::uint8_t>& bytes,
                                                     const std::string& path,
                                                     const std::shared_ptr<engine::GameObject>&) {
        return engine::AudioClip::fromBytes(bytes.data(), bytes.size(), path);
    }
};

template <>
struct AssetTraits<engine::ClipSet> {
    static std::shared_ptr<engine::ClipSet> decode(const std::vector<std::uint8_t>& bytes,
                                                   const std::string& path,
                                                   const std::shared_ptr<engine::GameObject>&) {
        // The last argument turns parse exceptions off, so malformed JSON yields a discarded
        // value. That is checked before fromJson sees it, and both kinds of failure end as null.
        const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        auto parsed = doc.is_discarded() ? std::nullopt : engine::ClipSet::fromJson(doc, path);
        return parsed ? std::make_shared<engine::ClipSet>(std::move(*parsed)) : nullptr;
    }
};

// A sprite list loads its texture through the loader too, with the same owner.
template <>
struct AssetTraits<TextureAtals> {
    static std::shared_ptr<TextureAtals> decode(const std::vector<std::uint8_t>& bytes,
                                                const std::string& path,
                                                const std::shared_ptr<engine::GameObject>& owner) {
        const std::string_view json(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return TextureAtals::fromJson(
            json,
            [&owner](const std::string& texturePath) {
                // Goes back into the loader while the sprite list is still being decoded. Passing
                // the owner on ties it to the texture's bundle as well, and an exception from this
                // inner Load is not caught here.
                return AssetBundleLoader::Load<engine::Texture2D>(owner, texturePath);
            },
            path);
    }
};

} // namespace library
