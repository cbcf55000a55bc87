#pragma once

#include "engine/scene/Component.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flow {

// The frame of a step-by-step tutorial: steps "step_1" to "step_20", each with an optional
// precondition and an action, run when "NewPlayerHelp_Step" names them, and the record of the
// steps done, read from and written to a comma-separated text. The game registers no step.
class NewPlayerHelpControl final : public engine::Component {
public:
    using condition = std::function<bool()>;
    using action = std::function<void()>;

    static constexpr int kStepCount = 20;

    // The live instance; made (on a persistent object "NewPlayerHelpControl") when there is none.
    static std::shared_ptr<NewPlayerHelpControl> current();

    // Absent until the first init.
    std::optional<std::map<std::string, action>> stepDics;
    std::optional<std::map<std::string, condition>> conditionDics;
    std::vector<std::int32_t> completeIds;

    // Restores the record from `ids` (pieces that are not decimal int32 are logged and skipped),
    // empties the steps and preconditions, then asks for the first step not done.
    void init(const std::string& ids);
    bool checkCompleteId(std::int32_t id) const;
    bool checkHelpComplete() const;
    // The key's precondition, or true when it has none.
    bool checkCanBeExectued(const std::string& key) const;
    std::string getCompleteIds() const;
    // The key of the smallest step id not done; none when all are.
    std::optional<std::string> nextStepKey() const;
    // The event's handler: the payload names the step (a string); anything else runs nothing.
    void stepHandlerFun(const std::string& eventName, std::any& payload);

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline std::weak_ptr<NewPlayerHelpControl> _instance;
};

} // namespace flow
