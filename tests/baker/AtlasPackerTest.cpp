// Atlas packing: no overlaps, everything placed once, stable for the same input.
#include <gtest/gtest.h>

#include "baker/AtlasPacker.h"

namespace velandra::baker {
namespace {

bool overlaps(const std::pair<int, int>& sa, const PackedRect& a, const std::pair<int, int>& sb,
              const PackedRect& b, int gap) {
    if (a.page != b.page) return false;
    return !(a.x + sa.first + gap <= b.x || b.x + sb.first + gap <= a.x ||
             a.y + sa.second + gap <= b.y || b.y + sb.second + gap <= a.y);
}

TEST(AtlasPacker, FillsSeveralPagesWithoutOverlap) {
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 120; ++i)
        sizes.emplace_back(20 + (i * 37) % 90, 16 + (i * 53) % 110);
    sizes.emplace_back(250, 250);  // as large as a page allows with padding
    std::vector<PackedRect> out;
    const int pages = packRects(sizes, 256, 3, out);
    EXPECT_GT(pages, 1);
    for (size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_GE(out[i].page, 0) << i;
        EXPECT_GE(out[i].x, 3);
        EXPECT_GE(out[i].y, 3);
        EXPECT_LE(out[i].x + sizes[i].first + 3, 256);
        EXPECT_LE(out[i].y + sizes[i].second + 3, 256);
        for (size_t j = i + 1; j < sizes.size(); ++j)
            EXPECT_FALSE(overlaps(sizes[i], out[i], sizes[j], out[j], 6)) << i << " / " << j;
    }
    std::vector<PackedRect> again;
    packRects(sizes, 256, 3, again);
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(out[i].page, again[i].page);
        EXPECT_EQ(out[i].x, again[i].x);
        EXPECT_EQ(out[i].y, again[i].y);
    }
}

TEST(AtlasPacker, TooLargeIsLeftOutAndEmptyInputNeedsNoPage) {
    std::vector<PackedRect> out;
    EXPECT_EQ(packRects({}, 256, 2, out), 0);
    EXPECT_EQ(packRects({{253, 10}, {10, 10}}, 256, 2, out), 1);
    EXPECT_EQ(out[0].page, -1);
    EXPECT_EQ(out[1].page, 0);
}

}  // namespace
}  // namespace velandra::baker
