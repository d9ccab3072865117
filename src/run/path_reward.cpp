/*
 * Pays out a path barrel: books it with the attack, the wall and the service, then shows the
 * splash and a floating label and destroys the object. Init must come first, since it stores the
 * index under which the barrel is booked and the amount that the label shows.
 */
#include "run/path_reward.h"

#include <fmt/format.h>

#include "castle/collect_ui.h"
#include "core/data/database.h"
#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "core/ui/localize_text.h"
#include "land/editor/ui_manager_defense.h"
#include "land/wall.h"
#include "net/service.h"
#include "platform/base/random.h"
#include "platform/particles/particle_system.h"
#include "run/attack.h"
#include "run/ui_in_game.h"

namespace zorvers {

void PathReward::Init(int index, int amount, bool showAmount) {
    elixirIndex = index;
    elixirAmount = amount;
    txtAmount->SetText(fmt::format("+{}", amount));
    Canvas->SetActive(showAmount);
}

void PathReward::Collect() {
    // A replay repeats a run that is already booked, so it skips the booking and plays only the
    // effects below.
    if (Database::PlayerMode != PlayerMode::Replay) {
        Attack::instance->SelectedLandToAttack->Elixirs.CollectBarrel();
        UIManagerDefense::instance->CalculateAttackPercent(true);
        Wall::instance->CollectRewardPath(elixirIndex);
        Service::Instance->CollectPathElixirBarrel(elixirIndex);
    }
    const Vec3 place = Owner().Position();
    SpawnParticles("ElixirSplash", place - kForward);
    CollectUI& label =
        *UIInGame::instance->AddInGameUI("Prefabs/UI/CollectLabel", Owner(), {0, 1.5f, 0})->Get<CollectUI>();
    label.ProductedAmount->color = Rgb(0xf000ff);
    label.ProductedAmount->SetText(fmt::format("+{}", elixirAmount));
    label.Init(place, kUp);

    AudioManager::PlaySoundSingle("ElixirCollect");
    // With values spread evenly from 0 to 1, about three barrels in ten bring a laugh.
    if (Random().Value() > 0.7f) DialogManager::Instance->Laugh();
    Owner().Destroy();
}

}  // namespace zorvers
