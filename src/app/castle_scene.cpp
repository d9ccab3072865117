#include "app/scenes.h"
#include "castle/castle_layout.h"
#include "core/ui/dialog_message.h"
#include "net/net_layout.h"
#include "run/elixir_to_health.h"

namespace zorvers {

void BuildCastleScene() {
    BuildCastle();
    BuildOverlayButtons();
    BuildElixirToHealth();
    BuildAccountDialogs();
    BuildMessageBox();
}

}  // namespace zorvers
