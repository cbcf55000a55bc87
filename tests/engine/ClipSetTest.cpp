/*
 * Checks that clip sets are read from JSON, that a clip's tracks give the right value at a given
 * time, and that malformed input yields no set. Both ways in, from a file and from a parsed
 * document, return an empty optional on failure and log where the data came from. Reading is all
 * or nothing: one bad clip rejects the whole document.
 */
#include "engine/anim/ClipSet.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {
namespace {

using nlohmann::json;

TEST(ClipSetTest, LoadsAFileAndSamplesThePose) {
    tests::TempDir dir;
    const auto path = dir.path() / "monster.clips.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded. The frames are listed with the later one first, and lookups must still
    // go by time.
    std::ofstream(path) << R"({"clips": [
        {"name": "idle", "duration": 1},
        {"name": "hit", "duration": 0.5,
         "frames": [{"time": 0.25, "sprite": "hit_1"}, {"time": 0, "sprite": "hit_0"}],
         "tint": [{"time": 0, "color": "#FF0000"}, {"time": 0.5, "color": "#0000FF"}],
         "offset": [{"time": 0.5, "value": [2, 4]}],
         "events": [{"time": 0.1, "name": "flash"}]}]})";
    const auto set = ClipSet::load(path);
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(set->size(), 2u);
    const Clip* hit = set->find("hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->spriteAt(0.1f), "hit_0");
    EXPECT_EQ(hit->spriteAt(0.25f), "hit_1");
    // Colours blend between keys: 0.25 is halfway from red at 0 to blue at 0.5. Sprite names do
    // not blend; each holds until the next key's time.
    EXPECT_EQ(hit->tintAt(0.25f), Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(hit->offsetAt(0.0f), Vector3(2, 4, 0)); // before the first key its value holds
    // The clip has no scale track, so the neutral scale of one comes back; zero would make the
    // object vanish.
    EXPECT_EQ(hit->scaleAt(0.3f), Vector3::one());
    ASSERT_EQ(hit->events.size(), 1u);
    EXPECT_EQ(hit->events[0].name, "flash");
    EXPECT_EQ(set->find("skill1"), nullptr);
}

TEST(ClipSetTest, RejectsBadDataWithTheReason) {
    struct Case {
        const char* name;
        const char* document;
        // A piece of the message that must be logged, either the key at fault in quotes or words
        // from the broken rule.
        const char* reason;
    };
    const Case cases[] = {
        {"no clips", R"({"clip": []})", "\"clips\""},
        {"no name", R"({"clips": [{"duration": 1}]})", "\"name\""},
        {"zero duration", R"({"clips": [{"name": "idle", "duration": 0}]})", "above 0"},
        {"event past the end",
         R"({"clips": [{"name": "idle", "duration": 1, "events": [{"time": 2, "name": "x"}]}]})",
         "outside the clip"},
        {"bad colour",
         R"({"clips": [{"name": "hit", "duration": 1, "tint": [{"time": 0, "color": "red"}]}]})",
         "\"color\""},
        {"short vector",
         R"({"clips": [{"name": "hit", "duration": 1, "scale": [{"time": 0, "value": [1]}]}]})", "\"value\""},
        {"twice", R"({"clips": [{"name": "idle", "duration": 1}, {"name": "idle", "duration": 2}]})",
         "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from an earlier case cannot satisfy the
        // checks.
        tests::LogCapture log;
        EXPECT_FALSE(ClipSet::fromJson(json::parse(c.document), "hero.json").has_value());
        EXPECT_TRUE(log.contains("hero.json")) << log.lines().size();
        EXPECT_TRUE(log.contains(c.reason));
    }
}

TEST(ClipSetTest, UnreadableFileIsReported) {
    tests::TempDir dir;
    // The text stops inside the array, so the file opens but does not parse, while the other path
    // does not exist. Both failures must log exactly one line.
    std::ofstream(dir.path() / "broken.json") << "{\"clips\": [";
    tests::LogCapture log;
    EXPECT_FALSE(ClipSet::load(dir.path() / "broken.json").has_value());
    EXPECT_FALSE(ClipSet::load(dir.path() / "absent.json").has_value());
    EXPECT_EQ(log.count("broken.json"), 1u);
    EXPECT_EQ(log.count("absent.json"), 1u);
}

} // namespace
} // namespace engine
