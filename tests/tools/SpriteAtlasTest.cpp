/*
 * Feeds small coloured circles to SpriteAtlas and reads the results back through list, texture,
 * size and write. The JSON list is parsed, and its rects then locate pixels in the packed texture,
 * which ties the two outputs together. The write test uses a temporary folder and loads the PNG
 * again.
 */
#include "tools/artgen/SpriteAtlas.h"

#include "engine/io/AtomicFile.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

Canvas dot(int size, engine::Color colour) {
    Canvas c(size, size);
    c.fill(Shape::circle({size / 2.0f, size / 2.0f}, size / 2.0f), colour);
    return c;
}

TEST(SpriteAtlasTest, ListsSpritesInOrderWithTheirRectsAndPivots) {
    SpriteAtlas atlas("testAtlas");
    atlas.add("b", dot(8, engine::Color::red()));
    atlas.add("a", dot(16, engine::Color::blue()), {0.25f, 0.9f});
    const auto list = nlohmann::json::parse(atlas.list("assets/gamelogic/res/image/"));
    EXPECT_EQ(list["texture"], "assets/gamelogic/res/image/testAtlas.png");
    ASSERT_EQ(list["sprites"].size(), 2u);
    EXPECT_EQ(list["sprites"][0]["name"], "b");
    EXPECT_EQ(list["sprites"][1]["name"], "a");
    EXPECT_EQ(list["sprites"][1]["rect"][2], 16);
    // The expected numbers are doubles, so the list must print text that parses to exactly 0.9;
    // 0.9f widened to double and printed in full would not match.
    EXPECT_EQ(list["sprites"][1]["pivot"], nlohmann::json({0.25, 0.9}));

    // The texture holds each sprite's pixels at its rect.
    const Canvas texture = atlas.texture();
    // The middle of a rect lies well inside the circle, away from its edge: the 16-pixel dot is
    // sampled 8 pixels in from its corner.
    for (const auto& s : list["sprites"]) {
        const int cx = s["rect"][0].get<int>() + s["rect"][2].get<int>() / 2;
        const int cy = s["rect"][1].get<int>() + s["rect"][3].get<int>() / 2;
        const engine::Color32 expected =
            s["name"] == "a" ? engine::Color32(0, 0, 255) : engine::Color32(255, 0, 0);
        EXPECT_EQ(texture.pixel32(cx, cy), expected) << s["name"];
    }
}

TEST(SpriteAtlasTest, ARepeatedNameKeepsTheFirstSprite) {
    SpriteAtlas atlas("testAtlas");
    atlas.add("x", dot(8, engine::Color::red()));
    // The second dot differs in size too, so a replacement would show as a rect width of 32.
    atlas.add("x", dot(32, engine::Color::blue()));
    EXPECT_EQ(atlas.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(atlas.list(""))["sprites"][0]["rect"][2], 8);
}

TEST(SpriteAtlasTest, WritesAReadablePngBesideTheList) {
    tests::TempDir dir;
    SpriteAtlas atlas("testAtlas");
    atlas.add("x", dot(8, engine::Color::green()));
    ASSERT_TRUE(atlas.write(dir.path(), "assets/gamelogic/res/image/"));
    const auto png = engine::Texture2D::loadPng(dir.path() / "testAtlas.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), atlas.texture().width());
    EXPECT_EQ(engine::readFileBytes(dir.path() / "testAtlas.asset")->size(),
              atlas.list("assets/gamelogic/res/image/").size());
}

} // namespace
} // namespace tools
