#pragma once

#include "engine/scene/Component.h"
#include "library/screens/ScreenBindings.h"

#include <any>
#include <string>

namespace editor {

// Fills the labels below its object from the language table before its first frame and at every
// change of language: a label named N takes the text of key `prefix` + N, truncated to its rect;
// a label whose key the table lacks keeps its text.
class LanguageText final : public engine::Component {
public:
    std::string prefix;

    void fill();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void langChangeFun(const std::string& eventName, std::any& data);

    library::ScreenBindings bindings;
};

} // namespace editor
