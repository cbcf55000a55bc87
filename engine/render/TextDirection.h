#pragma once

namespace engine {

// Which way a paragraph reads. Auto takes the way of its first letter (left to right when it has
// none), as the Unicode bidirectional algorithm does.
enum class TextDirection {
    Auto,
    LeftToRight,
    RightToLeft,
};

} // namespace engine
