/*
 * Shows the road of cup rewards together with the player's profile, statistics and season
 * countdown. _Show opens the window and calls Load, which builds the road when it is marked as
 * stale and fills in the profile once. InitRoad places the items, bars and indicator in one
 * coordinate system, where an item's x is also a bar length and its negative a scroll position.
 * OnUpdate then drives scrolling, the countdown and the back button.
 */
#include "castle/cup_road_map.h"

#include "castle/castle.h"
#include "castle/overlay_buttons.h"
#include "castle/road_map_item.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/auto_destruct_particle.h"
#include "core/services/loading.h"
#include "core/services/localization_manager.h"
#include "core/services/time_manager.h"
#include "core/services/utility.h"
#include "core/ui/dialog_base.h"
#include "core/ui/localize_text.h"
#include "core/ui/modal.h"
#include "net/service.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "tutorial/introducing.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

// Three wins and one loss give a count of 3 out of 4, a gauge of 0.75 and "75%". Without any fight
// the widgets keep what they show, which also avoids a division by zero.
void ShowRatio(const CupRoadMap::Ratio& ratio, int won, int lost) {
    if (won + lost <= 0) return;
    ratio.counter->SetTheText(fmt::format("{} {} {}", won, LocalizationManager::GetLocalizedValue("from"), won + lost));
    ratio.gauge->fillAmount = static_cast<float>(won) / static_cast<float>(won + lost);
    ratio.percent->SetText(fmt::format("{}%", RoundToInt(ratio.gauge->fillAmount * 100)));
}

}  // namespace

// OnCreate has already stored the instance, so Show can still reach the hidden window.
void CupRoadMap::OnStart() { Owner().SetActive(false); }

void CupRoadMap::OnUpdate() {
    if (scrolling) {
        // Doubling the elapsed time makes a scroll last half a second. The position is set before
        // the flag is cleared, so the frame that passes the end is still applied.
        const float progress = (Time::Now() - startTime) * 2;
        Content->Ui().SetAnchoredPosition(Lerp(startScrolling, endScrolling, progress));
        scrolling = progress <= 1;
    }
    // The time left is 0 until Load sets it, and counting down before that would end the season at
    // once.
    if (loaded) CountSeasonDown();
    if (modal::BackPressed(*this) && !TutorialManager::instance) _Hide();
}

void CupRoadMap::CountSeasonDown() {
    seasonTimeLeft -= TimeManager::deltaTime;
    TxtSeasonTimeLeft->SetTheText(Convertor::SecToString(CeilToInt(seasonTimeLeft)));
    if (seasonTimeLeft > 0) return;
    Database::instance->UpdateSeasonEnd();
    _Hide();
    Loading::LoadScene("Castle");
}

void CupRoadMap::_Show() {
    Owner().SetActive(true);
    modal::Open(*this, Covers::Castle);
    UIManager::HideOverlay(*this);
    UIManager::instance->HideVignette();
    Load();
    AudioManager::PlaySoundSingle("SwishIn");
    Castle::instance->RoomUnselect();

    if (!TutorialManager::instance) {
        Castle::instance->SelectMainRoom();
    } else if (TutorialManager::CurrentTutorialState == TutorialStates::RoadMap) {
        for (const Ref<Object>& control : {LeftArrow, RightArrow, CloseBtn}) control->SetActive(false);
        StartRoutine(TutorialContetnAutoScroll());
    }
}

void CupRoadMap::_Hide() {
    UIManager::ShowOverlay(*this);
    UIManager::instance->ShowVignette();
    modal::Close(*this);
    AudioManager::PlaySoundSingle("SwishOut");
    Owner().SetActive(false);
}

void CupRoadMap::Load() {
    // Must run before `loaded` is set, because InitRoad chooses the opening scroll position only
    // while it is false.
    if (RoadNeedsLoading) InitRoad();
    if (std::exchange(loaded, true)) return;

    Name->SetKeepValueText(UserData::GetPlayerName());
    Avatar->sprite = Database::GetAvatar(static_cast<int>(UserData::GetHero()));
    Level->SetText(std::to_string(UserData::GetPlayerLevel()));
    League->SetTranslateText(fmt::format("league_{}", Database::GetActiveLeague(UserData::GetPlayerCups())));
    const userStatsClass stats = UserData::instance->UserStats.value_or(userStatsClass{});
    ShowRatio(attackRatio, stats.sa, stats.fa);
    ShowRatio(defenseRatio, stats.sd, stats.fd);
    Service::Instance->GetStatistics();
    // Stays visible until ShowDeathCauses hides it.
    ConnectingIndicator->SetActive(true);
    seasonTimeLeft = static_cast<float>(Database::GetSeasonTimeLeft());
}

void CupRoadMap::ReloadMap() { InitRoad(); }

// Needs the rows in rising order of cups. With items at 60 and 660 that require 0 and 100 cups, a
// count of 50 runs from 60 + 95 = 155 to 660 - 95 = 565 and gives 360. Beyond the last row the bar
// ends at the last item.
int CupRoadMap::BarLength(int cups) const {
    // A count between two items ends the bar in the open road between their boards, so that a bar that has not reached
    // an item never runs under its board, and one that has stops at its middle.
    constexpr int kHalfBoard = kMilestoneWidth / 2;
    int reachedCups = 0, reachedX = 0;
    for (int index = 0; const cupRoadItemClass& row : Database::instance->cupRoadItems) {
        const int x = ItemX(index++);
        if (cups < row.cupsRequired) {
            // `index` is already one past this row, so above 1 means that an earlier item was
            // passed. A count that exactly matches that item ends at its middle.
            if (index > 1 && cups <= reachedCups) return reachedX;
            const float share =
                static_cast<float>(cups - reachedCups) / static_cast<float>(row.cupsRequired - reachedCups);
            const int from = reachedX + (index > 1 ? kHalfBoard : 0), to = x - kHalfBoard;
            // The first item stands at 60, less than half a board from the start, so `to` would be
            // -35; the maximum keeps the length from turning negative.
            return RoundToInt(static_cast<float>(from) + share * static_cast<float>(std::max(0, to - from)));
        }
        reachedCups = row.cupsRequired;
        reachedX = x;
    }
    return reachedX;
}

void CupRoadMap::InitRoad() {
    ItemsRoot->DestroyChildren();
    const int roadIndex = UserData::GetRoadIndex();
    std::optional<int> readyX;
    int lastX = 0;
    bool reached = true;
    for (int index = -1; const cupRoadItemClass& row : Database::instance->cupRoadItems) {
        lastX = ItemX(++index);
        // Judged by the highest count, so losing cups does not lock an item again. Once a row is
        // not reached, no later one is. With road index 2 and rows 0 to 3 reached, rows 0 and 1
        // are behind the player, row 2 is ready and row 3 is neither.
        reached = reached && UserData::GetHighestCup() >= row.cupsRequired;
        const bool ready = reached && index == roadIndex;
        if (ready) readyX = lastX;
        if (row.type == RoadMapItemType::Season) seasonItemPos = lastX;
        // A type without a template gets no object but still takes its place on the road and its
        // index.
        if (!templates.contains(row.type)) continue;

        Object& item = templates[row.type]->Clone(ItemsRoot);
        const bool isLeague = row.type == RoadMapItemType::league || row.type == RoadMapItemType::Training;
        item.name = isLeague ? fmt::format("league_{}", row.amount) : fmt::format("reward_{}", index);
        item.Ui().SetAnchoredPosition({lastX, 0});
        item.Get<RoadMapItem>()->Init(row, ready, reached && index < roadIndex);
        item.SetActive(true);
    }
    FirstRewardPointer->SetActive(readyX && roadIndex == 0);

    const int cups = UserData::GetPlayerCups();
    for (const auto& [bar, value] : {std::pair{CupProgress, cups}, {HighestCupProgress, UserData::GetHighestCup()}}) {
        bar->Owner().Ui().SetWidth(lastX);
        // Making the maximum equal to the width lets a value be a length in the same units as the
        // item positions.
        bar->SetMax(lastX);
        bar->SetValue(BarLength(value));
    }
    CupIndicator->Child(0).Get<Text>()->SetText(GroupedNumber(cups));
    cupIndicatorXpos = -BarLength(cups);
    // The last item can stand where the first does when the road is scrolled to its start.
    Content->Ui().SetSizeDelta({lastX, Content->Ui().SizeDelta().y});
    // The first build opens at the ready item, or else at the current cups. Later builds leave the
    // scroll where the player has it.
    if (!loaded)
        Content->Ui().SetAnchoredPosition({readyX ? -*readyX : cupIndicatorXpos, Content->Ui().AnchoredPosition().y});
    RoadNeedsLoading = false;
}

void CupRoadMap::ShowDeathCauses(const std::vector<int>& itemIDs) {
    // An id that the tables do not know takes no place, so the known ones stay side by side.
    std::size_t slot = 0;
    for (const int id : itemIDs) {
        const itemsClass* item = Database::FindItem(id);
        // Ids beyond the number of pictures are dropped. The same slot indexes QuestionMarks,
        // which therefore needs at least as many entries as DeathCauses.
        if (!item || slot == DeathCauses.size()) continue;
        DeathCauses[slot]->sprite = Database::GetItemIcon(item->name);
        DeathCauses[slot]->color = kWhite;
        QuestionMarks[slot++]->Owner().SetActive(false);
    }
    ConnectingIndicator->SetActive(false);
}

void CupRoadMap::CollectResourceVisual(Object& item) {
    constexpr float kUnitsPerMetre = 100;
    // The burst is added only while the window is active; the sound and the hiding of the pointer
    // happen either way.
    if (Owner().Active()) {
        ParticleSystem& burst = AddParticles(Owner(), "Collect");
        burst.Owner().SetPosition(item.Position());
        burst.Owner().SetLocalScale(kUnitsPerMetre);
        burst.Play();
        burst.Owner().Add<AutoDestructParticle>();
    }
    AudioManager::PlaySoundSingle("Collect");
    FirstRewardPointer->SetActive(false);
}

void CupRoadMap::OnSeasonTimerClicked() {
    ScrollTo(-seasonItemPos);
    UIManager::instance->ShowHint("Season");
}

// Only records the movement, which OnUpdate carries out. An item at x is reached with -x, since
// the content moves left to bring it to the start.
void CupRoadMap::ScrollTo(int x) {
    startScrolling = Content->Ui().AnchoredPosition();
    endScrolling = {x, startScrolling.y};
    startTime = Time::Now();
    scrolling = true;
    // Any speed left from a swipe would pull against the scroll.
    MainScrollRect->velocity = {};
}

Routine CupRoadMap::TutorialContetnAutoScroll() {
    constexpr float kStart = 0.335f, kEnd = 0.032f, kSeconds = 6;
    // Keeps the player from dragging the road while the tutorial moves it.
    MainScrollRect->horizontal = false;
    float position = kStart;
    for (float age = 0; position > kEnd; age += Time::Delta()) {
        position = kStart - Utility::CubicEaseInOut(age, kEnd, kStart, kSeconds);
        MainScrollRect->SetHorizontalPosition(position);
        co_await NextFrame();
    }
    // The last step may go past the end, so the exact position is set once more.
    MainScrollRect->SetHorizontalPosition(kEnd);
    if (!Preferences::Has("introduceLeague")) co_return;
    if (const Ref<Object> canvas = Instantiate("Utilities/Introducing Canvas"))
        canvas->Get<Introducing>()->Show(IntroducingType::League);
    // Removing the key makes the introduction appear once, and it is removed even when the canvas
    // could not be created.
    Preferences::Delete("introduceLeague");
}

}  // namespace zorvers
