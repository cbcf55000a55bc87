#pragma once

#include "engine/io/Sha256.h"
#include "engine/io/StagedFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace library {

// One bundle on its way from the content source into the bundle area: its bytes go to a
// temporary file beside the target as they arrive, hashed on the way, and replace the old bundle
// only once every check has passed, so memory stays flat and a bad body never costs the old one.
// Made and installed on the main thread; fed on the request's worker thread in between.
class BundleDownload final {
public:
    // Null, with `why`, when the temporary file cannot be made.
    static std::shared_ptr<BundleDownload> create(const std::filesystem::path& target, std::string& why);

    // One piece of the body, from the worker thread; false when the disk refuses it.
    bool write(std::span<const std::uint8_t> bytes);
    // Once the transfer has ended whole: checks the bytes against `stamp` when it is a SHA-256,
    // then that they open as a bundle (its archive directory reads), then puts them in place.
    // The reason for a refusal, or nothing once the bundle is in place.
    std::optional<std::string> install(const std::string& stamp);

    // A version stamp that is a SHA-256: 64 hexadecimal digits, in either letter case.
    static bool isSha256(std::string_view stamp);

private:
    explicit BundleDownload(std::unique_ptr<engine::StagedFile> file) : file(std::move(file)) {}

    std::unique_ptr<engine::StagedFile> file;
    engine::Sha256 hash;
};

} // namespace library
