#pragma once

#include <optional>
#include <string>

namespace library {

// One row of the screen-path table: where the object template of a screen lies.
struct UIPathConfig {
    std::string Key;
    std::string Path;
};

// The screen-path table as the screen manager reads it; the configuration store implements it.
class IUIPathConfig {
public:
    virtual ~IUIPathConfig() = default;
    // None when the table has no row for the screen key.
    virtual std::optional<UIPathConfig> getUIPathConfig(const std::string& key) const = 0;
};

} // namespace library
