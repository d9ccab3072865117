/*
 * Sets up a tagged camera with a two-colour sky, the matchmaking component and a message box, and
 * no scenery.
 */
#include "app/scenes.h"
#include "core/ui/dialog_message.h"
#include "net/match_make.h"
#include "platform/render/camera.h"

namespace zorvers {

void BuildMatchMakeScene() {
    Object& camera = Object::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>().sky = {Rgb(0x45a5f0), Rgb(0xc4e8ff)};
    Object::Create("MatchMake").Add<MatchMake>();
    BuildMessageBox();
}

}  // namespace zorvers
