#pragma once

#include <utility>

#include "tutorial/tutorial_manager.h"

namespace zorvers {

/// The places where a new player may quit the game on the way through the tutorial, in the order they come: one for
/// each stage and step that the tutorial stores, one in the middle of each of its runs and one on each result dialog.
enum class Quit {
    Nowhere,
    /// Once at each of the places below.
    Everywhere,
    InTheEntrance,
    BeforeTheFirstRun,
    InTheFirstRun,
    AtTheFirstResult,
    InTheDesign,
    AfterTheDrop,
    AfterTheSave,
    InTheValidationRun,
    BeforeTheGoblin,
    BeforeTheWayBack,
    InTheCastle,
    InTheSecondView,
    InTheSecondRun,
    AtTheSecondResult,
    BeforeTheUpgrade,
    BeforeTheStrongGoblin,
    BeforeTheSecondWayBack,
    BeforeTheThirdAttack,
    InTheThirdView,
    InTheThirdRun,
    AtTheFailure,
    InTheRooms,
    BetweenTheCards,
    BeforeTheLevelUp,
    AfterTheLevelUp,
    BeforeTheCollection,
    BeforeTheRetry,
    InTheRetryView,
    InTheRetryRun,
    AtTheLastResult,
    AtTheCupRoad,
    InTheLeagues,
    AtTheName,
};

/// The stage and step that the tutorial has stored when the player quits there.
constexpr std::pair<TutorialStates, int> StoredAt(Quit place) {
    using enum TutorialStates;
    switch (place) {
        case Quit::InTheEntrance: return {DefenseEntrance, 0};
        case Quit::BeforeTheFirstRun:
        case Quit::InTheFirstRun: return {FirstAttack, 0};
        case Quit::AtTheFirstResult:
        case Quit::InTheDesign:
        case Quit::AfterTheDrop: return {DefenseDesign, 1};
        case Quit::AfterTheSave:
        case Quit::InTheValidationRun: return {DefenseDesign, 2};
        case Quit::BeforeTheGoblin: return {DefenseDesign, 3};
        case Quit::BeforeTheWayBack: return {DefenseDesign, 4};
        case Quit::InTheCastle: return {IntroducingUpgradeCard, 4};
        case Quit::InTheSecondView:
        case Quit::InTheSecondRun: return {SecondAttack, 2};
        case Quit::AtTheSecondResult:
        case Quit::BeforeTheUpgrade: return {DefenseSuccess, 1};
        case Quit::BeforeTheStrongGoblin: return {DefenseSuccess, 2};
        case Quit::BeforeTheSecondWayBack: return {DefenseSuccess, 3};
        case Quit::BeforeTheThirdAttack: return {ThirdAttack, 1};
        case Quit::InTheThirdView:
        case Quit::InTheThirdRun: return {ThirdAttack, 2};
        case Quit::AtTheFailure:
        case Quit::InTheRooms: return {CastleEvents, 1};
        case Quit::BetweenTheCards: return {CastleEvents, 2};
        case Quit::BeforeTheLevelUp: return {CastleEvents, 3};
        case Quit::AfterTheLevelUp: return {CastleEvents, 4};
        case Quit::BeforeTheCollection: return {CastleEvents, 5};
        case Quit::BeforeTheRetry: return {RetryThirdAttack, 1};
        case Quit::InTheRetryView:
        case Quit::InTheRetryRun: return {RetryThirdAttack, 2};
        case Quit::AtTheLastResult:
        case Quit::AtTheCupRoad:
        case Quit::InTheLeagues: return {RoadMap, 1};
        case Quit::AtTheName: return {SetName, 1};
        default: return {EndOfTutorial, 0};
    }
}

}  // namespace zorvers
