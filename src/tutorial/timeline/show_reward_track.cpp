/*
 * Moves the reward dialog through its reveal from a timeline, one action per clip. The actions are
 * static calls, made only while a dialog instance exists and the clip is entered with a weight
 * above zero.
 */
#include "platform/timeline/director.h"
#include "rewards/dialog_show_reward.h"

namespace zorvers {
namespace {

enum class ShowRewardActions { ProgressSetValue, FinishedPlayable, Particle, UnlockItemActions, BundleAction };

/// Calls one step of the reward reveal: `1.2 .1 Particle play`.
class ShowRewardBehaviour : public TimelineBehaviour {
public:
    // The cast turns the position of the chosen name into an enumerator, so this list must keep
    // the enumeration's order: Particle is third in both, value 2.
    explicit ShowRewardBehaviour(const DataLine& line)
        : ShowRewardAction(static_cast<ShowRewardActions>(line.Arg(0).Choice(
              {"ProgressSetValue", "FinishedPlayable", "Particle", "UnlockItemActions", "BundleAction"}))),
          ParticlePlay(line.Flag("play")) {}

private:
    void OnPlay(const TimelineFrame& frame) override {
        if (frame.weight <= 0 || !DialogShowReward::instance) return;
        switch (ShowRewardAction) {
            case ShowRewardActions::ProgressSetValue: return DialogShowReward::ProgressSetValue();
            case ShowRewardActions::Particle: return DialogShowReward::PlayParticleByRarityType(ParticlePlay);
            case ShowRewardActions::UnlockItemActions: return DialogShowReward::UnlockItemActions();
            case ShowRewardActions::BundleAction: return DialogShowReward::BundleAction();
            case ShowRewardActions::FinishedPlayable:
                // Until Finished() returns true, the timeline goes back to time 0 and the reveal
                // plays again.
                if (!DialogShowReward::Finished()) frame.director.SetTime(0);
        }
    }

    ShowRewardActions ShowRewardAction;
    bool ParticlePlay;
};

using ShowRewardTrack = TimelineTrack;
using ShowRewardClip = ClipOf<ShowRewardBehaviour>;
const TrackKind<ShowRewardTrack, ShowRewardClip> kind{"ShowReward"};

}  // namespace
}  // namespace zorvers
