/*
 * Steps a state machine once per frame and turns its current state into a pose. Advance enters
 * state 0 if none is entered, tries the transitions, moves the time on, applies the pose, and then
 * runs root motion, clip moments and update calls. Behaviours and moments may change the state or
 * reset the animator on the way, so each change and reset raises a counter, which running steps
 * compare with their own copy.
 */
#include "platform/animation/animator.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/roster.h"
#include "platform/scene/time.h"

namespace zorvers {
namespace {

const EngineTask advance{Phase::Animation,
                         [] { Roster<Animator>::ForEach([](Animator& each) { each.Advance(Time::Delta()); }); }};

}  // namespace

int Animator::Hash(std::string_view text) {
    // FNV-1a. Stored replays hold these numbers.
    std::uint32_t hash = 2166136261u;
    // Letters are read as unsigned bytes, since a signed char would give other numbers for
    // non-ASCII text on some platforms.
    for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619u;
    return hash == 0 ? 1 : static_cast<int>(hash);
}

void Animator::SetController(const MotionFile& newFile) {
    // Checked before anything changes, so a throw leaves the old file in use. Only a pointer is
    // kept, so the file must outlive its use here.
    if (newFile.states.empty()) throw AssetError{newFile.name + " has no state"};
    file = &newFile;
    Reset();
}

void Animator::Reset() {
    values.clear();
    for (const auto& parameter : file->parameters) values.push_back(parameter.initial);
    behaviours.clear();
    shown.reset();
    state = 0;
    rounds = fadeLength = 0;
    entered = false;
    // Makes a Tell or Advance that is under way stop instead of going on with the old state.
    ++changes;
}

/// Resets an animator that was switched off earlier, and so does not hear of its object's deactivation itself.
class Animator::DeactivationWatch : public Component {
public:
    Ref<Animator> animator;

private:
    void OnDisable() override {
        if (animator && !animator->Enabled()) animator->Reset();
    }
};

void Animator::OnEnable() { Roster<Animator>::Join(*this); }

void Animator::OnDisable() {
    Roster<Animator>::Leave(*this);
    // An inactive object resets the animator at once. A merely disabled animator keeps its state
    // and leaves a watch behind, which resets it if the object is deactivated later.
    if (!Owner().ActiveInTree())
        Reset();
    else if (!IsDestroyed())
        Owner().GetOrAdd<DeactivationWatch>().animator = this;
}

std::optional<int> Animator::Find(std::string_view name) const {
    const auto index = file->FindParameter(name);
    if (!index) Log::Error("{} has no parameter '{}'", file->name, name);
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    // The name is looked up first, so an unknown one is logged even while the object is inactive.
    if (const auto index = Find(name); index && Owner().ActiveInTree()) values[*index] = value;
}

void Animator::DampFloat(std::string_view name, float target, float dampTime, float delta) {
    // After dampTime, exp(-2) or about 0.14 of the gap is left. From 0 towards 1 with dampTime 0.1
    // and delta 0.05, the result is 1 - exp(-1), about 0.63.
    SetFloat(name, dampTime > 0 ? Lerp(target, GetFloat(name), std::exp(-2 * delta / dampTime)) : target);
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = Find(name);
    return index ? values[*index] : 0;
}

std::optional<float> Animator::ClipLength(std::string_view clipName) const {
    const Clip* clip = file->FindClip(clipName);
    return clip ? std::optional{clip->length} : std::nullopt;
}

Animator::Blend Animator::CurrentBlend() const {
    const MotionFile::State& now = file->states[state];
    if (!now.blendParameter) return {now.parts[0].clip, now.parts[0].clip, 0};
    const float value = values[*now.blendParameter];
    // Needs at least two parts with rising thresholds. For thresholds 0, 1 and 3 a value of 2
    // stops at upper 2 and gives a share of 0.5; values beyond the ends use the outermost pair.
    std::size_t upper = 1;
    while (upper + 1 < now.parts.size() && value > now.parts[upper].threshold) ++upper;
    const auto &low = now.parts[upper - 1], &high = now.parts[upper];
    return {low.clip, high.clip, InverseLerp(low.threshold, high.threshold, value)};
}

StateInfo Animator::Current() const {
    const MotionFile::State& now = file->states[state];
    // Speed 0 counts as 1 to avoid a division by zero. A 2 second clip at speed -2 is reported as
    // 1 second.
    const float length = CurrentBlend().Length() / (now.speed == 0 ? 1 : std::abs(now.speed));
    return {now.name, now.tag, Hash(now.tag), length, rounds};
}

void Animator::Tell(void (StateBehaviour::*call)(Animator&, const StateInfo&)) {
    const auto& lines = file->states[state].behaviours;
    if (lines.empty()) return;
    auto& own = behaviours[state];
    while (own.size() < lines.size()) own.push_back(StateBehaviour::Make(lines[own.size()]));
    const StateInfo info = Current();
    const int change = changes;
    // Runs over a copy, because a behaviour may reset the animator and so clear the map. Once one
    // changes the state, the rest are not called, as info no longer fits.
    for (const auto& behaviour : std::vector{own}) {
        if (changes == change) Guarded(this, [&] { std::invoke(call, *behaviour, *this, info); });
    }
}

void Animator::Play(std::string_view stateName, float fadeSeconds) {
    const int next = file->StateIndex(stateName);
    if (Owner().ActiveInTree()) Enter(next, fadeSeconds);
}

void Animator::Enter(int next, float fadeSeconds) {
    const int change = ++changes;
    // A model that has only just appeared has no pose to fade from.
    const bool posed = shown.has_value();
    // Cleared before the exit calls, so a Play from one of them does not send the exit calls
    // again.
    if (std::exchange(entered, false)) Tell(&StateBehaviour::OnStateExit);
    // A state started by an exit call wins, and this change is dropped.
    if (changes != change) return;
    state = next;
    rounds = fadeTime = 0;
    fadeLength = posed ? fadeSeconds : 0;
    // Taken from the pose shown last, even in mid-fade, so a new fade begins without a jump.
    fadingFrom = shown.value_or(Pose{});
    entered = fresh = true;
    Tell(&StateBehaviour::OnStateEnter);
}

bool Animator::Take(const MotionFile::Transition& transition, bool fromAny) {
    if (transition.notBefore && rounds < *transition.notBefore) return false;
    bool triggered = false;
    for (const auto& condition : transition.conditions) {
        if (!condition.HoldsFor(values[condition.parameter])) return false;
        triggered |= file->parameters[condition.parameter].trigger;
    }
    // A lasting condition would restart its target in every frame.
    if (fromAny && transition.target == state && !triggered) return false;
    // Triggers are used up only once all conditions hold, and before Enter, whose calls may set
    // them again.
    for (const auto& condition : transition.conditions) {
        if (file->parameters[condition.parameter].trigger) values[condition.parameter] = 0;
    }
    Enter(transition.target, transition.fade);
    return true;
}

void Animator::Move(const Blend& blend, float from, float to) {
    const auto way = [&](const Clip& clip) { return clip.Travel(to * clip.length) - clip.Travel(from * clip.length); };
    const Vec3 local = Lerp(way(*blend.first), way(*blend.second), blend.share);
    if (local == Vec3{0}) return;
    const Vec3 delta = Owner().Rotation() * (local * Owner().WorldScale());
    if (auto* receiver = Owner().Peek<RootMotionReceiver>())
        receiver->OnRootMotion(delta);
    else
        Owner().SetPosition(Owner().Position() + delta);
}

void Animator::Advance(float seconds) {
    if (!entered) Enter(0, 0);
    if (!entered) return;
    if (!std::ranges::any_of(file->fromAnyState, [&](const auto& each) { return Take(each, true); }))
        std::ranges::any_of(file->states[state].transitions, [&](const auto& each) { return Take(each, false); });
    if (!entered || !IsRunning()) return;

    const MotionFile::State& now = file->states[state];
    const Blend blend = CurrentBlend();
    // A speed parameter replaces the size of the state's speed, but the sign of that speed still
    // gives the direction.
    const float step = seconds * speed * (now.speedParameter ? values[*now.speedParameter] : std::abs(now.speed));
    // A state of negative speed runs its clip from the end, while its own time still counts up.
    const auto phase = [&] { return now.speed < 0 ? 1 - rounds : rounds; };
    const float from = phase();
    // Both clips share one phase. Clips of 1 and 2 seconds at share 0.5 take 1.5 seconds for a
    // round.
    rounds += step / blend.Length();
    const float to = phase();
    fadeTime += seconds;

    Pose pose = rig.Sample(Owner(), *blend.first, to * blend.first->length);
    if (blend.share > 0)
        pose = rig.Mix(pose, rig.Sample(Owner(), *blend.second, to * blend.second->length), blend.share);
    if (fadeTime < fadeLength) pose = rig.Mix(fadingFrom, pose, glm::smoothstep(0.f, fadeLength, fadeTime));
    shown = pose;

    const int change = changes;
    const auto undisturbed = [&] { return changes == change && !IsDestroyed(); };
    // RunMoments leaves out the starting time unless told otherwise, so the first step that moves
    // includes it. A step of 0 keeps fresh for later.
    const bool includeFrom = step != 0 && std::exchange(fresh, false);
    rig.Apply(pose);
    if (applyRootMotion) Move(blend, from, to);
    // Only the clip with the greater share runs its moments, so a blend does not run both sets.
    const Clip& leading = blend.share > 0.5f ? *blend.second : *blend.first;
    leading.RunMoments(Owner(), from * leading.length, to * leading.length, includeFrom, undisturbed);
    if (undisturbed()) Tell(&StateBehaviour::OnStateUpdate);
}

}  // namespace zorvers
