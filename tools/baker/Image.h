// Image: a premultiplied ARGB picture in the layout of cairo image surfaces, with PNG output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velandra::baker {

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // premultiplied 0xAARRGGBB, row-major, no padding

    Image() = default;
    Image(int width, int height) : w(width), h(height), px(size_t(width) * height, 0u) {}
    uint32_t& at(int x, int y) { return px[size_t(y) * w + x]; }
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Copies src into dst with its top-left at (x, y) and repeats its outermost pixels for `extrude`
// pixels around it, so that filtering at the edge of an atlas cell never samples a neighbour.
void blit(Image& dst, const Image& src, int x, int y, int extrude);

// Writes a PNG with no time stamp or other varying metadata; false on an I/O error.
bool writePng(const Image& img, const std::string& path);

// Reads the encoded bytes that writePng would produce (for tests and checksums).
std::vector<unsigned char> encodePng(const Image& img);

}  // namespace velandra::baker
