/*
 * Expands the asked names into a flat list of cells, then lays the cells out on a canvas and
 * captures the screen. A cell carries a label and a function that fills its square, so the
 * pictures can wait until the number of cells, and with it the size of each, is known. Models are
 * also built once while the list is being made, to print their bounds and triangle counts.
 */
#include "sheet.h"

#include <fmt/format.h>

#include "platform/particles/particle_effect.h"
#include "platform/particles/particle_system.h"
#include "platform/render/capture.h"
#include "platform/render/model.h"
#include "platform/render/model_data.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zorvers {
namespace {

constexpr float kLabelPixels = 24;
constexpr float kSheetPixels = 1800;
/// How large things are during a run in a 720-pixel window.
constexpr float kRunPixelsPerUnit = 25;
constexpr float kEffectUnitsPerCell = 8;

struct Cell {
    std::string label;
    /// Fills a square object whose side is `side` units, or `pixels` pixels.
    std::function<void(Object& square, float side, float pixels)> fill;
};

// Fits the sprite into the square by its longer side and keeps its proportions: a 200 by 100
// sprite in a side of 50 becomes 50 by 25.
void Show(Object& square, const Sprite& sprite, float side) {
    square.Ui().SetSize(sprite.Size() * side / std::max(sprite.Size().x, sprite.Size().y));
    square.Add<Image>().sprite = sprite;
}

/// Builds the model for real, which also checks the lines of other keywords.
void Describe(const std::string& path, int variant) {
    Object& object = Object::Create(path);
    // Switched off before the model goes in, as this object serves only for measuring and is no
    // part of the sheet.
    object.SetActive(false);
    LoadModelInto(object, path, variant);
    std::size_t triangles = 0;
    for (const ModelNode& node : ModelData::Load(path, variant).nodes) {
        // Three indices make a triangle. The mesh is sampled at the density of a run, not at that
        // of the sheet's picture.
        for (const auto& mesh : node.meshes) triangles += mesh->Sample(kRunPixelsPerUnit).indices.size() / 3;
    }
    const auto [low, high] = BoundsOfTree(object);
    fmt::print("{} {}: x {:.2f}..{:.2f}  y {:.2f}..{:.2f}  z {:.2f}..{:.2f}  {} triangles in a run\n", path, variant,
               low.x, high.x, low.y, high.y, low.z, high.z, triangles);
}

void AddModelCells(std::vector<Cell>& cells, const std::string& path, const SheetOptions& options) {
    const int count = ModelData::Load(path, 1).variantCount;
    // Without a chosen variant the loop runs from 1 to the count, and the last one is described.
    // With variant 3 both ends are 3, so it runs once.
    const int last = options.variant ? options.variant : count;
    Describe(path, last);
    for (int variant = std::max(options.variant, 1); variant <= last; ++variant) {
        for (const Vec2& angle : options.angles) {
            // Captures by value, because DrawSheet calls this after the loop's variables are gone.
            // The texture's own function copies the picture for the same reason.
            const auto fill = [=, node = options.node](Object& square, float side, float pixels) {
                const ModelPicture picture{path, variant, angle, node, 1, Vec2{pixels}};
                Show(square, Sprite{std::make_shared<Texture>(picture.size, [=] { return picture.Draw(); })}, side);
            };
            cells.push_back({count > 1 ? fmt::format("{} {}", path, variant) : path, fill});
        }
    }
}

void AddEffectCells(std::vector<Cell>& cells, const std::string& name) {
    // The name must be a known one, as the result is dereferenced unchecked; AddCells passes only
    // names from AllNames.
    const ParticleEffect& effect = *ParticleEffect::Find(name);
    // A looping effect gets one cell, well into its third round. Any other gets an early and a
    // later one: a duration of 2 s gives pictures at 0.30 s and 0.90 s.
    for (const float share : effect.loop ? std::vector{2.3f} : std::vector{0.15f, 0.45f}) {
        const float seconds = share * effect.duration;
        const auto fill = [=](Object& square, float side, float) {
            square.Add<Mask>();
            ParticleSystem& system = AddParticles(square, name, {0, -side / 8, 0}, true);
            system.Owner().SetLocalScale(side / kEffectUnitsPerCell);
            // Reaches the wanted time in 100 equal steps instead of one leap, so 0.90 s passes in
            // steps of 0.009 s.
            for (int step = 0; step < 100; ++step) system.Advance(seconds / 100);
        };
        cells.push_back({fmt::format("{} {:.2f}s", name, seconds), fill});
    }
}

void AddCells(std::vector<Cell>& cells, std::string name, const SheetOptions& options) {
    // The folder test below appends its own slash.
    if (name.ends_with('/')) name.pop_back();
    const std::size_t before = cells.size();
    const bool isPart = name.find(':') != std::string::npos && ModelExists(name);
    for (const std::string& path : isPart ? std::vector{name} : ModelData::List(name))
        AddModelCells(cells, path, options);
    for (const std::string& path : Sprite::AllPaths()) {
        // The added slash keeps "ui/box" from matching "ui/boxes/a".
        if (path == name || path.starts_with(name + '/'))
            cells.push_back({path, [=](Object& square, float side, float) { Show(square, Sprite::Load(path), side); }});
    }
    for (const std::string& effect : ParticleEffect::AllNames()) {
        if (name == effect || name == "effects") AddEffectCells(cells, effect);
    }
    // One name may match several kinds at once, so it counts as unknown only if none of the
    // lookups added a cell.
    if (cells.size() == before) throw AssetError{fmt::format("'{}' is no model, sprite, effect or folder", name)};
}

Object& AddSquare(Object& parent, Vec2 center, Vec2 size) {
    Object& object = parent.AddChild("Cell");
    // Callers measure downwards from the top left corner, while the y axis here points up, hence
    // the flipped sign.
    object.Ui().Set(anchor::kTopLeft, anchor::kTopLeft, anchor::kCenter, center * Vec2{1, -1}, size);
    return object;
}

}  // namespace

Bitmap DrawSheet(const SheetOptions& options) {
    std::vector<Cell> cells;
    for (const std::string& name : options.names) AddCells(cells, name, options);
    const int count = static_cast<int>(cells.size());
    // For 12 pictures 1200 / sqrt(12) gives 346 pixels, so 5 columns fit into 1800, and 3 rows
    // hold them all.
    const float pixels = options.cell ? options.cell : std::floor(Clamp(1200 / std::sqrt(1.f * count), 160, 600));
    const int columns = Clamp(FloorToInt(kSheetPixels / pixels), 1, count), rows = (count + columns - 1) / columns;
    const Vec2 pitch{pixels, pixels + kLabelPixels};
    Engine::SetScreenSize(pitch * Vec2{columns, rows});

    Object& sheet = Canvas::AddTo(Object::Create("Sheet"), 0).Owner();
    sheet.Add<Image>().color = options.background;
    // `unit` is one screen pixel in canvas units, so the lengths below can be reckoned in pixels.
    // The 8 pixels taken off leave a gap between neighbours.
    const float unit = 1 / Canvas::ScreenScale(), side = (pixels - 8) * unit;
    for (int i = 0; i < count; ++i) {
        // The middle of the picture without its label. With 5 columns of 346 pixels, cell 7 is in
        // column 2 of row 1, at (865, 543).
        const Vec2 middle = pitch * Vec2{i % columns, i / columns} + pixels / 2;
        cells[i].fill(AddSquare(sheet, middle * unit, Vec2{side}), side, pixels - 8);
        // Half a pitch down is half a picture plus half a label, which puts the label right under
        // the picture's part of the cell.
        auto& label = AddSquare(sheet, (middle + Vec2{0, pitch.y / 2}) * unit, {side, kLabelPixels * unit}).Add<Text>();
        label.fontSize = 14 * unit;
        label.wraps = false;
        label.color = Rgb(0x2b1a33);
        label.SetText(cells[i].label);
    }
    Engine::Run(Phase::Layout);
    return CaptureScreen();
}

}  // namespace zorvers
