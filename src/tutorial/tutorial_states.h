#pragma once

namespace zorvers {

/// The stages of the tutorial, stored by name.
enum class TutorialStates {
    EndOfTutorial = -1,
    DefenseEntrance = 1,
    FirstAttack = 3,
    DefenseDesign,
    IntroducingUpgradeCard,
    SecondAttack,
    DefenseSuccess,
    ThirdAttack,
    FourthAttack,
    CastleEvents,
    RetryThirdAttack,
    RoadMap,
    SetName,
    OnlineAttack
};

}  // namespace zorvers
