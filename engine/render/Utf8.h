#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Code points of a UTF-8 string; a malformed or truncated sequence reads as one U+FFFD, the
// character SDL_ttf draws for it too.
std::vector<char32_t> decodeUtf8(std::string_view utf8);

} // namespace engine
