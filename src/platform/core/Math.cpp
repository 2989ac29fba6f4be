// Math: matrix constructors, products and the general inverse.
#include "platform/core/Math.h"

#include <numbers>

namespace velandra {

namespace {
// Builds, combines and applies 4x4 matrices. The constructors start from the identity a new Mat4
// holds and overwrite just the entries they need. In a product the right-hand factor acts on a
// point first, and inverse() undoes a matrix or reports that it can't. Entries are reached by
// at(row, col) or by raw index, where 12 to 14 are the translation column.
constexpr float kDegToRad = float(std::numbers::pi / 180.0);
}

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::scale(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Mat4 Mat4::rotationEuler(Vec3 d) {
    const float cx = std::cos(d.x * kDegToRad), sx = std::sin(d.x * kDegToRad);
    const float cy = std::cos(d.y * kDegToRad), sy = std::sin(d.y * kDegToRad);
    const float cz = std::cos(d.z * kDegToRad), sz = std::sin(d.z * kDegToRad);
    // Ry * Rx * Rz written out.
    Mat4 r;
    // Each column is where an axis ends up: with d = (0, 0, 90), column 0 is about (0, 1, 0), so x
    // turns towards y.
    r.at(0, 0) = cy * cz + sy * sx * sz;
    r.at(0, 1) = -cy * sz + sy * sx * cz;
    r.at(0, 2) = sy * cx;
    r.at(1, 0) = cx * sz;
    r.at(1, 1) = cx * cz;
    r.at(1, 2) = -sx;
    r.at(2, 0) = -sy * cz + cy * sx * sz;
    r.at(2, 1) = sy * sz + cy * sx * cz;
    r.at(2, 2) = cy * cx;
    return r;
}

Mat4 Mat4::trs(Vec3 t, Vec3 eulerDegrees, Vec3 s) {
    Mat4 r = rotationEuler(eulerDegrees);
    // Scaling the columns of the rotation gives the same result as multiplying by a scale matrix
    // on the right, without the full product.
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) *= s.x;
        r.at(row, 1) *= s.y;
        r.at(row, 2) *= s.z;
    }
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::orthographic(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    // Opposite bounds must differ, or these divide by zero. With l = 0 and r = 800, x = 0 maps to
    // -1 and x = 800 maps to 800 * 2 / 800 - 1 = 1.
    o.at(0, 0) = 2 / (r - l);
    o.at(1, 1) = 2 / (t - b);
    o.at(2, 2) = -2 / (f - n);
    o.at(0, 3) = -(r + l) / (r - l);
    o.at(1, 3) = -(t + b) / (t - b);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
}

Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
    const float k = 1.0f / std::tan(fovY * kDegToRad * 0.5f);
    Mat4 p;
    p.at(0, 0) = k / aspect;
    p.at(1, 1) = k;
    p.at(2, 2) = (f + n) / (n - f);
    p.at(2, 3) = 2 * f * n / (n - f);
    // This row makes w equal to -z, so the divide in transformPoint() shrinks distant points. A
    // point at z = -n gets clip z = -n and w = n, hence -1; one at z = -f gets 1.
    p.at(3, 2) = -1;
    p.at(3, 3) = 0;
    return p;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.at(row, c) = at(row, 0) * o.at(0, c) + at(row, 1) * o.at(1, c) +
                           at(row, 2) * o.at(2, c) + at(row, 3) * o.at(3, c);
        }
    }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // Affine matrices give w = 1 and skip the divide; w = 0 returns the undivided values instead
    // of dividing by zero.
    if (w != 1.0f && w != 0.0f) return {x / w, y / w, z / w};
    return {x, y, z};
}

Vec3 Mat4::transformVector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

bool Mat4::inverse(Mat4& out) const {
    // Cofactor expansion over 2x2 sub-determinants of the top and bottom row pairs.
    const float* a = m;
    // The array is treated as four rows of four, although in column-major storage those are the
    // matrix's columns. The result is still right, since inverting a transpose gives the transpose
    // of the inverse.
    const float s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[6] - a[4] * a[2];
    const float s2 = a[0] * a[7] - a[4] * a[3], s3 = a[1] * a[6] - a[5] * a[2];
    const float s4 = a[1] * a[7] - a[5] * a[3], s5 = a[2] * a[7] - a[6] * a[3];
    const float c5 = a[10] * a[15] - a[14] * a[11], c4 = a[9] * a[15] - a[13] * a[11];
    const float c3 = a[9] * a[14] - a[13] * a[10], c2 = a[8] * a[15] - a[12] * a[11];
    const float c1 = a[8] * a[14] - a[12] * a[10], c0 = a[8] * a[13] - a[12] * a[9];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Catches NaN and infinity as well as tiny determinants: a uniform scale of 0.00005 gives
    // about 1.25e-13 and is refused.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    const float k = 1.0f / det;
    // out must not be this same matrix, because entries of a are still read after r has been
    // partly written.
    float* r = out.m;
    r[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * k;
    r[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * k;
    r[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * k;
    r[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * k;
    r[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * k;
    r[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * k;
    r[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * k;
    r[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * k;
    r[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * k;
    r[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * k;
    r[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * k;
    r[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * k;
    r[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * k;
    r[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * k;
    r[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * k;
    r[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * k;
    return true;
}

bool Mat4::operator==(const Mat4& o) const {
    // Exact comparison with no tolerance, so matrices that differ by rounding are unequal.
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

}  // namespace velandra
