#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/services/loading.h"
#include "core/ui/kit/style.h"
#include "core/ui/localize_text.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "land/wall.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "platform/timeline/director.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "run/attack.h"
#include "tutorial/subtitle_bar.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

void Hide(std::string_view name) {
    if (const Ref<Object> found = Object::FindInScene(name)) found->SetActive(false);
}

Ref<Button> ButtonNamed(std::string_view name) {
    const Ref<Object> found = Object::FindInScene(name);
    return found ? found->Get<Button>() : Ref<Button>{};
}

/// The cinematics are framed for a screen of 16:9. On a narrower one the lens opens upwards and downwards until it
/// sees as far to the sides as it would there, so that nobody at the edge of a shot stands cut off; a wider screen
/// only sees more at the sides.
class KeepsTheSidesInView : public Component {
public:
    static constexpr float kFramedAspect = 16.f / 9;

private:
    void OnLateUpdate() override {
        Camera& camera = *Owner().Get<Camera>();
        // What a timeline or the scene gives the lens is the lens as framed; what differs from the last widening is
        // new.
        if (camera.fieldOfView != widened) framed = camera.fieldOfView;
        const float aspect = camera.Aspect();
        widened = framed;
        if (aspect > 0 && aspect < kFramedAspect) {
            const float halfHeight = std::tan(Radians(framed) * 0.5f) * kFramedAspect / aspect;
            widened = Degrees(2 * std::atan(halfHeight));
        }
        camera.fieldOfView = widened;
    }

    float framed = 0, widened = -1;
};

Ref<Object> LandGrid() { return Wall::instance ? Ref<Object>{Wall::instance->Owner()} : Ref<Object>{}; }

/// The scene's own main camera, also while its rig is switched off.
Ref<Camera> SceneCamera() {
    for (const Ref<Object>& root : Object::Roots()) {
        if (root->name == "Tutorial Camera") continue;
        for (const Ref<Camera>& camera : root->GetAllInChildren<Camera>()) {
            if (camera->Owner().tag == "MainCamera") return camera;
        }
    }
    return {};
}

void HideOverlayButtons() {
    if (OverlayButtons::Instance) OverlayButtons::Instance->DeactiveButtons(false);
}

}  // namespace

void TutorialManager::PrepareScene(const std::string& scene) {
    const bool castle = scene == "Castle", editor = scene == "DefenseEditor";
    const PlayerMode mode = Database::PlayerMode;
    switch (CurrentTutorialState) {
        case TutorialStates::DefenseEntrance:
            if (!editor) return;
            for (const char* name : {"Land Info Button", "CameraHolder", "BankDoor"}) Hide(name);
            gridObject = LandGrid();
            if (gridObject) gridObject->SetActive(false);
            return;
        case TutorialStates::FirstAttack:
            if (editor) PrepareSinglePanel();
            return;
        case TutorialStates::DefenseDesign:
            if (castle) return CastleTail();
            if (!editor) return;
            if (mode == PlayerMode::Validation) {
                joystickHintShow = true;
                return;
            }
            for (const char* name : {"CameraHolder", "Land Info Button", "Magnifier Camera"}) Hide(name);
            gridObject = LandGrid();
            if (const Ref<Button> test = ButtonNamed("EditDefense")) {
                test->interactable = false;
                if (const Ref<Image> image = test->Owner().Get<Image>())
                    image->color = Color{145 / 255.f, 145 / 255.f, 145 / 255.f, 1};
            }
            return;
        case TutorialStates::IntroducingUpgradeCard:
            if (!castle) return;
            mainCameraHolder = Object::FindInScene("CameraHolder");
            if (mainCameraHolder) mainCameraHolder->SetActive(false);
            attackModeButton = ButtonNamed("ZorvCenterButton");
            castleOptionsButton = ButtonNamed("Settings Button");
            return HideOverlayButtons();
        case TutorialStates::SecondAttack:
            if (!editor) return;
            PrepareSinglePanel();
            if (mode == PlayerMode::SinglePlayAttack) joystickHintShow = true;
            if (mode == PlayerMode::SinglePlayView && UIManagerDefense::instance) {
                for (const Ref<Object>& child : UIManagerDefense::instance->SinglePlayMode->Owner().Children())
                    child->SetActive(false);
            }
            return;
        case TutorialStates::DefenseSuccess:
            if (!editor) return;
            Hide("Land Info Button");
            gridObject = LandGrid();
            if (gridObject) gridObject->SetActive(false);
            mainCameraHolder = Object::FindInScene("CameraHolder");
            return;
        case TutorialStates::ThirdAttack:
        case TutorialStates::RetryThirdAttack:
            if (castle) {
                attackModeButton = ButtonNamed("ZorvCenterButton");
                HideOverlayButtons();
                return CastleTail();
            }
            if (editor && mode == PlayerMode::SinglePlayAttack) joystickHintShow = true;
            return;
        case TutorialStates::CastleEvents:
            if (!castle) return;
            mainCameraHolder = Object::FindInScene("CameraHolder");
            attackModeButton = ButtonNamed("ZorvCenterButton");
            return HideOverlayButtons();
        default: return;
    }
}

void TutorialManager::PrepareSinglePanel() {
    if (!UIManagerDefense::instance) return;
    const Object& panel = UIManagerDefense::instance->SinglePlayMode->Owner();
    if (const Ref<Object> back = panel.Find("Castle Button")) back->SetActive(false);
    if (const Ref<Object> attack = panel.Find("Attack Button")) singleAttackButton = attack->Get<Button>();
    if (const Ref<Button> failBack = ButtonNamed("FailBackToCastleButton")) failBack->interactable = false;
}

void TutorialManager::CastleTail() {
    Preferences::SetInt("NotifyWitch", 0);
    if (UIManager::instance) UIManager::instance->StopCupVisualGain();
}

void TutorialManager::InstantiateTutorialCanvas() {
    if (tutorialCanvasClone) return;
    // An overlay canvas: it is laid out on the screen wherever its object stands.
    tutorialCanvasClone = Instantiate("Tutorial/Tutorial Canvas");
    playableDirector = tutorialCanvasClone->Get<Director>();
    CreateTutorialCamera();
}

Ref<Camera> TutorialManager::CreateTutorialCamera() {
    // The world camera of the cinematics stands in for the scene's own, which the stages switch off. It takes the
    // scene camera's lens and sky, and the timelines move it.
    Object& eye = Object::Create("Tutorial Camera");
    eye.SetPosition({0, -120, 0});
    eye.tag = "MainCamera";
    // Off until a timeline turns it on, so that a cinematic may as well use the scene's camera.
    eye.SetActive(false);
    Camera& camera = eye.Add<Camera>();
    if (const Ref<Camera> scene = SceneCamera()) {
        camera.fieldOfView = scene->fieldOfView;
        camera.nearPlane = scene->nearPlane;
        camera.farPlane = scene->farPlane;
        camera.layers = scene->layers;
        camera.sky = scene->sky;
        camera.background = scene->background;
    }
    eye.Add<KeepsTheSidesInView>();
    playableDirector->Bind("TutorialCamera", eye);
    return camera;
}

LocalizeText& TutorialManager::CreateSubtitle() {
    if (!subtitleClone) {
        subtitleClone = SubtitleBar::Create();
        subtitleClone->Owner().name = "TutorialSubtitle";
        subtitlesGO.push_back(subtitleClone->Owner());
    }
    return *subtitleClone->text;
}

void TutorialManager::DestroySubtitle() {
    for (const Ref<Object>& subtitle : subtitlesGO) {
        if (subtitle) subtitle->Destroy();
    }
    subtitlesGO.clear();
}

void TutorialManager::PlayableControl(double time) {
    if (!instance || !instance->playableDirector) return;
    instance->playableDirector->SetTime(static_cast<float>(time));
}

void TutorialManager::PlayableControl(float speed, double time) {
    if (!instance || !instance->playableDirector) return;
    instance->playableDirector->SetSpeed(speed);
    instance->playableDirector->SetTime(static_cast<float>(time));
}

void TutorialManager::ControlDefenseButtons(bool validateButton, bool inventoryButton, bool editConstantButtons) {
    if (!UIManagerDefense::instance) return;
    if (const Ref<Button> validate = UIManagerDefense::_ValidateButton()) validate->Owner().SetActive(validateButton);
    if (const Ref<Button> inventory = UIManagerDefense::_InventoryButton())
        inventory->Owner().SetActive(inventoryButton);
    if (const Ref<Object> edit = UIManagerDefense::_EditConstantButtons()) edit->SetActive(editConstantButtons);
}

void TutorialManager::StartCinematic(const std::string& timeline) {
    // A trap left selected would keep its arrows and command bar over the cinematic; a tap brings them back after.
    if (Defense::instance && Defense::selectedItem) Defense::instance->ItemLandUnselect();
    InstantiateTutorialCanvas();
    playableDirector->SetTimeline(timeline);
    playableDirector->Stop();
    playableDirector->Play();
}

}  // namespace zorvers
