#pragma once

#include <stdexcept>

namespace library {

// A sound was requested before the configuration store handed the sound table to AudioManager.
class AudioConfigNotSetError : public std::logic_error {
public:
    AudioConfigNotSetError() : std::logic_error("声音管理器的配置没有设置好") {}
};

} // namespace library
