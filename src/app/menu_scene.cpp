#include "app/scenes.h"
#include "core/services/loading_layout.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "net/net_layout.h"
#include "shop_social/social_layout.h"

namespace zorvers {

void BuildMenuScene() {
    // A change of language leads here, and the title should speak the new one already.
    LocalizationManager::instance->LoadLocalizedText();
    BuildTitleScreen();
    BuildStartUpDialogs();
    BuildGlobalChat();
    BuildMessageBox();
}

}  // namespace zorvers
