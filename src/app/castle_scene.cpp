/*
 * Assembles the castle scene by running one builder after another, from the castle and its overlay
 * buttons to the message box at the end. One screen, created at the dialog order, is passed to the
 * builders that share it.
 */
#include "app/scenes.h"
#include "castle/castle_layout.h"
#include "castle/progression_layout.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "net/net_layout.h"
#include "platform/render/camera.h"
#include "rewards/rewards_layout.h"
#include "run/elixir_to_health.h"
#include "shop_social/dialog_cinema_layout.h"
#include "shop_social/settings_layout.h"
#include "shop_social/shop_layout.h"
#include "shop_social/social_layout.h"

namespace zorvers {

void BuildCastleScene() {
    BuildCastle();
    BuildOverlayButtons();
    Object& pages = kit::Screen("Castle Pages", kit::kDialogOrder);
    BuildQuestDialog(pages);
    BuildWitchScreen(pages);
    BuildCupRoad(pages);
    BuildZorvCenter(pages);
    BuildSettingsDialogs(pages);
    // These builders take no parent, so they don't use the shared screen.
    BuildSocialDialogs();
    BuildElixirToHealth();
    BuildAccountDialogs();
    BuildShopDialogs();
    BuildCinemaWheel(pages);
    BuildCastleRewardDialogs();
    BuildMessageBox();
}

}  // namespace zorvers
