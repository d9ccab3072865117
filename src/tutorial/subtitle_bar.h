#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace zorvers {

class Image;
class LocalizeText;

/// The speech bar of the cinematics, made from the template "Tutorial/Subtitle". It shows only while its text is not
/// empty, beside the face of whoever spoke last, and takes no touches. It stands along the bottom of the screen, or
/// along the top where the tutorial's hand or an open dialog takes the bottom, between the HUD's counters; where both
/// are taken, in the lowest band between that leaves them in sight, and out of sight where there is none. A bar without
/// a face narrows down to one line before it looks between, where the bottom has room for that under what it leaves.
class SubtitleBar : public Component {
public:
    Ref<Object> plate, medallion;
    Ref<Image> portrait;
    Ref<LocalizeText> text;
    /// Whether it keeps off open dialogs as well as off the hand.
    bool givesWayToDialogs = true;

    /// A new bar on the curtain, above everything in the scene. It outlives the scene unless it is destroyed.
    static SubtitleBar& Create();
    /// The counters that show on screen, which the bar leaves readable: the HUD's, and those of the witch's room, whose
    /// page covers the HUD with counters of its own.
    static std::vector<Ref<Object>> CountersInSight();
    /// For a speaker who stands in the bottom right corner in person.
    void HidePortrait();

private:
    void OnLateUpdate() override;
    /// Sets the plate and its words within the bar for a bar without a face, full or slim.
    void FitPlate();

    std::string shownKey;
    float shownAt = 0;
    /// How far short of the left and the right side, and how far above the bottom, its band stands, and how tall it is.
    Vec4 standsAt{-1};
    /// Whether it is narrowed down to one line.
    bool slim = false;
};

}  // namespace zorvers
