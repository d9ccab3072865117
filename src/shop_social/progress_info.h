#pragma once

#include "platform/scene/component.h"

namespace zorvers {

class Image;
class Text;

/// One row of a room's information.
class ProgressInfo : public Component {
public:
    Ref<Image> imageIcon;
    Ref<Text> textInfo;
    Ref<Image> imageMiddle;
    Ref<Image> imageFront;
};

}  // namespace zorvers
