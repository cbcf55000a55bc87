#pragma once

#include "library/assets/AssetBundleInfo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace library {

// A content list: bundles by name in list order. A removed entry leaves its slot free and the
// next added entry takes the most recently freed slot, so a replaced entry keeps its place.
class AssetBundleConfig final {
public:
    // Skips empty lines and lines starting with '#'; a line with fewer than three fields or a
    // name listed twice is logged and skipped (the first entry of a name wins).
    void parse(const std::vector<std::string>& lines);
    // Rewrites the whole list file, safely; false (logged) on failure.
    bool save(const std::filesystem::path& path) const;

    const AssetBundleInfo* find(const std::string& name) const;
    void add(AssetBundleInfo info);
    void remove(const std::string& name);
    std::size_t size() const { return index.size(); }
    // The entries in list order.
    std::vector<const AssetBundleInfo*> entries() const;

    // Splitting helpers for the two list files: the remote list splits on "\n" only; the local
    // list is read line by line, so "\r\n" ends a line too.
    static std::vector<std::string> splitRemote(const std::string& text);
    static std::vector<std::string> splitLocal(const std::string& text);

private:
    std::vector<std::optional<AssetBundleInfo>> slots;
    std::vector<std::size_t> freeSlots;
    std::unordered_map<std::string, std::size_t> index;
};

} // namespace library
