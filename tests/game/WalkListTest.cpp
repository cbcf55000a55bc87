/*
 * Checks a list that is walked from its last entry to its first and may be changed by the very
 * entries being ticked. The tests change it from inside a tick by adding, removing, replacing or
 * clearing, then compare who was ticked, what is left and in which order. Removal and replacement
 * name an entry by its address, while adding takes a shared handle. The final test makes random
 * changes to the list and to a plain vector side by side and expects both to agree after each
 * walk.
 */
#include "battle/units/WalkList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace battle {
namespace {

// An entry is only a name to compare and an optional action, through which a test changes the list
// in the middle of a walk.
struct Entry {
    explicit Entry(std::string name) : name(std::move(name)) {}
    std::string name;
    std::function<void()> onTick;
};

class WalkListTest : public testing::Test {
protected:
    // The handle is returned as well as stored, so an entry made here stays alive in the test even
    // after the list drops it.
    std::shared_ptr<Entry> add(const std::string& name) {
        auto entry = std::make_shared<Entry>(name);
        list.add(entry);
        return entry;
    }
    // One walk; the names ticked, in order.
    std::vector<std::string> walk() {
        std::vector<std::string> ticked;
        // Each tick is recorded before its action runs, so an entry that removes itself still
        // appears in the result.
        list.walkFromLast([&](Entry& e) {
            ticked.push_back(e.name);
            if (e.onTick) {
                e.onTick();
            }
            return WalkOn::Next;
        });
        return ticked;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : list) {
            out.push_back(e->name);
        }
        return out;
    }

    WalkList<Entry> list;
};

TEST_F(WalkListTest, AnyTickMayRemoveAnyEntryAndEachIsTickedAtMostOnce) {
    struct Case {
        const char* name;
        // Which entries d's tick removes.
        std::vector<std::string> removed;
        std::vector<std::string> ticked;
    };
    const Case cases[] = {
        {"an earlier one", {"a"}, {"d", "c", "b"}},
        {"itself", {"d"}, {"d", "c", "b", "a"}},
        {"every other", {"a", "b", "c"}, {"d"}},
        {"all of them", {"a", "b", "c", "d"}, {"d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        // "d" is added last and therefore ticked first, so its action runs while the other three
        // are still waiting.
        std::vector<std::shared_ptr<Entry>> all = {add("a"), add("b"), add("c"), add("d")};
        all[3]->onTick = [&] {
            for (const auto& e : all) {
                for (const std::string& r : c.removed) {
                    if (e->name == r) {
                        list.remove(e.get());
                    }
                }
            }
        };
        EXPECT_EQ(walk(), c.ticked);
        EXPECT_EQ(list.size(), 4 - c.removed.size());
        // Without this a "d" that is still in the list would repeat its removals during the second
        // walk.
        all[3]->onTick = nullptr;
        // The walk compacted its empty places: the next one sees the rest, in order.
        std::vector<std::string> rest;
        for (const auto& e : all) {
            if (std::find(c.removed.begin(), c.removed.end(), e->name) == c.removed.end()) {
                // Inserting at the front reverses the order, because the walk goes from last to
                // first: with "a" removed the result is d, c, b.
                rest.insert(rest.begin(), e->name);
            }
        }
        EXPECT_EQ(walk(), rest);
    }
}

TEST_F(WalkListTest, AnEntryAddedOrPutInAPlaceDuringAWalkIsTickedFromTheNextWalk) {
    const auto a = add("a");
    const auto b = add("b");
    const auto c = add("c");
    auto late = std::make_shared<Entry>("late");
    auto swapped = std::make_shared<Entry>("swapped");
    // By the time the walk would reach the first place, "a" has been replaced there. Neither "a"
    // nor its replacement is ticked in this walk, which gives just c and b.
    c->onTick = [&] {
        list.add(late);
        list.replace(a.get(), swapped);
    };
    EXPECT_EQ(walk(), (std::vector<std::string>{"c", "b"}));
    c->onTick = nullptr;
    // The replacement takes over the place of "a", while the added entry goes to the end.
    EXPECT_EQ(names(), (std::vector<std::string>{"swapped", "b", "c", "late"}));
    EXPECT_EQ(walk(), (std::vector<std::string>{"late", "c", "b", "swapped"}));
}

TEST_F(WalkListTest, ASecondAddIsRefusedAndTheWalkCanTakeOutOrStop) {
    const auto a = add("a");
    EXPECT_FALSE(list.add(a));
    add("b");
    add("c");
    EXPECT_EQ(list.size(), 3u);
    std::vector<std::string> ticked;
    list.walkFromLast([&](Entry& e) {
        ticked.push_back(e.name);
        // "c" is ticked and taken out, "b" is ticked and ends the walk but stays, and "a" is not
        // reached.
        if (e.name == "c") {
            return WalkOn::RemoveThis;
        }
        return e.name == "b" ? WalkOn::Stop : WalkOn::Next;
    });
    EXPECT_EQ(ticked, (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    // A clear during a walk ends the ticks of what is left.
    const auto b = list.at(1);
    b->onTick = [&] {
        list.clear();
    };
    EXPECT_EQ(walk(), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

TEST_F(WalkListTest, WhatAWalkTakesOutOrReplacesLivesUntilTheWalkEnds) {
    // The list holds the only handle: a tick that takes out its own entry, or puts another in
    // its place, still finds itself whole, and the entry goes once the walk ends.
    struct Case {
        const char* name;
        std::function<void(WalkList<Entry>&, Entry&)> change;
    };
    const Case cases[] = {
        {"removed",
         [](WalkList<Entry>& l, Entry& e) {
             l.remove(&e);
         }},
        {"replaced",
         [](WalkList<Entry>& l, Entry& e) {
             l.replace(&e, std::make_shared<Entry>("new"));
         }},
        {"cleared",
         [](WalkList<Entry>& l, Entry&) {
             l.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        auto only = std::make_shared<Entry>("only");
        // A weak handle watches the entry without keeping it alive, so it expires when the last
        // real handle is gone.
        const std::weak_ptr<Entry> watched = only;
        // Moving the handle in leaves the list as sole owner. A copy kept here would hold the
        // entry alive and the test would prove nothing.
        list.add(std::move(only));
        bool wholeAfterTheChange = false;
        list.walkFromLast([&](Entry& e) {
            c.change(list, e);
            wholeAfterTheChange = e.name == "only" && !watched.expired();
            // The walk is asked to remove an entry that the change has already taken out of its
            // place, so this answer must be harmless as well.
            return WalkOn::RemoveThis;
        });
        EXPECT_TRUE(wholeAfterTheChange);
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(WalkListTest, APlaceHeldElsewhereCannotBeTakenByAReplacement) {
    const auto a = add("a");
    const auto b = add("b");
    // Accepting this would put "b" in two places and break the rule that an entry is held once.
    // Replacing an entry with itself is allowed and changes nothing.
    EXPECT_FALSE(list.replace(a.get(), b));
    EXPECT_TRUE(list.replace(a.get(), a));
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(WalkListTest, AThousandsLongListKeepsItsOrderThroughAnyChangesInAndOutOfWalks) {
    // The list against a plain vector changed alike. Long enough that a place looked up wrong
    // shows; every tick of a walk changes the list somewhere.
    std::mt19937 random(7);
    std::vector<std::shared_ptr<Entry>> model;
    int made = 0;
    const auto fresh = [&] {
        return std::make_shared<Entry>(std::to_string(made++));
    };
    const auto any = [&] {
        // This returns a copy of the handle. A reference into the vector would change under
        // std::erase or std::replace while they still compare against it.
        return model[random() % model.size()];
    };
    // One random change is made to the list and the vector alike. `joined` collects entries that
    // come in during a walk and is null outside one. An empty model can only be added to, as there
    // is nothing to pick.
    const auto change = [&](std::set<const Entry*>* joined) {
        switch (model.empty() ? 0 : random() % 3) {
        case 0: {
            const auto e = fresh();
            ASSERT_TRUE(list.add(e));
            model.push_back(e);
            if (joined) {
                joined->insert(e.get());
            }
            break;
        }
        case 1: {
            const auto e = any();
            ASSERT_TRUE(list.remove(e.get()));
            std::erase(model, e);
            break;
        }
        default: {
            const auto old = any();
            const auto e = fresh();
            ASSERT_TRUE(list.replace(old.get(), e));
            std::replace(model.begin(), model.end(), old, e);
            if (joined) {
                joined->insert(e.get());
            }
        }
        }
    };
    for (int i = 0; i < 3000; ++i) {
        list.add(model.emplace_back(fresh()));
    }
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 100; ++i) {
            change(nullptr);
        }
        // Holding these handles for the whole round keeps the entries' memory in use, so an entry
        // made during the walk cannot get the address of one that was there at the start and
        // confuse the pointer sets.
        const std::set<std::shared_ptr<Entry>> atStart(model.begin(), model.end());
        std::set<const Entry*> joined;
        std::set<const Entry*> ticked;
        list.walkFromLast([&](Entry& e) {
            EXPECT_TRUE(ticked.insert(&e).second) << e.name << " ticked twice";
            EXPECT_FALSE(joined.contains(&e)) << e.name << " ticked in the walk it joined";
            change(&joined);
            // About one tick in four also asks for its own removal, on top of the change just
            // made.
            if (random() % 4 != 0) {
                return WalkOn::Next;
            }
            // Taken out unless the change above took it out or replaced it already.
            std::erase_if(model, [&e](const auto& m) { return m.get() == &e; });
            return WalkOn::RemoveThis;
        });
        std::vector<std::string> expected;
        for (const auto& e : model) {
            expected.push_back(e->name);
            EXPECT_TRUE(list.contains(e.get()));
            // Entries that joined during the walk are left out here, since they must not be
            // ticked; those present from start to end must be.
            if (atStart.contains(e)) {
                EXPECT_TRUE(ticked.contains(e.get())) << e->name << " held throughout but not ticked";
            }
        }
        EXPECT_EQ(names(), expected);
        EXPECT_EQ(list.size(), model.size());
    }
}

} // namespace
} // namespace battle
