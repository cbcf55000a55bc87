#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lines are as tall as Latin text of their size, and their baseline lies where Latin text has it:
// taller fonts (Arabic, Thai) keep their glyphs on that baseline rather than widen the lines.
constexpr std::string_view kReferenceLine = "Ag";

class RendererMetrics final : public TextMetrics {
public:
    RendererMetrics(Renderer& renderer, int pixels) : renderer(renderer), pixels(pixels) {}
    float width(std::string_view utf8) override { return renderer.measureText(utf8, pixels).x; }
    float lineHeight() override {
        const float measured = renderer.measureText(kReferenceLine, pixels).y;
        return measured > 0 ? measured : static_cast<float>(pixels);
    }

private:
    Renderer& renderer;
    int pixels;
};

} // namespace

TextLayoutResult Text::layout(Vector2 area, TextMetrics& metrics) const {
    const std::vector<TextRun> runs =
        supportRichText ? parseRichText(text) : std::vector<TextRun>{{text, {}}};
    TextLayoutSettings settings;
    settings.alignment = alignment;
    settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.truncate = verticalOverflow == VerticalWrapMode::Truncate;
    settings.lineSpacing = lineSpacing;
    settings.leftMeansStart = leftMeansStart;
    return layoutText(runs, area, settings, metrics);
}

void Text::draw(Renderer& renderer, const RectGeometry& geometry, float alpha) {
    if (text.empty()) {
        return;
    }
    // Pixels per canvas unit along the rect's own vertical axis.
    const float scale = std::hypot(geometry.toScreen.c, geometry.toScreen.d);
    const int pixels = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    if (pixels <= 0) {
        return;
    }
    const Vector2 area = geometry.rect.size() * scale;
    LaidOut inputs{text,
                   pixels,
                   area,
                   alignment,
                   horizontalOverflow,
                   verticalOverflow,
                   supportRichText,
                   lineSpacing,
                   leftMeansStart,
                   &renderer};
    if (!hasLines || !(inputs == laidOutFor)) {
        RendererMetrics metrics(renderer, pixels);
        lines = layout(area, metrics);
        baseline = renderer.textAscent(kReferenceLine, pixels);
        laidOutFor = std::move(inputs);
        hasLines = true;
    }
    const Vector2 topLeft = geometry.screenAt({0, 1});
    const Color base = tinted(alpha);
    for (const TextSegment& s : lines.segments) {
        Color colour = s.color.value_or(base);
        if (s.color) {
            colour.a *= base.a;
        }
        // Segments in other fonts or colours share their line's baseline.
        const TextDirection direction =
            s.rightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
        const float top = s.position.y + baseline - renderer.textAscent(s.text, pixels, direction);
        renderer.drawText(s.text, {std::round(topLeft.x + s.position.x), std::round(topLeft.y + top)}, pixels,
                          colour, direction);
    }
}

} // namespace engine
