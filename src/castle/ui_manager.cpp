/*
 * Runs the counters at the screen's edge: keys and their countdown, cup progress, hints and the
 * overlay's visibility. One instance outlives scene changes and is reset after each load, which
 * drops delayed calls and state of the last scene. Visibility joins two wishes, the scene's own
 * and that of hud, and ShowAsAsked applies both. Cups won in an attack pass from Attack into
 * flyingCups, fly from the main room after a delay, and ChangeCupProgress then moves the bar.
 */
#include "castle/ui_manager.h"

#include <fmt/format.h>

#include "castle/castle.h"
#include "castle/cup_road_map.h"
#include "castle/hud.h"
#include "castle/levelup.h"
#include "castle/overlay_buttons.h"
#include "castle/room.h"
#include "castle/switch_group.h"
#include "castle/visual_collect_resource.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/services/time_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/animation/clip_player.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/pointer.h"
#include "run/attack.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

/// How much further below its control a hint bubble starts than the control's own height.
constexpr float kHintDrop = 30;

}  // namespace

void UIManager::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
    cupsProgress.AddUISlider(sliderCups);
    Scenes::loaded.Add(this, [this](const std::string&) { ResetForScene(); });
    TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
    // The first reset is made here, without waiting for a scene to load.
    ResetForScene();
}

void UIManager::ResetForScene() {
    // Delayed calls use the castle of the scene they were set in. Cups waiting for such a call are
    // dropped from the flight with it.
    CancelAllCalls();
    flyingCups = 0;
    for (const Ref<Object>& counter : {Gold, Gem, XP, Cup, Key, Elixir}) {
        counter->SetActive(true);
        SwitchGroup(counter, true);
    }
    sceneShowsResources = true;
    CupRoadButton->interactable = true;
    keyTimer = false;
    // A screen of the last scene may have set the counters aside, and left without bringing them back.
    OverlayCanvas->Owner().SetActive(true);
    // Every scene starts with the overlay hidden until something asks for it.
    HideOverlay();
    HideVignette();
    HideHint();
}

void UIManager::OnUpdate() {
    cupsProgress.Update();
    if (rewardAnimate) {
        // Swings between 0 and 1, which takes the scale from 0.9 to 1 and the red from 100 to 250
        // of 255.
        const float pulse = PingPong(Time::Now() * 3, 1);
        Cup->SetLocalScale(0.9f + 0.1f * pulse);
        cupRewardBG->color = {(100 + pulse * 150) / 255, 223.f / 255, 0, 1};
    }
    if (keyTimer) CountDownToKey();
}

// Any other name, the key counter's included, gives an empty reference.
Ref<Text> UIManager::GetText(const std::string& name) {
    if (name == "Gold") return txtGold;
    if (name == "Gem") return txtGem;
    if (name == "Cups") return txtCups;
    if (name == "XP") return txtXP;
    return name == "Elixir" ? txtElixir : Ref<Text>{};
}

void UIManager::SetKeys(int count) {
    // The count and the countdown share one text, so a held key must stop the countdown or it
    // would overwrite the number on the next frame.
    if (count > 0) keyTimer = false;
    txtKey->SetTheText(std::to_string(count));
    sliderKey->SetMax(static_cast<float>(Attack::KeysCapacity));
    sliderKey->SetValue(static_cast<float>(count));
}

// The seconds are only a starting value: with a chest room present, each frame replaces them by
// the room's own figure.
void UIManager::ShowKeyTimer(int seconds) {
    instance->keyTimer = true;
    instance->keyTimeLeft = static_cast<float>(seconds);
}

void UIManager::HideKeyTimer() { instance->keyTimer = false; }

void UIManager::CountDownToKey() {
    // This count matters only where there is no chest room to ask.
    keyTimeLeft -= TimeManager::deltaTime;
    // The chest room decides when its key is ready; the countdown follows it, also when a boost starts or ends.
    if (Castle::instance && Castle::instance->chestRoom)
        keyTimeLeft = static_cast<float>(Castle::instance->chestRoom->SecondsToKey());
    // Rounded up, so the last fraction of a second still shows as 1 and not 0.
    if (keyTimeLeft > 0) return txtKey->SetTheText(Convertor::SecToString(CeilToInt(keyTimeLeft)));
    keyTimer = false;
    txtKey->SetTranslateText("ready");
    if (Castle::instance) Castle::instance->HightlightRoom(RoomKind::Chest);
}

// With a stretch from 100 to 200, 150 cups and 30 just won, the bar goes to 50 of 100 and 80 is
// kept for ChangeCupProgress. Had 60 been won, 210 would pass the finish, and the reward would be
// marked ready for the moment the cups land.
void UIManager::SetCupProgress(bool readyToCollect, int start, int finish, RoadMapItemType nextReward) {
    const int cups = UserData::GetPlayerCups();
    // A loss counts as no gain here.
    const int cupsAfterGain = cups + (Attack::instance ? std::max(Attack::instance->GainedCups, 0) : 0);
    // Past the last item of the road there is no next reward, so a tick is shown and reaching the
    // finish no longer makes one ready.
    const bool roadGoesOn = UserData::GetRoadIndex() < std::ssize(Database::instance->cupRoadItems);
    leagueIcon->sprite = Database::GetLeagueIcon(Database::GetActiveLeague(cups));
    reward->sprite = roadGoesOn ? Database::GetRoadIcon(nextReward) : Database::GetIcon("Tick");
    rewardIsReady = readyToCollect || (roadGoesOn && cupsAfterGain >= finish);
    if (readyToCollect) {
        RewardIsReady();
    } else {
        StopRewardPulse();
        cupsProgress.MaxSet(finish - start);
        cupsProgress.ChangeTo(cups - start);
        cupsProgressAmount = cupsAfterGain - start;
    }
    // Must stay last: it resets GainedCups, which the sums above read.
    if (Attack::instance && Castle::instance) ShowGainsOfLastAttack();
}

void UIManager::ShowGainsOfLastAttack() {
    if (Attack::instance->GainedCups > 0) {
        CupRoadButton->interactable = false;
        // Taking the gain out of Attack keeps a second call from flying the same cups. A further
        // gain within the two seconds joins the waiting one: 30 and then 10 fly as 40, and the
        // delay starts again.
        flyingCups += std::exchange(Attack::instance->GainedCups, 0);
        CancelCalls("StartCupVisualGain");
        CallLater("StartCupVisualGain", 2, [this] {
            Object& room = Castle::instance->mainRoom->Owner();
            VisualCollectResource::StartCurrencyParticle(PlayerData::Cup, std::exchange(flyingCups, 0),
                                                         Castle::instance->cam->WorldToScreen(room.Position()), room);
        });
    }
    if (Attack::instance->PiggyGem > 0) CallLater("FlyPiggyGems", 3, [] { OverlayButtons::Instance->GotPiggyGem(); });
}

void UIManager::RewardIsReady() {
    rewardAnimate = true;
    // A range of 1 filled with 1 shows a full bar whatever the stretch of road was.
    cupsProgress.MaxSet(1);
    cupsProgress.ChangeTo(1);
    if (UserData::GetRoadIndex() == 1) Preferences::SetInt("introduceLeague", 1);
}

void UIManager::StopRewardPulse() {
    rewardAnimate = false;
    Cup->SetLocalScale(1);
    cupRewardBG->color = Rgb(0xd7d7d7);
}

// Ends a flight that has not begun: the waiting cups go straight to the counter and the bar moves
// at once. When no call is pending, only the gain still held by Attack is cleared.
void UIManager::StopCupVisualGain() {
    if (Attack::instance) Attack::instance->GainedCups = 0;
    if (!IsCallPending("StartCupVisualGain")) return;
    CancelCalls("StartCupVisualGain");
    UserData::Cups.ChangeDelta(std::exchange(flyingCups, 0));
    ChangeCupProgress();
}

// Frees the button that ShowGainsOfLastAttack locked, then either moves the bar to the amount kept
// by SetCupProgress or starts the reward's pulse.
void UIManager::ChangeCupProgress() {
    CupRoadButton->interactable = true;
    if (!rewardIsReady) return cupsProgress.ChangeTo(cupsProgressAmount);
    RewardIsReady();
    AudioManager::PlaySoundSingle("CardUnlocked");
}

void UIManager::SwitchOverlay(bool on) {
    sceneShows = on;
    ShowAsAsked(false);
}

void UIManager::FadeOverlay(float alpha) {
    sceneShows = alpha > 0;
    ShowAsAsked(true);
}

// The overlay shows only if the scene wants it and hud does not hide it; the resource counters
// obey a second pair of such wishes.
void UIManager::ShowAsAsked(bool fade) {
    for (const Ref<Object>& counter : {Gold, Gem, Elixir})
        counter->SetActive(sceneShowsResources && !hud::ResourcesHidden());
    const bool on = sceneShows && !hud::Hidden();
    // A fade still running would go on changing the alpha after the new state is set.
    if (overlayFade) overlayFade->DestroyComponent();
    if (fade)
        overlayFade = Tween::alpha(OverlayCanvas->Owner(), 0.5f, on ? 1.f : 0.f);
    else
        SwitchGroup(OverlayCanvas->Owner(), on);
}

// The forms that take a component go through hud, while those without one change the scene's own
// wish.
void UIManager::HideOverlay(const Component& by) { hud::Hide(by); }

void UIManager::DiappearOverlay(const Component& by) { hud::Hide(by, {.fade = true}); }

void UIManager::ShowOverlay(const Component& by) { hud::Show(by); }

// The key counter follows the cup counter. The resource counters get back only their alpha, and
// their touch settings stay as they were.
void UIManager::ShowOverlay(bool cup, bool xp) {
    SwitchOverlay(true);
    SwitchGroup(Cup, cup);
    SwitchGroup(Key, cup);
    SwitchGroup(XP, xp);
    for (const Ref<Object>& counter : {Gold, Gem, Elixir}) counter->Get<CanvasGroup>()->alpha = 1;
}

void UIManager::HideOverlay() { SwitchOverlay(false); }

void UIManager::DiappearOverlay() { FadeOverlay(0); }

void UIManager::AppeaarRightside() {
    for (const Ref<Object>& counter : {Cup, XP, Key}) SwitchGroup(counter, false);
    FadeOverlay(1);
}

void UIManager::SetRightsideActive(bool active) {
    // Kept so that a later ShowAsAsked does not bring the counters back against the scene's wish.
    sceneShowsResources = active;
    for (const Ref<Object>& counter : {Gold, Gem, Elixir}) counter->SetActive(active && !hud::ResourcesHidden());
}

void UIManager::DiappearXp() { SwitchGroup(XP, false); }

// Alpha and touches are set apart, unlike in SwitchGroup, so a counter can be seen without
// reacting or take touches while faded.
void UIManager::LeftSideHolderAlpha(float alpha, bool interactable, bool blocksTouches) {
    for (const Ref<Object>& counter : {Cup, Key, Elixir}) {
        CanvasGroup& group = *counter->Get<CanvasGroup>();
        group.alpha = alpha;
        group.interactable = interactable;
        group.blocksPointer = blocksTouches;
    }
}

void UIManager::ShowVignette() { VignetteImage->SetEnabled(true); }

void UIManager::HideVignette() { VignetteImage->SetEnabled(false); }

void UIManager::PlayerDamaged() { Vignette->Restart(); }

// Runs on each tutorial event; a state without a case leaves the counters as they are.
void UIManager::InLearningStatus() {
    switch (TutorialManager::CurrentTutorialState) {
        case TutorialStates::DefenseEntrance:
        case TutorialStates::IntroducingUpgradeCard:
        case TutorialStates::CastleEvents: return HideOverlay();
        case TutorialStates::DefenseDesign:
        case TutorialStates::DefenseSuccess:
            for (const Ref<Object>& counter : {Cup, XP, Key, Elixir}) SwitchGroup(counter, false);
            return DiappearRightside();
        case TutorialStates::EndOfTutorial: return AppeaarRightside();
        default: return;
    }
}

void UIManager::OnCupButtonClicked() {
    if (!CupRoadMap::instance) return;
    CupRoadMap::Show();
    Analytics::DesingEvent("CupRoad:Opened");
}

void UIManager::OnXpButtonClicked() {
    if (!Levelup::instance) return;
    Levelup::Show(-1);
    Analytics::DesingEvent("XpRoad:Opened");
}

void UIManager::ShowHint(const std::string& resource) {
    const Vec2 pointer = Input::PointerPosition();
    const Ref<Object> hit = Pointer::HitAt(pointer);
    const Ref<Button> control = hit ? hit->GetInParent<Button>() : Ref<Button>{};
    // Without a button under the pointer, an empty rectangle at the pointer serves as the control.
    const Rect pressed = control ? Canvas::ScreenRect(control->Owner()) : Rect{pointer, pointer};

    HintBG->SetActive(true);
    const std::string text = LocalizationManager::GetLocalizedValue(resource + "_hint");
    // The elixir capacity is passed to every hint; a text without a placeholder ignores it.
    Hint->SetTheText(fmt::format(fmt::runtime(text), RoundToInt(sliderElixir->Max())));

    // The bubble stands one control's width beside the control and its height and a little more below it, off the
    // column or row of counters that the control stands in, so that the counters around it stay readable: toward the
    // middle of the screen from a counter at its edge, and outward from the dead bodies' counter, at the start of the
    // row across the top, under whose middle the bubble hangs. Where there is no room below, it stands above.
    const Vec2 size = HintBubble->Ui().Size();
    const Vec2 half = HintBG->Ui().Size() / 2.f;
    // Screen pixels are turned into canvas units, to match the bubble's size and position.
    const Vec2 pressedSize = pressed.Size() / Canvas::ScreenScale();
    const Vec2 middle = Canvas::ScreenToLocal(*HintBG, pressed.Center());
    const bool deadBodies = resource == "DeadBody", onLeft = middle.x < 0;
    const float side = onLeft != deadBodies ? 1 : -1;
    // The pivot names the bubble's corner or edge that is set at the computed point: its near
    // side, or its middle for the dead bodies, and its top while it hangs below.
    Vec2 pivot{deadBodies ? 0.5f : (side > 0 ? 0.f : 1.f), 1};
    Vec2 corner = middle + Vec2{side * pressedSize.x, -pressedSize.y - kHintDrop};
    // The bubble's lower edge would cross the bottom margin, so it is turned over to stand on its
    // own lower edge above the control.
    if (corner.y - size.y < kit::kMargin - half.y) {
        pivot.y = 0;
        corner.y = middle.y + pressedSize.y + kHintDrop;
    }
    const Vec2 room = half - size / 2.f - kit::kMargin;
    // Turns that point into the bubble's center: a top left corner at (100, 50) with size (200,
    // 80) gives (200, 10). The clamp then keeps the whole bubble inside the margins.
    HintBubble->Ui().SetAnchoredPosition(glm::clamp(corner + (Vec2{0.5f} - pivot) * size, -room, room));
    Tween::scale(HintBubble, 0.2f, Vec3{0.7f}, Vec3{1}).method = TweenMethod::easeOutBack;
    Tween::alpha(HintBubble, 0.2f, 0, 1).method = TweenMethod::easeOut;
    AudioManager::PlaySoundSingle("SwishIn");
}

}  // namespace zorvers
