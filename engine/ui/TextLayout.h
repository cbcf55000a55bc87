#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RichText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How wide a string is in pixels and how far apart lines are; the renderer's fonts in the game,
// a fixed-width stand-in in tests.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float width(std::string_view utf8) = 0;
    virtual float lineHeight() = 0;
};

struct TextLayoutSettings {
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;     // break lines wider than the area, else let them run past it
    bool truncate = true; // drop lines below the area, else let them run past it
    float lineSpacing = 1.0f;
    bool leftMeansStart = true; // a paragraph read from the right then stands at the right edge
};

// One piece of one line in one colour, read one way, placed from the area's top-left corner (y
// down) at the top of its line. Its text is in reading order: draw it with its direction.
struct TextSegment {
    std::string text;
    std::optional<Color> color;
    Vector2 position;
    bool rightToLeft = false;
};

struct TextLayoutResult {
    std::vector<TextSegment> segments;
    std::vector<float> lineWidths; // of the lines kept
    Vector2 size;                  // of the lines kept
};

// Breaks coloured runs into lines for an area: at '\n', after spaces, between CJK characters,
// and inside a word only when the word alone is too wide (never before a combining mark). Each
// line is then ordered by the bidirectional algorithm over its whole paragraph, across colours.
TextLayoutResult layoutText(const std::vector<TextRun>& runs, Vector2 area,
                            const TextLayoutSettings& settings, TextMetrics& metrics);

} // namespace engine
