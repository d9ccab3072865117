/*
 * Drives the single-player tab: it scrolls the map to the current level, counts the stars, fills
 * the level's panel and starts the attack. Choosing a level takes two steps: the first
 * ShowSingleLevelInfo stores singleLevelNo and shows placeholders, and the second fills in traps
 * and elixir for that stored level. SingleAttack then decides from the same number whether the
 * attack may start.
 */
#include "castle/single_play_level.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "rewards/dialog_buy_keys.h"
#include "run/attack.h"
#include "run/elixir_to_health.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr int kStarsPerLevel = 3;

// Elixir still to be won in a level; without a result that is all of it. If the bank's share were
// 40 percent, 1000 elixir would give 400 for the bank and 600 for the barrels, or 200 for each of
// three. Two barrels collected without completing the level leave 600.
int ElixirLeft(int elixir, const userSingleLevelClass* result) {
    if (!result) return elixir;
    const int bank = elixir * Attack::BankElixirPercent / 100;
    const int barrels = static_cast<int>(result->CollectedBarrels.size());
    // A result without barrels would otherwise divide by zero. The division rounds down, so a
    // small rest can remain after everything is collected.
    const int perBarrel = barrels == 0 ? 0 : (elixir - bank) / barrels;
    const int collected = static_cast<int>(std::ranges::count(result->CollectedBarrels, 1));
    return elixir - perBarrel * collected - (result->IsCompeleted ? bank : 0);
}

void RemakeTutorialLevelTap(TutorialManager& tutorial) {
    switch (TutorialManager::CurrentTutorialState) {
        case TutorialStates::IntroducingUpgradeCard: return tutorial.SingleButtonClone();
        case TutorialStates::ThirdAttack: return tutorial.ThirdSingleButtonClone();
        case TutorialStates::FourthAttack: return tutorial.FourthSingleButtonClone();
        case TutorialStates::RetryThirdAttack: return tutorial.RetryThirdSingleButtonClone();
        default: return;
    }
}

}  // namespace

// Keeps the number within the buttons that exist, so that the lookup by name in CentreCurrentLevel
// finds one.
int ZorvCenter::CurrentLevel() const { return Clamp(UserData::GetCurrentSingleLevel(), 1, SingleLevelCount); }

void ZorvCenter::CentreCurrentLevel() {
    const float playerPosition = LevelsHolder->Find(std::to_string(CurrentLevel()))->Ui().AnchoredPosition().y;
    UiRect& content = SigleScrollContentRect->Ui();
    // In a view 700 high, a level at 1060 gives 350 - 1060 = -710, which brings it to the middle.
    content.SetAnchoredPosition(
        {content.AnchoredPosition().x, SingleScrollRect->Owner().Ui().Height() / 2 - playerPosition});
    // Near either end, centring would pull the map past its edge; this brings it back.
    SingleScrollRect->SetVerticalPosition(Clamp01(SingleScrollRect->VerticalPosition()));
    // Hide turned this object off. Its alpha still decides whether it is seen.
    SingleLevelInfoHolder->Owner().SetActive(true);
    StartRoutine(CountStars());
}

Routine ZorvCenter::CountStars() {
    // The buttons learn their stars when they start.
    co_await EndOfFrame();
    int stars = 0;
    for (const Ref<SinglePlayLevel>& level : LevelsHolder->GetAllInChildren<SinglePlayLevel>()) {
        if (level->IsRunning()) stars += level->LevelStars;
    }
    SingleLevelState->SetText(fmt::format("{}/{}", stars, SingleLevelCount * kStarsPerLevel));
}

void ZorvCenter::ClearTrapIcons() {
    // Starts at 1 to spare the template, TrapIcon.
    for (int i = 1; i < TrapsHolder->ChildCount(); ++i) TrapsHolder->Child(i).Destroy();
}

void ZorvCenter::ShowSingleLevelInfo(int level, Ref<Object> levelButton) {
    singleLevelNo = level;
    // False keeps the local placement, and the next line then sets the button just under the
    // level.
    SingleAttackButton->SetParent(levelButton, false);
    SingleAttackButton->SetLocalPosition({0, -80, 0});
    ClearTrapIcons();
    SingleLevelElixir->SetText("-");
    SingleLevelBonusGold->SetText("-");
    SingleLevelName->SetTranslateText(fmt::format("level{}", level));
    SingleLevelStory->SetTranslateText(fmt::format("level{}_story", level));
    SingleLevelImage->sprite = Database::GetEnvironmentIcon(Database::GetSingleLevelLeague(level, 1));
    SingleIndicatorGO->SetActive(true);
    SetInfoOpen(true);
    AudioManager::PlaySoundSingle("Click");
}

void ZorvCenter::ShowSingleLevelInfo(const std::vector<userLandItemsClass>& traps, int elixir) {
    // Cleared again here, so a repeated call does not double the icons.
    ClearTrapIcons();
    // Going through the database first groups equal traps: three of one kind give three icons side
    // by side. A trap with an unknown id gets none.
    for (const itemsClass& item : Database::instance->items) {
        for (const userLandItemsClass& trap : traps) {
            if (trap.item_id != item.id) continue;
            Object& icon = TrapIcon->Clone(TrapsHolder);
            icon.Get<Image>()->sprite = Database::GetItemIcon(item.name);
            icon.SetActive(true);
        }
    }
    SingleIndicatorGO->SetActive(false);

    // The bonus is shown only for a level not yet passed.
    const bool passed = singleLevelNo < UserData::GetCurrentSingleLevel();
    const int bonus = Database::GetLeagueBonusGoldByLeague(Database::GetSingleLevelLeague(singleLevelNo, 1));
    SingleLevelBonusGold->SetText(passed ? "-" : GroupedNumber(bonus));
    SingleLevelElixir->SetText(GroupedNumber(ElixirLeft(elixir, UserData::GetSingleLevelStatus(singleLevelNo))));
}

void ZorvCenter::HideSingleLevelInfo() {
    if (TutorialManager::instance) RemakeTutorialLevelTap(*TutorialManager::instance);
    SetInfoOpen(false);
}

void ZorvCenter::SetInfoOpen(bool open) {
    CanvasGroup& panel = *SingleLevelInfoHolder;
    panel.Owner().SetActive(true);
    // Interactable doubles as the record of whether the panel is open, so going from one level to
    // another plays no swish.
    if (panel.interactable != open) AudioManager::PlaySoundSingle(open ? "SwishIn" : "SwishOut");
    panel.alpha = open ? 1 : 0;
    // While invisible, the panel must let taps through to the map.
    panel.interactable = panel.blocksPointer = open;
}

void ZorvCenter::OnClickSelectedSingleLevel() { ElixirToHealth::Show(3); }
void ZorvCenter::OnClickSelectedStory(bool shown) { SingleSelectedStoryHolder->SetActive(shown); }

void ZorvCenter::SingleAttack() {
    const int current = UserData::GetCurrentSingleLevel();
    if (singleLevelNo > current)
        return DialogMessage::Show("single_unavailable", "ok", "sorry", Database::GetIcon("Cross"));
    // With level 5 current, level 3 starts at once, level 5 needs a key, and level 6 was refused
    // above.
    if (singleLevelNo < current || UserData::Key() > 0) return _SingleAttack();
    Analytics::DesingEvent("Attack:Actions:Keys:NoKeys");
    DialogBuyKeys::Show(false);
}

void ZorvCenter::_SingleAttack() {
    Analytics::DesingEvent("Attack:SingleLevel:Started");
    // Level and mode are both set before the scene loads.
    Attack::SetSingleLevelCode(singleLevelNo);
    Database::PlayerMode = PlayerMode::SinglePlayView;
    Loading::LoadScene("DefenseEditor");
    Loading::RaycasterBlockerState(true);
}

}  // namespace zorvers
