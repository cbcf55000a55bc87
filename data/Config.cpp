/*
 * Fills a key-to-value table from text. parseUrl reads the file and hands its bytes to parseText,
 * which cuts them into lines and passes the useful ones to the virtual splitString, where a
 * derived class can change how a line is stored. Each parse replaces the table rather than adding
 * to it.
 */
#include "data/Config.h"

#include "engine/io/AtomicFile.h"

#include <spdlog/spdlog.h>

namespace data {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // Blanks inside the text stay: " a b " has its first other character at 1 and its last at 3,
    // so three characters are kept. The result is a view into the caller's text.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::optional<std::string> Config::parseUrl(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload does not throw. A status that cannot be determined makes exists
    // return false, so it too is reported as missing.
    const auto status = std::filesystem::status(path, ec);
    std::optional<std::string> problem;
    if (!std::filesystem::exists(status)) {
        problem = "is missing";
    } else if (std::filesystem::is_directory(status)) {
        problem = "is a folder, not a file";
    } else if (!std::filesystem::is_regular_file(status)) {
        problem = "is not a regular file";
    }
    const auto bytes = problem ? std::nullopt : engine::readFileBytes(path);
    if (!problem && !bytes) {
        problem = "cannot be read";
    }
    if (problem) {
        spdlog::error("default configuration {} {}; it is taken as empty", path.string(), *problem);
    }
    // Parsing also runs after a failure, with empty text, so entries from an earlier file do not
    // survive.
    parseText(bytes ? std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())
                    : std::string_view());
    return problem;
}

void Config::parseText(std::string_view text) {
    data.clear();
    // Copied anew on each parse so that a changed separator takes effect. Each of its characters
    // separates on its own; they are not matched as a sequence.
    separatorArray.assign(separator.begin(), separator.end());
    std::size_t start = 0;
    while (start <= text.size()) {
        // A last line without a line break makes find return npos, which min turns into the text's
        // end. In "a=1\nb=2" the lines are 0 to 3 and 4 to 7, then start becomes 8 and the loop
        // stops.
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        splitString(line);
    }
}

std::optional<std::string> Config::find(const std::string& key) const {
    const auto it = data.find(key);
    if (it == data.end()) {
        return std::nullopt;
    }
    return it->second;
}

void Config::splitString(std::string_view line) {
    const std::string_view separators(separatorArray.data(), separatorArray.size());
    const auto cut = line.find_first_of(separators);
    // A second separator drops the whole line, so "a=b=c" stores nothing, while "a=" stores an
    // empty value.
    if (cut == std::string_view::npos || line.find_first_of(separators, cut + 1) != std::string_view::npos) {
        return;
    }
    const std::string key(trim(line.substr(0, cut)));
    // Keys only: values may one day hold something private.
    spdlog::debug("default configuration key: {}", key);
    data.insert_or_assign(key, std::string(trim(line.substr(cut + 1))));
}

} // namespace data
