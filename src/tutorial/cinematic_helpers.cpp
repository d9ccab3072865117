/*
 * Serves the tutorial's scenes with parts that work apart from each other: a goblin's damage
 * display, a camera frame, the width of two hints and an animator state that speaks a line. The
 * camera frame is moved by a routine over several frames; OnStart starts the narrowing, and
 * StartBackToNormal stops it before widening the picture again.
 */
#include "tutorial/cinematic_helpers.h"

#include "core/data/database.h"
#include "core/services/dialog_manager.h"
#include "core/ui/localize_text.h"
#include "land/editor/ui_manager_defense.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/state_behaviour.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "tutorial/timeline/event_behaviour.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr int kFirstTrap = 101;
const Vec3 kHealthInDesign{42.521f, 7.857f, 0}, kHealthElsewhere{42.108f, 7.344f, 0};
constexpr float kFrameWait = 0.5f, kFrameSeconds = 1;

/// Plays a voice line of the tutorial when its state is entered.
class TutorialSpeakerAnimator : public StateBehaviour {
public:
    explicit TutorialSpeakerAnimator(const DataLine& line)
        : speaker(MemberNamed<zorvers::Speaker>(line.Arg(1))), dialog(line.Arg(2).Text()) {}

    void OnStateEnter(Animator&, const StateInfo&) override {
        if (DialogManager::Instance) DialogManager::Instance->TutorialsDialog(speaker, dialog);
    }

private:
    zorvers::Speaker speaker;
    std::string dialog;
};

const StateBehaviourKind<TutorialSpeakerAnimator> speakerKind{"TutorialSpeakerAnimator"};

}  // namespace

void GoblinChestControl::OnCreate() {
    instance = this;
    // Gathered once for SetDamageColor. Without the effect the list stays empty and tinting does
    // nothing.
    if (DamagedParticle) damageParticles = DamagedParticle->Owner().GetAllInChildren<ParticleSystem>();
}

void GoblinChestControl::OnStart() {
    if (GoldChest)
        GoldChest->SetActive(TutorialManager::CurrentTutorialState == TutorialStates::IntroducingUpgradeCard);
}

void GoblinChestControl::GoblinHealthAnimation(const std::string& animationClip, int enemyLevel) {
    const std::vector<int>& damage = Database::GetItem(kFirstTrap).damage;
    // The level serves as an index held within the list: with five entries, level 7 reads entry 4
    // and level -1 reads entry 0. An empty list has no entry to clamp to, so it counts as 0.
    const int blow = damage.empty() ? 0 : damage.at(Clamp(enemyLevel, 0, static_cast<int>(damage.size()) - 1));
    const Color color = Database::GetRarityColor(ItemRarity::rarity1);
    DamagedText->color = color;
    DamagedText->SetTheText(std::to_string(-blow));
    // Tinted before Play, because a particle takes its start colour when it is emitted.
    SetDamageColor(color);
    DamagedParticle->Play();
    Object& holder = *GoblinHealthAnim->Owner().Parent();
    holder.SetLocalPosition(TutorialManager::CheckStateAndStep(TutorialStates::DefenseDesign, 4) ? kHealthInDesign
                                                                                                 : kHealthElsewhere);
    GoblinHealthAnim->Play(animationClip);
}

void GoblinChestControl::SetDamageColor(Color rarityColor) {
    for (const Ref<ParticleSystem>& particles : damageParticles) particles->startColor = rarityColor;
}

void TutorialCameraHelper::OnStart() {
    cam = Owner().Get<Camera>();
    const float s = UIManagerDefense::instance ? UIManagerDefense::instance->Owner().Root().LocalScale().x : 1;
    // At a scale of 1, also used when there is no defence UI, this gives 0.02 + 0.858 + 0.07 =
    // 0.948 of the screen, which leaves 0.026 on either side.
    cameraViewPortRectWidth = s / 100 * 2 + 0.858f + 0.07f;
    cameraViewPortRectHeight = 0.835f;
    // In the middle of the screen, with as much black on either side, and above as below.
    cameraViewPortRectX = (1 - cameraViewPortRectWidth) / 2;
    cameraViewPortRectY = (1 - cameraViewPortRectHeight) / 2;
    const Vec2 corner{cameraViewPortRectX, cameraViewPortRectY};
    StartRoutine(LerpRect(true, {corner, corner + Vec2{cameraViewPortRectWidth, cameraViewPortRectHeight}}));
}

void TutorialCameraHelper::StartBackToNormal() {
    // A narrowing still under way would pull the same viewport the other way in each frame.
    StopAllRoutines();
    StartRoutine(LerpRect(false, {{0, 0}, {1, 1}}));
}

Routine TutorialCameraHelper::LerpRect(bool waitFirst, Rect target) {
    if (waitFirst) co_await Seconds(kFrameWait);
    for (float t = 0; t < kFrameSeconds && cam; t += Time::Delta()) {
        const float share = t / kFrameSeconds;
        // Each step starts from the present value, so the shares add up quickly: from 0 towards
        // 0.1, a share of 0.5 gives 0.05 and a following 0.6 gives 0.08. The first pass has a
        // share of 0 and moves nothing.
        cam->viewport.min += (target.min - cam->viewport.min) * share;
        cam->viewport.max += (target.max - cam->viewport.max) * share;
        co_await NextFrame();
    }
}

void TutorialHintHelper::OnStart() {
    // A holder 800 wide gives each part 400; the heights stay, and a part that is not set is
    // passed over.
    const float half = Holder->Ui().Width() / 2;
    for (const Ref<Object>& part : {JoystickHolder, JumpHolder}) {
        if (part) part->Ui().SetSize({half, part->Ui().Height()});
    }
}

}  // namespace zorvers
