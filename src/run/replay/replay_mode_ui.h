/*
 * Declares the replay's screen and the references it writes to. BuildReplayScreen adds the
 * component and sets those references, Init fills it when a replay starts, and EndReplay turns it
 * over to the verdict.
 */
#pragma once

#include "core/data/records.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace zorvers {

class CanvasGroup;
class Image;
class LocalizeText;

/// The screen over a replay: both players, a countdown, speed and pause, and at the end the verdict.
class ReplayModeUI : public Component {
public:
    struct PlayerCard {
        Ref<LocalizeText> NameText, LeagueNameText, LevelText;
        Ref<Image> LeagueImage;

        void Fill(const otherUser& player) const;
    };

    static inline Ref<ReplayModeUI> instance;

    Ref<LocalizeText> TimerText, TimeScaleBtnText;
    Ref<Image> PauseImage;
    Sprite PauseSprite, PlaySprite;
    // Each player has one card on the running panel and one on the end panel, and Init fills both
    // from the same data.
    PlayerCard Defender, Attacker, EndDefender, EndAttacker;
    Ref<LocalizeText> DefenseStateText, EndDefenderCupText, EndAttackerCupText;
    Ref<Image> BackgroundImage;
    // Victory and defeat are the defence's here, the reverse of the flag given to EndReplay.
    Color BackgroundImageVictoryColor, BackgroundImageDefeatColor;
    Color DefenseStateTextVictoryColor, DefenseStateTextDefeatColor;
    Ref<CanvasGroup> ReplayingCanvas, EndReplayCanvas;

    void Init(const otherUser& defender, const otherUser& attacker, float seconds, int attackerCups, int defenderCups);
    void StartTimer(float seconds);
    /// `success` is the attacker's.
    void EndReplay(bool success);
    static void DefaultSpeed();

    void OnReplayTimeScaler();
    void OnReplayPause();
    void OnAgainPlay();
    void OnBackToCastleClicked();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void EndReplayCanvasState();

    // The chosen speed keeps its value through a pause, while the world itself is asked to run at
    // 0.
    float timeLeft = 0, timeScale = 1;
    bool running = false, pause = false;
    // Held as text from Init until EndReplay writes them to the end panel.
    std::string attackerCup, defenderCup;
};

void BuildReplayScreen(Object& canvas);

}  // namespace zorvers
