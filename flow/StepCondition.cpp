/*
 * Answers whether a tutorial step may start by asking the current NewPlayerHelpControl which step
 * ids are complete. Two rules serve all the conditions: a free-standing step needs only to be
 * unfinished, while a chained one also needs its predecessor finished. Nothing is cached, so an
 * answer holds only for the moment of the call.
 */
#include "flow/StepCondition.h"

#include "flow/NewPlayerHelpControl.h"

namespace flow {
namespace {

bool notDone(int step) {
    return !NewPlayerHelpControl::current()->checkCompleteId(step);
}

// With step 6 complete and 7 not, follows(7) is true; completing 7 turns it false and lets
// follows(8) become true.
bool follows(int step) {
    const auto control = NewPlayerHelpControl::current();
    return control->checkCompleteId(step - 1) && !control->checkCompleteId(step);
}

} // namespace

bool StepCondition::condition_1() {
    return notDone(1);
}
bool StepCondition::condition_2() {
    return notDone(2);
}
bool StepCondition::condition_3() {
    return notDone(3);
}
bool StepCondition::condition_4() {
    return notDone(4);
}
bool StepCondition::condition_5() {
    return notDone(5);
}
bool StepCondition::condition_6() {
    return notDone(6);
}
bool StepCondition::condition_7() {
    return follows(7);
}
bool StepCondition::condition_8() {
    return follows(8);
}
bool StepCondition::condition_9() {
    return follows(9);
}
bool StepCondition::condition_10() {
    return follows(10);
}
bool StepCondition::condition_11() {
    return follows(11);
}
bool StepCondition::condition_12() {
    return follows(12);
}
bool StepCondition::condition_13() {
    return follows(13);
}
bool StepCondition::condition_14() {
    return follows(14);
}
bool StepCondition::condition_15() {
    return follows(15);
}
// Opens a new chain, so it does not wait for step 15.
bool StepCondition::condition_16() {
    return notDone(16);
}
bool StepCondition::condition_17() {
    return follows(17);
}
bool StepCondition::condition_18() {
    return follows(18);
}
bool StepCondition::condition_19() {
    return follows(19);
}
bool StepCondition::condition_20() {
    return follows(20);
}
bool StepCondition::condition_21() {
    return follows(21);
}

} // namespace flow
