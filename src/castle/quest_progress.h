#pragma once

#include "core/data/convertor.h"
#include "core/data/player_records.h"
#include "platform/scene/object.h"

namespace zorvers {

class Image;
class LocalizeText;

inline constexpr int kStarsQuest = 1, kDeadBodiesQuest = 2;

/// What the two displays of a daily quest share: it is open, completed, or waiting for its next run.
class QuestProgress : public Component {
public:
    Convertor progress{IncType::VALUEwithMAX, 0, 10, 0};
    Ref<LocalizeText> txtInterval;
    /// Beats while the chest can be opened.
    Ref<Object> pulsing;

protected:
    void OpenChest();
    virtual void OnWaitOver() = 0;

    dailyActionsClass action;
    bool completed = false, waiting = false;
    double timeLeft = 0;

private:
    void OnUpdate() override;
};

/// A quest's small bar at the edge of the castle's screen.
class DailyChestItem : public QuestProgress {
public:
    Ref<Image> icon;
    Ref<Text> progressText;

    /// Slides in after `delay`. Returns how many stars or bodies were gained since the last visit.
    int Init(const dailyActionsClass& quest, Vec2 slot, float delay);
    void Gain(int amount);
    void ChestOpened(int intervalSeconds);
    void OnClicked();

private:
    void OnWaitOver() override;
    void ShowWaiting(bool value);
    bool CheckCompleted();
};

/// A quest's row in the dialog.
class QuestDailyItem : public QuestProgress {
public:
    Ref<Image> ChestIcon;
    Ref<LocalizeText> TxtTitle;
    Ref<Object> progressHolder;

    void Init(const dailyActionsClass& quest);
    void OnClicked();

private:
    void OnWaitOver() override;
};

}  // namespace zorvers
