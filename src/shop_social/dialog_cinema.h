#pragma once

#include <array>
#include <functional>

#include "core/data/enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace zorvers {

class Button;
class Image;
class LocalizeText;
class ParticleSystem;

/// The fortune wheel that an advert spins. Slot k is drawn 45 k degrees clockwise from the pointer, so turning the
/// wheel anticlockwise by that much brings it under the pointer.
class DialogCinema : public Component {
public:
    static inline Ref<DialogCinema> instance;
    static constexpr float kSpinSeconds = 5;
    static constexpr float kFullTurns = 1800;

    Ref<Object> WheelTransform;
    /// Progress of the spin over normalised time; it starts at 0 and ends at 1, and may stray outside between.
    std::function<float(float)> SpinAnimtionCurve;
    Ref<Object> WatchAdsBtn, CloseBtn;
    Ref<Button> CollectBtn;
    Ref<Image> collectBtnImg;
    Sprite NormalBtnImg, DisableBtnImg;
    Ref<LocalizeText> TxtInfo;
    std::array<Ref<LocalizeText>, 3> Gold;
    std::array<Ref<LocalizeText>, 4> Gem;
    Ref<LocalizeText> Empty;
    /// Lights up as the wheel settles on a prize.
    Ref<ParticleSystem> WinParticle;
    /// Frames the slot that the pointer rests on, once the wheel has stopped.
    Ref<Object> WinGlow;
    /// The prize won, repeated beside the collect button.
    Ref<Object> PrizeShow;
    Ref<Image> PrizeIcon;
    Ref<LocalizeText> PrizeText;

    float anglePerPrize = 45;
    int prizeCount = 8;
    int prizeIndex = 0;
    std::array<int, 3> golds{};
    std::array<int, 4> gems{};
    int fortuneRewardAmount = 0;
    PlayerData playerData = PlayerData::Gold;

    static void ShowInfo();
    static void SetPrizeIndex(int slot);

    void OnButtonWatch();
    void OnButtonCollect();
    void Hide();

    /// The slot under the pointer at the wheel's present angle, 1 to 8.
    int SlotUnderPointer() const;
    bool Spinning() const { return spinning; }

private:
    void OnCreate() override;
    void OnStart() override;
    void _ShowInfo();
    void FillPrizes();
    void StartSpin(int slot);
    void PrizeOf(int slot);
    void ShowPrize();
    Routine Spin(float endAngle);

    bool spinning = false, waitingForPrize = false;
};

}  // namespace zorvers
