#include "battle/units/WalkList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace battle {
namespace {

struct Entry {
    explicit Entry(std::string name) : name(std::move(name)) {}
    std::string name;
    std::function<void()> onTick;
};

class WalkListTest : public testing::Test {
protected:
    std::shared_ptr<Entry> add(const std::string& name) {
        auto entry = std::make_shared<Entry>(name);
        list.add(entry);
        return entry;
    }
    // One walk; the names ticked, in order.
    std::vector<std::string> walk() {
        std::vector<std::string> ticked;
        list.walkFromLast([&](const std::shared_ptr<Entry>& e) {
            ticked.push_back(e->name);
            if (e->onTick) {
                e->onTick();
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
        all[3]->onTick = nullptr;
        // The walk compacted its empty places: the next one sees the rest, in order.
        std::vector<std::string> rest;
        for (const auto& e : all) {
            if (std::find(c.removed.begin(), c.removed.end(), e->name) == c.removed.end()) {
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
    c->onTick = [&] {
        list.add(late);
        list.replace(a.get(), swapped);
    };
    EXPECT_EQ(walk(), (std::vector<std::string>{"c", "b"}));
    c->onTick = nullptr;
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
    list.walkFromLast([&](const std::shared_ptr<Entry>& e) {
        ticked.push_back(e->name);
        if (e->name == "c") {
            return WalkOn::RemoveThis;
        }
        return e->name == "b" ? WalkOn::Stop : WalkOn::Next;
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

} // namespace
} // namespace battle
