// Rectangle packing over stb_rect_pack's skyline packer, one rectangle at a time so that the
// order (and therefore the layout) is ours rather than the C library's sort.
#include "baker/AtlasPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <numeric>

namespace velandra::baker {

// Gives each rectangle a page and a position, filling one page after another with the tallest
// rectangles first. packGroups runs packRects separately for each group, then moves the page
// numbers, which start at 0 in each run, behind the pages already made. Both put their results at
// the index of the input, whatever order the packing used.
int packRects(const std::vector<std::pair<int, int>>& sizes, int pageSize, int pad,
              std::vector<PackedRect>& out) {
    out.assign(sizes.size(), PackedRect{});
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
        return sizes[a].first > sizes[b].first;
    });
    // A rectangle that cannot fit even on an empty page is left out and keeps page -1. If it were
    // kept, the loop below would never end.
    std::vector<size_t> pending;
    for (size_t i : order)
        if (sizes[i].first + 2 * pad <= pageSize && sizes[i].second + 2 * pad <= pageSize)
            pending.push_back(i);

    std::vector<stbrp_node> nodes(static_cast<size_t>(pageSize));
    int page = 0;
    while (!pending.empty()) {
        stbrp_context ctx;
        // Starts an empty page. The context works inside nodes, which must therefore keep its size
        // while the page is filled; one node per pixel of width lets the packer use exact widths.
        stbrp_init_target(&ctx, pageSize, pageSize, nodes.data(), int(nodes.size()));
        std::vector<size_t> left;
        for (size_t i : pending) {
            stbrp_rect r{};
            r.id = int(i);
            r.w = sizes[i].first + 2 * pad;
            r.h = sizes[i].second + 2 * pad;
            if (stbrp_pack_rects(&ctx, &r, 1) && r.was_packed) {
                // The packed rectangle includes the padding, so adding pad gives the corner of the
                // picture itself.
                out[i] = PackedRect{page, r.x + pad, r.y + pad};
            } else {
                // Waits for the next page, while smaller rectangles later in the order may still
                // fill gaps on this one.
                left.push_back(i);
            }
        }
        pending.swap(left);
        ++page;
    }
    return page;
}

std::vector<PageSize> packGroups(const std::vector<std::pair<int, int>>& sizes,
                                 const std::vector<int>& groups, int pageSize, int pad,
                                 std::vector<PackedRect>& out) {
    out.assign(sizes.size(), PackedRect{});
    std::vector<int> order;  // groups as they first appear
    for (size_t i = 0; i < sizes.size() && i < groups.size(); ++i)
        if (std::find(order.begin(), order.end(), groups[i]) == order.end())
            order.push_back(groups[i]);
    std::vector<PageSize> pages;
    for (int g : order) {
        std::vector<size_t> members;
        std::vector<std::pair<int, int>> own;
        for (size_t i = 0; i < sizes.size() && i < groups.size(); ++i)
            if (groups[i] == g) {
                members.push_back(i);
                own.push_back(sizes[i]);
            }
        std::vector<PackedRect> placed;
        const int first = int(pages.size());
        pages.resize(pages.size() + size_t(packRects(own, pageSize, pad, placed)));
        for (size_t k = 0; k < members.size(); ++k) {
            PackedRect r = placed[k];
            if (r.page < 0) {
                // Numbered relative to the group like the others, since first is added below. With
                // first = 3 and 5 pages so far it gets 2, which becomes 5, the index of the page
                // appended next.
                r = PackedRect{int(pages.size()) - first, pad, pad};
                pages.emplace_back();
            }
            r.page += first;
            out[members[k]] = r;
            PageSize& p = pages[size_t(r.page)];
            // The page grows to the furthest edge plus padding: a picture 100 wide at x = 2 needs
            // 104.
            p.w = std::max(p.w, r.x + own[k].first + pad);
            p.h = std::max(p.h, r.y + own[k].second + pad);
        }
    }
    return pages;
}

}  // namespace velandra::baker
