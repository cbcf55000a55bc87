/*
 * Races eight threads to the first Instance call of a Singleton and checks that one object is
 * built and shared by all of them.
 */
#include "library/pools/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace library {
namespace {

std::atomic<int> constructions = 0;

class Registry final : public Singleton<Registry> {
    friend class Singleton<Registry>;
    // The constructor is private, so only the befriended base can build a Registry. The yield
    // invites other threads in during construction, which makes a double construction more likely
    // to show.
    Registry() {
        ++constructions;
        std::this_thread::yield();
    }
};

TEST(SingletonTest, ConcurrentFirstReadsShareOneInstance) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<Registry*> seen(kThreads);
    std::vector<std::thread> readers;
    for (int i = 0; i < kThreads; ++i) {
        readers.emplace_back([&, i] {
            // The latch holds each thread until all eight have arrived, so the first reads
            // overlap.
            start.arrive_and_wait();
            // Each thread writes its own slot, and the slots are read only after the joins, so the
            // vector needs no lock.
            seen[static_cast<std::size_t>(i)] = &Registry::Instance();
        });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(constructions, 1);
    for (Registry* instance : seen) {
        EXPECT_EQ(instance, &Registry::Instance());
    }
}

} // namespace
} // namespace library
