/*
 * Turns a line of a model asset into a Shape, and its pose keys into a matrix. ReadShape looks up
 * the keyword in a table that pairs a reader function with the keys it accepts, refuses other keys
 * and runs the reader. The readers fill in sizes, radii, points and a first transform, often with
 * a usual bevel. ReadShape then applies the settings that shapes share, in an order that matters,
 * because the later steps build on the shape and transform left by the earlier ones.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "platform/base/strings.h"
#include "platform/render/model_data.h"

namespace zorvers {
namespace {

using Kind = Shape::Kind;

/// Unless its line says otherwise, a shape's bevel is this share of its smallest side.
constexpr float kUsualBevel = 0.16f;

// One component at or below 0 is enough to fail, so 2,0,1 is refused.
template <class V>
V Positive(const DataValue& value, V size) {
    if (glm::any(glm::lessThanEqual(size, V{0}))) value.Fail("needs sizes above 0");
    return size;
}

Vec2 TwoSizes(const DataLine& line) { return Positive(line.Arg(0), line.Arg(0).AsVec2()); }

/// Also takes a diameter and a height.
Vec3 RoundSize(const DataLine& line) {
    // Two numbers are a diameter and a height: 1,2 becomes 1,2,1.
    const DataValue value = line.Arg(0);
    return Positive(value, value.Floats().size() == 2 ? Vec3{value.AsVec2(), value.AsVec2().x} : value.AsVec3());
}

// Reads `0,1 2,3` as (0, 1, 0) and (2, 3, 0); a third number fills z. Extra spaces between points
// do no harm.
std::vector<Vec3> ReadPoints(const DataValue& value, std::size_t fewest) {
    std::vector<Vec3> points;
    for (const std::string& piece : Split(value.Text(), ' ')) {
        if (piece.empty()) continue;
        const std::vector<std::string> numbers = Split(piece, ',');
        if (numbers.size() < 2 || numbers.size() > 3) value.Fail("needs points such as 1,2 between spaces");
        Vec3& point = points.emplace_back();
        for (int i = 0; i < std::ssize(numbers); ++i) {
            const auto number = ParseFloat(numbers[i]);
            if (!number) value.Fail("needs numbers between commas");
            point[i] = *number;
        }
    }
    // Works on a copy, so that a point given twice in a row counts once towards `fewest` but stays
    // doubled in the result: `1,1 1,1 2,2` counts as two and returns three.
    std::vector<Vec3> distinct = points;
    if (static_cast<std::size_t>(std::unique(distinct.begin(), distinct.end()) - distinct.begin()) < fewest)
        value.Fail("has too few points");
    return points;
}

/// Lays the shape between `from` and `to`, with its argument as the diameters there.
bool Span(const DataLine& line, Shape& shape) {
    if (!line.Find("from") && !line.Find("to")) return false;
    const Vec3 from = line.Get("from", Vec3{}), to = line["to"].AsVec3();
    // Equal points would leave no direction to normalise below.
    if (from == to) line.Fail("'from' and 'to' are the same point");
    shape.radii = line.Arg(0).AsVec2() / 2.f;
    shape.size.y = glm::distance(from, to);
    // The shape is built upright round its middle, so it is turned from up to the direction of
    // `to` and then moved halfway. From 0,0,0 to 4,0,0 gives a height of 4 with its middle at
    // 2,0,0.
    shape.transform = glm::translate(Mat4{1}, (from + to) / 2.f) * glm::mat4_cast(Quat{kUp, glm::normalize(to - from)});
    return true;
}

Shape Box(const DataLine& line) {
    const Vec3 size = Positive(line.Arg(0), line.Arg(0).AsVec3());
    // A smallest side of 0.5 gives a bevel of 0.08; the cap holds for sides above 0.9375.
    return {
        .kind = Kind::Box, .size = size, .bevel = std::min(kUsualBevel * std::min({size.x, size.y, size.z}), 0.15f)};
}

// The diameters go into the transform as a scale, not into `size`.
Shape Ball(const DataLine& line) {
    return {.kind = line.keyword == "dome" ? Kind::Dome : Kind::Ball,
            .transform = glm::scale(Mat4{1}, RoundSize(line))};
}

Shape Barrel(const DataLine& line) {
    Shape shape{.kind = Kind::Barrel};
    if (!Span(line, shape)) {
        const Vec2 size = TwoSizes(line);
        shape.radii = Vec2{size.x, line.Get("top", size.x)} / 2.f;
        shape.size.y = size.y;
    }
    // Without `top` a cone ends in a point. This also replaces the top radius that Span took from
    // the argument.
    if (line.keyword == "cone") shape.radii.y = line.Get("top", 0.f) / 2;
    // Measures the lower radius, because a cone's upper one is usually 0 and would leave no bevel.
    shape.bevel = std::min(kUsualBevel * std::min(shape.radii.x, shape.size.y), 0.1f);
    return shape;
}

Shape Capsule(const DataLine& line) {
    Shape shape{.kind = Kind::Capsule};
    if (Span(line, shape)) return shape;
    const Vec2 size = TwoSizes(line);
    shape.radii = Vec2{size.x / 2};
    // The argument gives the full height, and the two round ends take one diameter of it: 1,3
    // leaves 2 between them. A height below the diameter leaves 0.
    shape.size.y = std::max(size.y - size.x, 0.f);
    return shape;
}

Shape Torus(const DataLine& line) { return {.kind = Kind::Torus, .radii = TwoSizes(line) / 2.f}; }
Shape Lathe(const DataLine& line) { return {.kind = Kind::Lathe, .points = ReadPoints(line.Arg(0), 2)}; }

Shape Extrusion(std::vector<Vec3> outline, float depth) {
    return {.kind = Kind::Extrusion,
            .size = Vec3{depth},
            .bevel = std::min(kUsualBevel * depth, 0.06f),
            .points = std::move(outline)};
}

Shape Extrude(const DataLine& line) { return Extrusion(ReadPoints(line.Arg(0), 3), line.Get("depth", 0.2f)); }

// The argument holds the outer diameter and the depth, and `inner` is a share of the outer radius.
// Both keywords walk round the circle tooth by tooth and differ only in the corners of a tooth and
// the defaults.
Shape Star(const DataLine& line) {
    const bool gear = line.keyword == "gear";
    const Vec2 size = TwoSizes(line);
    const int count = line.Get("points", gear ? 8 : 5);
    // The defaults are above 2, so this is reached only when the line has `points` to blame.
    if (count < 2) line["points"].Fail("needs 2 or more");
    const float inner = line.Get("inner", gear ? 0.76f : 0.5f), skew = line.Get("skew", 0.f);
    // Each corner of one tooth: how far round it is, in teeth, and how far out.
    const std::vector<Vec2> tooth = gear ? std::vector<Vec2>{{-0.3f, inner}, {-0.18f, 1}, {0.18f, 1}, {0.3f, inner}}
                                         : std::vector<Vec2>{{0, 1}, {0.5f + skew / 2, inner}};
    std::vector<Vec3> outline;
    for (int i = 0; i < count; ++i) {
        for (const Vec2& corner : tooth) {
            // Counts from straight up, and the minus before the sine makes it run anticlockwise.
            // With 5 points the first tip is at 0 degrees and the first inner corner at 360 * 0.5
            // / 5 = 36.
            const float angle = 2 * kPi * (i + corner.x) / count;
            outline.push_back(Vec3{-std::sin(angle), std::cos(angle), 0} * (corner.y * size.x / 2));
        }
    }
    return Extrusion(std::move(outline), size.y);
}

Shape Tube(const DataLine& line) {
    return {
        .kind = Kind::Tube, .radii = line.Arg(0).AsVec2() / 2.f, .points = ReadPoints(line["path"], 2), .smooth = true};
}

// A key must stand in `keys` before a line may use it, even if `read` or ReadShape asks for it.
// That is how `skew` is refused for a gear, though Star reads it.
struct ShapeReader {
    Shape (*read)(const DataLine&);
    std::vector<std::string_view> keys;
};

const ShapeReader* FindReader(std::string_view keyword) {
    static const std::map<std::string_view, ShapeReader> readers{
        {"box", {Box, {"round"}}},
        {"ball", {Ball, {"sides", "arc"}}},
        {"dome", {Ball, {"sides", "arc"}}},
        {"cylinder", {Barrel, {"sides", "arc", "round", "top", "from", "to"}}},
        {"cone", {Barrel, {"sides", "arc", "round", "top", "from", "to"}}},
        {"capsule", {Capsule, {"sides", "from", "to"}}},
        {"torus", {Torus, {"sides", "arc"}}},
        {"lathe", {Lathe, {"sides", "arc"}}},
        {"extrude", {Extrude, {"round", "depth"}}},
        {"star", {Star, {"round", "points", "inner", "skew"}}},
        {"gear", {Star, {"round", "points", "inner"}}},
        {"tube", {Tube, {"sides", "path"}}},
    };
    const auto found = readers.find(keyword);
    return found == readers.end() ? nullptr : &found->second;
}

}  // namespace

Mat4 ReadPose(const DataLine& line) {
    const Vec3 scale = line.Get("scale", Vec3{1});
    // One factor of 0 makes the product 0 and would flatten the shape. Negative factors pass and
    // mirror it.
    if (scale.x * scale.y * scale.z == 0) line["scale"].Fail("cannot be 0");
    return glm::scale(glm::translate(Mat4{1}, line.Get("at", Vec3{})) * glm::mat4_cast(Euler(line.Get("rot", Vec3{}))),
                      scale);
}

std::optional<Shape> ReadShape(const DataLine& line) {
    const ShapeReader* reader = FindReader(line.keyword);
    if (!reader) return std::nullopt;
    for (const auto& [key, value] : line.keys) {
        if (!std::ranges::count(reader->keys, key) && key != "axis") line.Fail("unknown key '" + key + "'");
    }
    // Called only to refuse other words, as the choice itself is not used. Flag reads the words
    // later.
    for (std::size_t i = 2; i < line.args.size(); ++i) line.Arg(i).Choice({"base", "smooth", "sharp"});

    Shape shape = reader->read(line);
    shape.bevel = line.Get("round", shape.bevel);
    shape.arc = Clamp(line.Get("arc", 360.f), 1, 360);
    if (line.Find("sides")) shape.sides = Clamp(line["sides"].Int(), 3, 64);
    // `smooth` wins when both words are there. `sharp` only undoes a reader's own default, as for
    // a tube.
    shape.smooth = line.Flag("smooth") || (shape.smooth && !line.Flag("sharp"));
    if (line.Flag("base")) {
        // Starting from 0 means that a shape is lifted but never lowered: a lowest point at -1
        // raises it by 1, and one at 0.5 changes nothing. Tessellate needs the final bevel, arc
        // and sides, so this comes after them.
        float lowest = 0;
        for (const SurfacePoint& point : Tessellate(shape, 1).points)
            lowest = std::min(lowest, (shape.transform * Vec4{point.position, 1}).y);
        shape.transform = glm::translate(Mat4{1}, {0, -lowest, 0}) * shape.transform;
    }
    if (const auto axis = line.Find("axis")) {
        // Turns up towards x or z, while y changes nothing. The turn is about the origin and comes
        // after `base`, so a shape with both rests against 0 along its new axis.
        const Vec3 turns[] = {{0, 0, -90}, {}, {90, 0, 0}};
        shape.transform = glm::mat4_cast(Euler(turns[axis->Choice({"x", "y", "z"})])) * shape.transform;
    }
    return shape;
}

}  // namespace zorvers
