#include "app/scenes.h"
#include "castle/castle_layout.h"
#include "core/ui/dialog_message.h"
#include "net/net_layout.h"

namespace zorvers {

void BuildCastleScene() {
    BuildCastle();
    BuildOverlayButtons();
    BuildAccountDialogs();
    BuildMessageBox();
}

}  // namespace zorvers
