#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/object.h"
#include "tutorial/speaker.h"

namespace zorvers {

class Animator;
class Button;
class Canvas;
class Director;
class Graphic;
class LocalizeText;
class SubtitleBar;

enum class IntroducingType {
    RoadmapCup,
    League,
    DefenseEditorButton,
    LandInfoButton,
    DefenseDesign,
    DefenseSuccess,
    DialogFail
};

/// Introduces one feature with a few spoken lines, and ends when the player taps the button that it points at.
/// Made from the template "Utilities/Introducing Canvas".
class Introducing : public Component {
public:
    static inline Ref<Introducing> instance;

    Ref<zorvers::Director> Director;
    Ref<Animator> Witch, Salesman;
    Ref<Button> DefenseButton;
    Ref<Object> BlackGO;
    /// Holds the copy of the league's signpost.
    Ref<Object> Stage;

    static IntroducingType GetIntroducingType() { return instance->introducingType; }
    void Show(IntroducingType type);

    /// Builds the guided tap, once.
    void CreateHelper();
    LocalizeText& CreateSubtitle();
    void CreateTouchBlockerImage();
    void ShowSpeaker(Speaker speaker);
    /// Has the figure that is showing play a gesture.
    void Gesture(std::string_view trigger);

    void DefenseEditorOnClicked();
    /// Moves the timeline on, as a skip does. During the cups' wait the move is kept until the wait is over.
    void Seek(float speed, float time);

private:
    void OnUpdate() override;
    void OnCreate() override;
    void OnDestroy() override;
    void _Show();
    void Reset();
    void _Hide();
    void RemoveFromCurtain();
    void DelayBeforeIntroducingCup();
    void DimCastle();
    /// Multiplies the HUD's own colours, so white gives them back.
    void BlackUI(Color color);
    void PrepareLeague();
    void PrepareLandInfo();
    void PrepareRewardCard();

    void CreatePointer(Object& parent, Vec3 position, float angle);
    /// A copy with a hand on it, in the button's place until it is tapped.
    Button& StandIn(Object& real, Object& parent, Vec3 handPosition);
    void GuideToCupRoad();
    void GuideToLeague();
    void GuideToEditor();
    void GuideToShare();
    void GuideBackToCastle();
    void OnLeagueCollected();
    /// The road's own league item, which the copy stands in for. The road makes its items again whenever a reward is
    /// collected, so the item that was hidden may be gone by the time the copy is tapped.
    Ref<Object> RoadLeague();

    IntroducingType introducingType{};
    bool helperCreated = false;
    /// Where a skip made during the cups' wait leads, below zero when none was made.
    float seekAfterWait = -1;
    Ref<Canvas> myCanvas;
    Ref<SubtitleBar> subtitleClone;
    Ref<Object> pointerClone, backgroundImage, rewardCard, league, leagueTransform;
    /// The cup counter's copy, which would outlive the scene on the curtain.
    Ref<Object> cupClone;
    Ref<Button> popupLandInfoButton, dialogFinishBack;
    std::vector<std::pair<Ref<Graphic>, Color>> ownColors;
};

}  // namespace zorvers
