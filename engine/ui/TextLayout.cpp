/*
 * Breaks coloured text runs into lines that fit an area and places their segments for drawing.
 * Breaker flattens the runs into code points and cuts them into paragraphs and lines, all held as
 * index ranges; orderLine then puts one line into visual order, left to right. layoutText drives
 * both, drops lines that don't fit the height when truncating, and shifts each line by the
 * alignment. Widths come from the caller's TextMetrics, so the result is in its units.
 */
#include "engine/ui/TextLayout.h"

#include "engine/render/BidiParagraph.h"
#include "engine/render/UnicodeProperties.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

namespace engine {
namespace {

// One code point and the index of the run it came from, which gives its colour later.
// Breaker::codes holds the same code points under the same indices.
struct Glyph {
    std::string utf8;
    std::size_t run;
};

// Characters that a line may break before or after without a space.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Glyph index ranges.
struct Paragraph {
    std::size_t start = 0;
    std::size_t end = 0;
};
struct Line {
    std::size_t from = 0;
    std::size_t to = 0;
    Paragraph paragraph;
};

class Breaker {
public:
    Breaker(const std::vector<TextRun>& runs, float maxWidth, bool wrap, TextMetrics& metrics)
        : runs(runs), maxWidth(maxWidth), wrap(wrap), metrics(metrics) {}

    // Lines as glyph index ranges, with trailing spaces left out, and the paragraphs they belong to.
    std::vector<Line> lines() {
        // Appends to glyphs and codes, so lines() is for one call per Breaker; a second would hold
        // the text twice.
        decode();
        std::vector<Line> out;
        std::size_t start = 0;
        // Runs one past the last glyph so that the end closes the final paragraph. "a\nb" gives
        // the ranges 0 to 1 and 2 to 3, with the newline in neither, and empty text still gives
        // one empty line.
        for (std::size_t i = 0; i <= glyphs.size(); ++i) {
            if (i == glyphs.size() || glyphs[i].utf8 == "\n") {
                breakParagraph(start, i, out);
                start = i + 1;
            }
        }
        return out;
    }
    const std::vector<Glyph>& glyphList() const { return glyphs; }
    const std::vector<char32_t>& codeList() const { return codes; }

private:
    float widthOf(std::size_t from, std::size_t to) { return metrics.width(join(from, to)); }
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
    // Needs 0 < i < codes.size(). In a row of spaces the break comes after the last one, so the
    // spaces stay with the line before, where trimEnd drops them.
    bool breakAllowedBefore(std::size_t i) const {
        return codes[i - 1] == U' ' ? codes[i] != U' ' : (isCjk(codes[i - 1]) || isCjk(codes[i]));
    }
    bool fits(std::size_t from, std::size_t to) { return widthOf(from, trimEnd(from, to)) <= maxWidth; }

    void breakParagraph(std::size_t start, std::size_t end, std::vector<Line>& out) {
        const Paragraph paragraph{start, end};
        if (!wrap || fits(start, end)) {
            out.push_back({start, trimEnd(start, end), paragraph});
            return;
        }
        // Takes as many breakable pieces as fit, then starts again after them. With room for five
        // equal characters, "aa bb cc" fits up to index 6, as the space at 5 isn't measured; the
        // first line is 0 to 5 and the next starts at 6.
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
            out.push_back({start, trimEnd(start, lastFit), paragraph});
            start = lastFit;
            // A break can fall right before a space, after a CJK character or a split word; such
            // spaces must not indent the next line.
            while (start < end && codes[start] == U' ') {
                ++start;
            }
        }
    }
    // The longest head of a word too wide for a line, at least one character and its marks.
    std::size_t splitWord(std::size_t start, std::size_t end) {
        // The first character is taken whether it fits or not: breakParagraph's loop ends only
        // because each line moves start forward.
        std::size_t cut = start + 1;
        while (cut < end && extendsCluster(codes[cut])) {
            ++cut;
        }
        for (std::size_t k = cut + 1; k <= end; ++k) {
            if (k < end && extendsCluster(codes[k])) {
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
    // Relies on TextAnchor counting three columns to a row: index 5 is column 2 and row 1, giving
    // 1.0 across and 0.5 down.
    const int index = static_cast<int>(a);
    const int step = horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

struct OrderedLine {
    std::vector<TextSegment> segments;
    float width = 0;
};

// A line's segments in the order shown, each placed where the one to its left ends (y = 0): one
// per colour within each run of one direction.
OrderedLine orderLine(const Line& line, const BidiParagraph& bidi, const Breaker& breaker,
                      const std::vector<TextRun>& runs, TextMetrics& metrics) {
    const auto& glyphs = breaker.glyphList();
    const std::size_t start = line.paragraph.start;
    OrderedLine ordered;
    for (const BidiParagraph::Run& shown : bidi.visualRuns(line.from - start, line.to - start)) {
        std::vector<TextSegment> pieces;
        for (std::size_t s = shown.begin + start; s < shown.end + start;) {
            TextSegment piece{{}, runs[glyphs[s].run].color, {}, shown.rightToLeft};
            std::size_t e = s;
            while (e < shown.end + start && glyphs[e].run == glyphs[s].run) {
                piece.text += glyphs[e++].utf8;
            }
            pieces.push_back(std::move(piece));
            s = e;
        }
        // The first colour of a right-to-left run stands at its right end.
        if (shown.rightToLeft) {
            std::reverse(pieces.begin(), pieces.end());
        }
        for (TextSegment& piece : pieces) {
            piece.position.x = ordered.width;
            ordered.width += metrics.width(piece.text);
            ordered.segments.push_back(std::move(piece));
        }
    }
    return ordered;
}

} // namespace

TextLayoutResult layoutText(const std::vector<TextRun>& runs, Vector2 area,
                            const TextLayoutSettings& settings, TextMetrics& metrics) {
    Breaker breaker(runs, area.x, settings.wrap, metrics);
    auto lines = breaker.lines();
    const float lineHeight = metrics.lineHeight() * settings.lineSpacing;
    if (settings.truncate) {
        // The small addition keeps a line that just fits: a quotient of 2.99999 from rounding
        // still counts as 3 lines. A negative height gives none.
        const auto fitting = static_cast<std::size_t>(std::max(0.0f, area.y / lineHeight + 1e-4f));
        lines.resize(std::min(lines.size(), fitting));
    }
    TextLayoutResult result;
    result.size.y = lineHeight * static_cast<float>(lines.size());
    // Uses the height left after truncation: 40 units of lines centred in 100 start at 30. Lines
    // taller than the area make this negative, so centred text sticks out equally above and below.
    const float top = (area.y - result.size.y) * share(settings.alignment, false);
    const std::span<const char32_t> codes = breaker.codeList();
    std::optional<BidiParagraph> bidi;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Paragraph& paragraph = lines[l].paragraph;
        // Direction is resolved once per paragraph and shared by its wrapped lines, so a line that
        // happens to begin with a word of the other direction keeps the paragraph's order.
        if (l == 0 || paragraph.start != lines[l - 1].paragraph.start) {
            bidi.emplace(codes.subspan(paragraph.start, paragraph.end - paragraph.start),
                         TextDirection::Auto);
        }
        OrderedLine line = orderLine(lines[l], *bidi, breaker, runs, metrics);
        result.lineWidths.push_back(line.width);
        result.size.x = std::max(result.size.x, line.width);
        float across = share(settings.alignment, true);
        // Only left alignment is turned round; centred and right-aligned lines stay as set.
        if (across == 0.0f && settings.leftMeansStart && bidi->rightToLeft()) {
            across = 1.0f;
        }
        const Vector2 origin((area.x - line.width) * across, top + lineHeight * static_cast<float>(l));
        for (TextSegment& segment : line.segments) {
            segment.position += origin;
            result.segments.push_back(std::move(segment));
        }
    }
    return result;
}

} // namespace engine
