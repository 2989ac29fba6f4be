// AtlasPacker: places rectangles on pages with stb_rect_pack, in a stable order.
#pragma once

#include <utility>
#include <vector>

namespace velandra::baker {

struct PackedRect {
    int page = -1;  // -1 when the rectangle is larger than a page
    int x = 0, y = 0;
};

struct PageSize {
    int w = 0, h = 0;
    bool operator==(const PageSize&) const = default;
};

// Packs rectangles of the given sizes (each grown by `pad` on every side) onto pages of
// pageSize x pageSize. Larger ones first; ties keep their input order, so the same input
// always gives the same layout. Returns the number of pages used.
int packRects(const std::vector<std::pair<int, int>>& sizes, int pageSize, int pad,
              std::vector<PackedRect>& out);

// Packs each group of rectangles (those with the same number in groups, drawn together) onto
// pages of its own, so that a frame needs only the pages of the groups it draws. Pages are at
// most pageSize square, trimmed to the area their rectangles and padding use; a rectangle too
// large for that gets a page fitted to it. Groups take pages in the order they first appear.
// Returns the size of every page.
std::vector<PageSize> packGroups(const std::vector<std::pair<int, int>>& sizes,
                                 const std::vector<int>& groups, int pageSize, int pad,
                                 std::vector<PackedRect>& out);

}  // namespace velandra::baker
