#pragma once

#include <string_view>

#include "core/data/enums.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace zorvers {

class BlobShadow;

/// The hero's controllers. Every clip is in "Heroes/Clips", for a controller of your own to use.
inline constexpr std::string_view kRunController = "Heroes/Run";
inline constexpr std::string_view kReplayController = "Heroes/Replay";
/// Stands idle, and has a state for each gesture, started by Animator::Play or the trigger of its name.
inline constexpr std::string_view kShowController = "Heroes/Show";
inline constexpr int kVictoryClipCount = 3;

/// The root of a hero's model.
class CharacterHandler : public Component, public RootMotionReceiver {
public:
    /// Everything that is drawn.
    Ref<Object> mainRendere;
    Ref<Object> mainBip, tabletObj;
    Ref<Animator> animator;

    Animator& GetAnimator() const { return *animator; }
    Object& GetRenderer() const { return *mainRendere; }
    Object& GetMainBip() const { return *mainBip; }
    void ActiveRootMotion(bool active);
    void EnableTablet() { tabletObj->SetActive(true); }
    void DisableTablet() { tabletObj->SetActive(false); }

    /// Carries the parent along, in x only.
    void OnRootMotion(Vec3 delta) override;
    std::vector<NamedOperation> Operations() override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<BlobShadow> shadow;
    bool enableRootMotion = false;
};

/// A hero 2.85 high as a new child, its feet at the pivot, facing +z. Turned sideways it leans its face to the camera
/// by itself. An unknown hero is the Boy.
CharacterHandler& AddHeroModel(Object& parent, Hero hero, std::string_view controller = kShowController);
/// "Heroes/Boy" and so on.
std::string HeroModelPath(Hero hero);

}  // namespace zorvers
