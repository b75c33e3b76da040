/*
 * Turns a collider's fields and world matrix into convex pieces relative to an origin, then
 * answers overlap, sweep, containment and ray queries on them. BakeShape checks the fields,
 * rejects matrices that are non-finite or flatten the plane, splits polygons into convex parts and
 * stores the pieces with a bounding box. The queries shift their input into a shape's own frame,
 * test pieces one by one and, except for rays, reject by box first. Most overlap tests reduce a
 * piece to a few points plus a radius. The helpers rely on counter-clockwise corners, which baking
 * establishes.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

// The x, y part of a world matrix: p' = (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a, b, c, d, tx, ty;
    // Dropping the z parts projects the transform onto the plane, so a tilt out of the plane shows
    // up as a shorter axis.
    explicit Affine2(const Matrix4x4& m)
        : a(m.m[0][0]), b(m.m[0][1]), c(m.m[1][0]), d(m.m[1][1]), tx(m.m[3][0]), ty(m.m[3][1]) {}
    bool Finite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
               std::isfinite(tx) && std::isfinite(ty);
    }
    // The sign tells whether the transform mirrors and zero tells that it flattens: a scale of
    // (-2, 3) gives -6, mirrored.
    float Det() const { return a * d - b * c; }
    // The image of a local point, relative to `origin` (the translation is taken first so that
    // a shape near its origin keeps its precision far from the world's).
    b2Vec2 Apply(Vector2 p, b2Vec2 origin) const {
        return {a * p.x + c * p.y + (tx - origin.x), b * p.x + d * p.y + (ty - origin.y)};
    }
    // The length of the image of local (1, 0), which is the world scale along local x whatever the
    // rotation.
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

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise outlines. The unit square from (0,0)
// counter-clockwise sums to 2 and returns 1; an empty list returns 0.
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
    // Erasing moves the next point into slot i, which the loop then steps past, and it also gives
    // the neighbours a new angle. Passes therefore repeat until one removes nothing. Points all on
    // one line end as two, which ColliderShapeProblem refuses.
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

// Expects a, b, c counter-clockwise. A point on an edge counts as inside, so a corner that merely
// touches a candidate ear blocks it.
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
        // Each part starts at p[0] and takes up to seven more corners, while i advances by six, so
        // neighbouring parts share the diagonal between them. Ten corners give {0, 1..7} and {0,
        // 7, 8, 9}. The i + 1 < n bound keeps a part from having fewer than three corners.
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
            // A reflex or straight corner cannot be an ear.
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < m && empty; j++) {
                // The ear's own corners lie on its outline and would count as inside, so they are
                // skipped by index.
                if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
                if (InTriangle(rest[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            parts.push_back({a, b, c});
            // Cutting off the tip leaves an outline with one corner less, and the search starts
            // again from index 0 because the neighbours' angles have changed. A five-corner
            // outline takes two cuts before the last triangle.
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // No corner could be cut, so the parts found so far are discarded; BakeShape turns the
        // empty result into Degenerate.
        if (!clipped) return {};
    }
    // The last three corners become a part only if they still turn left, so a flat remainder adds
    // nothing.
    if (Cross(rest[0], rest[1], rest[2]) > 0) parts.push_back(rest);
    return parts;
}

// Fills a polygon part from counter-clockwise corners, with no skin radius (shapes meet
// exactly where they touch). False when the corners collapse (a zero scale).
bool FillPolygon(b2PolygonShape& poly, const b2Vec2* v, int n) {
    // The fields are written directly, so count and order stay as given. b2PolygonShape::Set would
    // build its own hull and merge near points. The corners must already be convex and number at
    // most b2_maxPolygonVertices.
    poly.m_count = n;
    poly.m_radius = 0;
    b2Vec2 centroid(0, 0);
    float area = 0;
    for (int i = 0; i < n; i++) {
        poly.m_vertices[i] = v[i];
        b2Vec2 e = v[(i + 1) % n] - v[i];
        // Crossing with +1 turns the edge a quarter clockwise, which points outward on a
        // counter-clockwise outline: a bottom edge (1, 0) gives (0, -1).
        b2Vec2 normal = b2Cross(e, 1.0f);
        // Normalize returns 0 for a length below b2_epsilon, so nearly coincident corners fail
        // here as well as identical ones. The polygon is then only partly filled and must be
        // thrown away.
        if (normal.Normalize() <= 0.0f) return false;
        poly.m_normals[i] = normal;
        // The polygon is summed as a fan of triangles around v[0]. Each contributes its centroid
        // (e1 + e2) / 3 weighted by its area, measured from v[0], which is added back at the end.
        b2Vec2 e1 = v[i] - v[0], e2 = v[(i + 1) % n] - v[0];
        float tri = 0.5f * b2Cross(e1, e2);
        area += tri;
        centroid += (tri / 3.0f) * (e1 + e2);
    }
    // Written as a negated comparison so that a NaN area fails too, along with a clockwise one.
    if (!(area > 0.0f)) return false;
    poly.m_centroid = v[0] + (1.0f / area) * centroid;
    return true;
}

void Extend(b2AABB& box, bool& first, b2Vec2 lo, b2Vec2 hi) {
    // The first extent replaces the box instead of joining it; otherwise the box's starting value
    // would be counted as part of the shape.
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
    b2AABB box{b2Vec2(0, 0), b2Vec2(0, 0)};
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
        // The boxes of the two end discs are enough, since the part between them cannot reach
        // further out than they do.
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
    // The array is fixed, so a part may have at most b2_maxPolygonVertices corners; the
    // four-corner box and the output of ConvexParts both fit.
    b2Vec2 v[b2_maxPolygonVertices];
    const int n = static_cast<int>(local.size());
    for (int i = 0; i < n; i++) {
        // A mirroring transform turns the winding; walk the corners backwards to keep it
        // counter-clockwise.
        const Vector2& p = local[static_cast<size_t>(mirrored ? n - 1 - i : i)];
        // The offset is added in local space, so scale and rotation act on it as well: an offset
        // of (1, 0) under a scale of 2 lands two units from the transform.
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

// Results read as noun phrases because BakeShape puts the shape label and "has" in front. The
// casts below depend on ShapeType matching the real class.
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
            // The message gives the count before cleaning, so four points on one line report "4
            // points, fewer than 3 corners".
            if (corners.size() < 3) return std::to_string(pts.size()) + " points, fewer than 3 corners";
            // Three or more corners can still cancel out: (0,0), (1,1), (1,0), (0,1) has two lobes
            // of opposite winding that sum to zero.
            if (SignedArea(corners) == 0.0f) return "no area";
            return {};
        }
    }
    return {};
}

BakeResult BakeShape(const Collider2D& c, const Matrix4x4& m, b2Vec2 origin, WorldShape& out,
                     std::string& problem) {
    // Cleared before any check, so each early return leaves the shape invalid. A bake that fails
    // midway can leave some pieces behind; valid is what tells whether they may be used.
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
    // The plane is flattened to a line or point, and no piece can have area. A determinant that
    // overflows takes the same exit. The problem text is empty here, so the result code alone
    // carries the reason.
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
            // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5
            // under scale (2, 3) becomes 1.5.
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
            // Half the distance between the end centres, in world units, with the radius taken off
            // because the discs add it back. A vertical size (1, 2) under scale 2 gives radius 1
            // and half 1, for a total length of 4.
            float half = (vertical ? size.y : size.x) * 0.5f * alongScale - radius;
            if (!(radius > 0) || !(alongScale > 0)) return BakeResult::ZeroScale;
            b2Vec2 center = xf.Apply(offset, origin);
            if (half <= 0) {
                // Shorter than it is wide: the two ends meet in one disc.
                out.pieces.push_back(CirclePiece(center, radius));
                break;
            }
            // Only the direction is wanted from here on, since half already includes the scale.
            along *= 1.0f / alongScale;
            ShapePiece p;
            p.kind = ShapePiece::Kind::Capsule;
            p.pts[0] = center - half * along;
            p.pts[1] = center + half * along;
            p.radius = radius;
            b2Vec2 across = b2Cross(1.0f, along);  // along turned a quarter counter-clockwise
            // The corners run counter-clockwise from the right side of the axis. Because across is
            // derived from along and not from the matrix, a mirroring transform needs no reversal
            // here.
            b2Vec2 box[4] = {p.pts[0] - radius * across, p.pts[1] - radius * across,
                             p.pts[1] + radius * across, p.pts[0] + radius * across};
            if (!FillPolygon(p.poly, box, 4)) return BakeResult::ZeroScale;
            out.pieces.push_back(p);
            break;
        }
        case ColliderShape2D::Polygon: {
            std::vector<Vector2> corners = Corners(static_cast<const PolygonCollider2D&>(c).GetPoints());
            // Both ConvexParts and the mirrored walk in AddPolygon assume counter-clockwise input,
            // so a clockwise outline is turned round before either sees it.
            if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
            auto parts = ConvexParts(corners);
            if (parts.empty()) {
                problem = ShapeLabel(c) + " has an outline that crosses itself";
                return BakeResult::Degenerate;
            }
            // One collapsed part fails the whole shape, since the remaining parts would cover only
            // a piece of the outline.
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
    // Set last, once the pieces and their box are both complete.
    out.valid = true;
    return BakeResult::Ok;
}

namespace {

// A convex set as the overlap test sees it: the hull of a few points (counter-clockwise when
// there are three or more; one point for a disc, two for a capsule's segment) grown by a radius.
struct Convex {
    // Room for two copies of the largest polygon, because ShapesOverlapSwept stores a piece at
    // both ends of its move.
    b2Vec2 v[2 * b2_maxPolygonVertices];
    int n = 0;
    float r = 0;
};

// The shift moves the piece into the other shape's frame, so that both sets share one origin.
// Polygons keep radius 0.
Convex ConvexOf(const ShapePiece& p, b2Vec2 shift) {
    Convex c;
    switch (p.kind) {
        case ShapePiece::Kind::Polygon:
            c.n = p.poly.m_count;
            for (int i = 0; i < c.n; i++) c.v[i] = p.poly.m_vertices[i] + shift;
            break;
        case ShapePiece::Kind::Circle:
            c.n = 1;
            c.v[0] = p.pts[0] + shift;
            c.r = p.radius;
            break;
        case ShapePiece::Kind::Capsule:
            c.n = 2;
            c.v[0] = p.pts[0] + shift;
            c.v[1] = p.pts[1] + shift;
            c.r = p.radius;
            break;
    }
    return c;
}

float Cross3(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// The convex hull of the set's points, counter-clockwise, in place (monotone chain). Points on
// a straight run are dropped; a set on one line keeps its two ends.
void MakeHull(Convex& c) {
    b2Vec2* p = c.v;
    const int n = c.n;
    // Sorting by x, then y, lets the first loop build the lower chain left to right and the second
    // build the upper chain back again.
    std::sort(p, p + n, [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    b2Vec2 hull[4 * b2_maxPolygonVertices + 1];
    int k = 0;
    for (int i = 0; i < n; i++) {
        while (k >= 2 && Cross3(hull[k - 2], hull[k - 1], p[i]) <= 0) k--;
        hull[k++] = p[i];
    }
    // Starts at n - 2 because the rightmost point already ends the lower chain. The lower limit
    // stops this pass from popping points of that chain.
    for (int i = n - 2, lower = k + 1; i >= 0; i--) {
        while (k >= lower && Cross3(hull[k - 2], hull[k - 1], p[i]) <= 0) k--;
        hull[k++] = p[i];
    }
    if (k > 1) k--;  // the last point repeats the first
    // All points coincide, as for a disc that did not move; one point is kept so the set is
    // treated as a disc and not a segment.
    if (k == 2 && hull[0].x == hull[1].x && hull[0].y == hull[1].y) k = 1;
    c.n = k;
    std::copy(hull, hull + k, c.v);
}

// Whether the point lies in the hull of a set of three or more points (its outline included).
bool HullContains(const Convex& c, b2Vec2 q) {
    // With one or two points the edges are degenerate and points beside the set could pass, so
    // ConvexMeet calls this only from three up.
    for (int i = 0; i < c.n; i++)
        if (Cross3(c.v[i], c.v[(i + 1) % c.n], q) < 0) return false;
    return true;
}

float PointSegmentDistanceSquared(b2Vec2 q, b2Vec2 a, b2Vec2 b) {
    b2Vec2 ab = b - a;
    float len2 = b2Dot(ab, ab);
    // The projection is clamped to the segment's ends, and a zero-length segment acts as a point.
    // For q (5,4) and the segment (0,0) to (2,0), 10 / 4 clamps to 1 and the result is 9 + 16 =
    // 25.
    float t = len2 > 0 ? b2Clamp(b2Dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return b2DistanceSquared(q, a + t * ab);
}

float SegmentsDistanceSquared(b2Vec2 a, b2Vec2 b, b2Vec2 c, b2Vec2 d) {
    // Segments that cross (each one's ends on either side of the other's line) meet.
    float d1 = Cross3(a, b, c), d2 = Cross3(a, b, d), d3 = Cross3(c, d, a), d4 = Cross3(c, d, b);
    // The signs are strict, so segments that touch at an end or overlap on one line fall through
    // to the end distances, which come out as 0. For segments that do not cross, the shortest
    // distance involves at least one end.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    return std::min(std::min(PointSegmentDistanceSquared(a, c, d), PointSegmentDistanceSquared(b, c, d)),
                    std::min(PointSegmentDistanceSquared(c, a, b), PointSegmentDistanceSquared(d, a, b)));
}

// The rounding error of coordinates as large as these: the tolerance of "touching". It grows
// with the coordinates, so the test reads the same at every scale.
float Tolerance(const Convex& a, const Convex& b) {
    // Radii count as coordinates too. With a largest value of 100 the result is about 0.00019.
    float m = a.r + b.r;
    for (const Convex* c : {&a, &b})
        for (int i = 0; i < c->n; i++) m = std::max(m, std::max(std::fabs(c->v[i].x), std::fabs(c->v[i].y)));
    return 16.0f * FLT_EPSILON * m;
}

// How far the polygons are apart along the best separating edge normal of either (negative
// when they overlap; when positive, at most their real distance).
float PolygonSeparation(const b2PolygonShape& a, const b2PolygonShape& b, b2Vec2 offsetB) {
    // For each edge normal, the inner loop finds how far the other polygon's nearest corner lies
    // beyond that edge, and best keeps the widest gap. Unit boxes set 3 apart along x give 2.
    // Normals of both polygons are needed, as the separating one may belong to either.
    float best = -FLT_MAX;
    for (int i = 0; i < a.m_count; i++) {
        float s = FLT_MAX;
        for (int j = 0; j < b.m_count; j++)
            s = std::min(s, b2Dot(a.m_normals[i], b.m_vertices[j] + offsetB - a.m_vertices[i]));
        best = std::max(best, s);
    }
    for (int j = 0; j < b.m_count; j++) {
        float s = FLT_MAX;
        for (int i = 0; i < a.m_count; i++)
            s = std::min(s, b2Dot(b.m_normals[j], a.m_vertices[i] - b.m_vertices[j] - offsetB));
        best = std::max(best, s);
    }
    return best;
}

// Whether two convex sets meet (touching counts, within rounding). Exact geometry on the
// corners, with no absolute tolerance: the same answer for the same layout at every scale.
bool ConvexMeet(const Convex& a, const Convex& b) {
    const float tol = Tolerance(a, b);
    const float reach = a.r + b.r + tol;
    // Catches one set lying deep inside the other, where no edges come near each other. One corner
    // is enough: if the sets overlap without it, their outlines meet and the edge loop finds that.
    if (a.n >= 3 && HullContains(a, b.v[0])) return true;
    if (b.n >= 3 && HullContains(b, a.v[0])) return true;
    // A disc or a segment has a single edge. For a disc the index wraps to the same point, giving
    // a zero-length edge that the distance code accepts.
    const int ea = a.n >= 3 ? a.n : 1, eb = b.n >= 3 ? b.n : 1;
    for (int i = 0; i < ea; i++) {
        b2Vec2 a0 = a.v[i], a1 = a.v[(i + 1) % a.n];
        for (int j = 0; j < eb; j++)
            if (SegmentsDistanceSquared(a0, a1, b.v[j], b.v[(j + 1) % b.n]) <= reach * reach) return true;
    }
    return false;
}

bool PiecesOverlap(const ShapePiece& a, const ShapePiece& b, b2Vec2 offsetB) {
    if (a.kind == ShapePiece::Kind::Circle && b.kind == ShapePiece::Kind::Circle) {
        b2Vec2 d = b.pts[0] + offsetB - a.pts[0];
        float r = a.radius + b.radius;
        // Squared lengths avoid a root, and equality counts as touching: centres 3 apart with
        // radii 1 and 2 compare 9 with 9.
        return b2Dot(d, d) <= r * r;
    }
    const Convex ca = ConvexOf(a, b2Vec2(0, 0)), cb = ConvexOf(b, offsetB);
    if (a.kind == ShapePiece::Kind::Polygon && b.kind == ShapePiece::Kind::Polygon) {
        // The common case: a separating edge normal settles it unless the gap is a rounding
        // error, or the nearest features are two corners.
        float sep = PolygonSeparation(a.poly, b.poly, offsetB);
        // No edge normal of either polygon separates them, which for convex polygons means that
        // they meet.
        if (sep <= 0) return true;
        if (sep > Tolerance(ca, cb)) return false;
    }
    return ConvexMeet(ca, cb);
}

bool BoxesOverlap(const b2AABB& a, const b2AABB& b) {
    // Edges that only touch must pass here, or the exact tests would never see shapes in contact.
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
            // The piece and the point are already in the same frame, so Box2D gets an identity
            // transform.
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
            // The box's short sides lie inside the end discs, so a ray from outside that goes
            // through an end enters the disc first. Keeping the smallest fraction picks the true
            // outer surface and its normal.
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

// Neither this nor the swept test looks at valid, so both shapes must have been baked with Ok.
// Everything is compared in a's frame, where b is displaced by the difference of the origins.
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
    // The shape is stored where the step ends, so shifting by -d gives the box where it began; the
    // union covers the whole move.
    swept.Combine(Shifted(a.box, -d));
    if (!BoxesOverlap(swept, Shifted(b.box, offset))) return false;
    for (const ShapePiece& pa : a.pieces) {
        // The region a convex part covers while moving is the hull of where it starts and
        // where it ends.
        Convex moving = ConvexOf(pa, b2Vec2(0, 0));
        const int n = moving.n;
        // Appends the starting copy after the end copy. A disc at (3, 0) moved by (2, 0) gets a
        // second point (1, 0), and with its radius the pair forms a capsule.
        for (int i = 0; i < n; i++) moving.v[n + i] = moving.v[i] - d;
        moving.n = 2 * n;
        MakeHull(moving);
        for (const ShapePiece& pb : b.pieces)
            if (ConvexMeet(moving, ConvexOf(pb, offset))) return true;
    }
    return false;
}

bool ShapeContains(const WorldShape& s, b2Vec2 p) {
    if (!s.valid) return false;
    // Pieces and box are stored relative to the origin, so the point is moved there once and all
    // later tests use it.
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
    // The disc is built in the shape's own frame, hence the zero offset below, and goes through
    // the same overlap code as a baked circle.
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
    // Limits the ray to the segment itself: 1 is p2, and an edge at x = 2 on a ray from (0,0) to
    // (8,0) gives 0.25.
    in.maxFraction = 1.0f;
    bool hit = false;
    for (const ShapePiece& piece : s.pieces) {
        b2RayCastOutput out;
        // The hit flag stands in for a starting fraction, so the caller's value is not read before
        // the first hit, and both outputs are left untouched on a miss.
        if (PieceRayCast(piece, in, out) && (!hit || out.fraction < fraction)) {
            fraction = out.fraction;
            normal = out.normal;
            hit = true;
        }
    }
    return hit;
}

}  // namespace engine
