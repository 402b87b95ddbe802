// Sprites packed onto shared pages: no two boxes overlap, every box stays on its page, a sprite larger
// than a page gets a page of its own size, and the padding repeats each edge pixel outwards.
#include <gtest/gtest.h>

#include <vector>

#include "platform/SpritePages.h"

namespace {

using engine::SpritePages;

struct Box {
    size_t page;
    int x0, y0, x1, y1;
};

TEST(SpritePages, BoxesNeverOverlapAndStayOnTheirPage) {
    SpritePages pages(256);
    const int sizes[][2] = {{100, 60}, {100, 100}, {30, 200}, {254, 20}, {10, 10}, {300, 120},
                            {60, 60},  {120, 90},  {200, 40}, {90, 250}, {40, 40}, {250, 250}};
    std::vector<Box> boxes;
    for (int round = 0; round < 3; ++round)
        for (const auto& s : sizes) {
            const SpritePages::Place at = pages.place(s[0], s[1]);
            SCOPED_TRACE(testing::Message() << s[0] << " x " << s[1] << " on page " << at.page);
            EXPECT_GE(at.boxX, 0);
            EXPECT_GE(at.boxY, 0);
            EXPECT_LE(at.boxX + s[0] + 2, at.pageW);
            EXPECT_LE(at.boxY + s[1] + 2, at.pageH);
            EXPECT_EQ(at.x(), at.boxX + 1);
            if (s[0] + 2 > 256) {
                EXPECT_EQ(at.pageW, s[0] + 2) << "a page of its own size";
            }
            const Box b{at.page, at.boxX, at.boxY, at.boxX + s[0] + 2, at.boxY + s[1] + 2};
            for (const Box& o : boxes) {
                if (o.page != b.page) continue;
                EXPECT_TRUE(b.x1 <= o.x0 || o.x1 <= b.x0 || b.y1 <= o.y0 || o.y1 <= b.y0)
                    << "overlaps a box at " << o.x0 << "," << o.y0;
            }
            boxes.push_back(b);
        }
    EXPECT_LT(pages.pageCount(), boxes.size() / 2) << "small sprites share pages";
}

TEST(SpritePages, PaddingRepeatsTheEdgePixels) {
    // 2 x 2 pixels, one byte per channel: A B / C D.
    const std::vector<uint8_t> rgba{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    const std::vector<uint8_t> padded = engine::withRepeatedEdges(rgba, 2, 2);
    ASSERT_EQ(padded.size(), size_t(4 * 4 * 4));
    const int expected[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(padded[size_t((y * 4 + x) * 4 + k)], expected[y][x]) << "at " << x << "," << y;
}

} // namespace
