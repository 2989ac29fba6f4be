// AtlasPacker: places rectangles on fixed-size pages with stb_rect_pack, in a stable order.
#pragma once

#include <vector>

namespace velandra::baker {

struct PackedRect {
    int page = -1;  // -1 when the rectangle is larger than a page
    int x = 0, y = 0;
};

// Packs rectangles of the given sizes (each grown by `pad` on every side) onto pages of
// pageSize x pageSize. Larger ones first; ties keep their input order, so the same input
// always gives the same layout. Returns the number of pages used.
int packRects(const std::vector<std::pair<int, int>>& sizes, int pageSize, int pad,
              std::vector<PackedRect>& out);

}  // namespace velandra::baker
