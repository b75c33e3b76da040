#include "engine/core/Math.h"

namespace engine {

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; c++)
        for (int row = 0; row < 4; row++) {
            float s = 0;
            for (int k = 0; k < 4; k++) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 e, Vector3 s) {
    // R = Ry * Rx * Rz: z is applied first, then x, then y.
    float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
    float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
    float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
    // Exact values for the common right angles keep 2D transforms free of rounding noise.
    auto snap = [](float& v) {
        if (std::fabs(v) < 1e-7f) v = 0;
        if (std::fabs(v - 1) < 1e-7f) v = 1;
        if (std::fabs(v + 1) < 1e-7f) v = -1;
    };
    snap(cx); snap(sx); snap(cy); snap(sy); snap(cz); snap(sz);
    float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Matrix4x4 r;
    // Columns are the rotated, scaled axes.
    r.m[0][0] = r00 * s.x; r.m[0][1] = r10 * s.x; r.m[0][2] = r20 * s.x; r.m[0][3] = 0;
    r.m[1][0] = r01 * s.y; r.m[1][1] = r11 * s.y; r.m[1][2] = r21 * s.y; r.m[1][3] = 0;
    r.m[2][0] = r02 * s.z; r.m[2][1] = r12 * s.z; r.m[2][2] = r22 * s.z; r.m[2][3] = 0;
    r.m[3][0] = t.x; r.m[3][1] = t.y; r.m[3][2] = t.z; r.m[3][3] = 1;
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Invert the 3x3 part, then the translation.
    float a = m[0][0], b = m[1][0], c = m[2][0];
    float d = m[0][1], e = m[1][1], f = m[2][1];
    float g = m[0][2], h = m[1][2], i = m[2][2];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    if (std::fabs(det) < 1e-12f) return Identity();
    float inv = 1.0f / det;
    float i00 = A * inv, i01 = -(b * i - c * h) * inv, i02 = (b * f - c * e) * inv;
    float i10 = B * inv, i11 = (a * i - c * g) * inv, i12 = -(a * f - c * d) * inv;
    float i20 = C * inv, i21 = -(a * h - b * g) * inv, i22 = (a * e - b * d) * inv;
    Matrix4x4 r;
    r.m[0][0] = i00; r.m[1][0] = i01; r.m[2][0] = i02;
    r.m[0][1] = i10; r.m[1][1] = i11; r.m[2][1] = i12;
    r.m[0][2] = i20; r.m[1][2] = i21; r.m[2][2] = i22;
    float tx = m[3][0], ty = m[3][1], tz = m[3][2];
    r.m[3][0] = -(i00 * tx + i01 * ty + i02 * tz);
    r.m[3][1] = -(i10 * tx + i11 * ty + i12 * tz);
    r.m[3][2] = -(i20 * tx + i21 * ty + i22 * tz);
    return r;
}

Quaternion Quaternion::Euler(Vector3 e) {
    // q = qy * qx * qz, matching the matrix order of TRS.
    float hx = e.x * kDeg2Rad * 0.5f, hy = e.y * kDeg2Rad * 0.5f, hz = e.z * kDeg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 qv{x, y, z};
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vector3 t = cross(qv, v) * 2.0f;
    return v + t * w + cross(qv, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the y-x-z order.
    float sx = 2.0f * (w * x - y * z);
    sx = std::clamp(sx, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.9999f) {
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    auto clean = [](float deg) {
        float r = math::Repeat360(deg);
        // Snap values a rounding step away from a whole degree, so 90 reads back as 90.
        float n = std::round(r);
        if (std::fabs(r - n) < 1e-3f) r = n;
        return r >= 360.0f ? 0.0f : r;
    };
    return {clean(ex * kRad2Deg), clean(ey * kRad2Deg), clean(ez * kRad2Deg)};
}

}  // namespace engine
