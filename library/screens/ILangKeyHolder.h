#pragma once

#include <string>

namespace library {

// Where the current language key lives (the data registry, a layer above the library); the
// screen manager sets it when the player switches language.
class ILangKeyHolder {
public:
    virtual ~ILangKeyHolder() = default;
    virtual void setLangKey(const std::string& langKey) = 0;
};

} // namespace library
