#include "tutorial/subtitle_bar.h"

#include <algorithm>
#include <vector>

#include "castle/levelup.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "core/data/enum_names.h"
#include "core/services/dialog_manager.h"
#include "core/services/loading.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_base.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "rewards/dialog_card_upgrade.h"
#include "rewards/dialog_finish_attack.h"
#include "rewards/dialog_unlock.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

using namespace kit;

constexpr float kPopSeconds = 0.25f, kNodSeconds = 2.2f;
constexpr float kBarHeight = 170, kBarInset = 220;
/// How far above the bar a pointing hand still counts as pointing under it.
constexpr float kHandReach = 60;

/// Along the bottom or the top, `left` and `right` short of the sides.
Place Along(bool top, float left = kBarInset, float right = kBarInset) {
    Place place = top ? AlongTop(kBarHeight, kMargin) : AlongBottom(kBarHeight, kMargin);
    place.position.x = (left - right) / 2;
    place.size.x = -(left + right);
    return place;
}

/// Whether a part shows at all: it and its parents are active, and no group over it has faded it out.
bool Shows(const Ref<Object>& part) {
    if (!part || !part->ActiveInTree()) return false;
    for (Ref<Object> at = part; at; at = at->Parent()) {
        if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>(); group && group->alpha < 0.05f) return false;
    }
    return true;
}

/// The counters along the top of the HUD that show, on screen: the bar leaves them readable.
std::vector<Rect> ShownCounters() {
    std::vector<Rect> shown;
    const Ref<UIManager> hud = UIManager::instance;
    if (!hud) return shown;
    for (const Ref<Object>& counter : {hud->Gold, hud->Gem, hud->Elixir, hud->XP, hud->Cup, hud->Key})
        if (Shows(counter)) shown.push_back(Canvas::ScreenRect(*counter));
    return shown;
}

/// The room kept above a panel for the ribbon and the tabs that stand over its top edge.
constexpr float kOverhang = 140;

Rect Union(const Rect& a, const Rect& b) {
    return a.Empty() ? b : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}
bool Overlaps(const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); }

/// What the bar must leave in sight, on screen: the hand with what it points at, and the dialogs that are open.
std::vector<Rect> KeptClear(bool dialogs) {
    std::vector<Rect> kept;
    const float scale = Canvas::ScreenScale();
    const auto panel = [&](Ref<Object> object) {
        if (!object || !object->ActiveInTree()) return;
        Rect area = Canvas::ScreenRect(*object);
        area.max.y += kOverhang * scale;
        kept.push_back(area);
    };
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (tutorial && tutorial->helperPointerClone && tutorial->helperPointerClone->ActiveInTree()) {
        Rect hand;
        for (const Ref<Image>& image : tutorial->helperPointerClone->GetAllInChildren<Image>())
            if (image->Owner().ActiveInTree()) hand = Union(hand, Canvas::ScreenRect(image->Owner()));
        // The fingertip and a little room around it, for what it points at.
        const Vec2 tip = Canvas::LocalToScreen(*tutorial->helperPointerClone, {});
        const Vec2 reach{kHandReach * scale};
        kept.push_back(Union(hand, {tip - reach, tip + reach}));
    }
    if (!dialogs) return kept;
    if (DialogUnlock::ActiveInHierarchy()) panel(DialogUnlock::instance->panel);
    // The card's level-up has no panel: its ribbon, card, meter and rows stand on a backdrop over the whole screen.
    if (const Ref<DialogCardUpgrade> levelUp = DialogCardUpgrade::instance;
        levelUp && levelUp->Owner().ActiveInTree()) {
        Rect shown;
        const auto add = [&](Object& part) {
            if (part.ActiveInTree()) shown = Union(shown, Canvas::ScreenRect(part));
        };
        if (levelUp->TxtItemName) add(*levelUp->TxtItemName->Owner().Parent());
        if (levelUp->cardFrame) add(levelUp->cardFrame->Owner());
        for (const Ref<Object>& row : levelUp->ParametersGO)
            if (row) add(*row);
        if (!shown.Empty()) kept.push_back(shown);
    }
    // In the witch's room the cards still to be found fill the bottom, each named by its label.
    if (const Ref<Witch> room = Witch::instance; room && room->LockedHolder && room->LockedHolder->ActiveInTree())
        kept.push_back(Canvas::ScreenRect(*room->LockedHolder).Intersection(Canvas::ScreenRect(room->Owner())));
    if (DialogFinishAttack::instance) panel(DialogFinishAttack::instance->sheet);
    for (const Ref<Object>& root : Object::Roots()) {
        if (!root->ActiveInTree()) continue;
        for (const Ref<DialogBase>& dialog : root->GetAllInChildren<DialogBase>())
            if (dialog->Dialog && !dialog->IsClosing()) panel(dialog->Dialog->Owner());
    }
    return kept;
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
    // The speaker's face stands where reading starts.
    MirrorWhenReadFromRight(root);
    MirrorWhenReadFromRight(plate);
    plate.SetActive(false);
}

const Template subtitle{"Tutorial/Subtitle", BuildSubtitle};

}  // namespace

SubtitleBar& SubtitleBar::Create() {
    return *Instantiate("Tutorial/Subtitle", Loading::instance->Owner().Find("SafeArea"))->Get<SubtitleBar>();
}

void SubtitleBar::HidePortrait() {
    medallion->SetActive(false);
    // Clear of the counters on the side where reading starts, as the face would be.
    Put(*plate, Fill(LocalizationManager::RightToLeft ? Insets{250, 200, 0, 0} : Insets{200, 250, 0, 0}));
    Put(text->Owner(), Fill({44, 44, 26, 26}));
}

void SubtitleBar::OnLateUpdate() {
    // The bar stands along the bottom, else along the top, wherever it hides neither the hand nor a dialog; where
    // both are taken it waits out of sight.
    const Rect area = Canvas::ScreenRect(*Owner().Parent());
    const float scale = Canvas::ScreenScale(), height = (kMargin + kBarHeight) * scale;
    const Rect bottom{{area.min.x + kBarInset * scale, area.min.y},
                      {area.max.x - kBarInset * scale, area.min.y + height}};
    // Along the top it stands between the HUD's counters, which are what the speech is often about.
    Rect top{{bottom.min.x, area.max.y - height}, {bottom.max.x, area.max.y}};
    for (const Rect& counter : ShownCounters()) {
        if (counter.max.y < top.min.y || counter.min.y > top.max.y) continue;
        if (counter.Center().x < area.Center().x)
            top.min.x = std::max(top.min.x, counter.max.x + kGap * scale);
        else
            top.max.x = std::min(top.max.x, counter.min.x - kGap * scale);
    }
    const std::vector<Rect> kept = KeptClear(givesWayToDialogs);
    const auto free = [&](const Rect& band) {
        return std::ranges::none_of(kept, [&](const Rect& r) { return Overlaps(r, band); });
    };
    const bool bottomFree = free(bottom), topFree = !bottomFree && free(top);
    plate->SetActive(!text->GetText().empty() && !LevelupShows() && (bottomFree || topFree));
    const bool raised = !bottomFree && topFree;
    const Vec2 sides = raised ? Vec2{top.min.x - area.min.x, area.max.x - top.max.x} / scale : Vec2{kBarInset};
    if (std::exchange(aloft, raised) != raised || std::exchange(insets, sides) != sides)
        Put(Owner(), Along(raised, sides.x, sides.y));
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
