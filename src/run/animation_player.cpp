/*
 * Restarts a spring's clip with its sound, and registers the "Spring" behaviour that tags a model
 * and gives it this component.
 */
#include "run/animation_player.h"

#include "core/services/audio_manager.h"
#include "land/item_templates.h"
#include "platform/animation/clip_player.h"

namespace zorvers {
namespace {

const ItemBehaviour spring{"Spring", [](Object& model, int) {
                               model.tag = "Spring";
                               model.Add<AnimationPlayer>();
                           }};

}  // namespace

void AnimationPlayer::AnimationPlay() {
    // The player is looked up once and kept; without one, the sound still plays.
    if (!myAnimation) myAnimation = Owner().GetInChildren<ClipPlayer>();
    if (myAnimation) myAnimation->Restart();
    AudioManager::PlaySoundSingle("SpringJump");
}

}  // namespace zorvers
