/*
 * Draws models into bitmaps straight from their parsed data, and turns the icon lines of asset
 * files into sprites made that way. ListModelIcons hands its lines to ReadIcon, which packs the
 * settings into a ModelPicture and gives its Draw to a texture as a callback. Draw flattens the
 * node tree with PiecesOf, measures the turned vertices to fit a flat projection round them, then
 * paints the pieces on an offscreen surface and reads it back.
 */
#include "platform/render/model_picture.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/device_painter.h"
#include "platform/render/model_data.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_library.h"

namespace zorvers {
namespace {

/// Leaves room for the outline.
constexpr float kMargin = 1.08f;
/// Icons are shown small, where the usual outline would vanish.
constexpr float kOutlineShare = 1.f / 80;

// Borrows the mesh, so the ModelData it came from must outlive it.
struct Piece {
    const Mesh* mesh;
    Mat4 world;
    bool framed;
};

// One pass will do, because a parent comes before its children and its state is already there.
// Hidden nodes get a state too, which keeps the indices of `states` equal to those of
// `data.nodes`.
std::vector<Piece> PiecesOf(const ModelData& data, const std::string& framedNode) {
    struct State {
        Mat4 world{1};
        bool shown = true, framed = false;
    };
    std::vector<State> states;
    std::vector<Piece> pieces;
    for (const ModelNode& node : data.nodes) {
        State state = node.parent < 0 ? State{} : states[node.parent];
        state.world =
            glm::scale(glm::translate(state.world, node.position) * glm::mat4_cast(node.rotation), node.scale);
        // The framed node shows even when it or a node above it is hidden. Nodes below it inherit
        // that, unless they are hidden themselves.
        state.shown = node.name == framedNode || (state.shown && !node.hidden);
        state.framed = state.framed || node.name == framedNode;
        states.push_back(state);
        if (!state.shown) continue;
        for (const auto& mesh : node.meshes) pieces.push_back({mesh.get(), state.world, state.framed});
    }
    return pieces;
}

Sprite::Data ReadIcon(const DataLine& line, int variant, std::string path) {
    const ModelPicture picture{.model = line.Arg(1).Text(),
                               .variant = variant,
                               .angle = line.Get("angle", ModelPicture{}.angle),
                               .node = line.Get("node", ""),
                               .zoom = line.Get("zoom", 1.f),
                               .size = glm::round(line.Get("size", ModelPicture{}.size))};
    // Captures copies and no reference to `line`, which may be gone when the texture calls this.
    const auto draw = [picture, place = line.place] {
        try {
            return picture.Draw();
        } catch (const AssetError& error) {
            throw AssetError{fmt::format("{}: {}", place, error.what())};
        }
    };
    return {.path = std::move(path), .size = picture.size, .texture = std::make_shared<Texture>(picture.size, draw)};
}

}  // namespace

Bitmap ModelPicture::Draw() const {
    const std::vector<Piece> pieces = PiecesOf(ModelData::Load(model, variant), node);
    const Mat4 turn = glm::mat4_cast(glm::conjugate(Euler(angle.y, 180 + angle.x, 0)));
    // `frame` holds the framed pieces and sets the width and height of the view. `whole` holds all
    // shown pieces and sets its depth, so that parts outside the frame are not cut off in front or
    // behind.
    std::optional<Bounds> frame, whole;
    for (const Piece& piece : pieces) {
        const Mat4 toView = turn * piece.world;
        for (const MeshVertex& vertex : piece.mesh->Sample().vertices) {
            const Vec3 seen = toView * Vec4{vertex.position, 1};
            Include(whole, {seen, seen});
            if (piece.framed) Include(frame, {seen, seen});
        }
    }
    // With no node asked for, finding nothing is no error and gives an empty picture below.
    if (!frame && !node.empty()) throw AssetError{fmt::format("'{}' has no node '{}' with shapes", model, node)};

    Gl::RequireContext();
    const Offscreen surface{size, true};
    if (!frame) return surface.Read();
    // The side that needs more room decides for both, which keeps the proportions. Half extents of
    // 1 by 2 in a picture of 256 by 256 give a `half` of 2 * 1.08 = 2.16 each way, and a zoom of 2
    // halves that.
    const Vec2 needed = Vec2{frame->Extents()} / size;
    const Vec2 half = size * std::max(needed.x, needed.y) * kMargin / zoom, center = frame->Center();
    const Mat4 projection = glm::ortho(center.x - half.x, center.x + half.x, center.y - half.y, center.y + half.y,
                                       whole->min.z - half.y, whole->max.z + half.y);
    View view{projection * turn, size};
    // A height of 256 gives 3.2; from 280 upwards the cap of 3.5 holds.
    view.thinnestOutline = std::min(size.y * kOutlineShare, 3.5f);
    DrawList list{view};
    for (const Piece& piece : pieces) list.Add(*piece.mesh, piece.world);
    DevicePainter painter{surface.Target(), {{}, size}};
    painter.SetView(view.matrix, true);
    painter.Draw(list);
    return surface.Read();
}

std::vector<Sprite::Data> ListModelIcons() {
    std::vector<Sprite::Data> icons;
    for (const std::string& file : Assets::List("icons", ".txt")) {
        for (const DataLine& line : DataFile::Load(file)) {
            if (line.keyword != "icon") line.Fail("unknown keyword");
            line.AllowKeys({"variant", "variants", "angle", "node", "zoom", "size"});
            const std::string path = line.Arg(0).Text();
            const std::size_t mark = path.find('#');
            if (mark == std::string::npos) {
                icons.push_back(ReadIcon(line, line.Get("variant", 1), path));
                continue;
            }
            // Makes one icon for each variant, with the number in place of the first '#': `car#`
            // with 3 variants gives car1, car2 and car3.
            for (int variant = 1; variant <= line["variants"].Int(); ++variant)
                icons.push_back(ReadIcon(line, variant, std::string{path}.replace(mark, 1, std::to_string(variant))));
        }
    }
    return icons;
}

}  // namespace zorvers
