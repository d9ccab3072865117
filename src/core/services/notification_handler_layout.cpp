/*
 * Builds the banner and adds its handler last, when the parts it needs are there.
 */
#include "core/services/notification_handler.h"
#include "core/ui/kit/kit.h"

namespace zorvers {

NotificationHandler& NotificationHandler::Build(Object& canvas) {
    using namespace kit;
    const BuildScope scope;
    Object& banner = Panel(canvas, "Toast", Surface::Paper, At(anchor::kTop, {0, -kMargin}, {1000, 124}));
    banner.Add<CanvasGroup>().blocksPointer = false;
    // The label goes before the picture, because OnCreate takes its text from child 0.
    Label(banner, {}, Fill(Insets{130, 40, 14, 20}));
    Picture(banner, "Icons/Info", At(anchor::kLeft, {28, 3}, {80, 80}));
    return banner.Add<NotificationHandler>();
}

}  // namespace zorvers
