#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace library {

// One line of a content list: a bundle's name, its file path (relative to the content source and
// to the persistent data folder), its version stamp and the resources it holds.
struct AssetBundleInfo {
    std::string name;
    std::string path;
    std::string hashCode;
    std::vector<std::string> resList;

    // Null for a line with fewer than three fields.
    static std::optional<AssetBundleInfo> parse(std::string_view str);
    // name,path,hash,res1,res2... ; an entry without resources ends with a ','.
    std::string toString() const;
    // Same name, path and hash, and as many resources (their names are not compared).
    bool equal(const AssetBundleInfo& abi) const;
};

} // namespace library
