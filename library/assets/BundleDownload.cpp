/*
 * Streams a bundle into a staged file while hashing it, then verifies and commits that file. The
 * order is create, write for each piece as it arrives, then a single install after the last piece.
 */
#include "library/assets/BundleDownload.h"

#include "engine/assets/BundleArchive.h"
#include "library/util/LibUtil.h"

#include <algorithm>
#include <cctype>

namespace library {

std::shared_ptr<BundleDownload> BundleDownload::create(const std::filesystem::path& target,
                                                       std::string& why) {
    auto staged = engine::StagedFile::open(target, why);
    if (!staged) {
        return nullptr;
    }
    return std::shared_ptr<BundleDownload>(new BundleDownload(std::move(staged)));
}

bool BundleDownload::write(std::span<const std::uint8_t> bytes) {
    hash.update(bytes);
    return file->write(bytes);
}

bool BundleDownload::isSha256(std::string_view stamp) {
    return stamp.size() == 64 &&
           std::all_of(stamp.begin(), stamp.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::optional<std::string> BundleDownload::install(const std::string& stamp) {
    // Finishing comes before the checks, so a write failure is reported as such and not as a
    // digest mismatch or an unreadable archive.
    if (!file->finish()) {
        return "its file could not be written: " + file->error();
    }
    if (isSha256(stamp)) {
        // The stamp is lower-cased so that "AB..." matches a digest "ab...". Stamps of another
        // form skip this comparison and rely on the archive check.
        if (hash.hexDigest() != LibUtil::lowerCase(stamp)) {
            return "its bytes do not match the SHA-256 of the content list";
        }
    }
    // Whatever the stamp, only a readable archive is ever recorded as a bundle.
    if (!engine::BundleArchive::open(file->stagedPath())) {
        return "it does not open as a bundle";
    }
    if (!file->commit()) {
        return "its file could not be put in place: " + file->error();
    }
    return std::nullopt;
}

} // namespace library
