#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

// A label: UTF-8 text in any of the game's languages (the font library picks a font that covers
// it), wrapped and aligned in its rect, with <color> tags when rich text is on. Sizes are canvas
// units and scale with the canvas. Text is drawn upright; a rotated label keeps its place only.
class Text final : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool supportRichText = true;
    float lineSpacing = 1.0f;
    // A left alignment means the start of a line: the right edge in a paragraph read from the right.
    // Off for a label that keeps to its left side whatever it holds, as a word set against a number.
    bool leftMeansStart = true;

    Text() { raycastTarget = false; }

    // The lines as they fit `area`, in the units `metrics` measures in.
    TextLayoutResult layout(Vector2 area, TextMetrics& metrics) const;
    // Lays the text out again only when the text, its settings, size or area changed.
    void draw(Renderer& renderer, const RectGeometry& geometry, float alpha) override;

private:
    struct LaidOut {
        std::string text;
        int pixels = 0;
        Vector2 area;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        bool supportRichText = true;
        float lineSpacing = 1.0f;
        bool leftMeansStart = true;
        const Renderer* renderer = nullptr;

        bool operator==(const LaidOut&) const = default;
    };
    LaidOut laidOutFor;
    TextLayoutResult lines;
    float baseline = 0; // below each line's top, in pixels
    bool hasLines = false;
};

} // namespace engine
