#pragma once

#include <array>

#include "core/data/enums.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Animator;
class Image;
class LocalizeText;
class Text;

/// The carousel of heroes.
class DialogPlayerSelect : public Component {
public:
    static inline Ref<DialogPlayerSelect> instance;
    static constexpr int kHeroSpacing = 500;

    Ref<Object> Dialog, HeroesHolder, SelectBtn, BuyBtn, InfoHolder, InfoBG;
    /// Holds the row of heroes at the size at which a camera of `fieldOfView` would show them.
    Ref<Object> HeroesStage;
    Ref<Image> BlackBG;
    Ref<LocalizeText> HeroName, HeroInfo;
    Ref<Text> HeroPrice;
    Hero currentHero = Hero::Boy;
    std::array<Ref<Object>, 4> heroes;
    std::array<Ref<Animator>, 4> heroesAnimator;
    int heroCount = 4;
    bool inMove = false;
    Vec3 holderTargetPos{0};
    float moveStartTime = 0, lerpLength = 1;
    int previousHeroIndex = -1, currentHeroIndex = 0;
    float MinSwipeDist = 100;
    Vec2 startPos;
    /// In radians: the vertical view that shows, on this window, as much across as 60 degrees show at 16:9.
    float fieldOfView = 0;

    static void Show();
    static void OnHeroBought();
    static Ref<Object> GetHeroModel(int heroNumber);

    void Hide();
    void SetHero();
    void ShowInfo(bool open);
    void OpenInfo() { ShowInfo(true); }
    void CloseInfo() { ShowInfo(false); }
    void Swipe(int direction);
    void SwipeLeft() { Swipe(-1); }
    void SwipeRight() { Swipe(1); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Reset();
    void FitTheView();
    void DrawInfo();
    void HeroAction();
    void ReadSwipe();
};

}  // namespace zorvers
