/*
 * Checks a registry that lists the instances of a component type in the order they were made. An
 * instance is listed through a member of its own, so making and freeing objects is all it takes to
 * change the list. The tests cover frees out of order, changes made during a walk, and the walk
 * that visits live components only.
 */
#include "engine/scene/InstanceRegistry.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace engine {
namespace {

class Marker final : public Component {
public:
    explicit Marker(int id) : id(id) {}
    int id;

private:
    // Ties the entry in the list to this object's lifetime: it is added on construction and
    // removed on destruction.
    InstanceRegistry<Marker>::Listing listing{this};
};

std::vector<int> listedIds() {
    std::vector<int> ids;
    InstanceRegistry<Marker>::forEach([&](Marker& m) { ids.push_back(m.id); });
    return ids;
}

class InstanceRegistryTest : public tests::EngineFixture {};

// A crowd's renderers are freed in whatever order its units die; the rest keep their order.
TEST_F(InstanceRegistryTest, ACrowdFreedOutOfOrderLeavesTheRestInCreationOrder) {
    constexpr int kCrowd = 1000;
    std::map<int, std::shared_ptr<Marker>> crowd;
    for (int id = 0; id < kCrowd; ++id) {
        crowd[id] = std::make_shared<Marker>(id);
    }
    for (int id = kCrowd - 1; id >= 0; --id) {
        if (id % 3 != 0) {
            // The map holds the only reference, so erasing frees the marker at once. 666 of the
            // 1000 go, from the highest id down.
            crowd.erase(id);
        }
    }
    const auto later = std::make_shared<Marker>(kCrowd);
    std::vector<int> expected;
    for (int id = 0; id < kCrowd; id += 3) {
        expected.push_back(id);
    }
    expected.push_back(kCrowd);
    EXPECT_EQ(listedIds(), expected);
}

// The first visit frees most of the list and makes one more: the walk goes on over the rest,
// and the newcomer waits for the next walk.
TEST_F(InstanceRegistryTest, AWalkSurvivesTheFreesAndMakesOfItsVisits) {
    std::vector<std::shared_ptr<Marker>> markers;
    for (int id = 0; id < 10; ++id) {
        markers.push_back(std::make_shared<Marker>(id));
    }
    std::shared_ptr<Marker> newcomer;
    std::vector<int> visited;
    InstanceRegistry<Marker>::forEach([&](Marker& m) {
        visited.push_back(m.id);
        if (m.id == 0) {
            for (int id = 1; id < 8; ++id) {
                // These are freed in the middle of the walk. Entries 8 and 9 must still be
                // visited, once each, whatever happens to the places of 1 to 7.
                markers[id].reset();
            }
            newcomer = std::make_shared<Marker>(10);
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 8, 9}));
    EXPECT_EQ(listedIds(), (std::vector<int>{0, 8, 9, 10}));
}

TEST_F(InstanceRegistryTest, LiveWalkSkipsTheDestroyedTheInactiveAndTheDisabledAndStopsWhenAsked) {
    const auto shown = GameObject::create("shown")->addComponent<Marker>(0);
    const auto destroyed = GameObject::create("destroyed")->addComponent<Marker>(1);
    const auto inactive = GameObject::create("inactive", false)->addComponent<Marker>(2);
    const auto disabled = GameObject::create("disabled")->addComponent<Marker>(3);
    const auto last = GameObject::create("last")->addComponent<Marker>(4);
    const auto unseen = GameObject::create("unseen")->addComponent<Marker>(5);
    // The pointer held by the test keeps this marker allocated and so still listed; the live walk
    // has to skip it because it was destroyed.
    Component::destroy(destroyed);
    disabled->setEnabled(false);
    std::vector<int> visited;
    InstanceRegistry<Marker>::forEachLive(scene, [&](Marker& m) {
        visited.push_back(m.id);
        // Returning false ends the walk. Marker 5 is live as well, so its absence from the result
        // shows that the walk stopped.
        return m.id != 4;
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 4}));
}

} // namespace
} // namespace engine
