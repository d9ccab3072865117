/*
 * Turns a Shape into points with normals and triangle indices, as finely as its size in pixels
 * asks for. Tessellate makes a Tessellator for a single run, and Run picks the builder by kind.
 * The round solids describe half of their cross-section as a Profile, which Revolve turns around
 * y, while boxes, extrusions and tubes give Grid a function that places each point. Cap fills flat
 * ends. Sharp corners are repeated points with different normals, so some triangles have no area,
 * and Placed drops them.
 */
#include "platform/render/polygon.h"
#include "platform/render/shape.h"

namespace zorvers {
namespace {

/// How far a straight edge may lie from the curve that it stands for.
constexpr float kTolerancePixels = 0.4f;
constexpr float kSmallestBevelPixels = 1.6f;
/// The cosine of the sharpest bend of an outline that is still shaded as a curve.
constexpr float kCrease = 0.77f;

// For a revolved solid, x is the distance from the axis and y the height. Only Extrusion reads the
// miter, so the arcs leave it at zero.
struct ProfilePoint {
    Vec2 position, normal;
    /// Moving this far inwards moves both neighbouring edges by one unit.
    Vec2 miter;
};
using Profile = std::vector<ProfilePoint>;

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// An anticlockwise line with its outward normals. A sharp corner is in it twice, once for each edge.
Profile ProfileOf(const std::vector<Vec2>& line, bool closed) {
    const std::size_t count = line.size();
    // Edge i runs from point i to the next. The normal lies to the right of that direction: an
    // edge going up, (0, 1), gives (1, 0), which is outside on an anticlockwise line.
    const auto edgeNormal = [&](std::size_t i) {
        const Vec2 along = Normalized(line[(i + 1) % count] - line[i % count]);
        return Vec2{along.y, -along.x};
    };
    Profile profile;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = edgeNormal(closed || i > 0 ? i + count - 1 : 0);
        const Vec2 after = edgeNormal(closed || i + 1 < count ? i : i - 1);
        // Edges facing (1, 0) and (0, 1) have the middle (0.71, 0.71), whose dot with either is
        // 0.71, so the miter is (1, 1). The floor of 0.35 keeps sharp tips from shooting far away.
        const Vec2 middle = Normalized(before + after), miter = middle / std::max(glm::dot(middle, after), 0.35f);
        // A decagon bends by 36 degrees, with a cosine of 0.81, and is smooth; an octagon bends by
        // 45, with 0.71, and keeps its edges.
        if (glm::dot(before, after) > kCrease)
            profile.push_back({line[i], middle, miter});
        else
            profile.insert(profile.end(), {{line[i], before, miter}, {line[i], after, miter}});
    }
    return profile;
}

class Tessellator {
public:
    Tessellator(const Shape& shape, float pixelsPerUnit) : shape(shape), pixelsPerUnit(pixelsPerUnit) {}

    Geometry Run() && {
        using Kind = Shape::Kind;
        switch (shape.kind) {
            case Kind::Box: Box(); break;
            case Kind::Ball: Revolve(Arc({}, 0.5f, -90, 90)); break;
            case Kind::Dome: Revolve(Join({{{0, -0.5f}, -Vec2{kUp}}, {{0.5f, -0.5f}, -Vec2{kUp}}}, DomeArc())); break;
            case Kind::Barrel: Barrel(); break;
            case Kind::Capsule: Capsule(); break;
            case Kind::Torus: Revolve(Arc({shape.radii.x, 0}, shape.radii.y, -180, 180)); break;
            case Kind::Lathe: Lathe(); break;
            case Kind::Extrusion: Extrusion(); break;
            case Kind::Tube: Tube(); break;
        }
        return std::move(geometry);
    }

private:
    /// Small things are the many, so they are allowed to be a little less round than large ones.
    int Segments(float radius) const { return Clamp(RoundToInt(2.4f * std::pow(radius * pixelsPerUnit, 0.6f)), 5, 48); }
    int Sides(float radius) const { return shape.sides ? shape.sides : Segments(radius); }
    /// The steps over a quarter turn; 0 when the bevel would not be seen.
    int BevelSteps(float bevel) const {
        return bevel * pixelsPerUnit < kSmallestBevelPixels ? 0 : std::max(Segments(bevel) / 4, 1);
    }

    // Appends the points row by row and joins each cell with two triangles. With `wraps` the last
    // column meets the first: in a grid of 2 by 4 the last cell has a = 3 and b = 0.
    template <class F>
    void Grid(int rows, int columns, bool wraps, const F& pointAt) {
        const auto first = static_cast<std::uint32_t>(geometry.points.size());
        for (int i = 0; i < rows * columns; ++i) geometry.points.push_back(pointAt(i / columns, i % columns));
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column < (wraps ? columns : columns - 1); ++column) {
                const std::uint32_t a = first + row * columns + column;
                const std::uint32_t b = first + row * columns + (column + 1) % columns;
                geometry.indices.insert(geometry.indices.end(), {a, b, b + columns, a, b + columns, a + columns});
            }
        }
    }

    Profile Arc(Vec2 center, float radius, float from, float to) const {
        const int whole = shape.kind == Shape::Kind::Ball ? Sides(radius) : Segments(radius);
        // A radius of zero still gives two points in one place, with the normals of both ends of
        // the arc. That is how Barrel gets a sharp rim when its bevel is dropped.
        const int steps = radius > 0 ? std::max(RoundToInt(whole * (to - from) / 360 + 0.2f), 1) : 1;
        Profile arc;
        for (int i = 0; i <= steps; ++i) {
            const Vec2 normal = Direction(Radians(from + (to - from) * i / steps));
            arc.push_back({center + normal * radius, normal});
        }
        return arc;
    }
    // Stretches a quarter circle to twice its height, so y runs from -0.5 to 0.5. Normals need the
    // inverse stretch, written here as doubling x; they are not of unit length until Placed
    // normalises them.
    Profile DomeArc() const {
        Profile arc = Arc({}, 0.5f, 0, 90);
        for (ProfilePoint& point : arc)
            point = {{point.position.x, 2 * point.position.y - 0.5f}, point.normal * Vec2{2, 1}};
        return arc;
    }
    static Profile Join(Profile first, const Profile& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    void Revolve(const Profile& profile) {
        const float widest = std::ranges::max(profile, {}, [](auto& point) { return point.position.x; }).position.x;
        const bool whole = shape.arc >= 360;
        const int steps = shape.sides ? shape.sides : std::max(CeilToInt(Segments(widest) * shape.arc / 360), 2);
        // A whole one turns a face, not an edge, to the front; a part of one is centred on the front.
        const float start = 90 - (whole ? 180.f / steps : shape.arc / 2);
        // With four sides the columns stand at 45, 135, 225 and 315 degrees, so one face is
        // centred on 90, which is +z.
        const auto pointAt = [&](int row, int column) {
            const Vec2 out = Direction(Radians(start + shape.arc * column / steps));
            const auto turn = [&](Vec2 flat) { return Vec3{flat.x * out.x, flat.y, flat.x * out.y}; };
            return SurfacePoint{turn(profile[row].position), turn(profile[row].normal)};
        };
        const int rows = static_cast<int>(profile.size());
        Grid(rows, whole ? steps : steps + 1, whole, pointAt);
        if (whole) return;
        std::vector<Vec2> section;
        for (const ProfilePoint& point : profile) section.push_back(point.position);
        for (const int end : {0, steps}) {
            // The cut faces look away from the swept body: a half turn spans 0 to 180 degrees, and
            // both of its cuts face -z.
            const Vec2 facing = Direction(Radians(start + (end ? shape.arc + 90 : -90)));
            Cap(section, {facing.x, 0, facing.y}, [&](int row) { return pointAt(row, end).position; });
        }
    }

    template <class F>
    void Cap(const std::vector<Vec2>& outline, Vec3 normal, const F& positionOf) {
        const auto first = static_cast<std::uint32_t>(geometry.points.size());
        for (int i = 0; i < std::ssize(outline); ++i) geometry.points.push_back({positionOf(i), normal});
        for (const std::uint32_t index : Triangulate(outline)) geometry.indices.push_back(first + index);
    }

    /// The eight octants of a ball, pulled apart.
    void Box() {
        const Vec3 half = shape.size / 2.f;
        const float wanted = std::min({shape.bevel, half.x, half.y, half.z});
        const int steps = BevelSteps(wanted), each = steps + 1;
        // This has to come before the grid, since pointAt divides by the steps.
        if (steps == 0) return SharpBox(half);
        const Vec3 inner = half - wanted;
        const auto pointAt = [&](int row, int column) {
            // Each octant is a patch of `each` by `each` points. Neighbouring patches share the
            // normal at their border but belong to different corners, so the cells between them
            // become the flat sides.
            const int quarter = column / each;
            const Vec2 around = Direction(kPi / 2 * (quarter + static_cast<float>(column % each) / steps));
            const int lift = row / each - 1;
            const Vec2 rise = Direction(kPi / 2 * (lift + static_cast<float>(row % each) / steps));
            const Vec3 normal{around.x * rise.x, rise.y, around.y * rise.x};
            const Vec3 corner{quarter % 3 == 0 ? 1 : -1, row < each ? -1 : 1, quarter < 2 ? 1 : -1};
            return SurfacePoint{inner * corner + normal * wanted, normal};
        };
        Grid(2 * each, 4 * each, true, pointAt);
        // At the lowest and highest row each patch shrinks to a corner of the bottom or top face.
        // Taking the corners as 0, 1 and then 3, 2 turns their ring order into the order of a
        // grid.
        for (const int row : {0, 2 * each - 1})
            Grid(2, 2, false, [&](int a, int b) { return pointAt(row, (a ? 3 - b : b) * each); });
    }

    void SharpBox(Vec3 half) {
        for (int face = 0; face < 6; ++face) {
            Grid(2, 2, false, [&](int a, int b) {
                Vec3 normal, corner;
                corner[face % 3] = normal[face % 3] = face < 3 ? 1 : -1;
                corner[(face + 1) % 3] = 2.f * a - 1;
                corner[(face + 2) % 3] = 2.f * b - 1;
                return SurfacePoint{corner * half, normal};
            });
        }
    }

    void Barrel() {
        const float half = shape.size.y / 2;
        const float side = Degrees(std::atan2(shape.radii.x - shape.radii.y, shape.size.y));
        const auto rim = [&](float radius, float end, float from, float to) {
            // The arc touches both the end disc and the side, so its centre moves inwards by the
            // bevel times this tangent, which is 1 for an upright side. The limit by radius keeps
            // the centre from crossing the axis.
            const float slope = std::tan(Radians(to - from) / 2);
            float bevel = std::min({shape.bevel, half, radius / slope});
            if (BevelSteps(bevel) == 0) bevel = 0;
            return Arc({radius - bevel * slope, end * (half - bevel)}, bevel, from, to);
        };
        Profile profile = Join({{{0, -half}, {0, -1}}}, rim(shape.radii.x, -1, -90, side));
        Revolve(Join(Join(profile, rim(shape.radii.y, 1, side, 90)), {{{0, half}, {0, 1}}}));
    }

    void Capsule() {
        // The size is the distance between the centres of the two end balls, so the radii add to
        // the height. The side touches both circles: radii of 0.5 and 0.3 at a distance of 1 tip
        // its normal up by asin(0.2), 11.5 degrees.
        const float lean = (shape.radii.x - shape.radii.y) / std::max(shape.size.y, 1e-4f);
        const float side = Degrees(std::asin(Clamp(lean, -0.95f, 0.95f)));
        const Vec2 end{0, shape.size.y / 2};
        Revolve(Join(Arc(-end, shape.radii.x, -90, side), Arc(end, shape.radii.y, side, 90)));
    }

    std::vector<Vec3> Path(bool closed) const {
        std::vector<Vec3> path =
            shape.smooth ? CurveThrough(shape.points, closed, kTolerancePixels / pixelsPerUnit) : shape.points;
        // Two equal points in a row would make an edge without a direction, from which no normal
        // can be taken.
        path.erase(std::unique(path.begin(), path.end()), path.end());
        if (closed && path.size() > 1 && path.front() == path.back()) path.pop_back();
        return path;
    }

    void Lathe() {
        const std::vector<Vec3> path = Path(false);
        std::vector<Vec2> line{path.begin(), path.end()};
        const bool isRing = line.front() == line.back();
        // An open line is closed to the axis with flat ends: (0.3, 0), (0.5, 1) gains (0, 0) in
        // front and (0, 1) behind. A ring already encloses its area.
        if (!isRing && line.front().x != 0) line.insert(line.begin(), {0, line.front().y});
        if (!isRing && line.back().x != 0) line.push_back({0, line.back().y});
        if (SignedArea(line) < 0) std::ranges::reverse(line);
        Revolve(ProfileOf(line, false));
    }

    void Extrusion() {
        const std::vector<Vec3> path = Path(true);
        std::vector<Vec2> outline{path.begin(), path.end()};
        if (SignedArea(outline) < 0) std::ranges::reverse(outline);
        if (shape.size.z == 0) return Cap(outline, -kForward, [&](int i) { return Vec3{outline[i], 0}; });
        const Profile profile = ProfileOf(outline, true);
        const float half = shape.size.z / 2;
        const int steps = BevelSteps(std::min(shape.bevel, half)), each = steps + 1;
        const float bevel = steps ? std::min(shape.bevel, half) : 0;
        const auto pointAt = [&](int row, int column) {
            const ProfilePoint& point = profile[column];
            const int lift = row / each - 1;
            // The rows go from the back face to the front. The outermost ones have rise.x = 0 and
            // lie a whole bevel inside the outline; the middle ones have rise.x = 1 and lie on it.
            // Without steps there are just two rows, facing sideways.
            const Vec2 rise = Direction(steps ? kPi / 2 * (lift + static_cast<float>(row % each) / steps) : 0);
            const float z = (row < each ? -1 : 1) * (half - bevel) + rise.y * bevel;
            return SurfacePoint{{point.position - point.miter * bevel * (1 - rise.x), z},
                                {point.normal * rise.x, rise.y}};
        };
        Grid(2 * each, static_cast<int>(profile.size()), true, pointAt);

        std::vector<Vec2> face;
        for (const ProfilePoint& point : profile) face.push_back(point.position - point.miter * bevel);
        // Both copies of a sharp corner have the same position and miter, so they land on one
        // point here.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        for (const float end : {-1.f, 1.f}) Cap(face, kForward * end, [&](int i) { return Vec3{face[i], end * half}; });
    }

    void Tube() {
        struct Ring {
            Vec3 center, along, across;
            float radius;
            Vec2 normal;
        };
        const std::vector<Vec3> path = Path(false);
        const int last = static_cast<int>(path.size()) - 1;
        std::vector<float> distances{0};
        for (int i = 0; i < last; ++i) distances.push_back(distances.back() + glm::distance(path[i], path[i + 1]));

        std::vector<Ring> rings;
        Vec3 across = glm::normalize(Vec3{0.31f, 0.17f, 0.93f});
        for (int i = 0; i <= last; ++i) {
            const Vec3 along = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                          Normalized(path[i] - path[std::max(i - 1, 0)]));
            // Carrying the last direction on and removing only its part along the path keeps the
            // rings from twisting against each other. The first one is slanted to all three axes,
            // so that a path along an axis is never parallel to it.
            across = Normalized(across - along * glm::dot(across, along));
            const float radius = Lerp(shape.radii.x, shape.radii.y, distances[i] / distances.back());
            // The first and last points become half balls, reaching past the path by their radius;
            // a point in between is one ring that faces straight out.
            const Profile section = i == 0      ? Arc({}, radius, -90, 0)
                                    : i == last ? Arc({}, radius, 0, 90)
                                                : Profile{{{}, {1, 0}}};
            for (const ProfilePoint& point : section) rings.push_back({path[i], along, across, radius, point.normal});
        }
        // All rings take the number of sides from the larger radius, because a grid needs equal
        // rows.
        const int sides = Sides(std::max(shape.radii.x, shape.radii.y));
        Grid(static_cast<int>(rings.size()), sides, true, [&](int row, int column) {
            const Ring& ring = rings[row];
            const Vec2 out = Direction(2 * kPi * column / sides) * ring.normal.x;
            const Vec3 normal =
                ring.across * out.x + glm::cross(ring.along, ring.across) * out.y + ring.along * ring.normal.y;
            return SurfacePoint{ring.center + normal * ring.radius, normal};
        });
    }

    const Shape& shape;
    float pixelsPerUnit;
    Geometry geometry;
};

}  // namespace

Geometry Tessellate(const Shape& shape, float pixelsPerUnit) { return Tessellator{shape, pixelsPerUnit}.Run(); }

}  // namespace zorvers
