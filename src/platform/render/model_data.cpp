/*
 * Reads the text of models into nodes with meshes, and sets aside the lines that other areas of
 * the engine handle. ModelReader walks the tree of lines and passes a Scope down by value, so a
 * colour, style or transform reaches the lines below it but not those outside. Shapes collect per
 * node and turn into meshes at the very end, when it is known which of them can be merged. Load
 * keeps its models, and the files behind them, for the rest of the run, while Parse reads its text
 * anew.
 */
#include "platform/render/model_data.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/model.h"
#include "platform/render/palette.h"

namespace zorvers {
namespace {

using Lines = std::vector<DataLine>;

// Counts uses nested in each other, not uses side by side.
constexpr int kDeepestUse = 16;
/// A node that spreads wider than this is cut into meshes that are culled one by one.
constexpr float kCellSize = 24;

// "Props/Forest:Pine" gives "models/Props/Forest.model": the part's name is cut off.
std::string FileOf(std::string_view path) { return fmt::format("models/{}.model", path.substr(0, path.find(':'))); }

const Lines& LinesOf(std::string_view path) {
    // A map, because its entries stay in place when more files are added. Readers hold references
    // to these lines while they load others.
    static std::map<std::string, Lines> files;
    const std::string file = FileOf(path);
    const auto found = files.find(file);
    return found != files.end() ? found->second : files[file] = DataFile::Load(file);
}

const DataLine* FindPart(const Lines& file, std::string_view name) {
    // Looks at the top lines of the file, not at nested ones. Of two parts with the same name, the
    // first counts.
    const auto found = std::ranges::find_if(
        file, [&](const DataLine& line) { return line.keyword == "define" && line.Arg(0).Text() == name; });
    return found == file.end() ? nullptr : &*found;
}

bool IsSetting(const DataLine& line) {
    return line.keyword == "color" || line.keyword == "import" || line.keyword == "style";
}

Mat4 Flip(int axis) {
    Mat4 flip{1};
    flip[axis][axis] = -1;
    return flip;
}

Meshes MeshesOf(const std::vector<Shape>& shapes) {
    std::map<std::tuple<bool, bool, int, int, int>, std::vector<Shape>> groups;
    for (const Shape& shape : shapes) {
        const bool translucent = shape.top.a < 1 || shape.bottom.a < 1;
        // Goes by the shape's origin: x = 30 gives 1.25 and so cell 1, which spans 12 to 36.
        const glm::ivec3 cell = glm::round(Vec3{shape.transform[3]} / kCellSize);
        // Opaque shapes share a group with or without ink. Among translucent ones the outlined are
        // kept apart, because the mesh carries one flag for both properties.
        groups[{translucent, translucent && shape.style.ink > 0, cell.x, cell.y, cell.z}].push_back(shape);
    }
    Meshes meshes;
    for (auto& [key, group] : groups) {
        // The mesh keeps the shapes themselves and merges them again for every fineness it is
        // asked for.
        meshes.push_back(
            std::make_shared<Mesh>(std::bind_front(MergeShapes, std::move(group)), std::get<0>(key), std::get<1>(key)));
    }
    return meshes;
}

/// Unfolds the lines of a file into nodes and shapes.
class ModelReader {
public:
    explicit ModelReader(int variant) : variant(variant) {}

    ModelData Read(const Lines& file, const DataLine* part) && {
        // Node 0 is the root. `nodes` and `shapes` must grow together, because they share their
        // index.
        model.nodes.emplace_back();
        shapes.emplace_back();
        ReadPart(file, part, {.palette = std::make_shared<Palette>(variant)});
        for (std::size_t i = 0; i < shapes.size(); ++i) model.nodes[i].meshes = MeshesOf(shapes[i]);
        return std::move(model);
    }

private:
    struct Scope {
        std::shared_ptr<const Palette> palette;
        const Lines* file = nullptr;
        ShapeStyle style;
        int node = 0;
        /// From the space of the line to that of its node.
        Mat4 transform{1};
        // True within an odd number of mirrors. It survives the step into a node, where
        // `transform` starts anew.
        bool mirrored = false;
        // `copy` counts from 1 and fills in the '#' of node names; `uses` is the depth of nested
        // uses.
        int copy = 1, uses = 0;
    };

    void ReadPart(const Lines& file, const DataLine* part, Scope scope) {
        // A part of the file being read already has its settings, and keeps the style of the line that uses it.
        if (std::exchange(scope.file, &file) != &file && part) {
            // A part does not pass by the top lines of its file, so they are applied here, also
            // those written below the part. A file read as a whole meets them in order in ReadAll.
            for (const DataLine& line : file) {
                if (IsSetting(line)) ApplySetting(line, scope);
            }
        }
        ReadAll(part ? part->children : file, scope);
    }

    // The scope is a copy, so a setting holds from its line to the end of this list and in
    // everything nested there.
    void ReadAll(const Lines& lines, Scope scope) {
        for (const DataLine& line : lines) {
            // Definitions are passed over, because they are read when something names them.
            if (IsSetting(line))
                ApplySetting(line, scope);
            else if (line.keyword != "define" && IsInVariant(line))
                ReadLine(line, scope);
        }
    }

    void ApplySetting(DataLine line, Scope& scope) const {
        if (line.keyword == "style") {
            TakeStyle(line, scope.style);
            // TakeStyle has removed what it knows, so whatever is left is a mistake in the file.
            line.AllowKeys({});
            return AllowArguments(line, 0);
        }
        // Other scopes share the old palette, so the change goes into a copy.
        Palette palette = *scope.palette;
        if (line.keyword == "color") {
            palette.Define(line);
        } else {
            // Takes over the colours that the other file defines itself, without following its own
            // imports.
            for (const DataLine& other : OtherFile(line, line.Arg(0).Text())) {
                if (other.keyword == "color") palette.Define(other);
            }
        }
        scope.palette = std::make_shared<Palette>(std::move(palette));
    }

    static const Lines& OtherFile(const DataLine& line, std::string_view path) {
        // Checked before loading, so that the error points at the line with the wrong name.
        if (!Assets::Find(FileOf(path))) line.Fail(fmt::format("there is no part or model '{}'", path));
        return LinesOf(path);
    }

    bool IsInVariant(const DataLine& line) {
        const auto range = line.Find("v");
        if (!range) return true;
        const std::vector<std::string> ends = Split(range->Text(), '-');
        const auto first = ParseInt(ends.front()), last = ParseInt(ends.back());
        if (!first || !last || ends.size() > 2) range->Fail("needs a variant such as 3, or a range such as 1-2");
        // Counted before the answer, so that a line left out of this variant still makes its
        // number known. Load relies on that when it reads variant 1 to learn the count.
        model.variantCount = std::max(model.variantCount, *last);
        // A single number is open upwards: "2" holds for variant 2 and all later ones, whereas
        // "1-2" ends at 2.
        return variant >= *first && (ends.size() == 1 || variant <= *last);
    }

    // Removing the word lets flags stand anywhere among the arguments without shifting the ones
    // read by position.
    static bool TakeFlag(DataLine& line, const char* word) { return std::erase(line.args, word) > 0; }
    static void DropKeys(DataLine& line, std::initializer_list<std::string_view> keys) {
        std::erase_if(line.keys, [&](const auto& key) { return std::ranges::count(keys, key.first) > 0; });
    }
    static void AllowArguments(const DataLine& line, std::size_t count) {
        if (line.args.size() > count) line.Arg(count).Fail("is not known here");
    }

    static void TakeStyle(DataLine& line, ShapeStyle& style) {
        const std::pair<const char*, Finish> finishes[] = {
            {"matte", Finish::Lit}, {"shiny", Finish::Shiny}, {"unlit", Finish::Unlit}, {"glow", Finish::Glowing}};
        for (const auto& [word, finish] : finishes) {
            // With several finishes on one line, the last in the table wins. With none, the
            // inherited one stays.
            if (TakeFlag(line, word)) style.finish = finish;
        }
        if (TakeFlag(line, "flat")) style.faceted = true;
        if (TakeFlag(line, "plain")) style.ink = 0;
        if (TakeFlag(line, "outline")) style.ink = ShapeStyle{}.ink;
        // Comes after the words, so a number overrides both "plain" and "outline".
        style.ink = line.Get("ink", style.ink);
        style.alpha = line.Get("alpha", style.alpha);
        DropKeys(line, {"ink", "alpha"});
    }

    void ReadLine(DataLine line, Scope scope) {
        DropKeys(line, {"v"});
        if (ModelKeyword::Find(line.keyword)) {
            // An attachment remembers its node but no transform, so a group's movement would be
            // lost. The flip along x is let through because that is what ReadNode leaves inside a
            // mirrored node.
            if (scope.transform != Mat4{1} && scope.transform != Flip(0))
                line.Fail("must stand directly under a node, because a group cannot move it");
            // Leaves before the pose is taken, so `at` and `rot` are still on the line for
            // ModelKeyword::Place.
            return model.attachments.push_back({scope.node, std::move(line)});
        }
        if (line.keyword == "mirror") {
            // A mirror is a group that is read twice, so its children appear on both sides.
            line.keyword = "group";
            line.args.push_back("mirror");
        }
        TakeStyle(line, scope.style);
        const Mat4 pose = ReadPose(line);
        std::optional<int> mirrorAxis;
        if (const auto axis = line.Find("mirror")) mirrorAxis = axis->Choice({"x", "y", "z"});
        // The bare word means x, unless the key names an axis.
        if (TakeFlag(line, "mirror")) mirrorAxis = mirrorAxis.value_or(0);
        DropKeys(line, {"at", "rot", "scale", "mirror"});

        Scope placed = scope;
        placed.transform = scope.transform * pose;
        ReadPlaced(line, placed);
        if (!mirrorAxis) return;
        // The flip stands before the pose and so reflects through the origin of the surrounding
        // space: a shape at x = 2 gets its twin at x = -2, not a reflection on the spot.
        placed.transform = scope.transform * Flip(*mirrorAxis) * pose;
        placed.mirrored = !scope.mirrored;
        ReadPlaced(line, placed);
    }

    void ReadPlaced(const DataLine& line, const Scope& scope) {
        if (line.keyword == "node") return ReadNode(line, scope);
        if (line.keyword == "use") return ReadUse(line, scope);
        if (line.keyword == "repeat" || line.keyword == "ring") return ReadCopies(line, scope);
        if (line.keyword == "group") {
            line.AllowKeys({});
            AllowArguments(line, 0);
        } else {
            AddShape(line, scope);
        }
        // Children of a group or shape inherit its pose and style. A shape's own transform from
        // ReadShape is not in this scope, so it does not reach them.
        ReadAll(line.children, scope);
    }

    void AddShape(const DataLine& line, const Scope& scope) {
        std::optional<Shape> shape = ReadShape(line);
        if (!shape) line.Fail("unknown keyword");
        const Palette::Paint paint = scope.palette->Read(line.Arg(1));
        // Colours can differ by variant even when no line has `v`, so they count too.
        model.variantCount = std::max(model.variantCount, paint.variants);
        // Multiplied, so a paint of 0.5 under a style of 0.5 ends at 0.25. Anything below 1 makes
        // MeshesOf treat the shape as translucent.
        shape->top = paint.top.WithAlpha(paint.top.a * scope.style.alpha);
        shape->bottom = paint.bottom.WithAlpha(paint.bottom.a * scope.style.alpha);
        shape->style = scope.style;
        shape->transform = scope.transform * shape->transform;
        shapes[scope.node].push_back(std::move(*shape));
    }

    void ReadNode(DataLine line, Scope scope) {
        ModelNode node{.tag = line.Get("tag", ""), .parent = scope.node, .hidden = TakeFlag(line, "hidden")};
        line.AllowKeys({"tag", "layer"});
        AllowArguments(line, 1);
        if (const auto layer = line.Find("layer")) {
            node.layer = layer->Int();
            if (*node.layer < 0 || *node.layer > 31) layer->Fail("needs 0 to 31");
        }
        const std::string pattern = line.Arg(0).Text();
        for (const char letter : pattern) {
            // "Arm%" becomes "ArmL" inside a mirror and "ArmR" elsewhere; "Post#" in the third
            // copy becomes "Post3".
            node.name += letter == '%'   ? (scope.mirrored ? "L" : "R")
                         : letter == '#' ? std::to_string(scope.copy)
                                         : std::string{letter};
        }
        // The reflection goes into the shapes, so that a mirrored node still turns and scales like any other.
        const Mat4 inner = glm::determinant(scope.transform) < 0 ? Flip(0) : Mat4{1};
        glm::mat3 axes{scope.transform * inner};
        // The length of a column is the scale along that axis. Dividing by it leaves the pure
        // rotation that the quaternion needs.
        for (int axis = 0; axis < 3; ++axis) axes[axis] /= node.scale[axis] = glm::length(axes[axis]);
        // Already relative to the parent node, since the transform starts anew at every node.
        node.position = scope.transform[3];
        node.rotation = glm::normalize(glm::quat_cast(axes));

        // Taken before the node is added, so it is the index the node is about to get.
        scope.node = static_cast<int>(model.nodes.size());
        // A flip undoes itself, so the node's transform times this one gives back the full
        // reflection for its shapes.
        scope.transform = inner;
        model.nodes.push_back(std::move(node));
        shapes.emplace_back();
        ReadAll(line.children, scope);
    }

    void ReadUse(const DataLine& line, const Scope& outer) {
        AllowArguments(line, 1);
        Scope scope = outer;
        // Raised in the copy, so it grows along one chain of uses and stops a part that leads back
        // to itself.
        if (++scope.uses > kDeepestUse) line.Fail("a part uses itself");
        if (!line.keys.empty()) {
            Palette palette = *scope.palette;
            // Values are read in the user's palette, not in the one being changed, so two colours
            // can be swapped in one line.
            for (const auto& key : line.keys) palette.Override(key.first, outer.palette->Read(line[key.first]));
            scope.palette = std::make_shared<Palette>(std::move(palette));
        }
        const std::string name = line.Arg(0).Text();
        // The file's own parts come first; after that the name counts as the path of another
        // model.
        const DataLine* part = FindPart(*scope.file, name);
        const Lines& file = part ? *scope.file : OtherFile(line, name);
        // "Props/Forest:Pine" opens Props/Forest and looks for Pine in it. Without a colon `part`
        // stays null, and the whole file is used.
        if (const std::size_t colon = name.find(':'); !part && colon != std::string_view::npos) {
            part = FindPart(file, name.substr(colon + 1));
            if (!part) line.Arg(0).Fail("that file defines no such part");
        }
        ReadPart(file, part, scope);
        // Children of the line belong to the user, so they see the user's colours and not the
        // part's.
        ReadAll(line.children, outer);
    }

    void ReadCopies(const DataLine& line, const Scope& outer) {
        const bool ring = line.keyword == "ring";
        ring ? line.AllowKeys({"radius", "axis", "arc", "jitter", "vary", "seed"})
             : line.AllowKeys({"step", "turn", "grow", "jitter", "vary", "seed"});
        if (line.args.size() > 1) line.Arg(1).Choice({"centered"});
        const int count = line.Arg(0).Int();
        // The seed defaults to the count, so the scatter repeats at every load, but changes with
        // the number of copies unless a seed is given.
        RandomStream random{static_cast<std::uint64_t>(line.Get("seed", count))};
        for (int i = 0; i < count; ++i) {
            // Every copy draws four numbers even without `jitter` or `vary`, so adding one of them
            // does not disturb the other.
            const Vec3 shake{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
            const float size = 1 + random.Range(-1.f, 1.f) * line.Get("vary", 0.f);
            const Mat4 place = ring ? PlaceOnRing(line, i, count) : PlaceInRow(line, i, count);
            Scope scope = outer;
            scope.copy = i + 1;
            // The jitter comes before the placing, so it runs along the axes of the surrounding
            // space and not along the turned copy's. The size comes last and scales each copy
            // about its own origin.
            scope.transform =
                glm::scale(glm::translate(outer.transform, shake * line.Get("jitter", Vec3{})) * place, Vec3{size});
            ReadAll(line.children, scope);
        }
    }

    static Mat4 PlaceInRow(const DataLine& line, int index, int count) {
        // Three centered copies stand at steps -1, 0 and 1, four at -1.5 to 1.5.
        const float steps = index - (line.Flag("centered") ? (count - 1) / 2.f : 0);
        const Mat4 moved = glm::translate(Mat4{1}, line.Get("step", Vec3{}) * steps);
        // Growth goes by the index and not by the steps, so the first copy keeps its full size
        // even when centered: with `grow` 0.5 the third has 0.25.
        return glm::scale(moved * glm::mat4_cast(Euler(line.Get("turn", Vec3{}) * steps)),
                          Vec3{std::pow(line.Get("grow", 1.f), static_cast<float>(index))});
    }

    static Mat4 PlaceOnRing(const DataLine& line, int index, int count) {
        const int axis = line.Find("axis") ? line["axis"].Choice({"x", "y", "z"}) : 1;
        const float arc = line.Get("arc", 360.f);
        // A full circle divides by the count, because its end is its start: four copies stand at
        // 0, 90, 180 and 270. An open arc fills both ends, so three over 90 stand at -45, 0 and
        // 45. A single copy takes the first branch, which avoids dividing by zero.
        const float degrees = arc >= 360 || count == 1 ? 360.f * index / count : arc * index / (count - 1) - arc / 2;
        // Turning before moving out makes each copy turn along with the ring. The arm has to stand
        // across the axis, hence another direction for y.
        return glm::translate(glm::mat4_cast(AngleAxis(degrees, glm::mat3{1}[axis])),
                              (axis == 1 ? kForward : kUp) * line.Get("radius", 0.f));
    }

    int variant;
    ModelData model;
    /// By node.
    std::vector<std::vector<Shape>> shapes;
};

// Null means either that the path names no part or that the part does not exist. ModelExists tells
// the two apart.
const DataLine* NamedPart(std::string_view path) {
    const std::size_t colon = path.find(':');
    return colon == std::string_view::npos ? nullptr : FindPart(LinesOf(path), path.substr(colon + 1));
}

}  // namespace

bool ModelExists(std::string_view path) {
    // The file is looked up first, because NamedPart would load it.
    return Assets::Find(FileOf(path)) && (path.find(':') == std::string_view::npos || NamedPart(path));
}

const ModelData& ModelData::Load(std::string_view path, int variant) {
    static std::map<std::pair<std::string, int>, ModelData> models;
    // Variant 9 of a model with three shares the entry of variant 3, and anything below 1 that of
    // variant 1. The inner call asks for 1 and so goes no deeper.
    const std::pair key{std::string{path}, variant <= 1 ? 1 : std::min(variant, Load(path, 1).variantCount)};
    if (const auto found = models.find(key); found != models.end()) return found->second;
    if (!ModelExists(path)) throw AssetError{fmt::format("There is no model '{}'", path)};
    // Entries of a map do not move, so the reference handed out stays valid when other models are
    // loaded.
    return models[key] = ModelReader{key.second}.Read(LinesOf(path), NamedPart(path));
}

ModelData ModelData::Parse(std::string_view text, int variant) {
    return ModelReader{variant}.Read(DataFile::Parse(text, "text"), nullptr);
}

std::vector<std::string> ModelData::List(std::string_view folderOrFile) {
    constexpr std::string_view kFolder = "models/", kExtension = ".model";
    std::vector<std::string> files = Assets::List(fmt::format("{}{}", kFolder, folderOrFile), kExtension), paths;
    // The same name can be a folder and a file, so both are gathered.
    if (Assets::Find(FileOf(folderOrFile))) files.push_back(FileOf(folderOrFile));
    for (const std::string& file : files) {
        const std::string path = file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size());
        const Lines& lines = LinesOf(path);
        // A file that draws something by itself is listed as one model. One that holds just
        // settings and definitions is listed by its parts, as in "Props/Forest:Pine".
        if (std::ranges::any_of(lines, [](auto& line) { return line.keyword != "define" && !IsSetting(line); })) {
            paths.push_back(path);
            continue;
        }
        for (const DataLine& line : lines) {
            if (line.keyword == "define") paths.push_back(path + ':' + line.Arg(0).Text());
        }
    }
    return paths;
}

}  // namespace zorvers
