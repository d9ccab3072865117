/*
 * Builds a separate screen in the top order with one gear button, which DebugMenu makes draggable,
 * and builds nothing outside a debug build.
 */
#include "core/services/build_settings.h"
#include "core/ui/debug_menu.h"
#include "core/ui/kit/kit.h"
#include "core/ui/small_behaviours.h"

namespace zorvers {

void BuildDebugMenu() {
    using namespace kit;
    if (!BuildSettings::IsDebug()) return;
    Object& screen = Screen("Debug Canvas", kTopOrder);
    screen.Add<DontDestroyRuntime>();
    IconButton(screen, "DebugMenu", "Icons/Gear", Centered({-860, 0}, {96, 96}), "purple").Owner().Add<DebugMenu>();
}

}  // namespace zorvers
