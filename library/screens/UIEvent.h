#pragma once

namespace library {

// Names of the screen events. The open and close events carry the screen key (std::string);
// the language event carries nothing.
struct UIEvent final {
    static constexpr const char* LanguageChangeEvent = "languageChangeEvent";
    static constexpr const char* UIOpenStartEvent = "UIOpenStartEvent";
    static constexpr const char* UIOpenEndEvent = "UIOpenEndEvent";
    static constexpr const char* UICloseStartEvent = "UICloseStartEvent";
    static constexpr const char* UICloseEndEvent = "UICloseEndEvent";
};

} // namespace library
