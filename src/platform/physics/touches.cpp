/*
 * Turns lists of meetings into callbacks by comparing this step's pairs with those remembered from
 * earlier steps. Trigger overlaps join the solid touches, doubles are dropped, then vanished pairs
 * are told Exit before present ones are told Enter or Stay. The callbacks can change the
 * remembered list while it is being worked through, so it is always updated before anyone is told.
 */
#include "platform/physics/touches.h"

#include "platform/physics/space.h"
#include "platform/scene/guard.h"

namespace zorvers {
namespace {

enum class Change { Enter, Stay, Exit };

// Pairs that have begun and not yet ended, kept between reports. No pair stands here twice, in
// either order.
std::vector<Meeting> known;

// The order of the two colliders does not matter, but the kind does: a solid touch and a trigger
// overlap of the same pair count as two meetings.
std::vector<Meeting>::iterator FindIn(std::vector<Meeting>& touches, const Meeting& wanted) {
    return std::ranges::find_if(touches, [&](const Meeting& touch) {
        return touch.solid == wanted.solid && ((touch.first == wanted.first && touch.second == wanted.second) ||
                                               (touch.first == wanted.second && touch.second == wanted.first));
    });
}

void AddTriggerOverlaps(std::vector<Meeting>& touches) {
    std::vector<const Space::Entry*> carried, triggers;
    for (const Space::Entry& entry : Space::Entries()) {
        if (entry.body) carried.push_back(&entry);
        if (entry.trigger) triggers.push_back(&entry);
    }
    for (const Space::Entry* a : carried) {
        const auto test = [&](const Space::Entry& b) {
            // Equal bodies rule out the entry itself and its siblings. When both sides have a
            // body, the pair would come up from either end, so only the end that stands earlier in
            // the list keeps it.
            if (!Overlap(a->bounds, b.bounds) || a->body == b.body || (b.body && &b < a)) return;
            // The gap must be negative, so shapes that merely touch do not overlap.
            if (a->collider->MayMeet(*b.collider) && a->shape.GapTo(b.shape).distance < 0)
                touches.push_back({a->collider, b.collider});
        };
        // A solid collider looks only at triggers, because solid pairs come from the caller.
        if (a->trigger) {
            for (const Space::Entry& b : Space::Entries()) test(b);
        } else {
            for (const Space::Entry* b : triggers) test(*b);
        }
    }
}

void Tell(Component& listener, Change change, bool solid, const Collision& other) {
    if (solid) {
        if (change == Change::Enter) listener.OnCollisionEnter(other);
        if (change == Change::Exit) listener.OnCollisionExit(other);
        return;
    }
    if (change == Change::Enter) listener.OnTriggerEnter(*other.collider);
    if (change == Change::Stay) listener.OnTriggerStay(*other.collider);
    if (change == Change::Exit) listener.OnTriggerExit(*other.collider);
}

void TellSide(const Collider& own, Change change, bool solid, const Collision& other) {
    const auto tellAllOn = [&](const Object& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            Component& listener = object.ComponentAt(i);
            // Asked for each listener in turn, since an earlier callback may have stopped it.
            if (listener.IsRunning()) Guarded(&listener, [&] { Tell(listener, change, solid, other); });
        }
    };
    const Ref<Body> body = own.AttachedBody();
    tellAllOn(own.Owner());
    // A collider on a child object also informs its body's object. If both are the same object, it
    // is told just once.
    if (body && &body->Owner() != &own.Owner()) tellAllOn(body->Owner());
}

/// The second side is told even if the first has just switched itself off, as a projectile does when it hits.
void TellBoth(const Meeting& touch, Change change) {
    TellSide(*touch.first, change, touch.solid, {touch.second, touch.point, touch.normal});
    // The normal is turned round, so that each side sees it point towards itself.
    TellSide(*touch.second, change, touch.solid, {touch.first, touch.point, -touch.normal});
}

bool BothRun(const Meeting& touch) {
    return touch.first && touch.second && touch.first->IsRunning() && touch.second->IsRunning();
}

}  // namespace

void Touches::Report(std::vector<Meeting> touches) {
    AddTriggerOverlaps(touches);
    std::vector<Meeting> unique;
    for (const Meeting& touch : touches) {
        if (FindIn(unique, touch) == unique.end()) unique.push_back(touch);
    }
    // Exits come first, so that passing from one area straight into the next ends inside. Any callback may switch any
    // collider off, so each touch is looked up afresh.
    for (const Meeting& touch : std::vector<Meeting>{known}) {
        const auto place = FindIn(known, touch);
        if (place == known.end() || FindIn(unique, touch) != unique.end()) continue;
        known.erase(place);
        // A pair with a stopped or missing side is dropped without an Exit.
        if (BothRun(touch)) TellBoth(touch, Change::Exit);
    }
    for (const Meeting& touch : unique) {
        if (!BothRun(touch)) continue;
        const bool fresh = FindIn(known, touch) == known.end();
        // Recorded before the callbacks, so that a Forget during them removes it for good.
        if (fresh) known.push_back(touch);
        // A lasting solid touch stays silent; a lasting trigger overlap is told every step.
        if (fresh || !touch.solid) TellBoth(touch, fresh ? Change::Enter : Change::Stay);
    }
}

void Touches::Forget(const Collider& collider) {
    std::erase_if(known, [&](const Meeting& touch) { return touch.first == &collider || touch.second == &collider; });
}

}  // namespace zorvers
