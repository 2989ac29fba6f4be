// Image helpers: blitting with edge extrusion and deterministic PNG encoding through cairo.
#include "baker/Image.h"

#include <cairo.h>

#include <cstring>
#include <fstream>

namespace velandra::baker {

// Copies pictures into larger ones and turns them into PNG files. blit clips at the borders of the
// target and fills the extruded frame, corners included, from the nearest source pixel: with a
// height of 10, row -1 reads row 0 and row 10 reads row 9. writePng gets its bytes from encodePng,
// so both give the same result.
void blit(Image& dst, const Image& src, int x, int y, int extrude) {
    for (int sy = -extrude; sy < src.h + extrude; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.h) continue;
        const int cy = sy < 0 ? 0 : (sy >= src.h ? src.h - 1 : sy);
        for (int sx = -extrude; sx < src.w + extrude; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.w) continue;
            const int cx = sx < 0 ? 0 : (sx >= src.w ? src.w - 1 : sx);
            dst.at(dx, dy) = src.at(cx, cy);
        }
    }
}

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<unsigned char> encodePng(const Image& img) {
    std::vector<unsigned char> bytes;
    // writePng treats the empty result as a failure and returns before it opens, and so empties,
    // the target file.
    if (img.w <= 0 || img.h <= 0) return bytes;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Copied row by row because cairo chooses the stride, which may be longer than the pixels of a
    // row. Direct access needs the flush before it and the dirty mark after it.
    for (int y = 0; y < img.h; ++y)
        std::memcpy(data + size_t(y) * stride, &img.px[size_t(y) * img.w], size_t(img.w) * 4);
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png_stream(s, appendBytes, &bytes);
    cairo_surface_destroy(s);
    return bytes;
}

bool writePng(const Image& img, const std::string& path) {
    const std::vector<unsigned char> bytes = encodePng(img);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace velandra::baker
