/*
 * Shows the result of an attack and leads from it to a retry, a chest or the castle. Fail and
 * ReachedBank open the sheet through _Show, which clears it, counts up the gains and brings in the
 * buttons a second later. Finish stores the server's result, which may come before or after the
 * player presses on. The chest row is therefore filled from Finish when the bank was not reached,
 * and from OnClickDone when it was. A full row can make a chest, whose content stays here until it
 * is opened or the dialog is destroyed.
 */
#include "rewards/dialog_finish_attack.h"

#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/services/local_notification_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "land/editor/ui_manager_defense.h"
#include "net/service.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/surroundings.h"
#include "rules/formulas.h"
#include "run/attack.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// The flag is static and so outlives the dialog; it is registered here besides being cleared in
// OnStart.
const ResetAtLaunch statics{DialogFinishAttack::recieved};

constexpr int kSecondsPerHour = 3600;

// The object must have a CanvasGroup. Its alpha is 0 before the tween starts, and interactable is
// set again because FadeOut clears it.
void FadeIn(Object& object) {
    object.SetActive(true);
    CanvasGroup& group = *object.Get<CanvasGroup>();
    group.alpha = 0;
    group.interactable = true;
    Tween::alpha(object, 0.2f, 0, 1);
}

/// It takes no second tap meanwhile.
void FadeOut(Object& object) {
    // A button that never came up needs no fade, and its group is left as it is.
    if (!object.Active()) return;
    object.Get<CanvasGroup>()->interactable = false;
    Tween::alpha(object, 0.1f, 0).onFinish = [target = Ref<Object>{object}] { target->SetActive(false); };
}

// Takes the scale to 0 at once, so the object isn't seen at full size before the tween begins.
void Grow(Object& object) {
    object.SetActive(true);
    object.SetLocalScale(0);
    Tween::scale(object, 0.1f, Vec3{0}, Vec3{1});
}

}  // namespace

void DialogFinishAttack::OnStart() {
    recieved = false;
    Owner().SetActive(false);
}

// A chest left unopened still has its content here. OnClickOpenChest empties chestContent, so
// cards handed to the chest opening are not added again.
void DialogFinishAttack::OnDestroy() {
    // The castle fetches gold and gems anew, but cards come only with a login.
    if (chestContent && UserData::instance) UserData::instance->GainCards(chestContent->cards);
}

// Stars earned before the fall still count as a success, so the title depends on gainedStars.
// Without the defence UI it is 0.
void DialogFinishAttack::Fail() {
    instance->gainedStars = UIManagerDefense::instance ? UIManagerDefense::instance->gainedStarsCount : 0;
    AudioManager::PlaySoundSingle("Defeat");
    instance->AttackStateTxt->SetTranslateText(instance->gainedStars > 0 ? "success_attack" : "unsuccess_attack");
    instance->_Show();
}

void DialogFinishAttack::ReachedBank() {
    instance->reachedBank = true;
    // A run that earned stars but not the bank has the other title: this one is the whole victory.
    instance->AttackStateTxt->SetTranslateText("bank_reached_attack");
    instance->_Show();
    instance->confetti->Play();
}

// Takes the server's result. The flags are set even for a friendly attack, which then stops before
// any reward is stored. With the bank reached the row waits for OnClickDone; otherwise the waiting
// sign gives way to it at once.
void DialogFinishAttack::Finish(int cups, int gold, const std::string& chest,
                                const std::optional<chestContentClass>& chestContent, int stars, int currentStars,
                                bool reachedBank, int, bool friendlyAttack) {
    DialogFinishAttack& dialog = *instance;
    recieved = true;
    dialog.reachedBank = reachedBank;
    if (friendlyAttack) return;

    dialog.chestContent = chestContent;
    dialog.existChestStars = currentStars;
    dialog.chestType = chest;
    dialog.gainedStars = stars;
    dialog.cups = cups;
    dialog.golds = gold;
    // Only gains are added up: a result of -12 cups adds 0, while the sheet keeps the -12.
    Attack::instance->GainedCups += std::max(cups, 0);
    Attack::instance->GainedStars += stars;
    if (reachedBank) return;
    dialog.LostConnectionHolder->SetActive(false);
    dialog.StartRoutine(dialog.FillChestRow());
}

bool DialogFinishAttack::IsFriendly() const {
    return currentSource == ViewSource::ShareCode || currentSource == ViewSource::Leaderboard;
}

void DialogFinishAttack::_Show() {
    Owner().SetActive(true);
    Tween::scale(sheet, 0.3f, Vec3{0.6f}, Vec3{1}).method = TweenMethod::easeOutBack;
    // Reached with no land chosen, the sheet shows an empty result rather than following a null land.
    selectedLand = Attack::instance ? Attack::instance->SelectedLandToAttack : nullptr;
    if (!selectedLand) selectedLand = std::make_shared<attackData>();
    // Must come before ClearSheet, which asks IsFriendly what to show, and IsFriendly reads only
    // this field.
    currentSource = selectedLand->viewSource;
    if (UIManager::instance) {
        UIManager::instance->HideVignette();
        UIManager::instance->AppeaarRightside();
    }
    if (UIManagerDefense::instance) UIManagerDefense::instance->ApearAttackUI(false, true);
    AudioManager::PlayLoop("Chime");
    AudioManager::StopBackGroundMusic();
    ClearSheet();
    // A friendly attack ends here, with no prices, no gains and no delayed buttons.
    if (IsFriendly()) return FillFriendly();

    if (Database::PlayerMode == PlayerMode::Attack) FillPrices();
    FillGains();
    // Every tutorial run may leave a run hint up, the trap-damage one of the retried third land included.
    if (TutorialManager::instance) TutorialManager::instance->ClearHint();
    // The same second that Count waits, so the buttons come as the numbers start to run.
    CallLater("ShowButtons", 1, [this] { ShowButtons(); });
}

void DialogFinishAttack::_Hide() {
    Owner().SetActive(false);
    AudioManager::StopLoop(true);
    AudioManager::PlaySoundSingle("SwishOut");
}

// Puts each part into its starting state, so that the later steps need only turn on what this
// result calls for. The texts start at 0 because Count writes nothing for a target of 0 or less.
void DialogFinishAttack::ClearSheet() {
    for (const Ref<Object>& part : {ChestInfoHolder, ChestHolder, ChestStarsHolder, NoKeysHolder, KeysHolder,
                                    KeyBaseHolder, LostConnectionHolder, FriendlyTxtGO, GuideHolder})
        part->SetActive(false);
    for (const Ref<Button>& button : {CancleButton, BackButton, RetryButton, OpenChestButton, DoneButton})
        button->Owner().SetActive(false);
    GainedResourcesHolder->SetActive(!IsFriendly());
    StarsHolder->SetActive(!IsFriendly());
    CancleButtonText->SetTranslateText("cancel");
    ShowKeys();
    SuccessRateTxt->SetText("0%");
    ElixirTxt->SetText("0");
    GoldTxt->SetText("0");
    CupTxt->SetText("0");
    RetryButtonTextRect->SetActive(false);
    // With no price above it the caption sits near the middle; FillPrices lowers it to -22 to make
    // room.
    retryCaption->Ui().SetAnchoredPosition({0, 5});
}

void DialogFinishAttack::ShowKeys() const {
    KeysTxt->SetText(fmt::format("{}/{}", UserData::Key(), Attack::KeysCapacity));
}

void DialogFinishAttack::FillFriendly() {
    FriendlyTxtGO->SetActive(true);
    FadeIn(BackButton->Owner());
    BackButton->onClick.Clear();
    if (reachedBank) return;
    BackButton->onClick.Add(this, [] { Service::Instance->FinishAttack(false); });
    FadeIn(RetryButton->Owner());
}

void DialogFinishAttack::FillPrices() {
    RetryButtonTextRect->SetActive(true);
    retryCaption->Ui().SetAnchoredPosition({0, -22});
    requiredGold = Attack::GetRetryGold();
    ShowPrice(*RetryButtonText, std::to_string(requiredGold), requiredGold, UserData::GetPlayerGold());
    requiredGem = Database::GetLeagueGuidePrice(UserData::GetPlayerCups());
    ShowPrice(*GhostButtonReqText, std::to_string(requiredGem), requiredGem, UserData::GetPlayerGem());
}

// Elixir counts only what this run added. With 200 at the start and 500 collected it is 300; a
// bank of 1000 makes it 1300, unless the record already has ReachedBank set, which keeps the bank
// from being added here.
void DialogFinishAttack::FillGains() {
    const userLandElixirClass& record = selectedLand->Elixirs;
    int percent = record.AttackPercent, elixir = record.Collected - record.StartedElixir;
    if (!reachedBank) {
        // Written directly, since cups may be negative after a defeat and Count would then leave
        // the text alone.
        CupTxt->SetText(GroupedNumber(cups));
    } else {
        if (recieved) {
            StartRoutine(Count(GoldTxt, golds, {}));
            StartRoutine(Count(CupTxt, cups, {}));
        } else {
            // The bank was reached before the server answered, so neither amount is known yet.
            GoldTxt->SetTranslateText("unspecified");
            CupTxt->SetTranslateText("unspecified");
        }
        if (!record.ReachedBank) {
            elixir += record.Bank;
            percent += Attack::BankElixirPercent;
        }
        using enum TutorialStates;
        // These tutorial states show a full success whatever the record says.
        if (surroundings::TutorialIn({DefenseDesign, DefenseSuccess, RoadMap})) percent = 100;
    }
    // Stars held before the run are lit at once, and only the new ones are played.
    StartRoutine(LightStars(Stars, rules::Stars(record.StartedPercent), rules::Stars(percent), 0.3f, 1.5f));
    StartRoutine(Count(ElixirTxt, elixir, {}));
    StartRoutine(Count(SuccessRateTxt, percent, "%"));
}

// The parameters are taken by value because the routine outlives the call that starts it. A target
// of 0 or less never enters the loop.
Routine DialogFinishAttack::Count(Ref<Text> text, int target, std::string suffix) {
    co_await Seconds(1);
    const auto end = static_cast<float>(target);
    for (float value = 0; value < end;) {
        // The small step gets the value off 0, where the Lerp alone would stay, and carries it
        // over the end.
        value += Time::Delta() * 0.5f;
        // Moves by the share already covered, so the count starts slowly, nearly doubles each
        // frame and slows again. For a target of 100, a value of 50 goes to 75 and then to about
        // 94. At or past the end it is set to the target, which ends the loop.
        value = value >= end ? end : Lerp(value, end, value / end);
        text->SetText(GroupedNumber(static_cast<int>(std::ceil(value))) + suffix);
        co_await NextFrame();
    }
}

// Shows the first `lit` slots, hides the rest, then plays the new ones one after another. With lit
// 1 and wanted 3, slot 0 stands from the start and slots 1 and 2 are played. A wanted beyond the
// row stops at its last slot, and one not above lit plays none.
Routine DialogFinishAttack::LightStars(std::vector<Ref<ClipPlayer>> slots, int lit, int wanted, float pause,
                                       float speed) {
    const int slotCount = static_cast<int>(slots.size());
    for (int i = 0; i < slotCount; ++i) slots[i]->Owner().SetLocalScale(i < lit ? 1 : 0);
    co_await Seconds(pause);
    for (int i = std::max(lit, 0); i < std::min(wanted, slotCount); ++i) {
        AudioManager::PlaySoundSingle("GetStar");
        slots[i]->Owner().SetLocalScale(1);
        slots[i]->speed = speed;
        slots[i]->Restart("Earned");
        // Waits for the clip, so the next star and its sound don't start together with this one.
        co_await Seconds(slots[i]->Length("Earned"));
    }
}

// A reached bank offers only Done. Otherwise a result below 100 percent offers a retry, and at 100
// the single button reads "ok".
void DialogFinishAttack::ShowButtons() {
    if (reachedBank) return FadeIn(DoneButton->Owner());
    const bool canDoBetter = selectedLand->Elixirs.AttackPercent < 100;
    CancleButtonText->SetTranslateText(canDoBetter ? "cancel" : "ok");
    if (canDoBetter) FadeIn(RetryButton->Owner());
    FadeIn(CancleButton->Owner());
    // Must follow the fades, since it switches off buttons that FadeIn has just activated.
    ApplyTutorialToButtons();
    if (Database::PlayerMode == PlayerMode::Attack) OfferGuide();
}

void DialogFinishAttack::ApplyTutorialToButtons() {
    using enum TutorialStates;
    using namespace surroundings;
    if (TutorialIn({FirstAttack, SecondAttack}) || TutorialAt(RetryThirdAttack, 2))
        CancleButton->Owner().SetActive(false);
    if (TutorialIn({ThirdAttack})) RetryButton->Owner().SetActive(false);
    // The rest is for step 2 alone: the castle becomes the only way on, and the tutorial is set to
    // continue there.
    if (!TutorialAt(ThirdAttack, 2)) return;
    Introduce(IntroducingType::DialogFail);
    TutorialManager::instance->SetNextStateAndNextStep(CastleEvents, 1, "Single3_Failed");
    CancleButton->Owner().SetActive(false);
    // The introduction activates it.
    Tween::alpha(BackButton->Owner(), 0.2f, 0, 1);
}

// A guide already bought is shown as active, without its button. Otherwise it is offered only if
// the land has validation data.
void DialogFinishAttack::OfferGuide() {
    const bool bought = Attack::instance->ShowGhost;
    if (!bought && selectedLand->Land.validationData.empty()) return;
    FadeIn(*GuideHolder);
    GhostButtonGO->SetActive(!bought);
    GuideText->SetTranslateText(bought ? "guide_active" : "guide_inactive");
}

// Gives up the run and asks the server for the result. The waiting sign is put up before the
// request, and Finish takes it down again.
void DialogFinishAttack::OnClickCancleButton() {
    TurnToChestRow();
    GuideHolder->SetActive(false);
    FadeOut(CancleButton->Owner());
    FadeOut(RetryButton->Owner());
    LostConnectionHolder->SetActive(true);
    Service::Instance->FinishAttack(false);
}

// Without the server's result there is no chest row to fill, so the button leads straight to the
// castle.
void DialogFinishAttack::OnClickDone() {
    if (!recieved) return OnClickBackToCastle();
    FadeOut(DoneButton->Owner());
    TurnToChestRow();
    StartRoutine(FillChestRow());
}

void DialogFinishAttack::TurnToChestRow() {
    Tween::scale(GainedResourcesHolder, 0.05f, Vec3{0}).onFinish = [this] { GainedResourcesHolder->SetActive(false); };
    // Empties all the slots, so no star shows until LightStars sets them from the result.
    for (const Ref<ClipPlayer>& slot : ChestStars) slot->Owner().SetLocalScale(0);
    ChestHolder->SetActive(true);
    Grow(*ChestStarsHolder);
}

// Adds this run's stars to those already in the row. With 2 there and 1 gained, two stand at once
// and the third is played. A row that isn't full leads back to the castle.
Routine DialogFinishAttack::FillChestRow() {
    const int total = existChestStars + gainedStars;
    co_await LightStars(ChestStars, existChestStars, total, 0.2f, 3);
    if (total >= static_cast<int>(ChestStars.size())) {
        KeysHolder->SetActive(true);
        // A chest needs both a known type and its content. Without either, a full row ends with
        // the back button.
        if (const ChestType type = EnumNamed(chestType, ChestType::None); type != ChestType::None && chestContent) {
            MakeChest(type);
            // Skips the back button: with a chest made, the way on is to open it.
            co_return;
        }
        if (chestType == "no_keys") Grow(*NoKeysHolder);
    }
    FadeIn(BackButton->Owner());
}

void DialogFinishAttack::MakeChest(ChestType type) {
    Tween::scale(ChestStarsHolder, 0.1f, Vec3{0});
    Grow(*ChestInfoHolder);
    KeyBaseHolder->SetActive(true);
    ChestNameTxt->SetTranslateText(chestType);
    chestModelGO = AddChestModel(*ChestModelHolder, type);
    chestModelGO->GetInChildren<Animator>()->SetTrigger("Ready");
    FadeIn(OpenChestButton->Owner());

    // The training's chests need no key.
    UserData::SetKey(std::max(UserData::Key() - 1, 0));
    ShowKeys();
    // The chest room makes `KeyProduction` keys an hour, so each missing key takes an hour's share of them.
    if (Attack::KeyProduction > 0) {
        // With a capacity of 10, 4 keys left and 2 made an hour, this gives 6 * 3600 / 2 = 10800
        // seconds. It multiplies first, as dividing 1 missing key by 2 in whole numbers would give
        // 0. The check above keeps the divisor from being 0.
        LocalNotificationManager::SetLocalNotification(
            LocalNotificationType::KeysReady,
            (Attack::KeysCapacity - UserData::Key()) * kSecondsPerHour / Attack::KeyProduction);
    }
}

void DialogFinishAttack::OnClickOpenChest() {
    // The button shows only with a chest to open; a second press of it, or one after the chest was taken, finds none.
    if (!chestContent || !chestModelGO) return;
    for (const Ref<Object>& part : {HeaderHolder, ChestHolder, ButtonsHolder, KeyBaseHolder}) part->SetActive(false);
    UIManager::HideOverlay(*this);
    // Moves the content out and leaves the member empty, which both the check above and OnDestroy
    // rely on.
    const chestContentClass content = *std::exchange(chestContent, std::nullopt);
    // Hands over the model already standing here with its place, scale and animator, rather than
    // making another.
    DialogOpenChest::Show(chestType, *chestModelGO, chestModelGO->LocalPosition(), chestModelGO->LocalScale(),
                          chestModelGO->GetInChildren<Animator>());
    DialogOpenChest::Init(content.categoryLeft, content.gold, content.gem, content.cards);
}

void DialogFinishAttack::OnClickBackToCastle() {
    // A bought guide doesn't outlast the return to the castle.
    Attack::instance->ShowGhost = false;
    if (UIManager::instance) UIManager::instance->AppearRightsideGo();
    UIManager::ShowOverlay(*this);
    Loading::LoadScene("Castle");
    _Hide();
}

}  // namespace zorvers
