#pragma once

#include <string>

namespace library {
class UIView;
}

namespace screens {

// The label lookup of every screen.
class UIViewExtended final {
public:
    UIViewExtended() = delete;

    // The key's text in the current language, or the store's missing-key text; the key itself
    // (logged) while no configuration store is registered.
    static std::string GetLang(const library::UIView& view, const std::string& key);
};

} // namespace screens
