// Atlas packing: no overlaps, everything placed once, stable for the same input; groups on
// pages of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "baker/AtlasPacker.h"

namespace velandra::baker {
namespace {

// Runs packRects and packGroups on generated sizes and checks the placements they write to the
// output vector, where entry i answers input i. overlaps takes sizes from the input and positions
// from the output, and rectangles on different pages do not clash. The tests pass twice the
// padding as the gap, because both neighbours bring a margin of their own. Two of the tests pack
// the same input again and expect identical positions.
bool overlaps(const std::pair<int, int>& sa, const PackedRect& a, const std::pair<int, int>& sb,
              const PackedRect& b, int gap) {
    if (a.page != b.page) return false;
    // Clear space on one side is enough. With a gap of 6, a rectangle 20 wide at x 3 is clear of a
    // neighbour that starts at x 29 or later.
    return !(a.x + sa.first + gap <= b.x || b.x + sb.first + gap <= a.x ||
             a.y + sa.second + gap <= b.y || b.y + sb.second + gap <= a.y);
}

TEST(AtlasPacker, FillsSeveralPagesWithoutOverlap) {
    std::vector<std::pair<int, int>> sizes;
    // A formula instead of random numbers keeps the input the same on every run. Widths span 20 to
    // 109 and heights 16 to 125; i = 3 gives 41 by 65.
    for (int i = 0; i < 120; ++i)
        sizes.emplace_back(20 + (i * 37) % 90, 16 + (i * 53) % 110);
    sizes.emplace_back(250, 250);  // as large as a page allows with padding
    std::vector<PackedRect> out;
    const int pages = packRects(sizes, 256, 3, out);
    EXPECT_GT(pages, 1);
    // Padding of 3 is required on all four sides. For the 250 by 250 rectangle this leaves one
    // legal position, x = 3 and y = 3.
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
    // 253 plus padding of 2 on both sides is 257, one pixel over the page. The rectangle still
    // keeps its slot in out, marked with page -1, so index 1 remains the small one.
    EXPECT_EQ(packRects({{253, 10}, {10, 10}}, 256, 2, out), 1);
    EXPECT_EQ(out[0].page, -1);
    EXPECT_EQ(out[1].page, 0);
}

TEST(AtlasPacker, GroupsKeepToTheirOwnTrimmedPages) {
    // Group 7 comes first and needs several pages; group 3 holds one rectangle too large for a
    // page and two small ones.
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> groups;
    for (int i = 0; i < 40; ++i) {
        sizes.emplace_back(30 + (i * 37) % 60, 20 + (i * 53) % 70);
        groups.push_back(7);
    }
    // These become indices 40, 41 and 42, which the checks at the end use directly.
    for (auto size : {std::pair{10, 12}, std::pair{300, 40}, std::pair{14, 9}}) {
        sizes.push_back(size);
        groups.push_back(3);
    }
    std::vector<PackedRect> out;
    const std::vector<PageSize> pages = packGroups(sizes, groups, 256, 2, out);
    ASSERT_GE(pages.size(), 4u);
    std::map<int, int> groupOfPage;
    std::vector<PageSize> used(pages.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        ASSERT_GE(out[i].page, 0) << i;
        ASSERT_LT(out[i].page, int(pages.size())) << i;
        // emplace keeps the group first seen on a page and returns that entry, so a later
        // rectangle of another group fails here.
        EXPECT_EQ(groupOfPage.emplace(out[i].page, groups[i]).first->second, groups[i])
            << "page " << out[i].page << " holds two groups";
        const PageSize& p = pages[size_t(out[i].page)];
        EXPECT_GE(out[i].x, 2);
        EXPECT_GE(out[i].y, 2);
        EXPECT_LE(out[i].x + sizes[i].first + 2, p.w) << i;
        EXPECT_LE(out[i].y + sizes[i].second + 2, p.h) << i;
        // Grows to the furthest right and bottom edges plus padding, which is the smallest size
        // the page could have.
        PageSize& u = used[size_t(out[i].page)];
        u = {std::max(u.w, out[i].x + sizes[i].first + 2),
             std::max(u.h, out[i].y + sizes[i].second + 2)};
        for (size_t j = i + 1; j < sizes.size(); ++j)
            EXPECT_FALSE(overlaps(sizes[i], out[i], sizes[j], out[j], 4)) << i << " / " << j;
    }
    EXPECT_EQ(used, pages) << "a page is larger than what it holds";
    // Both start at the extreme that the first matching rectangle replaces.
    int lastOf7 = -1, firstOf3 = int(pages.size());
    for (size_t i = 0; i < sizes.size(); ++i)
        groups[i] == 7 ? lastOf7 = std::max(lastOf7, out[i].page)
                       : firstOf3 = std::min(firstOf3, out[i].page);
    EXPECT_LT(lastOf7, firstOf3) << "the group that comes first takes the first pages";
    EXPECT_EQ(out[41].x, 2);
    // 300 + 2 + 2 = 304 and 40 + 2 + 2 = 44, so an oversized rectangle gets a page larger than the
    // 256 limit, where packRects would have left it out.
    EXPECT_EQ(pages[size_t(out[41].page)], (PageSize{304, 44})) << "the large one's own page";
    for (const PageSize& p : pages) {
        if (p == PageSize{304, 44}) continue;
        EXPECT_LE(p.w, 256);
        EXPECT_LE(p.h, 256);
    }
    EXPECT_EQ(out[40].page, out[42].page) << "the small ones of group 3 share a page";

    std::vector<PackedRect> again;
    EXPECT_EQ(packGroups(sizes, groups, 256, 2, again), pages);
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_TRUE(out[i].page == again[i].page && out[i].x == again[i].x &&
                    out[i].y == again[i].y)
            << i;
}

}  // namespace
}  // namespace velandra::baker
