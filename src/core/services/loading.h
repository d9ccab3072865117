#pragma once

#include <string>

#include "platform/scene/component.h"

namespace zorvers {

class Curtain;
class Image;

/// The curtain behind which scenes change. It stays closed until the new scene has its data and calls FadeOut.
class Loading : public Component {
public:
    static inline Ref<Loading> instance;

    Ref<Object> ConnectionIndicator;
    Ref<Curtain> myAnim;
    Ref<Image> BG;
    /// Takes every touch while it is active.
    Ref<Object> RaycasterBlocker;

    /// Loads at once when the curtain is closed already.
    static void LoadScene(std::string sceneName);
    static void FindMatch();
    static void FadeOut();
    static void MatchFound();
    static bool IsFaded();
    static void ShowIndicator();
    static void HideIndicator();
    static void RaycasterBlockerState(bool blocking);
    /// Closes without loading anything.
    void Appear();

private:
    void OnCreate() override;
    Routine LoadOnceClosed(std::string sceneName);
    Routine RevealMatch();

    bool faded = false, makingMatch = false;
    /// The load that waits for the curtain to close. A newer request replaces it: a lost connection sends the player
    /// back to "Menu" while the scene that was on its way must not follow.
    RoutineId pendingLoad = 0;
};

}  // namespace zorvers
