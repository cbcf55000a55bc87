#pragma once

#include <stdexcept>
#include <string>

namespace library {

// A screen was opened before the configuration store handed its screen-path table over.
class UIPathConfigNotSetError : public std::logic_error {
public:
    UIPathConfigNotSetError() : std::logic_error("界面管理器没有设置配置表") {}
};

// A screen key that the screen-path table does not hold.
class UnknownScreenError : public std::runtime_error {
public:
    explicit UnknownScreenError(const std::string& key)
        : std::runtime_error("the screen-path table has no row for the screen " + key) {}
};

// A transition name that no addUIEffect registered.
class UnknownUIEffectError : public std::runtime_error {
public:
    explicit UnknownUIEffectError(const std::string& name)
        : std::runtime_error("no screen transition is registered as " + name) {}
};

// UIManager::init found no active scene object "Canvas" to put the screens under.
class MissingCanvasError : public std::runtime_error {
public:
    MissingCanvasError() : std::runtime_error("the scene has no object named Canvas for the screens") {}
};

} // namespace library
