#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace editor {

// Fills the labels below its object from the language table before its first frame: a label
// named N takes the text of key `prefix` + N, truncated to its rect; a label whose key the table
// lacks keeps its text.
class LanguageText final : public engine::Component {
public:
    std::string prefix;

    // The filling itself, for labels added after set-up.
    void fill();

protected:
    void start() override;
};

} // namespace editor
