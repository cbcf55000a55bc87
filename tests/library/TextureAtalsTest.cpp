/*
 * Checks that TextureAtals finds sprites by exact name and by index, in the order they were added.
 * The sprites share one texture and rect, so the tests tell them apart by pointer.
 */
#include "library/widgets/TextureAtals.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace library {
namespace {

TEST(TextureAtalsTest, NamesFindTheFirstSpriteOfExactlyThatName) {
    const auto texture = std::make_shared<engine::Texture2D>(8, 8);
    const auto sprite = [&](const char* name) {
        return std::make_shared<engine::Sprite>(texture, engine::Rect(0, 0, 4, 4),
                                                engine::Vector2(0.5f, 0.5f), 100.0f, name);
    };
    TextureAtals atlas;
    const auto first = sprite("10011");
    // The same name as first but a separate object, so a lookup that returned the last match would
    // fail.
    const auto twin = sprite("10011");
    const auto other = sprite("Tower_2");
    atlas.addSprite(first);
    atlas.addSprite(other);
    atlas.addSprite(twin);

    struct Case {
        const char* name;
        std::shared_ptr<engine::Sprite> expected;
    };
    // Neither different case nor a mere prefix is a match; both give null and do not throw.
    const Case cases[] = {
        {"10011", first}, {"Tower_2", other}, {"tower_2", nullptr}, {"1001", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(atlas.getSpriteByName(c.name), c.expected);
    }
    EXPECT_EQ(atlas.len(), 3);
    // The second "10011" is hidden from the lookup by name but can still be reached by its index.
    EXPECT_EQ(atlas.getSpriteByIndex(2), twin);
    EXPECT_THROW(atlas.getSpriteByIndex(3), std::out_of_range);
    atlas.clear();
    EXPECT_EQ(atlas.getSpriteByName("10011"), nullptr);
}

} // namespace
} // namespace library
