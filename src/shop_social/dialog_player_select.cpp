/*
 * Runs the carousel of heroes. Show covers the castle and calls Reset, which puts the player's
 * hero in front. After that, OnUpdate glides the row and reads swipes, and Swipe moves to a
 * neighbour. SetHero either takes an unlocked hero or closes the carousel and hands a locked one
 * to the purchase confirmation, and OnHeroBought later completes the deal from currentHero, which
 * Hide leaves as it was. A hero's number is also its index in the row, in the arrays and in the
 * user data, so the order must agree in all of them.
 */
#include "shop_social/dialog_player_select.h"

#include <cmath>

#include "castle/castle.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/dialog_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "rewards/dialog_show_reward.h"
#include "rewards/surroundings.h"
#include "run/character_manager.h"
#include "shop_social/shop_confirm.h"

namespace zorvers {

namespace {

// Depth of a hero at the side; the one in front stands at 0.
constexpr float kSideDepth = 3;
const Color kSideTint = Rgb(0xb4b4bc);
/// Blended over the heroes at the side, so that they read grey and not merely darker.
const Color kSideVeil = Rgb(0x4a4a56).WithAlpha(0.5f);

/// Gray at the side, in full colour in front.
void Shade(Object& hero, bool inFront) {
    // Tint and veil are both written on each call, so a hero going either way keeps nothing of its
    // earlier shade.
    TintTree(hero, inFront ? kWhite : kSideTint);
    FlashTree(hero, inFront ? kClear : kSideVeil);
}

// Brings an index that has run off either end back into the row. In C++ the remainder of a
// negative number is negative, hence the added count: with 4 heroes, -1 gives (-1 + 4) % 4 = 3,
// and 4 gives 0. The count must not be 0.
int Wrapped(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

// Takes the heroes from the holder's children in their order, so child 0 has to be hero 0. Heroes
// begin grey; HeroAction lights the one in front.
void DialogPlayerSelect::OnCreate() {
    instance = this;
    for (int i = 0; i < heroCount && i < HeroesHolder->ChildCount(); ++i) {
        heroes[i] = HeroesHolder->Child(i);
        // May come back empty, so HeroAction tests it before each trigger.
        heroesAnimator[i] = heroes[i]->GetInChildren<Animator>();
        Shade(*heroes[i], false);
    }
    InfoHolder->SetActive(false);
}

void DialogPlayerSelect::OnStart() { Owner().SetActive(false); }

// Finds the vertical view that keeps the width of the scene constant, then turns it into a scale
// for the stage. The constant is tan(30°) × 16/9. At 16:9 the view is 2 × atan(0.577) = 60°; at
// 4:3 it is 2 × atan(0.770), about 75°.
void DialogPlayerSelect::FitTheView() {
    // Read at every opening, as a window can change its shape while the castle is open.
    const Vec2 screen = Engine::ScreenSize();
    // A height of 0 would divide by zero, so it counts as at least 1.
    fieldOfView = 2 * std::atan(1.0264004f / (screen.x / std::max(screen.y, 1.f)));
    // The heroes are drawn flat into the screen's canvas, whose height holds 1080 units or more. A camera of this view
    // shows a thing at a share of the height that grows as tan(view / 2) shrinks; that is the stage's scale.
    const float unitsHigh = screen.y / Canvas::ScreenScale();
    // The ratio of tangents is 1 at 16:9 and 0.75 at 4:3, where the view is wider and things look
    // smaller. It is then multiplied by how far the canvas is taller than its reference height.
    const float scale = std::tan(glm::radians(30.f)) / std::tan(fieldOfView / 2) * unitsHigh / Canvas::kReferenceSize.y;
    HeroesStage->SetLocalScale(Vec3{scale});
}

// The carousel must have been created before this is called, as everything here goes through
// instance.
void DialogPlayerSelect::Show() {
    DialogPlayerSelect& carousel = *instance;
    surroundings::CoverCastle(carousel);
    if (UIManager::instance) UIManager::instance->HideVignette();
    carousel.Dialog->SetLocalPosition({});
    carousel.Owner().SetActive(true);
    Tween::alpha(carousel.BlackBG->Owner(), 0.2f, 0, 0.85f).method = TweenMethod::easeOut;
    carousel.Reset();
    AudioManager::PlaySoundSingle("SwishIn");
}

// Puts row, depths, shades and texts at the player's chosen hero at once, with no glide.
// HeroAction comes last because it lights the front hero, which the loop above it has just greyed.
void DialogPlayerSelect::Reset() {
    // A glide still running would pull the row away towards the old holderTargetPos.
    inMove = false;
    FitTheView();
    // All of them, since GetHeroModel may have left any hero in full colour.
    for (const Ref<Object>& hero : heroes) Shade(*hero, false);
    currentHero = UserData::GetHero();
    // A saved number beyond the row falls on its nearest end, so the arrays are not overrun: 6
    // would give index 3.
    currentHeroIndex = std::clamp(static_cast<int>(currentHero), 0, heroCount - 1);
    DrawInfo();
    for (const Ref<Object>& hero : heroes) {
        const Vec3 at = hero->LocalPosition();
        hero->SetLocalPosition({at.x, at.y, kSideDepth});
    }
    const Vec3 holder = HeroesHolder->LocalPosition();
    // Each stand lies at index × 500, so moving the holder by the opposite amount brings that hero
    // to the middle: hero 2 stands at 1000 and the holder goes to -1000.
    HeroesHolder->SetLocalPosition({static_cast<float>(currentHeroIndex * -kHeroSpacing), holder.y, holder.z});
    const Vec3 current = heroes[currentHeroIndex]->LocalPosition();
    heroes[currentHeroIndex]->SetLocalPosition({current.x, current.y, 0});
    HeroAction();
}

// Shows either the select or the buy button, never both, according to whether the hero is
// unlocked.
void DialogPlayerSelect::DrawInfo() {
    const std::string name = NameOf(static_cast<Hero>(currentHeroIndex));
    HeroName->SetTranslateText(name);
    // A closed info panel is left alone; ShowInfo writes its text on opening.
    if (InfoHolder->Active()) HeroInfo->SetTranslateText(name + "_info");
    const bool unlocked = UserData::HeroIsUnlocked(currentHeroIndex);
    SelectBtn->SetActive(unlocked);
    BuyBtn->SetActive(!unlocked);
    if (unlocked) return;
    const int price = Database::GetHero(currentHeroIndex).price;
    ShowPrice(*HeroPrice, GroupedNumber(price), price, UserData::GetPlayerGem());
}

// Sends the hero that left the front back to idle and grey, then lets the new one wave and speak.
// It reads both indices, so they must be set before the call.
void DialogPlayerSelect::HeroAction() {
    // -1 means that nobody has been swiped away yet. The second test keeps the hero in front from
    // being greyed.
    if (previousHeroIndex >= 0 && previousHeroIndex != currentHeroIndex) {
        if (heroesAnimator[previousHeroIndex]) heroesAnimator[previousHeroIndex]->SetTrigger("Idle");
        Shade(*heroes[previousHeroIndex], false);
    }
    if (heroesAnimator[currentHeroIndex]) heroesAnimator[currentHeroIndex]->SetTrigger("Wave");
    Shade(*heroes[currentHeroIndex], true);
    if (DialogManager::Instance) {
        // The speaker is taken by the hero's index, so the two enums must keep the same order.
        DialogManager::Instance->dialogSpeaker = static_cast<DialogSpeaker>(currentHeroIndex);
        DialogManager::Instance->Say(DialogSituation::Gate);
    }
}

// Back ends the frame's work here, since Hide has already switched the carousel off.
void DialogPlayerSelect::OnUpdate() {
    // The confirmation of a purchase and the message box lie over the carousel and take the Back key first.
    if (modal::BackPressed(*this)) return Hide();
    if (inMove) {
        const float t = Time::Now() - moveStartTime;
        const float blend = std::min(t * lerpLength, 1.f);
        // The blend starts from where the row is now, not from where it began, and grows with
        // time. With 500 units to go, a blend of 0.1 covers 50, and 0.12 in the next frame covers
        // 54 of the remaining 450. With lerpLength 1 the blend is 1 when the glide ends, so the
        // last step lands exactly on the target.
        HeroesHolder->SetLocalPosition(Lerp(HeroesHolder->LocalPosition(), holderTargetPos, blend));
        const auto glide = [&](int index, float depth) {
            if (index < 0) return;
            const Vec3 at = heroes[index]->LocalPosition();
            heroes[index]->SetLocalPosition({at.x, at.y, std::lerp(at.z, depth, blend)});
        };
        glide(currentHeroIndex, 0);
        if (previousHeroIndex != currentHeroIndex) glide(previousHeroIndex, kSideDepth);
        if (t > lerpLength) inMove = false;
    }
    ReadSwipe();
}

// Follows the first touch from its beginning until it is gone and turns it into one step at most.
// While the purchase confirmation is up, touches belong to that dialog.
void DialogPlayerSelect::ReadSwipe() {
    const auto& touches = Input::Touches();
    if (touches.empty() || DialogShopConfirm::instance->Owner().Active()) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) startPos = touch.position;
    if (!touch.Gone()) return;
    const Vec2 moved = touch.position - startPos;
    // The full length is measured, but only the sideways sign picks the direction. A finger going
    // from x 800 to 650 has moved -150, which is over 100, so the next hero comes from the right.
    if (glm::length(moved) > MinSwipeDist) Swipe(moved.x < 0 ? 1 : -1);
}

// Steps to a neighbour, going round at the ends. It may be called during a glide: the target comes
// from the index and not from the present position, so quick swipes do not drift.
void DialogPlayerSelect::Swipe(int direction) {
    previousHeroIndex = currentHeroIndex;
    currentHeroIndex = Wrapped(currentHeroIndex + direction, heroCount);
    const Vec3 holder = HeroesHolder->LocalPosition();
    // Going on from hero 3 to hero 0 slides the whole row back, from -1500 to 0.
    holderTargetPos = {static_cast<float>(currentHeroIndex * -kHeroSpacing), holder.y, holder.z};
    moveStartTime = Time::Now();
    inMove = true;
    HeroAction();
    currentHero = static_cast<Hero>(currentHeroIndex);
    DrawInfo();
}

// Serves both the select and the buy button, and decides by the state of the hero. The hero
// already in use merely closes the carousel.
void DialogPlayerSelect::SetHero() {
    AudioManager::PlaySoundSingle("Click");
    if (currentHero == UserData::GetHero()) return Hide();
    if (currentHeroIndex >= 4) {
        DialogMessage::Show("character_coming_soon", "ok", "attention");
        return;
    }
    if (UserData::HeroIsUnlocked(currentHeroIndex)) {
        if (CharacterManager::instance) CharacterManager::instance->SetHeroModel(currentHero);
        return Hide();
    }
    Analytics::DesingEvent("Hero:Buy:Started:" + NameOf(currentHero));
    // The carousel gives way to the confirmation. It closes first, as closing uncovers the castle, which the
    // confirmation then covers again.
    Hide();
    DialogShopConfirm::Show(currentHero);
}

// Books the purchase of the carousel's currentHero. Each call takes the price and reports it
// again, so it must run once for a purchase.
void DialogPlayerSelect::OnHeroBought() {
    DialogPlayerSelect& carousel = *instance;
    const Hero hero = carousel.currentHero;
    const std::string name = NameOf(hero);
    const int price = Database::GetHero(static_cast<int>(hero)).price;
    Analytics::DesingEvent("Hero:Buy:Completed:" + name);
    UserData::Gem.ChangeDelta(-price);
    Analytics::SinkEvent("Gem", price, ResourceType::Buy, name);
    UserData::instance->UnlockHero(static_cast<int>(hero));
    if (DialogShowReward::instance)
        DialogShowReward::Show(hero, GetHeroModel(static_cast<int>(hero)), RewardSource::PlayerRoom);
    // Choosing the hero is what tells the server of the purchase: it charges for a hero not yet owned.
    if (CharacterManager::instance) CharacterManager::instance->SetHeroModel(hero);
}

// Hands out the carousel's own model, not a copy, lit as if in front. The result is empty for a
// number outside the row or before the carousel exists, so callers have to test it.
Ref<Object> DialogPlayerSelect::GetHeroModel(int heroNumber) {
    if (!instance || heroNumber < 0 || heroNumber >= instance->heroCount) return {};
    Shade(*instance->heroes[heroNumber], true);
    return instance->heroes[heroNumber];
}

void DialogPlayerSelect::ShowInfo(bool open) {
    AudioManager::PlaySoundSingle("SwishIn");
    Object& background = *InfoBG;
    if (open) {
        // Switched on before its tweens start; closing does the reverse and switches it off 0.1
        // seconds after they begin.
        InfoHolder->SetActive(true);
        HeroInfo->SetTranslateText(NameOf(static_cast<Hero>(currentHeroIndex)) + "_info");
        Tween::scale(background, 0.2f, Vec3{0.1f}, Vec3{1}).method = TweenMethod::easeOutBack;
        Tween::alpha(background, 0.2f, 0, 1).method = TweenMethod::easeOut;
        return;
    }
    Tween::scale(background, 0.15f, Vec3{1}, Vec3{0.1f}).method = TweenMethod::easeOutBack;
    Tween::alpha(background, 0.15f, 1, 0).method = TweenMethod::easeOut;
    CallLater("HideInfo", 0.1f, [this] { InfoHolder->SetActive(false); });
}

// Also the way out of SetHero. It leaves currentHero alone, as the purchase still needs it; Reset
// reads the saved hero again at the next opening.
void DialogPlayerSelect::Hide() {
    inMove = false;
    surroundings::UncoverCastle(*this);
    if (Castle::instance) Castle::instance->SelectPlayerRoom();
    AudioManager::StopLoop(true);
    AudioManager::PlaySoundSingle("SwishOut");
    Owner().SetActive(false);
}

}  // namespace zorvers
