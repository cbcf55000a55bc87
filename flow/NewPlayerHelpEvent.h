#pragma once

namespace flow {

// The tutorial's event: its payload is the key of the step to run ("step_" and the id).
struct NewPlayerHelpEvent final {
    static constexpr const char* NewPlayerHelp_Step = "NewPlayerHelp_Step";
};

} // namespace flow
