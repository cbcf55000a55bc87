#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Code points of a UTF-8 string; a malformed or truncated sequence reads as one U+FFFD, the
// character SDL_ttf draws for it too.
std::vector<char32_t> decodeUtf8(std::string_view utf8);
// The UTF-8 form of code points, each taken to be valid.
std::string encodeUtf8(std::span<const char32_t> text);

} // namespace engine
