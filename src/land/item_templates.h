#pragma once

#include <functional>
#include <string>

#include "platform/scene/object.h"

// Everything under "Prefabs/Item/<kind>/" is put together alike: a root in the items layer with the picking box, and
// as its first child assets/models/Items/<name>.model, in the default layer. Both sit at the footprint's centre.
namespace zorvers {

struct itemsClass;

/// Gives the model of an item its components. Define one as a constant beside the class:
/// `const ItemBehaviour saw{"Saw", [](Object& model, int variant) { model.Add<DamagableArea>(); }};`
/// It runs once the model's nodes exist, and before any of its components is created.
struct ItemBehaviour {
    using Attach = std::function<void(Object& model, int variant)>;

    ItemBehaviour(std::string itemName, Attach attach);
};

/// The template of an item at a card level, in the scenery of a league.
std::string ItemModelPath(const itemsClass& item, int level, int league);
/// Fills the lower row of a 5x2 trap that brings its own platform.
void AddCarryingPlatform(Object& modelRoot, int league);

}  // namespace zorvers
