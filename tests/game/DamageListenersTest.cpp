/*
 * Three listeners, a, b and c, are told of a hit twice, and one of them changes the list, or tells
 * it again, while the first telling is under way. Each listener appends its name to one shared
 * record, so both the order and the number of calls can be compared. The change runs in the first
 * telling only; the second shows what it left behind.
 */
#include "battle/units/DamageListeners.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace battle {
namespace {

// Listeners that note their names, and their keys by name.
struct Listening {
    DamageListeners listeners;
    std::map<std::string, int> keys;
    std::vector<std::string> told;
    // Runs once, in the listener named `by`, before it notes its name, which it reads from its own
    // captures: one that removed itself still has them.
    const char* by = "";
    std::function<void(Listening&)> during;

    void add(const std::string& name) {
        // The flag belongs to this listener and is cleared before `during` runs. In the nested
        // hit, a is called again inside its own call, and without the flag it would recurse
        // without end.
        keys[name] = listeners.add([this, name, once = true](double) mutable {
            if (name == by && std::exchange(once, false)) {
                during(*this);
            }
            told.push_back(name);
        });
    }
    std::vector<std::string> tell() {
        told.clear();
        listeners.tell(10);
        return told;
    }
};

TEST(DamageListenersTest, ListenersMayAddAndRemoveListenersWhileTheyAreTold) {
    struct Case {
        const char* name;
        const char* by;
        std::function<void(Listening&)> during;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const auto remove = [](const char* which) {
        return [which](Listening& l) {
            l.listeners.remove(l.keys[which]);
        };
    };
    // The acting listener notes its name after its change. In the nested case the inner telling
    // therefore writes a, b, c first, and only then does the outer one write its own a, b, c.
    const std::vector<Case> cases = {
        {"itself", "b", remove("b"), {"a", "b", "c"}, {"a", "c"}},
        {"a later one", "a", remove("c"), {"a", "b"}, {"a", "b"}},
        {"an earlier one", "c", remove("a"), {"a", "b", "c"}, {"b", "c"}},
        {"an unknown key",
         "a",
         [](Listening& l) { l.listeners.remove(99); },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"every one", "b", [](Listening& l) { l.listeners.clear(); }, {"a", "b"}, {}},
        {"a new one", "b", [](Listening& l) { l.add("d"); }, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"a hit within the hit",
         "a",
         [](Listening& l) { l.listeners.tell(1); },
         {"a", "b", "c", "a", "b", "c"},
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listening l;
        l.by = c.by;
        l.during = c.during;
        for (const char* name : {"a", "b", "c"}) {
            l.add(name);
        }
        EXPECT_EQ(l.tell(), c.first);
        EXPECT_EQ(l.tell(), c.second);
    }
}

} // namespace
} // namespace battle
