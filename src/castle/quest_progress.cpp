/*
 * Runs the state of a daily quest for its bar and its dialog row. The shared OnUpdate animates the
 * progress and counts a wait down, then lets the subclass show the quest as open again. Completed
 * quests open their chest on a tap, others lead to a dialog. The bar also replays what a run has
 * gained, from totals kept in Attack.
 */
#include "castle/quest_progress.h"

#include "castle/castle.h"
#include "castle/quest.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/time_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "rewards/dialog_chest.h"
#include "rewards/dialog_open_chest.h"
#include "run/attack.h"

namespace zorvers {

void QuestProgress::OnUpdate() {
    // PingPong runs between 0 and 0.5, so the scale swings from 0.9 to 1 and back in two thirds of
    // a second.
    pulsing->SetLocalScale(completed ? 0.9f + PingPong(Time::Now() * 1.5f, 0.5f) * 0.2f : 1);
    progress.Update();
    if (!waiting) return;
    timeLeft -= TimeManager::deltaTime;
    // Rounded up, so that 0.2 seconds left still reads as 1.
    txtInterval->SetTheText(Convertor::SecToString(CeilToInt(timeLeft)));
    if (timeLeft > 0) return;
    waiting = false;
    OnWaitOver();
}

void QuestProgress::OpenChest() {
    // Cleared before anything else, so the beating stops and another tap does not unlock the chest
    // twice.
    completed = false;
    Service::Instance->UnlockChest(action.id, "OpenDailyChest");
    DialogOpenChest::Show(std::string{NameOf(action.chest)});
    Service::Instance->UpdateDailyActions();
    // Makes Quest fill its rows from the daily actions again at the next opening.
    Quest::ResetDaily();
    Castle::instance->RoomUnselect();
    Castle::instance->DeHighlightRoom(RoomKind::Clown);
}

int DailyChestItem::Init(const dailyActionsClass& quest, Vec2 slot, float delay) {
    action = quest;
    progress.MaxSet(quest.max);
    ShowWaiting(false);

    Attack& attack = *Attack::instance;
    const bool stars = quest.action_id == kStarsQuest;
    icon->sprite = Database::GetIcon(stars ? "Star" : "Dead");
    // Reading also clears the gain, so it is replayed once only.
    const int gained = std::exchange(stars ? attack.GainedStars : attack.CollectedDeads, 0);
    const int shownBefore =
        std::exchange(stars ? attack.currentProgressStars : attack.currentProgressDeads, quest.current);
    // Starts the bar below the real value, leaving room for Gain to fill it. With max 10, 8 shown
    // before, 5 gained and current 10, the clamp gives 2 and the bar starts at 8. A gain beyond
    // the free space is not held back.
    progress.ChangeTo(quest.current - Clamp(quest.max - shownBefore, 0, gained));
    progress.UpdateUI();

    Owner().Ui().SetAnchoredPosition(slot - Vec2{400, 0});
    Tween& slide = Tween::anchoredPosition(Owner(), 0.5f, slot);
    slide.delay = delay;
    slide.method = TweenMethod::easeOutBack;
    CheckCompleted();
    return gained;
}

bool DailyChestItem::CheckCompleted() {
    // Compares the bar's target, not action.current, so a quest whose last stars are still to be
    // replayed completes in Gain.
    completed = progress.Target() >= progress.Max();
    if (completed) Castle::instance->HightlightRoom(RoomKind::Clown);
    return completed;
}

void DailyChestItem::Gain(int amount) {
    if (waiting) return;
    // Capped at the real value: from 8, a gain of 5 with current 10 stops at 10.
    progress.ChangeTo(std::min(progress.Target() + amount, static_cast<double>(action.current)));
    if (CheckCompleted()) AudioManager::PlaySoundSingle("CardUnlocked");
}

void DailyChestItem::ChestOpened(int intervalSeconds) {
    completed = false;
    timeLeft = static_cast<float>(intervalSeconds);
    progress.ChangeTo(0);
    ShowWaiting(true);
}

void DailyChestItem::OnWaitOver() { ShowWaiting(false); }

// Swaps the two texts by colour alone; both objects stay active.
void DailyChestItem::ShowWaiting(bool value) {
    waiting = value;
    icon->color = waiting ? Rgb(0x969696) : kWhite;
    progressText->color = waiting ? kClear : kWhite;
    txtInterval->color = waiting ? kWhite : kClear;
}

void DailyChestItem::OnClicked() {
    if (completed)
        OpenChest();
    else
        Quest::Show();
}

void QuestDailyItem::Init(const dailyActionsClass& quest) {
    action = quest;
    ChestIcon->sprite = Database::GetChestIcon(NameOf(quest.chest));
    TxtTitle->SetTranslateText(NameOf(quest.chest));
    completed = false;
    // A creation time ahead of the server's clock means that the next run has not begun.
    waiting = quest.created > Database::instance->ServerClock;
    if (!waiting) return OnWaitOver();
    timeLeft = static_cast<float>(SecondsBetween(Database::instance->ServerClock, quest.created));
    progressHolder->SetActive(false);
    txtInterval->Owner().SetActive(true);
}

// Serves both a quest that is open from the start and one whose wait has just ended, using the
// action stored by Init.
void QuestDailyItem::OnWaitOver() {
    progressHolder->SetActive(true);
    txtInterval->Owner().SetActive(false);
    progress.MaxSet(action.max);
    progress.ChangeTo(action.current);
    progress.UpdateUI();
    completed = action.current >= action.max;
}

void QuestDailyItem::OnClicked() {
    // First, so that the modal flag of the dialog that opens stays set.
    Quest::Hide();
    if (completed) return OpenChest();
    DialogChest::Show(action.chest, Database::GetActiveLeague(UserData::GetPlayerCups()));
    Castle::instance->RoomUnselect();
}

}  // namespace zorvers
