// Math: the small value types of the engine (2D/3D vectors, RGBA colour, 4x4 matrix).
// Conventions: right-handed, y up, a camera looks down its local -Z (larger z is nearer the
// viewer); angles are degrees; Euler rotations apply Z first, then X, then Y.
#pragma once

#include <cmath>

namespace velandra {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

// Straight (not premultiplied) RGBA, each channel 0-1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

constexpr Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Column-major 4x4 matrix acting on column vectors: p' = M * p. m[col * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scale(Vec3 s);
    // Euler degrees, applied Z first, then X, then Y: R = Ry * Rx * Rz.
    static Mat4 rotationEuler(Vec3 degrees);
    // Translation * rotation * scale: the local matrix of an object.
    static Mat4 trs(Vec3 t, Vec3 eulerDegrees, Vec3 s);
    // Projections map the view volume to clip space x, y, z in [-1, 1].
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ,
                             float farZ);
    // Vertical field of view in degrees; aspect = width / height.
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);

    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;   // with translation and perspective divide
    Vec3 transformVector(Vec3 v) const;  // without translation
    Vec3 translationPart() const { return {m[12], m[13], m[14]}; }
    // General inverse; a singular matrix (an object scaled to zero) yields false and leaves
    // out unchanged.
    bool inverse(Mat4& out) const;
    bool operator==(const Mat4& o) const;
};

}  // namespace velandra
