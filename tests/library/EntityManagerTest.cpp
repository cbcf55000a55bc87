/*
 * Checks a manager that holds entities by id and ticks them in the order they were added. Each
 * Ticked appends its id to a shared trace, so the trace shows who ran and when. Its optional
 * callback lets a test change the manager in the middle of an update.
 */
#include "library/framework/EntityManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace library {
namespace {

class Ticked final : public Entity {
public:
    Ticked(std::int64_t uid, std::vector<std::int64_t>& trace) : Entity(uid), trace(trace) {}
    void OnUpdate(float) override {
        trace.push_back(UID());
        // Calling an empty std::function would throw, so unset callbacks are skipped.
        if (onTick) {
            onTick();
        }
    }
    std::function<void()> onTick;

private:
    std::vector<std::int64_t>& trace;
};

TEST(EntityManagerTest, FirstEntityKeepsItsIdAndUpdatesFollowInsertionOrder) {
    EntityManager manager;
    std::vector<std::int64_t> trace;
    manager.update(0.1f);
    const auto first = std::make_shared<Ticked>(30, trace);
    manager.addEntity(first);
    manager.addEntity(std::make_shared<Ticked>(30, trace));
    manager.addEntity(std::make_shared<Ticked>(10, trace));
    manager.addEntity(std::make_shared<Ticked>(20, trace));
    manager.addEntity(nullptr);
    EXPECT_EQ(manager.GetEntity(30), first);
    EXPECT_EQ(manager.GetEntity(99), nullptr);
    EXPECT_EQ(manager.getAllEntity().size(), 3u);
    manager.update(0.1f);
    EXPECT_EQ(trace, (std::vector<std::int64_t>{30, 10, 20}));
}

TEST(EntityManagerTest, RemovalDuringUpdateIsSafe) {
    EntityManager manager;
    std::vector<std::int64_t> trace;
    const auto remover = std::make_shared<Ticked>(1, trace);
    remover->onTick = [&] {
        // Both removals happen while entity 1 is being ticked. Entity 2 still runs in that pass,
        // and the second update adds nothing.
        manager.removeEntity(1);
        manager.removeEntity(2);
    };
    manager.addEntity(remover);
    manager.addEntity(std::make_shared<Ticked>(2, trace));
    manager.update(0.1f);
    manager.update(0.1f);
    EXPECT_EQ(trace, (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(manager.getAllEntity().empty());
}

} // namespace
} // namespace library
