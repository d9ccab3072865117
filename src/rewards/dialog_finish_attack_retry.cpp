/*
 * Charges for another try at an attack and puts the player back at the start of the run. The plain
 * retry costs gold in attack mode, unless the land came from a share code, and the guided one
 * costs gems. Both end in Retry, which itself charges nothing. A shortage goes to the DialogPayGem
 * prompt, whose paid answer leads back into the plain retry.
 */
#include <fmt/format.h>
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "platform/scene/object.h"
#include "rewards/dialog_finish_attack.h"
#include "rewards/dialog_pay_gem.h"
#include "run/attack.h"
#include "run/camera_target_follow.h"
#include "run/player_controller.h"
#include "run/player_manager.h"

namespace zorvers {
namespace {

constexpr std::size_t kMostDeadBodies = 5;
constexpr int kRunMusic = 2;

}  // namespace

void DialogFinishAttack::OnClickRetry() {
    if (Database::PlayerMode == PlayerMode::Attack && currentSource != ViewSource::ShareCode) {
        // With a price of 500 and 320 gold, 180 is missing and the prompt opens. Once that is
        // paid, MessageBoxResultPayGem calls this method again, and the balance of 500 now passes.
        if (const int missing = requiredGold - UserData::GetPlayerGold(); missing > 0) {
            return DialogPayGem::Show(
                "buy_missing", "no_gold", Database::GetIcon("Gold"),
                [this](bool paid) { MessageBoxResultPayGem(paid); }, missing, ShopItemType::Gold);
        }
        UserData::Gold.ChangeDelta(-requiredGold);
        Attack::instance->RetryAttackCandidate(false);
        Analytics::SinkEvent("Gold", requiredGold, ResourceType::Attack, "Retry");
        Analytics::DesingEvent("Attack:Retry:Gold", static_cast<float>(requiredGold));
        selectedLand->Elixirs.StoreStarterPercent();
    }
    Retry();
}

void DialogFinishAttack::MessageBoxResultPayGem(bool paid) {
    if (!paid) return;
    OnClickRetry();
    Analytics::DesingEvent("Attack:Retry:Gem", static_cast<float>(requiredGem));
}

void DialogFinishAttack::OnGuidedRetryClicked() {
    // No callback goes along here, so after getting gems the player has to ask for the guide
    // again.
    if (const int missing = requiredGem - UserData::GetPlayerGem(); missing > 0)
        return DialogPayGem::Show("buy_missing", "no_gem", Database::GetIcon("Gem"), {}, missing, ShopItemType::Gem);
    const auto onAnswer = [this](int answer) {
        if (answer == 0) BuyGuide();
    };
    // The question says what the guide costs.
    const std::string question =
        fmt::format(fmt::runtime(LocalizationManager::GetLocalizedValue("guide_confirm")), requiredGem);
    DialogMessage::Show(question, "yes,no", "sure", Database::GetIcon("Gem"), onAnswer, "green,red");
}

void DialogFinishAttack::BuyGuide() {
    // Checked again because the balance can change while the question is open, and a second yes
    // must not charge twice.
    if (Attack::instance->ShowGhost || UserData::GetPlayerGem() < requiredGem) return;
    Attack::instance->ShowGhost = true;
    UserData::Gem.ChangeDelta(-requiredGem);
    Attack::instance->RetryAttackCandidate(true);
    Analytics::SinkEvent("Gem", requiredGem, ResourceType::Attack, "GhostGuide");
    Analytics::DesingEvent("Attack:GhostGuide:Buy");
    Retry();
}

void DialogFinishAttack::Retry() {
    AudioManager::SetBackGroundMusic(kRunMusic);
    PlayerController::retry = true;
    PlayerManager& run = *PlayerManager::instance;
    run.FollowerCamera->SetLerpValue();
    run.FollowerCamera->GotoPlayerStartPosition = true;

    // With five bodies lying there the oldest goes first, leaving four, so the new one makes five
    // again. The oldest may be gone already, hence the inner test.
    if (deadBodeis.size() >= kMostDeadBodies) {
        if (deadBodeis.front()) deadBodeis.front()->Destroy();
        deadBodeis.pop_front();
    }
    deadBodeis.push_back(run.CreateDeadBody());
    if (PlayerManager::ragdoll) PlayerManager::ragdoll->Destroy();
    if (UIManager::instance) UIManager::instance->HideOverlay();
    // The mode is read when the call fires, 1.5 seconds from now, not when it is set up.
    CallLater("ResetPlayer", 1.5f, [] { PlayerManager::instance->PlayerRetryAfterActions(Database::PlayerMode); });
    _Hide();
}

}  // namespace zorvers
