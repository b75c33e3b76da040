#pragma once

// Internal to the physics layer: a collider's shape baked into world space.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// One convex part of a world shape, in coordinates relative to the shape's origin.
struct ShapePiece {
    enum class Kind : uint8_t { Polygon, Circle, Capsule };
    Kind kind = Kind::Polygon;
    b2PolygonShape poly;  // Polygon: the part (radius 0); Capsule: the box between the end discs
    b2Vec2 pts[2];        // Circle: the centre in pts[0]; Capsule: the segment's ends
    float radius = 0;     // Circle and Capsule
};

// A collider's shape in world space: convex pieces placed at `origin` (the owning body's world
// position, or the collider's own for a static one), so that a body moving without turning
// only moves the origin.
struct WorldShape {
    std::vector<ShapePiece> pieces;
    b2Vec2 origin{0, 0};
    b2AABB box{b2Vec2(0, 0), b2Vec2(0, 0)};  // tight, relative to origin
    float z = 0;                             // the transform's world z
    bool valid = false;

    b2AABB WorldBox() const {
        b2AABB b;
        b.lowerBound = box.lowerBound + origin;
        b.upperBound = box.upperBound + origin;
        return b;
    }
};

// Empty when the collider's own fields describe a usable shape; otherwise what is wrong.
std::string ColliderShapeProblem(const Collider2D& c);

enum class BakeResult { Ok, Degenerate, NonFinite, ZeroScale };

// Bakes the collider's shape under the world matrix `m`, placing it at `origin`. On anything
// but Ok the shape is marked invalid and `problem` says why (for the log).
BakeResult BakeShape(const Collider2D& c, const Matrix4x4& m, b2Vec2 origin, WorldShape& out,
                     std::string& problem);

// Whether the two shapes overlap (touching counts).
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
// Whether `a`, moving by `d` over the step to where it is now, met `b` on the way.
bool ShapesOverlapSwept(const WorldShape& a, b2Vec2 d, const WorldShape& b);
// Whether the world point lies in the shape (its outline included).
bool ShapeContains(const WorldShape& s, b2Vec2 p);
// Whether the disc overlaps the shape.
bool ShapeOverlapsCircle(const WorldShape& s, b2Vec2 center, float radius);
// Where the segment p1 -> p2 enters the shape: the fraction along it and the normal there.
// A start inside is not reported here (callers test ShapeContains first).
bool ShapeRayCast(const WorldShape& s, b2Vec2 p1, b2Vec2 p2, float& fraction, b2Vec2& normal);

}  // namespace engine
