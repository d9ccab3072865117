#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

/// For each concrete type of component met so far, where a T lies inside it, or that none does.
class CastMemos {
public:
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();

    /// The remembered offset, or false when this type was not seen yet.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (slots.empty()) return false;
        for (std::size_t at = SlotOf(type);; at = (at + 1) & (slots.size() - 1)) {
            if (slots[at].type == type) {
                offset = slots[at].offset;
                return true;
            }
            if (!slots[at].type) return false;
        }
    }

    void Remember(const std::type_info* type, std::ptrdiff_t offset) {
        if (2 * (count + 1) > slots.size()) Grow();
        std::size_t at = SlotOf(type);
        while (slots[at].type) at = (at + 1) & (slots.size() - 1);
        slots[at] = {type, offset};
        ++count;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    std::size_t SlotOf(const std::type_info* type) const {
        const auto bits = reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>(bits >> 40) & (slots.size() - 1);
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 16 : 2 * slots.size()));
        count = 0;
        for (const Slot& slot : old) {
            if (slot.type) Remember(slot.type, slot.offset);
        }
    }

    std::vector<Slot> slots;
    std::size_t count = 0;
};

/// What `dynamic_cast<T*>` gives. A cast that fails compares type names along the whole hierarchy, which made
/// looking for a component several times a frame costly; but a concrete type keeps its T at one offset, so each type
/// is cast once and then remembered.
template <class T>
T* CastComponent(const Component* component) {
    if (!component) return nullptr;
    // Facts about types hold for the whole run, across launches too.
    static CastMemos memos;
    const std::type_info* type = &typeid(*component);
    auto* bytes = reinterpret_cast<char*>(const_cast<Component*>(component));
    std::ptrdiff_t offset = 0;
    if (!memos.Find(type, offset)) {
        T* match = dynamic_cast<T*>(const_cast<Component*>(component));
        offset = match ? reinterpret_cast<char*>(match) - bytes : CastMemos::kNone;
        memos.Remember(type, offset);
    }
    return offset == CastMemos::kNone ? nullptr : reinterpret_cast<T*>(bytes + offset);
}

}  // namespace zorvers
