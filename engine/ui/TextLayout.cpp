#include "engine/ui/TextLayout.h"

#include "engine/render/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

struct Glyph {
    std::string utf8;
    std::size_t run;
};

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Marks that draw on the character before them (accents, Thai vowels and tones, Arabic vowels).
bool isCombining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

class Breaker {
public:
    Breaker(const std::vector<TextRun>& runs, float maxWidth, bool wrap, TextMetrics& metrics)
        : runs(runs), maxWidth(maxWidth), wrap(wrap), metrics(metrics) {}

    // Lines as glyph index ranges, with trailing spaces left out.
    std::vector<std::pair<std::size_t, std::size_t>> lines() {
        decode();
        std::vector<std::pair<std::size_t, std::size_t>> out;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= glyphs.size(); ++i) {
            if (i == glyphs.size() || glyphs[i].utf8 == "\n") {
                breakParagraph(start, i, out);
                start = i + 1;
            }
        }
        return out;
    }
    const std::vector<Glyph>& glyphList() const { return glyphs; }
    float widthOf(std::size_t from, std::size_t to) { return metrics.width(join(from, to)); }

private:
    void decode() {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            for (char32_t c : decodeUtf8(runs[r].text)) {
                glyphs.push_back({encodeUtf8(std::span(&c, 1)), r});
                codes.push_back(c);
            }
        }
    }
    std::string join(std::size_t from, std::size_t to) const {
        std::string s;
        for (std::size_t i = from; i < to; ++i) {
            s += glyphs[i].utf8;
        }
        return s;
    }
    std::size_t trimEnd(std::size_t from, std::size_t to) const {
        while (to > from && codes[to - 1] == U' ') {
            --to;
        }
        return to;
    }
    bool breakAllowedBefore(std::size_t i) const {
        return codes[i - 1] == U' ' ? codes[i] != U' ' : (isCjk(codes[i - 1]) || isCjk(codes[i]));
    }
    bool fits(std::size_t from, std::size_t to) { return widthOf(from, trimEnd(from, to)) <= maxWidth; }

    void breakParagraph(std::size_t start, std::size_t end,
                        std::vector<std::pair<std::size_t, std::size_t>>& out) {
        if (!wrap || fits(start, end)) {
            out.push_back({start, trimEnd(start, end)});
            return;
        }
        while (start < end) {
            std::size_t lastFit = start;
            for (std::size_t b = start + 1; b <= end; ++b) {
                if (b < end && !breakAllowedBefore(b)) {
                    continue;
                }
                if (!fits(start, b)) {
                    break;
                }
                lastFit = b;
            }
            if (lastFit == start) {
                lastFit = splitWord(start, end);
            }
            out.push_back({start, trimEnd(start, lastFit)});
            start = lastFit;
            while (start < end && codes[start] == U' ') {
                ++start;
            }
        }
    }
    // The longest head of a word too wide for a line, at least one character and its marks.
    std::size_t splitWord(std::size_t start, std::size_t end) {
        std::size_t cut = start + 1;
        while (cut < end && isCombining(codes[cut])) {
            ++cut;
        }
        for (std::size_t k = cut + 1; k <= end; ++k) {
            if (k < end && isCombining(codes[k])) {
                continue;
            }
            if (!fits(start, k)) {
                break;
            }
            cut = k;
        }
        return cut;
    }

    const std::vector<TextRun>& runs;
    float maxWidth;
    bool wrap;
    TextMetrics& metrics;
    std::vector<Glyph> glyphs;
    std::vector<char32_t> codes;
};

float share(TextAnchor a, bool horizontal) {
    const int index = static_cast<int>(a);
    const int step = horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

} // namespace

TextLayoutResult layoutText(const std::vector<TextRun>& runs, Vector2 area,
                            const TextLayoutSettings& settings, TextMetrics& metrics) {
    Breaker breaker(runs, area.x, settings.wrap, metrics);
    auto lines = breaker.lines();
    const float lineHeight = metrics.lineHeight() * settings.lineSpacing;
    if (settings.truncate) {
        const auto fitting = static_cast<std::size_t>(std::max(0.0f, area.y / lineHeight + 1e-4f));
        lines.resize(std::min(lines.size(), fitting));
    }
    TextLayoutResult result;
    result.size.y = lineHeight * static_cast<float>(lines.size());
    for (const auto& [from, to] : lines) {
        result.lineWidths.push_back(breaker.widthOf(from, to));
        result.size.x = std::max(result.size.x, result.lineWidths.back());
    }
    const auto& glyphs = breaker.glyphList();
    const float top = (area.y - result.size.y) * share(settings.alignment, false);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto [from, to] = lines[l];
        const float left = (area.x - result.lineWidths[l]) * share(settings.alignment, true);
        const float y = top + lineHeight * static_cast<float>(l);
        // One segment per colour change; each starts where the text before it on the line ends.
        for (std::size_t s = from; s < to;) {
            std::size_t e = s;
            std::string text;
            while (e < to && glyphs[e].run == glyphs[s].run) {
                text += glyphs[e++].utf8;
            }
            const float x = left + (s > from ? breaker.widthOf(from, s) : 0.0f);
            result.segments.push_back({std::move(text), runs[glyphs[s].run].color, {x, y}});
            s = e;
        }
    }
    return result;
}

} // namespace engine
