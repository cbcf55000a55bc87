/*
 * Runs the costly analysis once, in the constructor, and keeps the character types and levels for
 * the whole paragraph. Each line is then reordered from those stored arrays, which visualRuns
 * leaves unchanged, so lines can be asked for in any order and more than once. If fribidi fails,
 * the text still gets runs, in stored order.
 */
#include "engine/render/BidiParagraph.h"

#include <fribidi.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <numeric>
#include <type_traits>

namespace engine {

// The header keeps these arrays as plain integers, and their data pointers go straight to fribidi,
// so the types must match exactly.
static_assert(std::is_same_v<FriBidiCharType, std::uint32_t>);
static_assert(std::is_same_v<FriBidiLevel, std::int8_t>);

BidiParagraph::BidiParagraph(std::span<const char32_t> text, TextDirection direction)
    : types(text.size()), levels(text.size(), 0), rtl(direction == TextDirection::RightToLeft) {
    if (text.empty()) {
        return;
    }
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    const std::vector<FriBidiChar> chars(text.begin(), text.end());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    std::vector<FriBidiBracketType> brackets(text.size());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType base = direction == TextDirection::Auto ? FRIBIDI_PAR_ON
                          : rtl                            ? FRIBIDI_PAR_RTL
                                                           : FRIBIDI_PAR_LTR;
    // `base` goes in as the wish and comes back resolved: Auto enters as neutral and leaves with
    // the direction found in the text. Zero means failure.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) ==
        0) {
        spdlog::error("{}:{}: the bidirectional algorithm failed; the paragraph reads as stored", __FILE__,
                      __LINE__);
        std::fill(levels.begin(), levels.end(), rtl ? 1 : 0);
        return;
    }
    rtl = FRIBIDI_IS_RTL(base);
}

std::vector<BidiParagraph::Run> BidiParagraph::visualRuns(std::size_t begin, std::size_t end) const {
    end = std::min(end, levels.size());
    if (begin >= end) {
        return {};
    }
    // fribidi reorders in place over the whole paragraph's arrays, at the line's offset.
    std::vector<FriBidiLevel> line(levels);
    // Starts as the identity; reordering permutes the line's part, so map[shown] is the paragraph
    // index of the character at that place.
    std::vector<FriBidiStrIndex> map(levels.size());
    std::iota(map.begin(), map.end(), 0);
    if (fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(end - begin),
                             static_cast<FriBidiStrIndex>(begin), rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR,
                             line.data(), nullptr, map.data()) == 0) {
        spdlog::error("{}:{}: a line could not be reordered; it reads as stored", __FILE__, __LINE__);
        return {{begin, end, rtl}};
    }
    // A run of one level is a block of neighbours once shown, its order reversed when it is odd.
    std::vector<Run> runs;
    FriBidiLevel runLevel = 0;
    // With levels 0 0 1 1 the map reads 0, 1, 3, 2. Places 0 and 1 grow a run to [0, 2); index 3
    // opens a right-to-left run [3, 4), and index 2 extends its begin, giving [2, 4). Characters
    // of equal level that are not neighbours in the text start a new run.
    for (std::size_t shown = begin; shown < end; ++shown) {
        const auto i = static_cast<std::size_t>(map[shown]);
        if (!runs.empty() && line[i] == runLevel) {
            Run& last = runs.back();
            if (last.rightToLeft && i + 1 == last.begin) {
                last.begin = i;
                continue;
            }
            if (!last.rightToLeft && i == last.end) {
                last.end = i + 1;
                continue;
            }
        }
        runLevel = line[i];
        runs.push_back({i, i + 1, (runLevel & 1) != 0});
    }
    return runs;
}

} // namespace engine
