// Rectangle packing over stb_rect_pack's skyline packer, one rectangle at a time so that the
// order (and therefore the layout) is ours rather than the C library's sort.
#include "baker/AtlasPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <numeric>

namespace velandra::baker {

int packRects(const std::vector<std::pair<int, int>>& sizes, int pageSize, int pad,
              std::vector<PackedRect>& out) {
    out.assign(sizes.size(), PackedRect{});
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
        return sizes[a].first > sizes[b].first;
    });
    std::vector<size_t> pending;
    for (size_t i : order)
        if (sizes[i].first + 2 * pad <= pageSize && sizes[i].second + 2 * pad <= pageSize)
            pending.push_back(i);

    std::vector<stbrp_node> nodes(static_cast<size_t>(pageSize));
    int page = 0;
    while (!pending.empty()) {
        stbrp_context ctx;
        stbrp_init_target(&ctx, pageSize, pageSize, nodes.data(), int(nodes.size()));
        std::vector<size_t> left;
        for (size_t i : pending) {
            stbrp_rect r{};
            r.id = int(i);
            r.w = sizes[i].first + 2 * pad;
            r.h = sizes[i].second + 2 * pad;
            if (stbrp_pack_rects(&ctx, &r, 1) && r.was_packed) {
                out[i] = PackedRect{page, r.x + pad, r.y + pad};
            } else {
                left.push_back(i);
            }
        }
        pending.swap(left);
        ++page;
    }
    return page;
}

}  // namespace velandra::baker
