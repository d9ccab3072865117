#include <gtest/gtest.h>

#include "platform/animation/clip_player.h"
#include "platform/ui/canvas.h"
#include "playtest/playtest.h"
#include "rewards/dialog_finish_attack.h"
#include "run/player_health_manager.h"

namespace zorvers {
namespace {

/// Where a star slot of the chest's row stands across the screen, in pixels.
float Across(const Ref<ClipPlayer>& slot) { return Canvas::ScreenRect(slot->Owner()).Center().x; }

// The chest's row of the result fills towards the chest in reading order, as the castle's row does: from the right in
// Persian.
TEST(ResultReadingOrderTest, TheChestStarsOfTheResultRunInReadingOrder) {
    for (const Language language : {Language::English, Language::Local}) {
        SCOPED_TRACE(static_cast<int>(language));
        Playtest game{{.language = language, .veteran = true}};
        game.Tap("ZorvCenterButton");
        game.Tap("FindMatch");
        game.Tap("ElixirToHealth/OnlineAttack");
        game.UntilScene("DefenseEditor");
        game.Tap("ViewMode/Attack Button");
        game.UntilTheRunStarts();
        PlayerHealthManager::instance->OnSurrender();
        game.Tap("CancleButton");
        game.Until("the chest's row", [] { return DialogFinishAttack::instance->ChestStarsHolder->ActiveInTree(); });
        game.Wait(1);

        const std::vector<Ref<ClipPlayer>>& slots = DialogFinishAttack::instance->ChestStars;
        const float first = Across(slots.front()), last = Across(slots.back());
        if (language == Language::English)
            EXPECT_LT(first, last);
        else
            EXPECT_GT(first, last);
    }
}

}  // namespace
}  // namespace zorvers
