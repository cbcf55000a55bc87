#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text in one colour; no colour means the label's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;

    bool operator==(const TextRun&) const = default;
};

// Splits a label's text at its colour tags: <color=#RRGGBB>, <color='#RRGGBB'> (or with double
// quotes, or #RRGGBBAA) up to </color>; tags nest. A tag that is malformed or has no partner is
// shown as it stands, so a broken label stays readable.
std::vector<TextRun> parseRichText(std::string_view text);

} // namespace engine
