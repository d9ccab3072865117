#pragma once

#include <string>

#include "core/data/convertor.h"
#include "core/data/enums.h"
#include "platform/scene/object.h"

namespace zorvers {

class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class LocalizeText;
class Slider;
class Text;

/// The HUD of counters. There is one for the whole run: every scene finds it switched off, and shows what it needs.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    Ref<CanvasGroup> OverlayCanvas;
    /// Each has a CanvasGroup.
    Ref<Object> Gold, Gem, XP, Cup, Key, Elixir;
    Ref<Text> txtGold, txtGem, txtCups, txtLevel, txtXP, txtElixir;
    Ref<LocalizeText> txtKey;
    Ref<Slider> sliderXP, sliderCups, sliderKey, sliderElixir;
    Ref<Image> cupRewardBG, reward, leagueIcon;
    Ref<Button> CupRoadButton;
    Ref<ClipPlayer> Vignette;
    Ref<Image> VignetteImage;
    Ref<Object> HintBG, HintBubble;
    Ref<LocalizeText> Hint;

    static Ref<Slider> GetXPSlider() { return instance->sliderXP; }
    static Ref<Slider> GetElixirSlider() { return instance->sliderElixir; }
    static void ShowKeyTimer(int seconds);
    static void HideKeyTimer();

    /// "Gold", "Gem", "Cups", "XP" or "Elixir".
    Ref<Text> GetText(const std::string& name);
    Ref<Object> GoldHolder() { return Gold; }
    Ref<Object> ElixirHolder() { return Elixir; }
    void SetKeys(int count);
    void SetCupProgress(bool readyToCollect, int start, int finish, RoadMapItemType nextReward);
    /// The cups that were won have landed.
    void ChangeCupProgress();
    /// Calls off the flight of the cups won by the last attack; they reach the counter at once.
    void StopCupVisualGain();
    bool IsRewardPulsing() const { return rewardAnimate; }

    /// How the scene arranges its counters, which show as arranged while no screen asks them away (`hud.h`).
    void ShowOverlay(bool cup, bool xp);
    void HideOverlay();
    void DiappearOverlay();
    void AppeaarRightside();
    /// A screen that lies over the HUD asks it away while it is open, and withdraws its ask when it closes.
    static void HideOverlay(const Component& by);
    static void DiappearOverlay(const Component& by);
    static void ShowOverlay(const Component& by);
    /// Brings the counters in line with the scene's arrangement and the screens' asks.
    void ShowAsAsked(bool fade);
    void AppearRightsideGo() { SetRightsideActive(true); }
    void DiappearRightside() { SetRightsideActive(false); }
    void DiappearXp();
    void LeftSideHolderAlpha(float alpha, bool interactable, bool blocksTouches);
    void ShowVignette();
    void HideVignette();
    void PlayerDamaged();

    void OnCupButtonClicked();
    void OnXpButtonClicked();
    /// Explains the control under the pointer with the text `resource` + "_hint".
    void ShowHint(const std::string& resource);
    void HideHint() { HintBG->SetActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ResetForScene();
    void InLearningStatus();
    void SetRightsideActive(bool active);
    void SwitchOverlay(bool on);
    void FadeOverlay(float alpha);
    void RewardIsReady();
    void StopRewardPulse();
    void ShowGainsOfLastAttack();
    void CountDownToKey();

    Convertor cupsProgress{IncType::VALUE, 0, 1, 0};
    /// The next reward is ready, or will be once the won cups have landed.
    bool rewardIsReady = false;
    bool rewardAnimate = false;
    /// Won cups that are on their way to the counter.
    int flyingCups = 0;
    int cupsProgressAmount = 0;
    bool keyTimer = false;
    float keyTimeLeft = 0;
    Ref<Component> overlayFade;
    /// Whether the scene shows its counters, whatever the screens over them ask.
    bool sceneShows = false;
    /// Whether the scene shows the counters of gold, gems and elixir.
    bool sceneShowsResources = true;
};

}  // namespace zorvers
