#pragma once

// The walk through the lessons in the lands, from the first scene to the castle of the third attack.

#include "tutorial/tutorial_walk.h"

namespace zorvers {

inline void TutorialWalk::PlayTheLandLessons() {
    game.UntilScene("DefenseEditor");
    MayRestart(Quit::InTheEntrance);
    game.UntilScene("DefenseEditor", 40);
    WatchOrSkip("AttackButton");
    game.Wait(1);
    Shot("entrance");
    game.Tap("AttackButton");
    UntilStage(FirstAttack);
    MayRestart(Quit::BeforeTheFirstRun);
    do {
        game.Until("HoldingButton", 60);
        ExpectAnEvenFrame();
        game.Tap("HoldingButton");
    } while (Run(Quit::InTheFirstRun));
    UntilStage(DefenseDesign, 1);
    // Quitting before the chest is opened leaves its trap in the inventory all the same.
    if (OpenTheResultsChest(Quit::AtTheFirstResult)) {
        game.Until("Introducing Canvas/DefenseButton", 40);
        Shot("showcase");
        // The card that the witch shows names its trap on its plate.
        const Ref<Object> card = TutorialManager::instance->CardAwardGO;
        const Ref<Text> plate = card ? card->GetInChildren<Text>() : Ref<Text>{};
        EXPECT_TRUE(plate && !plate->GetText().empty()) << "the plate of the card shown is empty";
        game.Tap("Introducing Canvas/DefenseButton");
    }
    game.UntilScene("DefenseEditor", 40);
    MayRestart(Quit::InTheDesign);
    game.UntilScene("DefenseEditor", 40);
    WatchOrSkip("InventoryButton");
    Shot("design");
    DropTrap();
    game.Until("the dropped trap", [] { return TutorialManager::instance->TrapPlaced; });
    if (MayRestart(Quit::AfterTheDrop)) {
        // The land was not saved: the trap is to be dropped again.
        game.UntilScene("DefenseEditor", 40);
        WatchOrSkip("InventoryButton");
        DropTrap();
        game.Until("the dropped trap", [] { return TutorialManager::instance->TrapPlaced; });
    }
    WatchOrSkip("SaveButton");
    game.Tap("SaveButton");
    UntilStage(DefenseDesign, 2);
    // After a restart the saved, unproven land goes straight to its validation run.
    const bool quitAfterTheSave = MayRestart(Quit::AfterTheSave);
    game.UntilScene("DefenseEditor", 40);
    if (!quitAfterTheSave) {
        WatchOrSkip("ValidateButton");
        game.Tap("ValidateButton");
    }
    while (Run(Quit::InTheValidationRun)) game.UntilScene("DefenseEditor", 40);
    game.Until(
        "the validation's OK", [] { return !Look("\"ok\"").empty(); }, 40);
    game.Tap("\"ok\"");
    game.UntilScene("DefenseEditor", 40);
    UntilStage(DefenseDesign, 3);
    MayRestart(Quit::BeforeTheGoblin);
    game.UntilScene("DefenseEditor", 40);
    WatchOrSkip("");
    if (!Skips()) {
        // The goblins come on once the land has opened again.
        game.Until(
            "the goblins", [] { return static_cast<bool>(Object::FindInScene("Goblin")); }, 40);
        game.Wait(10);
    }
    Shot("goblin");
    CollectBody();
    TakeTheWayBack(DefenseDesign, 4, Quit::BeforeTheWayBack);
    UntilStage(IntroducingUpgradeCard);
    game.UntilScene("Castle", 40);
    MayRestart(Quit::InTheCastle);
    WatchOrSkip("GiveMeFive");
    Shot("castle");
    game.Tap("GiveMeFive");
    game.Until("ZorvCenterButton", 40);
    game.Wait(3);
    game.Tap("ZorvCenterButton");
    PlayLevel("2");
    UntilStage(SecondAttack, 2);
    game.UntilScene("DefenseEditor", 40);
    MayRestart(Quit::InTheSecondView);
    do {
        game.Until("ViewHint", 40);
        game.Wait(0.5f);
        Shot("view");
        ExpectViewHintClearOfTheBarrels();
        game.Drag("ViewHint", "900 400");
        game.Tap("Attack Button");
    } while (Run(Quit::InTheSecondRun));
    UntilStage(DefenseSuccess, 1);
    if (OpenTheResultsChest(Quit::AtTheSecondResult)) {
        game.Until("Introducing Canvas/DefenseButton", 40);
        Shot("second_chest");
        game.Tap("Introducing Canvas/DefenseButton");
    }
    game.UntilScene("DefenseEditor", 40);
    MayRestart(Quit::BeforeTheUpgrade);
    game.UntilScene("DefenseEditor", 40);
    UpgradeTrap();
    UntilStage(DefenseSuccess, 2);
    Shot("upgraded");
    MayRestart(Quit::BeforeTheStrongGoblin);
    game.UntilScene("DefenseEditor", 40);
    WatchOrSkip("");
    CollectBody();
    TakeTheWayBack(DefenseSuccess, 3, Quit::BeforeTheSecondWayBack);
    UntilStage(ThirdAttack, 1);
}

}  // namespace zorvers
