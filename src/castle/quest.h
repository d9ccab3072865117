#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zorvers {

class QuestDailyItem;
class Tween;

/// The panel that lists the two daily quests.
class Quest : public Component {
public:
    static inline Ref<Quest> instance;

    Ref<Object> dialog;
    /// The stars quest, then the dead-bodies quest.
    std::vector<Ref<QuestDailyItem>> DailyItems;

    static void Show() { instance->_Show(); }
    static void Hide() { instance->_Hide(); }
    /// Has the rows filled again at the next opening.
    static void ResetDaily() { instance->dailyLoaded = false; }
    void _Hide();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void _Show();
    void LoadDailyActions();
    void Slide(float toX, float fromAlpha, float toAlpha);

    bool dailyLoaded = false;
    /// Set while it closes.
    Ref<Tween> deactivation;
};

}  // namespace zorvers
