/*
 * Maps items to template paths and builds a model when such a path is asked for. ItemModelPath
 * writes the path and BuildItemByPath reads it back; both start from PathWithoutNumber, so the two
 * directions have to change together. Behaviours register themselves by item name as constants in
 * other sources, and BuildItemModel runs the matching one last.
 */
#include "land/item_templates.h"

#include <fmt/format.h>

#include <map>

#include "core/data/database.h"
#include "core/layers.h"
#include "land/enviroment_manager.h"
#include "land/land_geometry.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"

namespace zorvers {

namespace {

// The map is created on first use, because constants in other sources may register before this
// file's own globals are initialised.
std::map<std::string, ItemBehaviour::Attach>& Behaviours() {
    static std::map<std::string, ItemBehaviour::Attach> byName;
    return byName;
}

bool HasLeagueInPath(const itemsClass& item) {
    return item.kind == ItemKind::Platform && (item.name == "Platform" || item.name == "Wall");
}

bool HasVariantInPath(const itemsClass& item) {
    return item.kind != ItemKind::Platform && item.kind != ItemKind::Decorative;
}

std::string PathWithoutNumber(const itemsClass& item) {
    // The slash parts the name from the variant number; platforms and decorations have none.
    return fmt::format("{}/{}{}", NameOf(item.kind), item.name, HasVariantInPath(item) ? "/" : "");
}

void BuildItemModel(Object& root, const itemsClass& item, int variant) {
    Object& model = root.AddChild(item.name);
    model.layer = kDefaultLayer;
    // An item without a model file still gets its node, colliders and behaviour.
    if (const std::string path = "Items/" + item.name; ModelExists(path)) LoadModelInto(model, path, variant);

    const Vec3 size(item.width, item.height, kPlatformDepth);
    if (item.type == ItemType::Platform) {
        // The solid body sits on the model in the ground layer, apart from the root's trigger,
        // which serves picking alone.
        model.layer = kGroundLayer;
        model.Add<BoxCollider>(size);
    }
    root.name = item.name;
    root.layer = kItemsLayer;
    BoxCollider& pickingBox = root.Add<BoxCollider>(size);
    pickingBox.SetTrigger();
    pickingBox.SetEnabled(Database::PlayerMode == PlayerMode::Edit);

    if (const auto found = Behaviours().find(item.name); found != Behaviours().end()) found->second(model, variant);
}

bool BuildItemByPath(Object& root, std::string_view path) {
    for (const itemsClass& item : Database::instance->items) {
        const std::string stem = PathWithoutNumber(item);
        // A stem can also be the start of a longer name. The remainder must then pass as a number,
        // or the whole path must match, or the search goes on.
        if (!path.starts_with(stem)) continue;
        std::optional<int> variant;
        if (HasLeagueInPath(item) || HasVariantInPath(item))
            variant = ParseInt(path.substr(stem.size()));
        else if (path == stem)
            variant = SceneryLeague();
        // For an item named Platform, a path ending in Platform3 gives variant 3. A path that
        // carries no number takes the league of the current scenery.
        if (!variant) continue;
        BuildItemModel(root, item, *variant);
        return true;
    }
    return false;
}

const TemplateFamily itemModels{"Prefabs/Item/", BuildItemByPath};

}  // namespace

ItemBehaviour::ItemBehaviour(std::string itemName, Attach attach) {
    // A second behaviour under the same name would be dropped silently by the map, so it stops the
    // program's start instead.
    if (!Behaviours().emplace(itemName, std::move(attach)).second)
        throw std::logic_error{"two behaviours for the item " + itemName};
}

std::string ItemModelPath(const itemsClass& item, int level, int league) {
    const std::string stem = "Prefabs/Item/" + PathWithoutNumber(item);
    if (HasLeagueInPath(item)) return stem + std::to_string(league);
    // Two card levels share a variant from level 2 on: level 1 gives 1, levels 2 and 3 give 2,
    // level 4 gives 3.
    return HasVariantInPath(item) ? stem + std::to_string(level / 2 + 1) : stem;
}

void AddCarryingPlatform(Object& modelRoot, int league) {
    Object& platform = *Instantiate(fmt::format("Prefabs/Item/Platform/Platform{}", league), modelRoot);
    // The root is at the middle of a footprint 2 high, so the centre of its lower row is half a
    // unit down.
    platform.SetLocalPosition({0, -0.5f, 0});
    // The trap's own picking box covers it.
    platform.Get<BoxCollider>()->DestroyComponent();
}

}  // namespace zorvers
