#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// What the bundle packer makes of a source tree of assets. Each top-level folder under a root
// becomes one bundle named after it; a file at BUNDLE/PATH becomes the resource
// "assets/gamelogic/res/path" (lower case), so grouping into bundles is free of the resource
// paths. A bundle depends on every other bundle whose resources its text assets mention.
struct PlannedBundle {
    std::string name;
    std::string path; // relative to the content source: "bundles/NAME.bundle"
    std::map<std::string, std::vector<std::uint8_t>> entries; // resource path to bytes
    std::vector<std::string> dependencies;                    // bundle names, direct and indirect, sorted
};

class BundlePlan final {
public:
    static constexpr const char* kResourcePrefix = "assets/gamelogic/res/";
    // Null with every problem printed to stderr (clashing names, unreadable files, unsafe names).
    static std::optional<BundlePlan> collect(const std::vector<std::filesystem::path>& roots);

    const std::vector<PlannedBundle>& bundles() const { return planned; }

    // Writes the bundles, the manifest bundle PLATFORM/PLATFORM and the content list
    // remoteFileListConfig.bytes (name,path,sha256,resources...) under `out`.
    bool write(const std::filesystem::path& out, const std::string& platform) const;

private:
    void resolveDependencies();

    std::vector<PlannedBundle> planned;
};

} // namespace tools
