/*
 * Implements the shared part of a planning action: its fact tables, its target and the clearing of
 * both range flag and target between planning runs.
 */
#include "library/ai/GoapAction.h"

#include <spdlog/spdlog.h>

#include <typeinfo>

namespace library {
namespace {

void addFact(Facts& facts, std::string_view key, bool value, const GoapAction& action, const char* table) {
    if (!facts.insert(key, value)) {
        spdlog::error("{}:{}: {} of {} already has \"{}\"", __FILE__, __LINE__, table, typeid(action).name(),
                      key);
    }
}

} // namespace

engine::Vector3 GoapAction::GetTargetPos() const {
    if (!target) {
        spdlog::error("{}:{}: GetTargetPos of {} without a target", __FILE__, __LINE__, typeid(*this).name());
        return {};
    }
    // Read from the target at the call, so a moving target gives a new position each time.
    return target->transform().position();
}

void GoapAction::doReset() {
    inRange = false;
    target.reset();
    // Runs last, so a subclass's reset sees the target already cleared.
    reset();
}

void GoapAction::addPrecondition(std::string_view key, bool value) {
    addFact(preconditions, key, value, *this, "preconditions");
}

void GoapAction::addEffect(std::string_view key, bool value) {
    addFact(effects, key, value, *this, "effects");
}

} // namespace library
