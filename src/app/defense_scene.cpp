#include "app/scenes.h"
#include "core/ui/dialog_message.h"
#include "platform/render/camera.h"

namespace zorvers {

void BuildDefenseScene() {
    Object& camera = Object::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>().sky = {Rgb(0x45a5f0), Rgb(0xc4e8ff)};
    BuildMessageBox();
}

}  // namespace zorvers
