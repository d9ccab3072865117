#pragma once

#include "castle/room.h"

namespace zorvers {

class Animator;
class Image;
class LocalizeText;
class Slider;
class Text;

/// The display that floats over a room.
class RoomInfo : public Component {
public:
    Ref<Room> room;
    Ref<Object> groupProgress;
    Ref<Slider> Progress;
    Ref<Image> progressFillImg;
    /// The amount and the capacity.
    Ref<Text> TimeLeft;
    Ref<Object> groupCollect;
    Ref<Image> CollectIcon;
    Ref<Animator> IconAnimator;
    Ref<LocalizeText> TxtUnlockInfo;

    void OnButtonCollect() { room->Collect(); }
};

}  // namespace zorvers
