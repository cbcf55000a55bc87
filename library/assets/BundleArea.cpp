/*
 * Decides whether a path from a content list may be used as a bundle file. resolve checks the
 * spelling first, then the top folder, then where the path really leads on disk, and gives the
 * reason in why when it refuses.
 */
#include "library/assets/BundleArea.h"

#include "engine/io/SafePath.h"
#include "engine/platform/Paths.h"
#include "library/assets/AssetBundleConst.h"

#include <algorithm>
#include <system_error>

namespace library {
namespace {

// True when `inner` has every component of `outer` and at least one more.
bool isBelow(const std::filesystem::path& outer, const std::filesystem::path& inner) {
    // Compares whole components, so "data/bundles2/a" is not below "data/bundles" although the
    // text starts alike. Equal paths fail too, as nothing is left of inner.
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *o != *i) {
            return false;
        }
    }
    return i != inner.end();
}

} // namespace

const std::array<std::string, 2>& BundleArea::folders() {
    static const std::array<std::string, 2> names{"bundles", AssetBundleConst::platform};
    return names;
}

std::optional<std::filesystem::path> BundleArea::resolve(std::string_view listPath, std::string& why) {
    const auto area = [] {
        std::string names;
        for (const auto& folder : folders()) {
            names += (names.empty() ? "" : ", ") + folder + "/";
        }
        return names;
    };
    if (!engine::isSafeRelativePath(listPath)) {
        why = "is not a plain relative path";
        return std::nullopt;
    }
    const auto slash = listPath.find('/');
    const std::string top(listPath.substr(0, slash));
    // A bare "bundles" without a slash names the folder itself and is refused.
    if (slash == std::string_view::npos ||
        std::find(folders().begin(), folders().end(), top) == folders().end()) {
        why = "lies outside the bundle area (" + area() + ")";
        return std::nullopt;
    }
    const std::filesystem::path& data = engine::AppPaths::persistentDataPath();
    const std::filesystem::path file = data / std::string(listPath);
    // Links on the way are followed, so a link planted in the area cannot lead out of it.
    std::error_code rootError;
    std::error_code fileError;
    // The weak form accepts a path whose last parts do not exist yet, as for a bundle not fetched
    // before.
    const auto realRoot = std::filesystem::weakly_canonical(data / top, rootError);
    const auto realFile = std::filesystem::weakly_canonical(file, fileError);
    if (rootError || fileError || !isBelow(realRoot, realFile)) {
        why = "resolves outside the bundle area (" + area() + ")";
        return std::nullopt;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        why = "names a folder";
        return std::nullopt;
    }
    // Returns the path as joined, not its canonical form.
    return file;
}

} // namespace library
