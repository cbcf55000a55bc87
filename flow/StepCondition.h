#pragma once

namespace flow {

// The tutorial's preconditions over the live record of done steps. Steps 1 to 6 and 16 may
// each start on their own; 7 to 15 and 17 to 21 each follow the step before them.
class StepCondition final {
public:
    StepCondition() = delete;

    static bool condition_1();
    static bool condition_2();
    static bool condition_3();
    static bool condition_4();
    static bool condition_5();
    static bool condition_6();
    static bool condition_7();
    static bool condition_8();
    static bool condition_9();
    static bool condition_10();
    static bool condition_11();
    static bool condition_12();
    static bool condition_13();
    static bool condition_14();
    static bool condition_15();
    static bool condition_16();
    static bool condition_17();
    static bool condition_18();
    static bool condition_19();
    static bool condition_20();
    static bool condition_21();
};

} // namespace flow
