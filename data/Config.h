#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {

// The reader of the default configuration: lines of "key=value", blanks around both ignored,
// lines beginning with "#" skipped, the last line of a key winning.
class Config {
public:
    virtual ~Config() = default;

    // Reads the whole file. A file that is missing, is a folder or cannot be read gives an empty
    // table; what was wrong ("is missing", "is a folder, not a file"...) is logged and returned.
    std::optional<std::string> parseUrl(const std::filesystem::path& path);
    void parseText(std::string_view text);

    // Nullopt for an absent key; exact, case-sensitive comparison.
    std::optional<std::string> find(const std::string& key) const;

    std::unordered_map<std::string, std::string> data;
    std::string separator = "=";
    std::vector<char> separatorArray;

protected:
    // One line that is neither empty nor a comment. A line that does not split into exactly
    // two parts adds nothing.
    virtual void splitString(std::string_view line);
};

} // namespace data
