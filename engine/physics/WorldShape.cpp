#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

// The x, y part of a world matrix: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a, b, c, d, tx, ty;
    explicit Affine2(const Matrix4x4& m)
        : a(m.m[0][0]), b(m.m[0][1]), c(m.m[1][0]), d(m.m[1][1]), tx(m.m[3][0]), ty(m.m[3][1]) {}
    bool Finite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
               std::isfinite(tx) && std::isfinite(ty);
    }
    float Det() const { return a * d - b * c; }
    // The image of a local point, relative to `origin` (the translation is taken first so that
    // a shape near its origin keeps its precision far from the world's).
    b2Vec2 Apply(Vector2 p, b2Vec2 origin) const {
        return {a * p.x + c * p.y + (tx - origin.x), b * p.x + d * p.y + (ty - origin.y)};
    }
    float XAxisLength() const { return std::sqrt(a * a + b * b); }
    float YAxisLength() const { return std::sqrt(c * c + d * d); }
};

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::string Fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
std::string Fmt(Vector2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vector2>& p) {
    float s = 0;
    for (size_t i = 0, n = p.size(); i < n; i++) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % n];
        s += u.x * v.y - v.x * u.y;
    }
    return s * 0.5f;
}

// Drops repeated points and points on a straight run, leaving the corners.
std::vector<Vector2> Corners(const std::vector<Vector2>& in) {
    std::vector<Vector2> p;
    for (const Vector2& v : in)
        if (p.empty() || !(p.back() == v)) p.push_back(v);
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; i++) {
            size_t n = p.size();
            if (Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) == 0.0f) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return p;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Splits a counter-clockwise simple polygon into convex parts of at most 8 corners: the
// polygon itself when it fits, a fan when it is convex, ear-clipped triangles otherwise.
// Empty when the outline cannot be split (it crosses itself).
std::vector<std::vector<Vector2>> ConvexParts(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    bool convex = true;
    for (size_t i = 0; i < n && convex; i++) convex = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) > 0;
    std::vector<std::vector<Vector2>> parts;
    if (convex) {
        if (n <= b2_maxPolygonVertices) return {p};
        for (size_t i = 1; i + 1 < n; i += b2_maxPolygonVertices - 2) {
            std::vector<Vector2> part{p[0]};
            for (size_t j = i; j < n && part.size() < b2_maxPolygonVertices; j++) part.push_back(p[j]);
            parts.push_back(std::move(part));
        }
        return parts;
    }
    std::vector<Vector2> rest = p;
    while (rest.size() > 3) {
        const size_t m = rest.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; i++) {
            Vector2 a = rest[(i + m - 1) % m], b = rest[i], c = rest[(i + 1) % m];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < m && empty; j++) {
                if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
                if (InTriangle(rest[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            parts.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return {};
    }
    if (Cross(rest[0], rest[1], rest[2]) > 0) parts.push_back(rest);
    return parts;
}

// Fills a polygon part from counter-clockwise corners, with no skin radius (shapes meet
// exactly where they touch). False when the corners collapse (a zero scale).
bool FillPolygon(b2PolygonShape& poly, const b2Vec2* v, int n) {
    poly.m_count = n;
    poly.m_radius = 0;
    b2Vec2 centroid(0, 0);
    float area = 0;
    for (int i = 0; i < n; i++) {
        poly.m_vertices[i] = v[i];
        b2Vec2 e = v[(i + 1) % n] - v[i];
        b2Vec2 normal = b2Cross(e, 1.0f);
        if (normal.Normalize() <= 0.0f) return false;
        poly.m_normals[i] = normal;
        b2Vec2 e1 = v[i] - v[0], e2 = v[(i + 1) % n] - v[0];
        float tri = 0.5f * b2Cross(e1, e2);
        area += tri;
        centroid += (tri / 3.0f) * (e1 + e2);
    }
    if (!(area > 0.0f)) return false;
    poly.m_centroid = v[0] + (1.0f / area) * centroid;
    return true;
}

void Extend(b2AABB& box, bool& first, b2Vec2 lo, b2Vec2 hi) {
    if (first) {
        box.lowerBound = lo;
        box.upperBound = hi;
        first = false;
        return;
    }
    box.lowerBound = b2Min(box.lowerBound, lo);
    box.upperBound = b2Max(box.upperBound, hi);
}

b2AABB PieceBox(const ShapePiece& p) {
    b2AABB box;
    bool first = true;
    switch (p.kind) {
        case ShapePiece::Kind::Polygon:
            for (int i = 0; i < p.poly.m_count; i++)
                Extend(box, first, p.poly.m_vertices[i], p.poly.m_vertices[i]);
            break;
        case ShapePiece::Kind::Circle: {
            b2Vec2 r(p.radius, p.radius);
            Extend(box, first, p.pts[0] - r, p.pts[0] + r);
            break;
        }
        case ShapePiece::Kind::Capsule: {
            b2Vec2 r(p.radius, p.radius);
            Extend(box, first, p.pts[0] - r, p.pts[0] + r);
            Extend(box, first, p.pts[1] - r, p.pts[1] + r);
            break;
        }
    }
    return box;
}

ShapePiece CirclePiece(b2Vec2 c, float r) {
    ShapePiece p;
    p.kind = ShapePiece::Kind::Circle;
    p.pts[0] = c;
    p.pts[1] = c;
    p.radius = r;
    return p;
}

// Adds the world image of one convex local part; false if it collapses.
bool AddPolygon(const std::vector<Vector2>& local, Vector2 offset, const Affine2& xf, b2Vec2 origin,
                bool mirrored, std::vector<ShapePiece>& out) {
    b2Vec2 v[b2_maxPolygonVertices];
    const int n = static_cast<int>(local.size());
    for (int i = 0; i < n; i++) {
        // A mirroring transform turns the winding; walk the corners backwards to keep it
        // counter-clockwise.
        const Vector2& p = local[static_cast<size_t>(mirrored ? n - 1 - i : i)];
        v[i] = xf.Apply(p + offset, origin);
    }
    ShapePiece piece;
    piece.kind = ShapePiece::Kind::Polygon;
    if (!FillPolygon(piece.poly, v, n)) return false;
    out.push_back(piece);
    return true;
}

std::string ShapeLabel(const Collider2D& c) {
    switch (c.ShapeType()) {
        case ColliderShape2D::Box:
            return "BoxCollider2D";
        case ColliderShape2D::Circle:
            return "CircleCollider2D";
        case ColliderShape2D::Polygon:
            return "PolygonCollider2D";
        case ColliderShape2D::Capsule:
            return "CapsuleCollider2D";
    }
    return "Collider2D";
}

}  // namespace

std::string ColliderShapeProblem(const Collider2D& c) {
    if (!Finite(c.GetOffset())) return "a non-finite offset " + Fmt(c.GetOffset());
    switch (c.ShapeType()) {
        case ColliderShape2D::Box: {
            Vector2 s = static_cast<const BoxCollider2D&>(c).GetSize();
            if (!Finite(s) || !(s.x > 0) || !(s.y > 0)) return "a degenerate size " + Fmt(s);
            return {};
        }
        case ColliderShape2D::Circle: {
            float r = static_cast<const CircleCollider2D&>(c).GetRadius();
            if (!std::isfinite(r) || !(r > 0)) return "a degenerate radius " + Fmt(r);
            return {};
        }
        case ColliderShape2D::Capsule: {
            Vector2 s = static_cast<const CapsuleCollider2D&>(c).GetSize();
            if (!Finite(s) || !(s.x > 0) || !(s.y > 0)) return "a degenerate size " + Fmt(s);
            return {};
        }
        case ColliderShape2D::Polygon: {
            const auto& pts = static_cast<const PolygonCollider2D&>(c).GetPoints();
            for (const Vector2& p : pts)
                if (!Finite(p)) return "a non-finite point " + Fmt(p);
            std::vector<Vector2> corners = Corners(pts);
            if (corners.size() < 3) return std::to_string(pts.size()) + " points, fewer than 3 corners";
            if (SignedArea(corners) == 0.0f) return "no area";
            return {};
        }
    }
    return {};
}

BakeResult BakeShape(const Collider2D& c, const Matrix4x4& m, b2Vec2 origin, WorldShape& out,
                     std::string& problem) {
    out.valid = false;
    out.pieces.clear();
    out.origin = origin;
    out.z = m.m[3][2];
    problem = ColliderShapeProblem(c);
    if (!problem.empty()) {
        problem = ShapeLabel(c) + " has " + problem;
        return BakeResult::Degenerate;
    }
    const Affine2 xf(m);
    if (!xf.Finite() || !std::isfinite(out.z) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) {
        problem = ShapeLabel(c) + " has a non-finite position";
        return BakeResult::NonFinite;
    }
    const float det = xf.Det();
    if (det == 0.0f || !std::isfinite(det)) return BakeResult::ZeroScale;
    const bool mirrored = det < 0;
    const Vector2 offset = c.GetOffset();

    switch (c.ShapeType()) {
        case ColliderShape2D::Box: {
            Vector2 h = static_cast<const BoxCollider2D&>(c).GetSize() * 0.5f;
            std::vector<Vector2> corners{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            if (!AddPolygon(corners, offset, xf, origin, mirrored, out.pieces)) return BakeResult::ZeroScale;
            break;
        }
        case ColliderShape2D::Circle: {
            float r = static_cast<const CircleCollider2D&>(c).GetRadius();
            float radius = r * std::max(xf.XAxisLength(), xf.YAxisLength());
            if (!(radius > 0)) return BakeResult::ZeroScale;
            out.pieces.push_back(CirclePiece(xf.Apply(offset, origin), radius));
            break;
        }
        case ColliderShape2D::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider2D&>(c);
            Vector2 size = cap.GetSize();
            bool vertical = cap.GetDirection() == CapsuleDirection2D::Vertical;
            // The long axis runs along the local y (vertical) or x (horizontal) axis.
            b2Vec2 along = vertical ? b2Vec2(xf.c, xf.d) : b2Vec2(xf.a, xf.b);
            float alongScale = vertical ? xf.YAxisLength() : xf.XAxisLength();
            float acrossScale = vertical ? xf.XAxisLength() : xf.YAxisLength();
            float radius = (vertical ? size.x : size.y) * 0.5f * acrossScale;
            float half = (vertical ? size.y : size.x) * 0.5f * alongScale - radius;
            if (!(radius > 0) || !(alongScale > 0)) return BakeResult::ZeroScale;
            b2Vec2 center = xf.Apply(offset, origin);
            if (half <= 0) {
                // Shorter than it is wide: the two ends meet in one disc.
                out.pieces.push_back(CirclePiece(center, radius));
                break;
            }
            along *= 1.0f / alongScale;
            ShapePiece p;
            p.kind = ShapePiece::Kind::Capsule;
            p.pts[0] = center - half * along;
            p.pts[1] = center + half * along;
            p.radius = radius;
            b2Vec2 across = b2Cross(1.0f, along);  // along turned a quarter counter-clockwise
            b2Vec2 box[4] = {p.pts[0] - radius * across, p.pts[1] - radius * across,
                             p.pts[1] + radius * across, p.pts[0] + radius * across};
            if (!FillPolygon(p.poly, box, 4)) return BakeResult::ZeroScale;
            out.pieces.push_back(p);
            break;
        }
        case ColliderShape2D::Polygon: {
            std::vector<Vector2> corners = Corners(static_cast<const PolygonCollider2D&>(c).GetPoints());
            if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
            auto parts = ConvexParts(corners);
            if (parts.empty()) {
                problem = ShapeLabel(c) + " has an outline that crosses itself";
                return BakeResult::Degenerate;
            }
            for (const auto& part : parts)
                if (!AddPolygon(part, offset, xf, origin, mirrored, out.pieces)) return BakeResult::ZeroScale;
            break;
        }
    }

    bool first = true;
    for (const ShapePiece& p : out.pieces) {
        b2AABB b = PieceBox(p);
        Extend(out.box, first, b.lowerBound, b.upperBound);
    }
    out.valid = true;
    return BakeResult::Ok;
}

namespace {

void MakeProxy(const ShapePiece& p, b2DistanceProxy& proxy) {
    switch (p.kind) {
        case ShapePiece::Kind::Polygon:
            proxy.m_vertices = p.poly.m_vertices;
            proxy.m_count = p.poly.m_count;
            proxy.m_radius = 0;
            return;
        case ShapePiece::Kind::Circle:
            proxy.m_vertices = p.pts;
            proxy.m_count = 1;
            proxy.m_radius = p.radius;
            return;
        case ShapePiece::Kind::Capsule:
            proxy.m_vertices = p.pts;
            proxy.m_count = 2;
            proxy.m_radius = p.radius;
            return;
    }
}

// The overlap test of Box2D's narrow phase, on proxies: B is placed at `offsetB` from A.
bool ProxiesOverlap(const b2DistanceProxy& a, const b2DistanceProxy& b, b2Vec2 offsetB) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA.SetIdentity();
    input.transformB.Set(offsetB, 0.0f);
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10.0f * b2_epsilon;
}

bool PiecesOverlap(const ShapePiece& a, const ShapePiece& b, b2Vec2 offsetB) {
    if (a.kind == ShapePiece::Kind::Circle && b.kind == ShapePiece::Kind::Circle) {
        b2Vec2 d = b.pts[0] + offsetB - a.pts[0];
        float r = a.radius + b.radius;
        return b2Dot(d, d) <= r * r;
    }
    b2DistanceProxy pa, pb;
    MakeProxy(a, pa);
    MakeProxy(b, pb);
    return ProxiesOverlap(pa, pb, offsetB);
}

bool BoxesOverlap(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x && b.lowerBound.x <= a.upperBound.x &&
           a.lowerBound.y <= b.upperBound.y && b.lowerBound.y <= a.upperBound.y;
}

b2AABB Shifted(const b2AABB& box, b2Vec2 d) {
    b2AABB r;
    r.lowerBound = box.lowerBound + d;
    r.upperBound = box.upperBound + d;
    return r;
}

bool SegmentContains(b2Vec2 a, b2Vec2 b, float r, b2Vec2 p) {
    b2Vec2 ab = b - a;
    float len2 = b2Dot(ab, ab);
    float t = len2 > 0 ? b2Clamp(b2Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    b2Vec2 q = a + t * ab;
    return b2DistanceSquared(p, q) <= r * r;
}

bool PieceContains(const ShapePiece& piece, b2Vec2 p) {
    switch (piece.kind) {
        case ShapePiece::Kind::Polygon: {
            b2Transform id;
            id.SetIdentity();
            return piece.poly.TestPoint(id, p);
        }
        case ShapePiece::Kind::Circle:
            return b2DistanceSquared(p, piece.pts[0]) <= piece.radius * piece.radius;
        case ShapePiece::Kind::Capsule:
            return SegmentContains(piece.pts[0], piece.pts[1], piece.radius, p);
    }
    return false;
}

bool CircleRayCast(b2Vec2 c, float r, const b2RayCastInput& in, b2RayCastOutput& out) {
    b2CircleShape circle;
    circle.m_p = c;
    circle.m_radius = r;
    b2Transform id;
    id.SetIdentity();
    return circle.RayCast(&out, in, id, 0);
}

bool PieceRayCast(const ShapePiece& piece, const b2RayCastInput& in, b2RayCastOutput& out) {
    b2Transform id;
    id.SetIdentity();
    switch (piece.kind) {
        case ShapePiece::Kind::Polygon:
            return piece.poly.RayCast(&out, in, id, 0);
        case ShapePiece::Kind::Circle:
            return CircleRayCast(piece.pts[0], piece.radius, in, out);
        case ShapePiece::Kind::Capsule: {
            // The box between the ends and the two end discs together make the capsule.
            bool hit = false;
            b2RayCastOutput o;
            if (piece.poly.RayCast(&o, in, id, 0)) {
                out = o;
                hit = true;
            }
            for (const b2Vec2& end : piece.pts)
                if (CircleRayCast(end, piece.radius, in, o) && (!hit || o.fraction < out.fraction)) {
                    out = o;
                    hit = true;
                }
            return hit;
        }
    }
    return false;
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    const b2Vec2 offset = b.origin - a.origin;
    if (!BoxesOverlap(a.box, Shifted(b.box, offset))) return false;
    for (const ShapePiece& pa : a.pieces)
        for (const ShapePiece& pb : b.pieces)
            if (PiecesOverlap(pa, pb, offset)) return true;
    return false;
}

bool ShapesOverlapSwept(const WorldShape& a, b2Vec2 d, const WorldShape& b) {
    const b2Vec2 offset = b.origin - a.origin;
    b2AABB swept = a.box;
    swept.Combine(Shifted(a.box, -d));
    if (!BoxesOverlap(swept, Shifted(b.box, offset))) return false;
    for (const ShapePiece& pa : a.pieces) {
        // The region a convex part covers while moving is the hull of where it starts and
        // where it ends; the distance test works on that point set directly.
        b2DistanceProxy proxy;
        MakeProxy(pa, proxy);
        b2Vec2 cloud[2 * b2_maxPolygonVertices];
        for (int i = 0; i < proxy.m_count; i++) {
            cloud[i] = proxy.m_vertices[i];
            cloud[proxy.m_count + i] = proxy.m_vertices[i] - d;
        }
        proxy.m_vertices = cloud;
        proxy.m_count *= 2;
        for (const ShapePiece& pb : b.pieces) {
            b2DistanceProxy other;
            MakeProxy(pb, other);
            if (ProxiesOverlap(proxy, other, offset)) return true;
        }
    }
    return false;
}

bool ShapeContains(const WorldShape& s, b2Vec2 p) {
    if (!s.valid) return false;
    b2Vec2 local = p - s.origin;
    if (local.x < s.box.lowerBound.x || local.x > s.box.upperBound.x || local.y < s.box.lowerBound.y ||
        local.y > s.box.upperBound.y)
        return false;
    for (const ShapePiece& piece : s.pieces)
        if (PieceContains(piece, local)) return true;
    return false;
}

bool ShapeOverlapsCircle(const WorldShape& s, b2Vec2 center, float radius) {
    if (!s.valid) return false;
    b2Vec2 local = center - s.origin;
    if (local.x + radius < s.box.lowerBound.x || local.x - radius > s.box.upperBound.x ||
        local.y + radius < s.box.lowerBound.y || local.y - radius > s.box.upperBound.y)
        return false;
    const ShapePiece disc = CirclePiece(local, radius);
    for (const ShapePiece& piece : s.pieces)
        if (PiecesOverlap(piece, disc, b2Vec2(0, 0))) return true;
    return false;
}

bool ShapeRayCast(const WorldShape& s, b2Vec2 p1, b2Vec2 p2, float& fraction, b2Vec2& normal) {
    if (!s.valid) return false;
    b2RayCastInput in;
    in.p1 = p1 - s.origin;
    in.p2 = p2 - s.origin;
    in.maxFraction = 1.0f;
    bool hit = false;
    for (const ShapePiece& piece : s.pieces) {
        b2RayCastOutput out;
        if (PieceRayCast(piece, in, out) && (!hit || out.fraction < fraction)) {
            fraction = out.fraction;
            normal = out.normal;
            hit = true;
        }
    }
    return hit;
}

}  // namespace engine
