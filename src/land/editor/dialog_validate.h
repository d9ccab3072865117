#pragma once

#include "core/ui/dialog_base.h"

namespace zorvers {

class Animator;
class Button;
class LocalizeText;

/// Congratulates the owner on a passed validation run.
class DialogValidate : public DialogBase {
public:
    static inline Ref<DialogValidate> instance;

    Ref<LocalizeText> TxtTime;
    Ref<Button> MainButton;
    Ref<Animator> dialogAnimator;

    static void Show(int seconds) { instance->_Show(seconds); }
    static void OnValidateResponseRecieved();
    /// The server turned the run down: the land stays unvalidated, and the player is told so before leaving.
    static void OnValidateRefused();
    void OnButtonOK();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void _Show(int seconds);

    bool waitForResponse = false;
};

/// The three ways on after a failed validation run.
class DialogValidateFail : public DialogBase {
public:
    static inline Ref<DialogValidateFail> instance;

    static void Show() { instance->_Show(); }
    void OnRetryButton() { LeaveFor("DefenseEditor"); }
    void OnEditDefenseButton();
    void OnBackToCastleButton();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void _Show();
    void LeaveFor(std::string scene);
};

}  // namespace zorvers
