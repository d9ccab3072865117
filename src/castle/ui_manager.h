#pragma once

#include <string>

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace zorvers {

class CanvasGroup;
class Slider;
class Text;

/// The HUD of counters that the castle and the land share.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    Ref<Text> txtLevel;
    Ref<Object> Cup;
    Ref<CanvasGroup> OverlayCanvas;

    static Ref<Slider> GetXPSlider();
    static Ref<Slider> GetElixirSlider();
    static void HideKeyTimer();

    /// "Gold", "Gem", "Cups", "XP" or "Elixir".
    Ref<Text> GetText(const std::string& name);
    Ref<Object> GoldHolder();
    Ref<Object> ElixirHolder();
    void SetKeys(int count);
    void SetCupProgress(bool readyToCollect, int start, int finish, RoadMapItemType nextReward);

    void ShowOverlay(bool cup, bool xp);
    void HideOverlay();
    void AppeaarRightside();
    void AppearRightsideGo();
    void DiappearRightside();
    void DiappearXp();
    void LeftSideHolderAlpha(float alpha, bool interactable, bool blocksTouches);
    void ShowHint(const std::string& resource);
    void ShowVignette();
    void HideVignette();
    void OnXpButtonClicked();
};

}  // namespace zorvers
