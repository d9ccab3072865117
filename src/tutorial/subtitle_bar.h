#pragma once

#include <string>

#include "platform/scene/object.h"

namespace zorvers {

class Image;
class LocalizeText;

/// The speech bar of the cinematics, made from the template "Tutorial/Subtitle". It shows only while its text is not
/// empty, beside the face of whoever spoke last, and takes no touches. It stands along the bottom of the screen, or
/// along the top where the tutorial's hand or an open dialog takes the bottom, between the HUD's counters, and out of
/// sight where both are taken.
class SubtitleBar : public Component {
public:
    Ref<Object> plate, medallion;
    Ref<Image> portrait;
    Ref<LocalizeText> text;
    /// Whether it keeps off open dialogs as well as off the hand.
    bool givesWayToDialogs = true;

    /// A new bar on the curtain, above everything in the scene. It outlives the scene unless it is destroyed.
    static SubtitleBar& Create();
    /// For a speaker who stands in the bottom right corner in person.
    void HidePortrait();

private:
    void OnLateUpdate() override;

    std::string shownKey;
    float shownAt = 0;
    bool aloft = false;
    /// How far short of the left and the right side it stands.
    Vec2 insets;
};

}  // namespace zorvers
