#include "tutorial/subtitle_bar.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "castle/cup_road_map.h"
#include "castle/levelup.h"
#include "castle/road_map_item.h"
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
/// The bar at its narrowest still holds the face and two short lines; its steps when it looks for a free band.
constexpr float kNarrowest = 1000, kSearchStep = 12;
/// How far the speaker's medallion rises over the top edge of the bar.
constexpr float kMedallionRise = 40;
/// A bar without a face may narrow down to one line of words, in the room left under what it must leave in sight, so
/// low that it stands this far above the bottom.
constexpr float kSlimmest = 84, kSlimLift = 6;

/// Along the bottom, `offset` above it, and `left` and `right` short of the sides.
Place Along(float offset = kMargin, float left = kBarInset, float right = kBarInset, float height = kBarHeight) {
    Place place = AlongBottom(height, offset);
    place.position.x = (left - right) / 2;
    place.size.x = -(left + right);
    return place;
}

/// The widest stretch of the band from `low` to `high`, within `area`, that overlaps none of `kept` by less than `gap`.
Rect WidestFree(const Rect& area, float low, float high, const std::vector<Rect>& kept, float gap) {
    std::vector<std::pair<float, float>> taken;
    for (const Rect& r : kept)
        if (!r.Empty() && r.max.y > low && r.min.y < high) taken.emplace_back(r.min.x - gap, r.max.x + gap);
    std::ranges::sort(taken);
    Rect widest;
    float from = area.min.x;
    const auto consider = [&](float to) {
        if (to - from > widest.Width()) widest = {{from, low}, {to, high}};
    };
    for (const auto& [start, end] : taken) {
        consider(std::min(start, area.max.x));
        from = std::max(from, end);
    }
    consider(area.max.x);
    return widest;
}

/// Whether a part shows at all: it and its parents are active, and no group over it has faded it out.
bool Shows(const Ref<Object>& part) {
    if (!part || !part->ActiveInTree()) return false;
    for (Ref<Object> at = part; at; at = at->Parent()) {
        if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>(); group && group->alpha < 0.05f) return false;
    }
    return true;
}

Rect Union(const Rect& a, const Rect& b) {
    return a.Empty() ? b : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// Where the counters that show are drawn, on screen: each pill with the icon that stands out over its end.
std::vector<Rect> ShownCounters() {
    std::vector<Rect> shown;
    for (const Ref<Object>& counter : SubtitleBar::CountersInSight()) {
        Rect drawn = Canvas::ScreenRect(*counter);
        for (const Ref<Image>& part : counter->GetAllInChildren<Image>())
            if (part->Owner().ActiveInTree()) drawn = Union(drawn, Canvas::ScreenRect(part->Owner()));
        shown.push_back(drawn);
    }
    return shown;
}

/// The room kept above a panel for the ribbon and the tabs that stand over its top edge.
constexpr float kOverhang = 140;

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
    // On the cup road, the cups that each signpost in sight asks for, the player's own count under the road, and the
    // header above it, which names the league that the player is in.
    if (const Ref<CupRoadMap> road = CupRoadMap::instance; road && road->Owner().ActiveInTree()) {
        const Rect shown = Canvas::ScreenRect(road->Owner());
        if (const Ref<Object> header = road->Owner().Find("Profile"); header && header->ActiveInTree())
            kept.push_back(Canvas::ScreenRect(*header));
        const auto marker = [&](Object& part) {
            if (const Rect area = Canvas::ScreenRect(part); part.ActiveInTree() && Overlaps(area, shown))
                kept.push_back(area);
        };
        if (road->CupIndicator) marker(*road->CupIndicator);
        if (road->ItemsRoot)
            for (const Ref<RoadMapItem>& item : road->ItemsRoot->GetAllInChildren<RoadMapItem>())
                if (item->txtCups) marker(*item->txtCups->Owner().Parent());
    }
    if (!dialogs) return kept;
    const std::size_t withoutDialogs = kept.size();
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
    if (DialogFinishAttack::instance) panel(DialogFinishAttack::instance->sheet);
    for (const Ref<Object>& root : Object::Roots()) {
        if (!root->ActiveInTree()) continue;
        for (const Ref<DialogBase>& dialog : root->GetAllInChildren<DialogBase>())
            if (dialog->Dialog && !dialog->IsClosing()) panel(dialog->Dialog->Owner());
    }
    // The witch's room, where no dialog stands over it: its heading, the cards found and the close button, and at the
    // bottom the cards still to be found, each named by its label.
    const Ref<Witch> room = Witch::instance;
    if (kept.size() > withoutDialogs || !room || !room->Owner().ActiveInTree()) return kept;
    const Rect page = Canvas::ScreenRect(room->Owner());
    const auto part = [&](const Ref<Object>& object) {
        if (object && object->ActiveInTree()) kept.push_back(Canvas::ScreenRect(*object).Intersection(page));
    };
    if (room->FoundedCards) part(room->FoundedCards->Owner().Parent());
    if (room->TrapsInfo) part(room->TrapsInfo->Owner());
    part(room->CloseBtn);
    if (room->UnlockedGroup)
        for (const Ref<Object>& card : room->UnlockedGroup->Children()) part(card);
    part(room->LockedHolder);
    return kept;
}

/// The level-up fills the screen down to the bar's band, and what was last said is over by the time it shows.
bool LevelupShows() { return Levelup::instance && Levelup::instance->Owner().ActiveInTree(); }

void BuildSubtitle(Object& root) {
    Put(root, Along());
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

std::vector<Ref<Object>> SubtitleBar::CountersInSight() {
    std::vector<Ref<Object>> counters, shown;
    if (const Ref<UIManager> hud = UIManager::instance)
        counters = {hud->Gold, hud->Gem, hud->Elixir, hud->XP, hud->Cup, hud->Key};
    if (const Ref<Witch> room = Witch::instance; room && room->Owner().ActiveInTree()) {
        counters.push_back(room->Xp);
        for (const Ref<Text>& amount : {room->CurrentGold, room->CurrentGem})
            if (amount) counters.push_back(amount->Owner().Parent());
    }
    for (const Ref<Object>& counter : counters)
        if (Shows(counter)) shown.push_back(counter);
    return shown;
}

void SubtitleBar::HidePortrait() {
    medallion->SetActive(false);
    FitPlate();
}

void SubtitleBar::FitPlate() {
    if (slim) {
        // Low under what it leaves in sight, where no counter stands beside it: the whole width, for one line.
        Put(*plate, Fill());
        Put(text->Owner(), Fill({44, 44, 8, 8}));
        return;
    }
    // Clear of the counters on the side where reading starts, as the face would be.
    Put(*plate, Fill(LocalizationManager::RightToLeft ? Insets{250, 200, 0, 0} : Insets{200, 250, 0, 0}));
    Put(text->Owner(), Fill({44, 44, 26, 26}));
}

void SubtitleBar::OnLateUpdate() {
    // The bar stands along the bottom, else along the top between the counters, wherever it hides neither the hand nor
    // a dialog. Where both are taken it moves up from the bottom to the first band where it fits, beside what it must
    // leave in sight if need be, and where it fits nowhere it waits out of sight.
    const Rect area = Canvas::ScreenRect(*Owner().Parent());
    const float scale = Canvas::ScreenScale(), height = (kMargin + kBarHeight) * scale;
    const Rect bottom{{area.min.x + kBarInset * scale, area.min.y},
                      {area.max.x - kBarInset * scale, area.min.y + height}};
    const std::vector<Rect> counters = ShownCounters();
    // Along the top it stands between the HUD's counters, which are what the speech is often about.
    Rect top{{bottom.min.x, area.max.y - height}, {bottom.max.x, area.max.y}};
    for (const Rect& counter : counters) {
        if (counter.max.y < top.min.y || counter.min.y > top.max.y) continue;
        if (counter.Center().x < area.Center().x)
            top.min.x = std::max(top.min.x, counter.max.x + kGap * scale);
        else
            top.max.x = std::min(top.max.x, counter.min.x - kGap * scale);
    }
    std::vector<Rect> kept = KeptClear(givesWayToDialogs);
    const auto free = [&](const Rect& band) {
        return std::ranges::none_of(kept, [&](const Rect& r) { return Overlaps(r, band); });
    };
    const float narrowest = kNarrowest * scale;
    // Where the band stands, how far above its bottom the bar does, and how tall it is.
    std::optional<Rect> spot;
    float lift = kMargin * scale, tall = kBarHeight;
    // The room along the bottom under the lowest of what it leaves in sight there.
    float under = area.max.y;
    for (const Rect& r : kept)
        if (Overlaps(r, bottom)) under = std::min(under, r.min.y - kGap * scale);
    const bool faceless = !medallion->Active();
    if (free(bottom)) {
        spot = bottom;
    } else if (top.Width() >= narrowest && free(top)) {
        spot = top;
        lift = 0;
    } else if (faceless && under - area.min.y >= (kSlimLift + kSlimmest) * scale) {
        spot = Rect{bottom.min, {bottom.max.x, under}};
        lift = kSlimLift * scale;
        tall = std::min(kBarHeight, (under - area.min.y) / scale - kSlimLift);
    } else {
        // Between, the medallion that rises over the bar's top edge needs room above it too.
        std::ranges::copy(counters, std::back_inserter(kept));
        const Rect within{{area.min.x + kMargin * scale, area.min.y}, {area.max.x - kMargin * scale, area.max.y}};
        const float between = height + kMedallionRise * scale;
        for (float low = area.min.y; !spot && low + between <= area.max.y; low += kSearchStep * scale)
            if (const Rect band = WidestFree(within, low, low + between, kept, kGap * scale); band.Width() >= narrowest)
                spot = band;
    }
    plate->SetActive(!text->GetText().empty() && !LevelupShows() && spot.has_value());
    if (spot) {
        const Vec4 place{
            Vec3{spot->min.x - area.min.x, area.max.x - spot->max.x, spot->min.y + lift - area.min.y} / scale, tall};
        if (std::exchange(standsAt, place) != place) Put(Owner(), Along(place.z, place.x, place.y, place.w));
        if (faceless && std::exchange(slim, tall < kBarHeight) != slim) FitPlate();
    }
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
