#include "app/scenes.h"
#include "castle/castle_data.h"
#include "core/ui/dialog_message.h"
#include "net/net_layout.h"
#include "platform/render/camera.h"

namespace zorvers {

void BuildCastleScene() {
    Object& camera = Object::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>().sky = {Rgb(0x45a5f0), Rgb(0xc4e8ff)};
    Object::Create("CastleData").Add<CastleData>();
    BuildAccountDialogs();
    BuildMessageBox();
}

}  // namespace zorvers
