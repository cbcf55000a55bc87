#pragma once

#include "engine/render/TextDirection.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The Unicode bidirectional algorithm (through fribidi) over one paragraph, the text between two
// line breaks: the way it reads, and the order in which each of its lines shows its characters.
// The text layout breaks a paragraph into lines in reading order, then asks for each line's runs.
class BidiParagraph final {
public:
    BidiParagraph(std::span<const char32_t> text, TextDirection direction);

    bool rightToLeft() const { return rtl; }

    // Characters [begin, end) of the paragraph, all read one way.
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool rightToLeft = false;

        bool operator==(const Run&) const = default;
    };
    // The runs of the line [begin, end) of the paragraph, from the left edge to the right one. Spaces
    // that end the line read the paragraph's way, so they stand at its far end.
    std::vector<Run> visualRuns(std::size_t begin, std::size_t end) const;

private:
    std::vector<std::uint32_t> types; // fribidi's character types
    std::vector<std::int8_t> levels;  // embedding levels: odd ones read right to left
    bool rtl = false;
};

} // namespace engine
