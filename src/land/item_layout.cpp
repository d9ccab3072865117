/*
 * Registers the bare template of an item and adds the parts that only the editor shows. The
 * template makes hidden, empty roots for the marker and the arrows, so the placement code can tint
 * or toggle them in any mode. BuildHandles fills those roots once the footprint and the rarity
 * have been read from the table.
 */
#include "land/item.h"
#include "land/land_geometry.h"
#include "platform/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"

namespace zorvers {

namespace {

/// Just in front of the platforms.
const Vec3 kFront{0, 0, -kPlatformDepth / 2 - 0.2f};

void BuildItemBase(Object& object) {
    Item& item = object.Add<Item>();
    item.grid = object.AddChild("Grid", kFront);
    item.grid->SetActive(false);
    item.arrowRoot = object.AddChild("Arrows", kFront);
    item.arrowRoot->SetActive(false);
}

const Template itemBase{"Prefabs/Item/ItemBase", BuildItemBase};

Object& AddHiddenEffect(Object& parent, std::string_view effect) {
    ParticleSystem& particles = AddParticles(parent, effect, kFront, true);
    particles.Owner().SetActive(false);
    return particles.Owner();
}

}  // namespace

void Item::BuildHandles() {
    const BuildScope scope;
    const Sprite cell = Sprite::Load("Land/Cell"), arrow = Sprite::Load("Land/Arrow");
    // Cells are centred on the item's middle: a 2x1 footprint gets them at x -0.5 and 0.5, both at
    // y 0.
    for (Vec2 tile{0}; tile.y < TileSize.y; ++tile.y) {
        // The loops share one vector, so x has to start again in each row.
        for (tile.x = 0; tile.x < TileSize.x; ++tile.x)
            grid->AddChild("Cell", {tile + 0.5f - TileSize / 2.f, 0}).Add<SpriteRenderer>(cell, Vec2{1});
    }

    const auto addArrow = [&](std::string name, Vec2 direction, float angle) {
        // Each arrow is centred half a unit beyond its edge: 1.5 from the middle for a width of 2.
        // The direction's zero keeps the other axis centred.
        Object& object = arrowRoot->AddChild(std::move(name), {direction * (0.5f + TileSize / 2.f), 0});
        object.SetLocalEuler({0, 0, angle});
        object.Add<SpriteRenderer>(arrow, Vec2{1.1f}).order = 1;
    };
    addArrow("arrowXPlus", {1, 0}, 0);
    addArrow("arrowXMinus", {-1, 0}, 180);
    addArrow("arrowYPlus", {0, 1}, 90);
    addArrow("arrowYMinus", {0, -1}, 270);

    // Without a rarity both effect references stay empty, which Load and UpgradeItem test for.
    if (Rarity == ItemRarity::none) return;
    UpgradedParticleGo = AddHiddenEffect(Owner(), "Upgraded");
    UpgradedNoticeParticleGo = AddHiddenEffect(Owner(), "UpgradeNotice");
}

}  // namespace zorvers
