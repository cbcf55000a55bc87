/*
 * Turns one comma-separated line into a bundle entry and back. Blanks around each field are
 * trimmed on reading, and there is no quoting, so a comma cannot be part of a field.
 */
#include "library/assets/AssetBundleInfo.h"

namespace library {
namespace {

std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

std::optional<AssetBundleInfo> AssetBundleInfo::parse(std::string_view str) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // The text after the last comma is a field too, so an empty line yields one empty field and
    // "a,b," yields three.
    while (true) {
        const std::size_t comma = str.find(',', start);
        fields.emplace_back(trim(
            str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (fields.size() < 3) {
        return std::nullopt;
    }
    AssetBundleInfo info{fields[0], fields[1], fields[2], {}};
    // Takes the fourth field onwards: "n,p,h,r1,r2" gives the resources r1 and r2, "n,p,h" gives
    // none.
    info.resList.assign(fields.begin() + 3, fields.end());
    return info;
}

std::string AssetBundleInfo::toString() const {
    std::string resources;
    for (std::size_t i = 0; i < resList.size(); ++i) {
        resources += (i == 0 ? "" : ",") + resList[i];
    }
    return name + "," + path + "," + hashCode + "," + resources;
}

bool AssetBundleInfo::equal(const AssetBundleInfo& abi) const {
    return name == abi.name && path == abi.path && hashCode == abi.hashCode &&
           resList.size() == abi.resList.size();
}

} // namespace library
