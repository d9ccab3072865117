/*
 * Builds the sprite path from the current language at each enabling, so a changed language shows
 * only then.
 */
#include "core/ui/game_logo.h"

#include "core/services/localization_manager.h"
#include "platform/ui/image.h"

namespace zorvers {

void GameLogo::OnEnable() {
    Owner().Get<Image>()->sprite = Sprite::Load("Logos/Game/" + NameOf(LocalizationManager::GetCurrentLanguage()));
}

}  // namespace zorvers
