/*
 * Keeps plan aborts from reaching the base agent until it has started, and turns plans, action
 * sets, single actions and fact sets into text for the log. start() sets the flag that AbortFsm()
 * tests. The printing helpers are static and read no agent state; those that print actions share
 * typeName().
 */
#include "battle/heroes/HeroGoapAgent.h"

#include "library/ai/GoapAction.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace battle {
namespace {

std::string typeName(const library::GoapAction& action) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence the free deleter; if it fails, the mangled
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(typeid(action).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && plain ? plain.get() : typeid(action).name();
    if (const auto colons = name.rfind("::"); colons != std::string::npos) {
        // Cuts through the last "::", so battle::IdleAction prints as IdleAction.
        name.erase(0, colons + 2);
    }
    return name;
}

} // namespace

void HeroGoapAgent::start() {
    GoapAgent::start();
    _started = true;
}

void HeroGoapAgent::AbortFsm() {
    if (_started) {
        GoapAgent::AbortFsm();
    }
}

std::string HeroGoapAgent::prettyPrint(const library::GoapPlan& plan) {
    std::string text;
    for (const auto& action : plan) {
        text += typeName(*action) + "-> ";
    }
    return text + "GOAL";
}

std::string HeroGoapAgent::prettyPrint(const library::GoapActionSet& actions) {
    std::string text;
    for (const auto& action : actions) {
        text += typeName(*action) + ", ";
    }
    return text;
}

std::string HeroGoapAgent::prettyPrint(const library::GoapAction* action) {
    return action != nullptr ? typeName(*action) : std::string();
}

std::string HeroGoapAgent::prettyPrintState(const library::Facts& state) {
    std::string text;
    for (const auto& [key, value] : state) {
        text += key + ":" + (value ? "True" : "False") + ", ";
    }
    return text;
}

} // namespace battle
