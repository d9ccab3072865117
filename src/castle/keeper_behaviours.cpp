/*
 * Gives the castle's characters small random actions while they stand in a state of their
 * animator. On entering a state, a behaviour draws a trigger and a moment through `Schedule`;
 * `OnStateUpdate` fires it when the moment has come, and `OnStateExit` clears it. Some also play
 * sounds or switch a device as states change.
 */
#include "castle/credo.h"
#include "platform/animation/animator.h"
#include "platform/animation/state_behaviour.h"
#include "platform/audio/audio_source.h"
#include "platform/base/data_file.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace zorvers {

namespace {

/// Fires one trigger at a random moment after its state was entered.
class RandomAction : public StateBehaviour {
public:
    // The bounds of the delay, in seconds, come from the behaviour's data line.
    explicit RandomAction(const DataLine& line) : Min(line["min"].Float()), Max(line["max"].Float()) {}

    void OnStateUpdate(Animator& animator, const StateInfo&) override {
        if (!actionTime || Time::Now() <= *actionTime) return;
        // Emptied before firing, so one call of `Schedule` gives one trigger and not one in each
        // frame afterwards.
        actionTime.reset();
        animator.SetTrigger(actionName);
    }

    void OnStateExit(Animator& animator, const StateInfo&) override {
        // A trigger that no transition has used up would stay set and could start the action in a
        // later state.
        if (!actionName.empty()) animator.ResetTrigger(actionName);
    }

protected:
    void Schedule(std::string trigger) {
        actionName = std::move(trigger);
        actionTime = Time::Now() + Random().Range(Min, Max);
    }

    // The character's object must have an `AudioSource`. There is one for all its sounds, so each
    // call replaces the clip and sets looping anew.
    static AudioSource& Voice(Animator& animator, std::string_view sound, bool loop = false) {
        AudioSource& audioSource = *animator.Owner().Get<AudioSource>();
        audioSource.clip = AudioClip::Sound(sound);
        audioSource.loop = loop;
        return audioSource;
    }

    // Kept after the trigger has fired, because the exit still needs it.
    std::string actionName;

private:
    float Min, Max;
    // Empty while nothing is waiting to fire.
    std::optional<float> actionTime;
};

struct CredoMinimalAnimatorControl : RandomAction {
    using RandomAction::RandomAction;

    // Entering "Idle" returns early and leaves the device as it was. "Work" switches it on and
    // picks "KeyCheck" about six times in ten, otherwise "Rest". Any other state switches it off
    // and schedules nothing.
    void OnStateEnter(Animator&, const StateInfo& state) override {
        if (state.name == "Idle") return Schedule("HammerChecking");
        const bool working = state.name == "Work";
        if (working) Schedule(Random().Value() > 0.4f ? "KeyCheck" : "Rest");
        Credo::instance->SetDevice(working);
    }
};

struct CrowSleep : RandomAction {
    using RandomAction::RandomAction;

    void OnStateEnter(Animator& animator, const StateInfo& state) override {
        Schedule("Action");
        CawSoon(animator, state);
    }

    void OnStateExit(Animator& animator, const StateInfo& state) override {
        RandomAction::OnStateExit(animator, state);
        CawSoon(animator, state);
    }

    // Runs on entering and on leaving, with a delay of whole seconds, so the caw does not start
    // exactly with the movement.
    static void CawSoon(Animator& animator, const StateInfo& state) {
        if (state.name == "Idle" || state.name == "Action")
            Voice(animator, "Crow").PlayDelayed(static_cast<float>(Random().Range(1, 5)));
    }
};

struct SellerMan : RandomAction {
    using RandomAction::RandomAction;

    void OnStateEnter(Animator&, const StateInfo&) override {
        Schedule(Random().Value() > 0.3f ? "LookAround" : "Drink");
    }

    void OnStateExit(Animator& animator, const StateInfo& state) override {
        RandomAction::OnStateExit(animator, state);
        // The name drawn on entry is still there, so the sound starts as the seller leaves this
        // state for the drink.
        if (actionName == "Drink") Voice(animator, "Drink").Play();
    }
};

struct WitchSleep : RandomAction {
    using RandomAction::RandomAction;

    void OnStateEnter(Animator& animator, const StateInfo& state) override {
        Schedule("Action");
        if (state.name == "SleepIdle") Voice(animator, "Snore", true).Play();
    }

    void OnStateExit(Animator& animator, const StateInfo& state) override {
        RandomAction::OnStateExit(animator, state);
        // The yawn takes over the source from the snore. `Voice` also turns looping off again, so
        // it is heard once.
        if (state.name == "SleepIdle") Voice(animator, "Yawn").Play();
    }
};

struct JesterAnimations : RandomAction {
    using RandomAction::RandomAction;

    void OnStateEnter(Animator&, const StateInfo&) override { Schedule(Random().Value() < 0.5f ? "Apple" : "Bye"); }
};

// Each kind is registered under the name by which animator data refers to it.
const StateBehaviourKind<CredoMinimalAnimatorControl> credo{"CredoMinimalAnimatorControl"};
const StateBehaviourKind<CrowSleep> crow{"CrowSleep"};
const StateBehaviourKind<SellerMan> seller{"SellerMan"};
const StateBehaviourKind<WitchSleep> witch{"WitchSleep"};
const StateBehaviourKind<JesterAnimations> jester{"JesterAnimations"};

}  // namespace

}  // namespace zorvers
