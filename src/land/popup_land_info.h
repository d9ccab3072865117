#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class Image;

/// The popup with the status and the share code of the player's land.
class PopupLandInfo : public Component {
public:
    static inline Ref<PopupLandInfo> instance;

    Ref<Image> BtnShare;
    Ref<Image> Avatar;

    static void Show();
};

}  // namespace zorvers
