#pragma once

#include <array>
#include <vector>

#include "core/ui/dialog_base.h"

namespace zorvers {

class Button;
class Object;
class ParticleSystem;
class Text;

/// Celebrates a new player level, or compares the present one with the next. It lives for the whole run.
class Levelup : public DialogBase {
public:
    /// In the order in which they count up.
    enum Row { kHealth, kRarity1, kRarity2, kRarity3, kRarity4, kProductionRate, kProductionCapacity, kRows };

    static inline Ref<Levelup> instance;

    Ref<Text> CurrentLevel, NextLevel;
    std::array<Ref<Text>, kRows> rowTexts;
    std::vector<Ref<Image>> rarityImages;
    /// One child for each hero, in their order.
    Ref<Object> HeroesHolder;
    Ref<ParticleSystem> ConfettiParticle;
    Ref<Object> CloseButtonGO, TapToSkipGO;
    Ref<Button> backgroundButton;

    /// With -1 it only shows what the next level brings.
    static void Show(int level);
    void Hide();
    void OnClickSkip();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void _Show();
    void ClearTheStage();
    void RestoreTheStage();
    void Reset();
    void ShowHero(int hero);
    void ShowRow(int row, bool counted);
    Routine StartUpgrade();
    Routine ParameterChanger(int row);
    void OfferToClose();

    int newLevel = 0, currentLevel = 0;
    bool justShow = false;
    int currentHeroIndex = 0;
};

}  // namespace zorvers
