/*
 * Dresses a level's button with its number, name, lock state and stars, comparing its level with
 * the player's current one. The button of the level that the center has selected clicks itself at
 * the end of the start, so its details open without a touch.
 */
#include "castle/single_play_level.h"

#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "net/service.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"

namespace zorvers {

void SinglePlayLevel::OnStart() {
    constexpr int kPercentPerStar = 33;
    // An object name that is not a number leaves the level set beforehand.
    levelNo = ParseInt(Owner().name).value_or(levelNo);
    TxtLevelNo->SetText(std::to_string(levelNo));
    TxtLevelName->SetTranslateText(fmt::format("level{}", levelNo));

    const int current = UserData::GetCurrentSingleLevel();
    Owner().Get<Image>()->sprite = Database::GetIcon(levelNo > current    ? "LockedLevelButton"
                                                     : levelNo == current ? "CurrentLevelButton"
                                                                          : "DisabledLevelButton");

    const userSingleLevelClass* result = UserData::GetSingleLevelStatus(levelNo);
    // Whole thirds count: 70 percent gives 2 stars and 100 gives 3, never more than there are
    // slots. Without a result the holder is hidden.
    LevelStars = result ? std::min(result->CompeletionPercent / kPercentPerStar, starsHolder->ChildCount()) : 0;
    starsHolder->SetActive(result != nullptr);
    for (int slot = 0; slot < starsHolder->ChildCount(); ++slot)
        starsHolder->Child(slot).Child(0).SetActive(slot < LevelStars);

    if (levelNo == ZorvCenter::Instance->CurrentLevel()) OnClicked();
}

void SinglePlayLevel::OnClicked() {
    Service::Instance->GetSinlePlayInfo(levelNo);
    ZorvCenter::Instance->ShowSingleLevelInfo(levelNo, Owner());
}

}  // namespace zorvers
