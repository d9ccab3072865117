/*
 * Runs the level-up dialog, either as a celebration that counts each value up to the new level or
 * as a plain look at what the next level brings. `Show` sets the two levels' source, `_Show`
 * clears the scene, opens the dialog and fills it, and `StartUpgrade` then does the counting. Both
 * the end of the counting and a skip lead to `OfferToClose`. `Hide` closes the dialog and gives
 * back what `ClearTheStage` took away, with separate paths for the tutorial.
 */
#include "castle/levelup.h"

#include "castle/castle.h"
#include "castle/hud.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/services/time_manager.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/player_manager.h"
#include "shop_social/dialog_rate.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// Rows without a case of their own are rarities, counted from `kRarity1`: the row two after it
// reads the rarity with value 2.
int ValueAt(int row, int level) {
    switch (row) {
        case Levelup::kHealth: return Database::GetPlayerHealth(level);
        case Levelup::kProductionRate: return Database::GetElixirProductionRate(level);
        case Levelup::kProductionCapacity: return Database::GetElixirMaxProduction(level);
        default: return Database::GetRarityCount(static_cast<ItemRarity>(row - Levelup::kRarity1), level);
    }
}

std::string IncreasedValue(int count) { return fmt::format("<color=#2CDB00FF> +{}</color>", count); }

// The castle is checked too, since the player mode alone does not settle it.
bool InEditor() { return !Castle::instance && Database::PlayerMode == PlayerMode::Edit; }

bool InCastleEvents() {
    return TutorialManager::instance && TutorialManager::CurrentTutorialState == TutorialStates::CastleEvents;
}

void ShowTutorialProgress(bool shown) {
    if (const Ref<Object> progress = TutorialManager::instance->tutorialProgress) progress->SetActive(shown);
}

}  // namespace

// One dialog serves all scenes, so it has to outlive the one it was made in.
void Levelup::OnCreate() {
    Owner().KeepAcrossScenes();
    instance = this;
}

void Levelup::OnStart() {
    // The dialog starts hidden. This waits for `OnStart`, by when `OnCreate` has set `instance`.
    Owner().SetActive(false);
    // A lost connection takes the scene away from under the dialog.
    Scenes::loaded.Add(this, [this](const std::string&) {
        // Closes without `Hide`, which would go on to restore a scene that is already gone. Only
        // the looping sound has to be stopped.
        if (!Owner().Active()) return;
        AudioManager::StopLoop(false);
        Owner().SetActive(false);
    });
}

void Levelup::OnUpdate() {
    if (BackPressed()) Hide();
}

// A level of -1 opens the dialog just for a look, at the player's present level. Any other number
// is the level just reached.
void Levelup::Show(int level) {
    instance->newLevel = level;
    instance->justShow = level == -1;
    instance->_Show();
}

void Levelup::_Show() {
    ClearTheStage();
    ShowProcess();
    // Counting from an earlier opening must end before `Reset` writes the rows, or it would go on
    // overwriting them.
    StopAllRoutines();
    Reset();
    if (!justShow) StartRoutine(StartUpgrade());
}

// During the tutorial the HUD is not asked away and the function returns early. Otherwise the
// editor leaves its play mode for waiting, while the castle closes its open panel and deselects
// the room.
void Levelup::ClearTheStage() {
    if (TutorialManager::instance) {
        if (Witch::instance) Witch::instance->Hide();
        if (InCastleEvents()) ShowTutorialProgress(false);
        return;
    }
    if (InEditor()) {
        PlayerManager::GoToWaiting();
    } else if (Castle::instance) {
        if (ZorvCenter::Instance->Owner().Active())
            ZorvCenter::HideBeforeShowUnlockDialog();
        else
            Witch::instance->Hide();
        Castle::instance->RoomUnselect();
    }
    // The ask is made in this dialog's name and lasts until `RestoreTheStage` withdraws it.
    hud::Hide(*this, {.editorControls = true});
    UIManager::instance->HideVignette();
}

void Levelup::Reset() {
    // Reaching level 5 compares 4 with 5. The lower bound of 1 means that level 1 is compared with
    // itself.
    currentLevel = justShow ? UserData::GetPlayerLevel() : std::max(newLevel - 1, 1);
    // At the last level there is no next one, so both sides are equal and each gain reads +0.
    if (justShow) newLevel = std::min(currentLevel + 1, Database::GetLastPlayerLevel());
    // A plain look can be closed at once. A celebration first offers only the skip.
    CloseButtonGO->SetActive(justShow);
    backgroundButton->interactable = justShow;
    TapToSkipGO->SetActive(!justShow);

    CurrentLevel->SetText(std::to_string(currentLevel));
    NextLevel->SetText(std::to_string(newLevel));
    // The stored hero is clamped to the children there are, so one of them is shown even for a
    // number out of range.
    ShowHero(currentHeroIndex = Clamp(static_cast<int>(UserData::GetHero()), 0, HeroesHolder->ChildCount() - 1));
    for (int rarity = 0; const Ref<Image>& mark : rarityImages)
        mark->color = Database::GetRarityColor(static_cast<ItemRarity>(rarity++)).WithAlpha(1);
    for (int row = 0; row < kRows; ++row) ShowRow(row, false);
}

// An index that fits no child, such as -1, hides all heroes.
void Levelup::ShowHero(int hero) {
    for (int i = 0; i < HeroesHolder->ChildCount(); ++i) HeroesHolder->Child(i).SetActive(i == hero);
}

// For a value going from 100 to 120, a counted row reads "120 +20", a plain look "100 +20", and a
// row still waiting to be counted "100". The scale is reset too, as counting stretches it.
void Levelup::ShowRow(int row, bool counted) {
    const int before = ValueAt(row, currentLevel), after = ValueAt(row, newLevel);
    rowTexts[row]->Owner().SetLocalScale(1);
    rowTexts[row]->SetText(std::to_string(counted ? after : before) +
                           (counted || justShow ? IncreasedValue(after - before) : ""));
}

Routine Levelup::StartUpgrade() {
    AudioManager::PlaySoundSingle("LevelUp");
    ConfettiParticle->Play();
    co_await Seconds(1.5f);
    for (int row = 0; row < kRows; ++row) {
        // Waits for each row to finish, so the rows count one after another. After health, the
        // hero acts and the next row waits a second.
        co_await ParameterChanger(row);
        if (row != kHealth) continue;
        HeroesHolder->Child(currentHeroIndex).GetInChildren<Animator>()->SetTrigger("Action");
        co_await Seconds(1);
    }
    OfferToClose();
}

Routine Levelup::ParameterChanger(int row) {
    co_await Seconds(0.01f);
    float value = static_cast<float>(ValueAt(row, currentLevel));
    const float target = static_cast<float>(ValueAt(row, newLevel));
    // Twice the difference per second makes each row take half a second whatever its size: from
    // 100 to 120 it runs at 40 per second. Equal values skip the loop.
    const float perSecond = (target - value) * 2;
    AudioManager::PlayLoop("Blob");
    while (value < target) {
        co_await NextFrame();
        value = std::min(value + perSecond * TimeManager::deltaTime, target);
        // The width swings between 1.08 and about 1.33 while the number runs. `ShowRow` sets it
        // back to 1.
        rowTexts[row]->Owner().SetLocalScale({1.2f * std::pow(0.9f, std::sin(60 * Time::Now())), 1, 1});
        rowTexts[row]->SetText(GroupedNumber(RoundToInt(value)));
    }
    ShowRow(row, true);
    AudioManager::StopLoop(false);
}

// The routine may be stopped in the middle of a row, so its ending is done here: all rows get
// their final text and the looping sound stops.
void Levelup::OnClickSkip() {
    StopAllRoutines();
    for (int row = 0; row < kRows; ++row) ShowRow(row, true);
    AudioManager::StopLoop(false);
    OfferToClose();
}

void Levelup::OfferToClose() {
    TapToSkipGO->SetActive(false);
    CloseButtonGO->SetActive(true);
    backgroundButton->interactable = true;
    // Only the tutorial needs a hand that points at the close button.
    if (!TutorialManager::instance) return;
    // From the inner side, over the end of the title's ribbon: on a narrow screen the dialog reaches the edge. Read
    // from the right, the close button stands on the left, and the hand comes mirrored from its right.
    const bool fromTheRight = LocalizationManager::RightToLeft;
    const Vec2 side = fromTheRight ? anchor::kRight : anchor::kLeft;
    TutorialManager::instance->InstantiateHelperPointer(CloseButtonGO, Vec2{}, side, side,
                                                        Vec3{fromTheRight ? -1.f : 1.f, 1, 1},
                                                        Vec3{0, 0, fromTheRight ? -90.f : 90.f});
}

void Levelup::Hide() {
    if (IsClosing()) return;
    // The back button can close the dialog while rows are still counting, so the routine and its
    // sound are ended here as well.
    StopAllRoutines();
    AudioManager::StopLoop(false);
    ShowHero(-1);
    // First, so that the modal flag of whatever opens next stays set.
    _Hide();
    RestoreTheStage();
    UIManager::instance->ShowVignette();
}

void Levelup::RestoreTheStage() {
    // This step of the tutorial goes on to the gold mine and brings back the witch and the
    // progress display. It skips the rest, since no HUD ask was made on its way in.
    if (InCastleEvents()) {
        TutorialManager::instance->SetNextStep(4, "ToGoldMine");
        Witch::Show();
        return ShowTutorialProgress(true);
    }
    hud::Show(*this);
    if (Castle::instance) Castle::instance->RoomUnselect();
    // The rating dialog follows only a real level-up outside the tutorial, and only while "Rated"
    // is still 0.
    if (!TutorialManager::instance && !justShow && Preferences::GetInt("Rated") == 0 && DialogRate::instance)
        DialogRate::Show();
}

}  // namespace zorvers
