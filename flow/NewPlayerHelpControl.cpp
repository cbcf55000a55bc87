/*
 * Runs tutorial steps by key and keeps the list of finished ids. init rebuilds that list from text
 * and replaces both step tables, so steps and preconditions have to be registered after it. From
 * then on a step event reaches stepHandlerFun, which checks the precondition, runs the action and
 * records the id taken from the key. getCompleteIds turns the list back into text that init can
 * read.
 */
#include "flow/NewPlayerHelpControl.h"

#include "engine/scene/GameObject.h"
#include "flow/NewPlayerHelpEvent.h"
#include "library/events/EventCenter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace flow {
namespace {

const std::string kStepPrefix = "step_";

// The whole piece as a decimal int32, or none: "1.5", " 2", "x" and out-of-range values are not ids.
std::optional<std::int32_t> decimalId(std::string_view piece) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // from_chars stops at the first character it cannot use, so "1.5" would pass as 1 without the
    // check on the end pointer. A minus sign is accepted: "-4" gives -4.
    if (error != std::errc{} || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return id;
}

// Adding and removing both build the handler here, so the two calls name the same object and
// method.
library::EventHandler handlerOf(NewPlayerHelpControl& control) {
    return library::EventHandler::member(&control, &NewPlayerHelpControl::stepHandlerFun);
}

} // namespace

std::shared_ptr<NewPlayerHelpControl> NewPlayerHelpControl::current() {
    // The weak pointer does not keep the instance in being, and the alive test passes over one
    // that is destroyed but still referenced elsewhere.
    if (auto live = _instance.lock(); live && live->alive()) {
        return live;
    }
    const auto holder = engine::GameObject::create("NewPlayerHelpControl");
    holder->setPersistent(true);
    return holder->addComponent<NewPlayerHelpControl>();
}

void NewPlayerHelpControl::awake() {
    _instance = std::static_pointer_cast<NewPlayerHelpControl>(shared_from_this());
    library::EventCenter::addListener(NewPlayerHelpEvent::NewPlayerHelp_Step, handlerOf(*this));
}

void NewPlayerHelpControl::onDestroy() {
    library::EventCenter::removeListener(NewPlayerHelpEvent::NewPlayerHelp_Step, handlerOf(*this));
    // A replacement made before this teardown keeps its place.
    if (_instance.lock().get() == this) {
        _instance.reset();
    }
}

void NewPlayerHelpControl::init(const std::string& ids) {
    completeIds.clear();
    std::string_view rest = ids;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        // With no comma left, substr up to npos takes the whole remainder. "3,,x,1" yields 3 and
        // 1: the empty piece is dropped silently and "x" with a warning.
        const std::string_view piece = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (piece.empty()) {
            continue;
        }
        if (const auto id = decimalId(piece)) {
            completeIds.push_back(*id);
        } else {
            spdlog::warn("NewPlayerHelpControl: \"{}\" in the record is not a step id; skipped", piece);
        }
    }
    // Lookups do not rely on this order: checkCompleteId scans the whole list, and later steps are
    // appended at the end.
    std::sort(completeIds.begin(), completeIds.end());
    conditionDics.emplace();
    stepDics.emplace();
    if (const auto key = nextStepKey()) {
        std::any payload = *key;
        stepHandlerFun(NewPlayerHelpEvent::NewPlayerHelp_Step, payload);
    }
}

bool NewPlayerHelpControl::checkCompleteId(std::int32_t id) const {
    return std::find(completeIds.begin(), completeIds.end(), id) != completeIds.end();
}

bool NewPlayerHelpControl::checkHelpComplete() const {
    return completeIds.size() >= static_cast<std::size_t>(kStepCount);
}

bool NewPlayerHelpControl::checkCanBeExectued(const std::string& key) const {
    if (!conditionDics) {
        return true;
    }
    const auto found = conditionDics->find(key);
    // A key with no entry and a key with an empty function both count as allowed.
    return found == conditionDics->end() || !found->second || found->second();
}

std::string NewPlayerHelpControl::getCompleteIds() const {
    std::string joined;
    for (const std::int32_t id : completeIds) {
        if (!joined.empty()) {
            joined += ',';
        }
        joined += std::to_string(id);
    }
    return joined;
}

std::optional<std::string> NewPlayerHelpControl::nextStepKey() const {
    // With 1 and 3 done, the result is "step_2".
    for (std::int32_t id = 1; id <= kStepCount; ++id) {
        if (!checkCompleteId(id)) {
            return kStepPrefix + std::to_string(id);
        }
    }
    return std::nullopt;
}

void NewPlayerHelpControl::stepHandlerFun(const std::string& eventName, std::any& payload) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A payload
    // holding a const char* is refused too, since it is not a std::string.
    const auto* key = std::any_cast<std::string>(&payload);
    if (key == nullptr) {
        spdlog::warn("NewPlayerHelpControl: {} without a step key", eventName);
        return;
    }
    if (!stepDics || !checkCanBeExectued(*key)) {
        return;
    }
    const auto found = stepDics->find(*key);
    if (found == stepDics->end() || !found->second) {
        return;
    }
    // A copy: the action may change the steps (or init again) while it runs.
    const action run = found->second;
    run();
    // The id is the text between the first underscore and the next one, or the end: "step_7_2"
    // gives 7, while "step" gives an empty piece and no id. Recording comes after the run, so an
    // action that throws is not marked as done.
    const std::size_t underscore = key->find('_');
    const std::string_view rest =
        underscore == std::string::npos ? std::string_view{} : std::string_view(*key).substr(underscore + 1);
    const std::string_view piece = rest.substr(0, rest.find('_'));
    const auto id = decimalId(piece);
    if (!id) {
        spdlog::warn("NewPlayerHelpControl: the step {} ran but names no step id; not recorded", *key);
        return;
    }
    spdlog::info("新手步骤完成的id:{}", piece);
    if (!checkCompleteId(*id)) {
        completeIds.push_back(*id);
    }
}

} // namespace flow
