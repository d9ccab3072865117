/*
 * Gives entities an identity of slot and generation; destruction raises the generation, so old ids
 * for a reused slot no longer match.
 */
#include "platform/scene/ref.h"

#include "platform/scene/guard.h"

namespace zorvers {
namespace {

std::vector<std::uint32_t> freeSlots;
int nextInstanceId = -1000;

}  // namespace

Entity::Entity() : id(Reserve()), instanceId(nextInstanceId--) { slots[id.slot].entity = this; }

Entity::Entity(const Entity& original) : id(Remap(original.id)), instanceId(nextInstanceId--) {
    // Remap had no entry for the original, and two living entities must not share a slot.
    if (id == original.id) id = Reserve();
    slots[id.slot].entity = this;
}

Entity::~Entity() {
    slots[id.slot] = {nullptr, id.generation + 1};
    freeSlots.push_back(id.slot);
}

EntityId Entity::Reserve() {
    if (freeSlots.empty()) {
        // Generations start at 1, so a default EntityId matches no slot.
        slots.push_back({nullptr, 1});
        return {static_cast<std::uint32_t>(slots.size() - 1), 1};
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

EntityId Entity::RemapCopied(EntityId id) {
    const auto copy = copies->find(id.slot);
    // The map is keyed by slot alone; Lookup turns away an outdated id whose slot has since been
    // reused.
    return copy != copies->end() && Lookup(id) ? copy->second : id;
}

void Entity::ThrowDead(const std::type_info& refType) { throw DeadRefError{"followed an empty " + TypeName(refType)}; }

}  // namespace zorvers
