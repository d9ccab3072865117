#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"
#include "shop_social/settings_layout.h"

namespace zorvers {
namespace {

using namespace kit;

/// The tutorial's own options dialog, which lives on the curtain through the scenes of the tutorial. It is drawn over
/// the scene, its dialogs and the tutorial's subtitles, which also live on the curtain.
void BuildOptionsCanvas(Object& screen) {
    Put(screen, Fill());
    Canvas::AddTo(screen, kCurtainOrder + 1);
    BuildOptionsDialog(screen);
}

const Template options{"Tutorial/Options Canvas", BuildOptionsCanvas};

}  // namespace
}  // namespace zorvers
