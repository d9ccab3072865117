#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace zorvers {

class Entity;

class DeadRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// Names an entity for the whole run: a slot is reused, but never with the same generation.
struct EntityId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

/// What objects and components share: an identity that a Ref can check.
class Entity {
public:
    Entity();
    /// A copy is a new entity.
    Entity(const Entity& original);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id; }
    /// Counts down from -1000 and is never reused.
    int InstanceId() const { return instanceId; }
    bool IsDestroyed() const { return destroyed; }

    /// Also finds an entity that was destroyed in this frame.
    static Entity* Lookup(EntityId id) {
        return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].entity : nullptr;
    }
    /// While a tree is being cloned, turns the id of an original into that of its copy.
    static EntityId Remap(EntityId id) { return copies ? RemapCopied(id) : id; }
    [[noreturn]] static void ThrowDead(const std::type_info& refType);

private:
    friend class Object;
    friend class Component;

    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };

    static EntityId Reserve();
    static EntityId RemapCopied(EntityId id);

    static inline std::vector<Slot> slots;
    /// By the slot of the original.
    static inline const std::unordered_map<std::uint32_t, EntityId>* copies = nullptr;

    EntityId id;
    int instanceId;
    bool destroyed = false;
};

/// A weak handle to an object or component. It reads as none as soon as its target is destroyed. Following it still
/// works for the rest of that frame, and throws DeadRefError afterwards.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id(target ? target->Id() : EntityId{}) {}
    Ref(T& target) : id(target.Id()) {}
    Ref(const Ref& other) : id(Entity::Remap(other.id)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : id(other.Id()) {}
    Ref& operator=(const Ref&) = default;

    explicit operator bool() const {
        const Entity* entity = Entity::Lookup(id);
        return entity && !entity->IsDestroyed();
    }
    /// Null when it reads as none.
    T* Get() const { return *this ? static_cast<T*>(Entity::Lookup(id)) : nullptr; }
    T* operator->() const {
        Entity* entity = Entity::Lookup(id);
        if (!entity) Entity::ThrowDead(typeid(Ref));
        return static_cast<T*>(entity);
    }
    T& operator*() const { return *operator->(); }

    /// None when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    EntityId Id() const { return id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.Id();
    }
    bool operator==(const Entity* other) const { return other ? id == other->Id() : !*this; }

private:
    EntityId id;
};

}  // namespace zorvers
