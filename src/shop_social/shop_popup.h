/*
 * Declares the popup as one component behind a static instance, set on creation, which Show and
 * Hide use without a check.
 */
#pragma once

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class AudioSource;
class Image;

/// Advertises one shop card on the whole screen.
class ShopPopup : public Component {
public:
    static inline Ref<ShopPopup> instance;

    Ref<Object> Dialog, BundleHolder, IndicatorGO;
    Ref<Image> BlackBG;
    Ref<AudioSource> myAud;
    bool IsShown = false;
    ShopItemType type = ShopItemType::LeagueBundle;
    // The card's copy, made in Reset and destroyed in Hide or before the next one.
    Ref<Object> obj;

    static void Show(ShopItemType shown);
    static void Hide();
    void OnButtonSkip() { Hide(); }
    void ConnectionIndicatorState(bool shown);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Reset();
};

}  // namespace zorvers
