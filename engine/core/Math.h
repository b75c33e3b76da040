/*
 * Supplies the value types for positions, colours, boxes and rotations, plus scalar helpers for
 * clamping and angles. The types are plain floats copied by value and share no state. Rotations
 * enter as Euler degrees: Quaternion::Euler and Matrix4x4::TRS turn them into a quaternion or a
 * matrix using the same axis order, so the two forms agree. Products of either kind read right to
 * left, the right operand acting first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// The standard trigonometric functions work in radians while the angles in this interface are
// degrees, so conversions go through this factor and its inverse.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// The length at or below which Normalized treats a vector as having no direction.
constexpr float kEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly, with no tolerance, so values that went through different
    // rounding can differ; math::Approximately is the tolerant test for single floats.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // A vector too short to have a reliable direction gives zero instead of a division by nearly
    // nothing, so callers must not assume the result has length 1.
    Vector2 Normalized() const { float m = Magnitude(); return m > kEpsilon ? *this / m : Vector2{}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t is not clamped: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // The conversion is implicit so that a Vector2 can be passed wherever a Vector3 is expected,
    // landing on the z = 0 plane; XY() goes back and drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT(google-explicit-constructor)
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing lengths; the other side must then be squared too,
    // so a limit of 3 is tested as 9.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const { float m = Magnitude(); return m > kEpsilon ? *this / m : Vector3{}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Color {
    // The default is opaque white, which leaves other colours unchanged when multiplied in.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Arithmetic covers alpha as well and does not clamp, so White() + Black() has an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    static constexpr Color Lerp(Color x, Color y, float t) { return x + (y - x) * t; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// An axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside. A negative width or height puts the maximum below the
    // minimum, so such a rectangle contains no point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        // Touching edges count as overlap: a rectangle spanning x 0 to 2 overlaps one starting at
        // x = 2 if their y ranges meet.
        return x <= o.XMax() && o.x <= XMax() && y <= o.YMax() && o.y <= YMax();
    }
};

// An axis-aligned box given by centre and half extents.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    constexpr Bounds() = default;
    // Takes the full size but stores half of it: a size of 4 becomes an extent of 2. Code that
    // writes extents directly must halve first.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr bool Contains(Vector3 p) const {
        return p.x >= Min().x && p.x <= Max().x && p.y >= Min().y && p.y <= Max().y && p.z >= Min().z &&
               p.z <= Max().z;
    }
    // Ignores z, so boxes at different depths still intersect when their x and y ranges meet or
    // touch.
    constexpr bool Intersects2D(const Bounds& o) const {
        return Min().x <= o.Max().x && o.Min().x <= Max().x && Min().y <= o.Max().y && o.Min().y <= Max().y;
    }
    // Grows the box just enough to hold p, moving the centre as needed: x from -1 to 1 with p.x =
    // 3 becomes centre 1, extent 2. A default Bounds is a point at the origin, so growing from one
    // keeps the origin inside.
    void Encapsulate(Vector3 p) {
        Vector3 lo{std::min(Min().x, p.x), std::min(Min().y, p.y), std::min(Min().z, p.z)};
        Vector3 hi{std::max(Max().x, p.x), std::max(Max().y, p.y), std::max(Max().z, p.z)};
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};


// A rotation. Euler angles are in degrees and applied z first, then x, then y.
struct Quaternion {
    // The default is the identity rotation, not an all-zero quaternion.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleZ(float degrees) { return Euler({0, 0, degrees}); }
    Vector3 EulerAngles() const;  // each angle in [0, 360)
    // Applies o first and then this rotation, so swapping the operands generally changes the
    // result.
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // This is the conjugate, which equals the inverse only at unit length. Euler builds unit
    // quaternions; components set by hand must be normalized first.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static constexpr Quaternion Identity() { return {}; }
};

// An affine transform in 3D, column-major 4x4 (m[col][row]); the last row is 0 0 0 1.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    // Translation * Rotation (Euler degrees, applied z, then x, then y) * Scale.
    static Matrix4x4 TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);
    // The product applies o first, so a parent's matrix goes on the left of its child's.
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Includes the translation column, as positions need; the fixed last row means no division by
    // w.
    Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
                m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
    // Leaves out the translation, as directions and offsets need, but still applies scale, so the
    // length can change.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
    // Singular means a 3x3 determinant below 1e-12 in size. A uniform scale of 0.00005 gives
    // 1.25e-13 and so yields the identity.
    Matrix4x4 Inverse() const;  // of an affine matrix; a singular one gives the identity
    // Columns 0 to 2 are the rotated, scaled axes and column 3 is the translation. The index is
    // not checked.
    Vector3 GetColumn(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
};

namespace math {
// NaN fails both comparisons and comes back unchanged, so clamping does not remove it.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is 1e-6 for values up to 1 in size and grows with the larger value beyond that:
// around 1000 it is 0.001.
inline bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)}); }
// The shortest signed difference from a to b in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
    // From 350 to 10, fmod gives -340 and adding 360 gives 20. A half turn either way comes out as
    // 180, since -180 is moved up as well.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
// An angle brought into [0, 360).
inline float Repeat360(float a) {
    // fmod keeps the sign of its input, hence the correction: -90 stays -90 and becomes 270, while
    // 450 becomes 90.
    float r = std::fmod(a, 360.0f);
    return r < 0 ? r + 360.0f : r;
}
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace math

}  // namespace engine
