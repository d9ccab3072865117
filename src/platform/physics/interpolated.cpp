/*
 * Smooths motion between fixed steps by swapping an object's pose for a blended one while the
 * frame is drawn. RecordAll shifts the last two poses along, ShowAll sets the blend in the
 * interpolation phase, and RestoreAll puts the real pose back at the frame's end. With steps at x
 * = 0 and x = 1 and a fraction of 0.25, the object is drawn at 0.25 and then returns to 1.
 */
#include "platform/physics/interpolated.h"

#include "platform/physics/shape.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

const EngineTask show{Phase::Interpolation, Interpolated::ShowAll};
const EngineTask restore{Phase::FrameEnd, Interpolated::RestoreAll};

}  // namespace

void Interpolated::Jump() {
    position.previous = position.current = Owner().LocalPosition();
    rotation.previous = rotation.current = Owner().LocalRotation();
}

void Interpolated::OnEnable() {
    // Old trails are dropped, so an object enabled at a new place does not glide there from where
    // it was last.
    position.showing = rotation.showing = false;
    Jump();
    Roster<Interpolated>::Join(*this);
}

void Interpolated::OnDisable() {
    // Must come before leaving the roster, or the object would be left in its in-between pose, as
    // RestoreAll would no longer reach it.
    Restore();
    Roster<Interpolated>::Leave(*this);
}

void Interpolated::RecordAll() {
    for (Interpolated* each : Roster<Interpolated>::Members()) {
        each->position.previous = std::exchange(each->position.current, each->Owner().LocalPosition());
        each->rotation.previous = std::exchange(each->rotation.current, each->Owner().LocalRotation());
    }
}

void Interpolated::ShowAll() {
    for (Interpolated* each : Roster<Interpolated>::Members()) each->Show();
}

void Interpolated::RestoreAll() {
    for (Interpolated* each : Roster<Interpolated>::Members()) each->Restore();
}

void Interpolated::Show() {
    Object& object = Owner();
    // A pose other than the recorded one was written outside the fixed step, so both ends take it
    // and nothing is blended.
    if (object.LocalPosition() != position.current) position.previous = position.current = object.LocalPosition();
    if (Differ(object.LocalRotation(), rotation.current)) rotation.previous = rotation.current = object.LocalRotation();

    position.showing = position.previous != position.current;
    rotation.showing = Differ(rotation.previous, rotation.current);
    if (position.showing) object.SetLocalPosition(Lerp(position.previous, position.current, Time::FixedStepFraction()));
    if (rotation.showing)
        object.SetLocalRotation(Slerp(rotation.previous, rotation.current, Time::FixedStepFraction()));
    // Read back from the object, so that Restore compares against exactly what it holds.
    position.shown = object.LocalPosition();
    rotation.shown = object.LocalRotation();
}

void Interpolated::Restore() {
    Object& object = Owner();
    // If the pose was written while the blend was showing, that newer value stays. The exchange
    // makes a second call do nothing.
    if (std::exchange(position.showing, false) && object.LocalPosition() == position.shown)
        object.SetLocalPosition(position.current);
    if (std::exchange(rotation.showing, false) && object.LocalRotation() == rotation.shown)
        object.SetLocalRotation(rotation.current);
}

}  // namespace zorvers
