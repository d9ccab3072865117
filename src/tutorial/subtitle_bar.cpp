#include "tutorial/subtitle_bar.h"

#include "castle/levelup.h"
#include "core/data/enum_names.h"
#include "core/services/dialog_manager.h"
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

using namespace kit;

constexpr float kPopSeconds = 0.25f, kNodSeconds = 2.2f;
constexpr float kBarHeight = 170, kBarInset = 220;
/// How far above the bar a pointing hand still counts as pointing under it.
constexpr float kHandReach = 60;

Place Along(bool top) {
    return top ? AlongTop(kBarHeight, kMargin, kBarInset) : AlongBottom(kBarHeight, kMargin, kBarInset);
}

/// Whether the tutorial's hand points at something in the band along the bottom, where the bar would hide it.
bool HandPointsUnderBar() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial || !tutorial->helperPointerClone || !tutorial->helperPointerClone->ActiveInTree()) return false;
    const float tip = Canvas::LocalToScreen(*tutorial->helperPointerClone, {}).y;
    return tip < (kMargin + kBarHeight + kHandReach) * Canvas::ScreenScale();
}

/// The level-up fills the screen down to the bar's band, and what was last said is over by the time it shows.
bool LevelupShows() { return Levelup::instance && Levelup::instance->Owner().ActiveInTree(); }

void BuildSubtitle(Object& root) {
    Put(root, Along(false));
    root.Add<CanvasGroup>().blocksPointer = false;
    auto& bar = root.Add<SubtitleBar>();
    Object& plate = Panel(root, "Plate", Surface::Frame, Fill({90, 0, 0, 0}));
    bar.plate = plate;
    bar.text = Label(plate, {}, Fill({140, 44, 26, 26}), kBody.Sized(42).Colored(kInk));
    Object& medallion = Picture(plate, "Tutorial/Medallion", Around(anchor::kLeft, {14, 16}, {210, 210})).Owner();
    bar.medallion = medallion;
    bar.portrait = Picture(medallion, {}, Centered({0, 10}, {200, 200}));
    plate.SetActive(false);
}

const Template subtitle{"Tutorial/Subtitle", BuildSubtitle};

}  // namespace

SubtitleBar& SubtitleBar::Create() {
    return *Instantiate("Tutorial/Subtitle", Loading::instance->Owner().Find("SafeArea"))->Get<SubtitleBar>();
}

void SubtitleBar::HidePortrait() {
    medallion->SetActive(false);
    Put(*plate, Fill({200, 250, 0, 0}));
    Put(text->Owner(), Fill({44, 44, 26, 26}));
}

void SubtitleBar::OnLateUpdate() {
    plate->SetActive(!text->GetText().empty() && !LevelupShows());
    // The bar gives way to what the player is to tap.
    if (const bool top = HandPointsUnderBar(); std::exchange(aloft, top) != top) Put(Owner(), Along(top));
    if (std::exchange(shownKey, text->Key()) != text->Key()) shownAt = Time::Now();
    const Speaker speaker = DialogManager::Instance ? DialogManager::Instance->LastSpeaker() : Speaker::Witch;
    portrait->sprite = Sprite::Load("Portraits/" + NameOf(speaker));

    const float age = Time::Now() - shownAt;
    const float pop = Tween::Ease(TweenMethod::easeOutBack, std::min(age / kPopSeconds, 1.f));
    plate->SetLocalScale(0.9f + 0.1f * pop);
    medallion->SetLocalScale(0.6f + 0.4f * pop);
    portrait->Owner().SetLocalEuler({0, 0, 5 * std::sin(age * 13) * std::max(1 - age / kNodSeconds, 0.f)});
}

}  // namespace zorvers
