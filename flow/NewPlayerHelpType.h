#pragma once

namespace flow {

// The kinds of guidance a tutorial step could show.
enum class NewPlayerHelpType { Scale, RedPoint, Arrow };

} // namespace flow
