/*
 * Checks the static ObjectPools, which keep objects by type and can also make them by registered
 * name. The pools are shared by the whole process, so each test holds its own objects and compares
 * pointers instead of relying on pool sizes.
 */
#include "library/pools/ObjectPools.h"

#include "library/pools/UnknownPoolTypeError.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace library {
namespace {

struct Packet {
    virtual ~Packet() = default;
    int id = 0;
};
struct LoginPacket final : Packet {};
struct Named {
    int value = 7;
};

TEST(ObjectPoolsTest, ReleasedObjectsComeBackOnceAndLastFirst) {
    const auto a = ObjectPools::Get<Packet>();
    const auto b = ObjectPools::Get<Packet>();
    EXPECT_NE(a, b);
    ObjectPools::Release(a);
    ObjectPools::Release(b);
    // The repeated release and the null one are both ignored, so the pool holds a and b once each,
    // with b on top.
    ObjectPools::Release(a);
    ObjectPools::Release(std::shared_ptr<Packet>());
    EXPECT_EQ(ObjectPools::Get<Packet>(), b);
    EXPECT_EQ(ObjectPools::Get<Packet>(), a);
    const auto fresh = ObjectPools::Get<Packet>();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

TEST(ObjectPoolsTest, PooledUnderTheTypeItWasReleasedAs) {
    const std::shared_ptr<Packet> login = std::make_shared<LoginPacket>();
    // The template argument picks the pool, not the object's dynamic type, so this LoginPacket is
    // found under Packet only.
    ObjectPools::Release<Packet>(login);
    EXPECT_NE(std::static_pointer_cast<Packet>(ObjectPools::Get<LoginPacket>()), login);
    EXPECT_EQ(ObjectPools::Get<Packet>(), login);

    ObjectPools::Release<Packet>(login);
    ObjectPools::removeAll<Packet>();
    EXPECT_NE(ObjectPools::Get<Packet>(), login);
}

TEST(ObjectPoolsTest, ByNameOnlyRegisteredTypes) {
    tests::LogCapture log;
    EXPECT_THROW(ObjectPools::Get("Unregistered"), UnknownPoolTypeError);
    EXPECT_THROW(ObjectPools::Get("std::filesystem::path"), UnknownPoolTypeError);
    ObjectPools::registerType<Named>("Named");
    const auto made = std::static_pointer_cast<Named>(ObjectPools::Get("Named"));
    EXPECT_EQ(made->value, 7);
    ObjectPools::Release(made);
    EXPECT_EQ(ObjectPools::Get("Named"), made);
    const auto lines = log.lines();
    // Each lookup by name logs that name as a whole line, even the one that then throws.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Named"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Unregistered"), 1);
}

} // namespace
} // namespace library
