/*
 * Tests the packer that lays rects out on one texture. Each case supplies sizes, and the result is
 * checked for unchanged sizes, room at the borders and gaps between pairs. No exact positions are
 * expected, so the packer may arrange rects differently as long as these rules hold.
 */
#include "tools/artgen/ShelfPacker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tools {
namespace {

TEST(ShelfPackerTest, RectsKeepTheirSizesStayInsideAndApartWithPadding) {
    struct Case {
        std::string name;
        std::vector<PixelRect> sizes;
    };
    // x and y are zero on input because just w and h are compared with the result.
    const std::vector<Case> cases{
        {"one", {{0, 0, 64, 64}}},
        {"equal icons", std::vector<PixelRect>(37, {0, 0, 64, 64})},
        {"mixed heights",
         {{0, 0, 32, 12}, {0, 0, 64, 64}, {0, 0, 20, 20}, {0, 0, 160, 56}, {0, 0, 16, 8}, {0, 0, 192, 192}}},
        {"one wider than the rest together", {{0, 0, 900, 10}, {0, 0, 8, 8}, {0, 0, 8, 8}}},
    };
    constexpr int kPad = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Packing p = ShelfPacker::pack(c.sizes, kPad);
        // Rects are matched to their sizes by index, so the counts must agree before the loop.
        ASSERT_EQ(p.rects.size(), c.sizes.size());
        // A power of two has a single bit set: 64 & 63 is 0, but 96 & 95 is 64. Zero would pass
        // too, yet the border check below rules it out.
        EXPECT_EQ(p.width & (p.width - 1), 0) << "width " << p.width << " is no power of two";
        EXPECT_EQ(p.height % 4, 0);
        for (std::size_t i = 0; i < p.rects.size(); ++i) {
            const PixelRect& a = p.rects[i];
            EXPECT_EQ(a.w, c.sizes[i].w);
            EXPECT_EQ(a.h, c.sizes[i].h);
            EXPECT_TRUE(a.x >= kPad && a.y >= kPad && a.x + a.w + kPad <= p.width &&
                        a.y + a.h + kPad <= p.height);
            for (std::size_t j = i + 1; j < p.rects.size(); ++j) {
                const PixelRect& b = p.rects[j];
                // Each rect owns a margin of kPad on its sides, so neighbours stand two margins
                // apart: after x 1 with w 64, the next may start at 67.
                const bool apart = a.x + a.w + 2 * kPad <= b.x || b.x + b.w + 2 * kPad <= a.x ||
                                   a.y + a.h + 2 * kPad <= b.y || b.y + b.h + 2 * kPad <= a.y;
                EXPECT_TRUE(apart) << i << " and " << j << " touch";
            }
        }
    }
}

TEST(ShelfPackerTest, NothingToPackGivesASmallEmptyTexture) {
    // An empty list is valid input, and both sides of the texture must still be above zero.
    const Packing p = ShelfPacker::pack({}, 1);
    EXPECT_TRUE(p.rects.empty());
    EXPECT_GT(p.width, 0);
    EXPECT_GT(p.height, 0);
}

} // namespace
} // namespace tools
