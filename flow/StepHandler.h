#pragma once

namespace flow {

// A holder for tutorial step actions; the game fills none.
class StepHandler final {};

} // namespace flow
