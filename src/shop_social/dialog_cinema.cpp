/*
 * Runs one round of the advert wheel, from the tap that asks for an advert to the prize added to
 * the balance. Watching sets waitingForPrize, the slot that comes back through SetPrizeIndex
 * starts the Spin routine, and its end sets the prize and frees the collect button. The slot
 * number decides the prize; the angle is only worked out from it. prizeIndex, spinning and
 * waitingForPrize carry the round between calls, and _ShowInfo clears them each time the wheel
 * opens.
 */
#include "shop_social/dialog_cinema.h"

#include <cmath>

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "rewards/dialog_show_reward.h"
#include "rules/formulas.h"

namespace zorvers {

namespace {

/// Which label pays each slot: gems 10 m, nothing, gold g / 2, gems m / 2, gold 10 g, gems 5 m, gold 3 g, gems 2 m.
struct SlotPrize {
    PlayerData kind;
    /// In `golds` or `gems`; -1 for the empty slot.
    int label;
};
// Entry slot - 1 belongs to a slot, and label counts in the order in which FillPrizes fills golds
// and gems. Slot 5 is entry 4, gold label 2, and golds[2] is gold(5). Change one order without the
// other and a slot pays another slot's amount.
constexpr std::array<SlotPrize, 8> kSlots{{{PlayerData::Gem, 3},
                                           {PlayerData::Gold, -1},
                                           {PlayerData::Gold, 0},
                                           {PlayerData::Gem, 0},
                                           {PlayerData::Gold, 2},
                                           {PlayerData::Gem, 2},
                                           {PlayerData::Gold, 1},
                                           {PlayerData::Gem, 1}}};

// Rounding down, not towards zero, brings negative angles into the same turn: -90 gives -90 + 360
// = 270.
float Wrapped360(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

void DialogCinema::OnCreate() { instance = this; }

void DialogCinema::OnStart() {
    collectBtnImg = CollectBtn->Owner().Get<Image>();
    // The slots lie a whole number of degrees apart.
    const int degrees = 360 / prizeCount;
    anglePerPrize = static_cast<float>(degrees);
    Owner().SetActive(false);
}

void DialogCinema::ShowInfo() {
    if (instance) instance->_ShowInfo();
}

void DialogCinema::_ShowInfo() {
    TxtInfo->SetTranslateText("fortune_wheel_info");
    CollectBtn->Owner().SetActive(false);
    WatchAdsBtn->SetActive(true);
    CloseBtn->SetActive(true);
    WinGlow->SetActive(false);
    PrizeShow->SetActive(false);
    spinning = waitingForPrize = false;
    prizeIndex = 0;
    FillPrizes();

    Owner().SetLocalPosition({});
    Owner().SetActive(true);
    modal::Open(*this, Covers::Castle);
    UIManager::HideOverlay(*this);
    if (UIManager::instance) UIManager::instance->HideVignette();
    AudioManager::PlaySoundSingle("SwishIn");
    if (Castle::instance) Castle::instance->RoomUnselect();
}

void DialogCinema::FillPrizes() {
    const leagueClass& league = Database::GetWheelData(UserData::GetPlayerCups());
    // The same formula pays on the server, so what the labels promise is what the balance gains.
    const auto gold = [&](int slot) { return rules::WheelPrizeOf(slot, league.wheel_gold, league.wheel_gem).gold; };
    const auto gem = [&](int slot) { return rules::WheelPrizeOf(slot, league.wheel_gold, league.wheel_gem).gems; };
    golds = {gold(3), gold(7), gold(5)};
    gems = {gem(4), gem(8), gem(6), gem(1)};
    for (std::size_t i = 0; i < golds.size(); ++i) Gold[i]->SetTheText(GroupedNumber(golds[i]));
    for (std::size_t i = 0; i < gems.size(); ++i) Gem[i]->SetTheText(GroupedNumber(gems[i]));
    Empty->SetTranslateText("wheel_empty");
}

void DialogCinema::OnButtonWatch() {
    WatchAdsBtn->SetActive(false);
    CollectBtn->Owner().SetActive(true);
    CollectBtn->interactable = false;
    collectBtnImg->sprite = DisableBtnImg;
    TxtInfo->SetTranslateText("loading");
    // StartSpin turns away a slot that nobody waits for, so this is set before the advert is asked
    // for.
    waitingForPrize = true;
    Ads::ShowAds(AdsType::Cinema);
    AudioManager::PlaySoundSingle("Click");
}

void DialogCinema::SetPrizeIndex(int slot) {
    if (instance) instance->StartSpin(slot);
}

void DialogCinema::StartSpin(int slot) {
    // A reply for a wheel that has closed, that is spinning already or that names no slot moves nothing.
    if (!Owner().Active() || !waitingForPrize || slot < 1 || slot > prizeCount) return;
    waitingForPrize = false;
    prizeIndex = slot;
    TxtInfo->SetTranslateText("fortune_wheel_spinning");
    CloseBtn->SetActive(false);
    // Five full turns and then the slot's own angle: slot 3 ends at 1800 + 135 = 1935 degrees,
    // which is 135 within the turn. Slot 8 ends at 2160, back at 0.
    StartRoutine(Spin(kFullTurns + anglePerPrize * static_cast<float>(prizeIndex)));
}

Routine DialogCinema::Spin(float endAngle) {
    spinning = true;
    AudioManager::PlaySoundSingle("Spinning");
    // After an earlier spin the angle may stand at 1935; taken as 135, it leaves the next spin its
    // whole run instead of a few degrees.
    const float start = Wrapped360(WheelTransform->LocalEuler().z);
    const float span = endAngle - start;
    for (float elapsed = 0; elapsed < kSpinSeconds; elapsed += Time::Delta()) {
        WheelTransform->SetLocalEuler({0, 0, start + span * SpinAnimtionCurve(elapsed / kSpinSeconds)});
        co_await NextFrame();
    }
    // The loop stops before progress reaches 1, so the last step is set here, exactly on the slot.
    WheelTransform->SetLocalEuler({0, 0, endAngle});
    spinning = false;
    TxtInfo->SetTranslateText("get_prize");
    CollectBtn->interactable = true;
    collectBtnImg->sprite = NormalBtnImg;
    // Sets playerData and fortuneRewardAmount, which ShowPrize and OnButtonCollect read.
    PrizeOf(prizeIndex);
    ShowPrize();
}

void DialogCinema::ShowPrize() {
    // A prize that comes to zero is shown as the empty slot, whatever its kind.
    const bool won = fortuneRewardAmount > 0;
    WinGlow->SetActive(true);
    PrizeShow->SetActive(true);
    PrizeIcon->sprite = Sprite::Load(!won                             ? "Wheel/Empty"
                                     : playerData == PlayerData::Gold ? "Icons/Gold"
                                                                      : "Icons/Gem");
    if (won) {
        PrizeText->SetTheText(GroupedNumber(fortuneRewardAmount));
    } else {
        PrizeText->SetTranslateText("wheel_empty");
    }
    Tween::scale(PrizeShow, 0.35f, Vec3{0.4f}, Vec3{1}).method = TweenMethod::easeOutBack;
    if (won) WinParticle->Play();
    AudioManager::PlaySoundSingle(won ? "Sparkle" : "Denied");
}

void DialogCinema::PrizeOf(int slot) {
    const SlotPrize prize = kSlots.at(static_cast<std::size_t>(slot - 1));
    playerData = prize.kind;
    // For the empty slot -1 turns into a huge index here, but the next line tests the label first
    // and never uses it.
    const auto label = static_cast<std::size_t>(prize.label);
    fortuneRewardAmount = prize.label < 0 ? 0 : prize.kind == PlayerData::Gold ? golds.at(label) : gems.at(label);
}

int DialogCinema::SlotUnderPointer() const {
    // Goes to the nearest slot, so a small error in the angle doesn't matter: 134 / 45 is 2.98,
    // slot 3. Angles near 0 or 360 give 0 or 8 steps, and both mean slot 8.
    const int steps = static_cast<int>(std::lround(Wrapped360(WheelTransform->LocalEuler().z) / anglePerPrize));
    return steps % prizeCount == 0 ? prizeCount : steps % prizeCount;
}

void DialogCinema::OnButtonCollect() {
    // Nothing is paid before the wheel has stopped, and the index, set back to 0 below, lets one
    // spin pay once.
    if (spinning || prizeIndex == 0) return;
    // Hide leaves the prize fields as they are, so they can still be read below.
    Hide();
    if (fortuneRewardAmount > 0) {
        if (DialogShowReward::instance) DialogShowReward::Show(playerData, fortuneRewardAmount, RewardSource::Cinema);
        Convertor& counter = playerData == PlayerData::Gold ? UserData::Gold : UserData::Gem;
        counter.ChangeDelta(fortuneRewardAmount);
        Analytics::SourceEvent(playerData == PlayerData::Gold ? "Gold" : "Gem", fortuneRewardAmount, ResourceType::Ads,
                               "Cinema");
    }
    prizeIndex = 0;
    AudioManager::PlaySoundSingle("Click");
}

void DialogCinema::Hide() {
    if (!Owner().Active()) return;
    waitingForPrize = false;
    UIManager::ShowOverlay(*this);
    if (UIManager::instance) UIManager::instance->ShowVignette();
    modal::Close(*this);
    if (Castle::instance) Castle::instance->SelectCinemaRoom();
    AudioManager::PlaySoundSingle("SwishOut");
    Owner().SetActive(false);
}

}  // namespace zorvers
