/*
 * Builds the tutorial's objects in code. BuildTutorial makes the lasting root with its sound
 * sources and manager, while the templates at the end tie names to builder functions, so that
 * Instantiate can make the canvas, controls, progress plate and hero menu when they are wanted.
 * Two small components serve the cinematics: one puts the hand on a button as it appears, the
 * other tells the director which goblin is which. Other code finds some parts by child index or by
 * name, so the order and names used here are binding.
 */
#include "tutorial/tutorial_manager_layout.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "core/ui/localize_text.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/templates.h"
#include "platform/timeline/director.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tutorial/tutorial_helper.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_progress.h"
#include "tutorial/tutorial_select_player.h"

namespace zorvers {

namespace {

using namespace kit;

/// Sounds of the cinematics that may overlap before the first is cut.
constexpr int kPooledSounds = 4;

/// Puts the pointing hand on its button whenever a cinematic shows the button: beside it, on the middle of its top
/// edge, so that the hand takes nothing from the button's own face.
class PointedButton : public Component {
    void OnEnable() override {
        const Ref<TutorialManager> tutorial = TutorialManager::instance;
        if (!tutorial) return;
        const UiRect& rect = Owner().Ui();
        // Shifts the anchored position from the pivot to the middle of the top edge. For a 380 by
        // 150 button with pivot {1, 0} the shift is {-190, 150}.
        const Vec2 topMiddle = rect.AnchoredPosition() +
                               Vec2{(0.5f - rect.Pivot().x) * rect.Width(), (1 - rect.Pivot().y) * rect.Height()};
        // The hand becomes a sibling of the button and takes the same anchors, so the position
        // just worked out means the same place for both.
        tutorial->InstantiateHelperPointer(Owner().Parent(), topMiddle, rect.AnchorMax(), rect.AnchorMin(), Vec3{1});
    }
    // As a sibling the hand would stay when the button is hidden, so it is removed here. The
    // manager may already be gone by then, hence the test.
    void OnDisable() override {
        if (TutorialManager::instance) TutorialManager::instance->DestroyCloneHelperPointer();
    }
};

/// Names the goblin puppets for the cinematic's own tracks, which move them about the land: both puppets are called
/// "Goblin", and a name alone would always find the first.
class PuppetBinder : public Component {
    // Binds anew on each update, because the helper's puppets can appear or be replaced while the
    // cinematic is playing. A puppet that is not there is passed on as an empty reference.
    void OnUpdate() override {
        const Ref<TutorialHelper> helper = Owner().Get<TutorialHelper>();
        const Ref<Director> director = Owner().Get<Director>();
        if (!helper || !director) return;
        director->Bind("StrongGoblin", Puppet(helper->strongeCloneGoblin));
        director->Bind("WeakGoblin", Puppet(helper->weakCloneGoblin));
    }
    // The animator may sit deep inside the puppet, so this climbs to the nearest ancestor named
    // "Goblin", or stays if the animator's own object has that name. With no such ancestor it ends
    // at the topmost object.
    static Ref<Object> Puppet(const Ref<Animator>& animator) {
        Ref<Object> puppet = animator ? Ref<Object>{animator->Owner()} : Ref<Object>{};
        while (puppet && puppet->name != "Goblin" && puppet->Parent()) puppet = puppet->Parent();
        return puppet;
    }
};

Button& CinematicButton(Object& screen, Name name, Name key, const Place& place, Name color) {
    Button& button = TextButton(screen, name, key, place, color);
    button.Owner().Add<IdleMotion>(IdleMotion::Settings{.period = 1, .pulse = 0.05f});
    button.Owner().Add<PointedButton>();
    // Left hidden for the cinematic to show; becoming active is also what makes PointedButton
    // place the hand.
    button.Owner().SetActive(false);
    return button;
}

void BuildTutorialCanvas(Object& screen) {
    Canvas::AddTo(screen, kTutorialOrder - 2);
    screen.Add<Director>();
    auto& helper = screen.Add<TutorialHelper>();
    // Has to share the object with the director and the helper, since it looks for both on its
    // owner.
    screen.Add<PuppetBinder>();
    // The buttons with which the cinematics wait for the player.
    CinematicButton(screen, "AttackButton", "attack", At(anchor::kBottomRight, {-kMargin, 250}, {380, 150}), "green")
        .onClick.Bind(helper, &TutorialHelper::FirstAttackOnClick);
    Button& five =
        CinematicButton(screen, "GiveMeFive", "tut_high_five", Around(anchor::kRight, {-300, -40}, {400, 140}), "gold");
    five.onClick.Bind(helper, &TutorialHelper::GiveMeFive);
}

// CreateSkipButton reads this tree by index: the row must be the first child, with pause, skip and
// speed in that order, and the icon must come first inside pause. The width of 312 is three
// buttons of 96 and two gaps of 12.
void BuildSkipButton(Object& root) {
    // Just under the counters and the options button of the top right corner, above the heads of the figures that
    // the cinematics bring on.
    Put(root, At(anchor::kTopRight, {-kMargin, -150}, {312, 96}));
    Object& buttons = Row(root, "Buttons", Fill(), 12);
    Button& pause = BlankButton(buttons, "Pause", Sized(96, 96), "blue");
    Picture(pause.Owner(), "Tutorial/Pause", Fill(20));
    Button& skip = BlankButton(buttons, "Skip", Sized(96, 96), "gold");
    Picture(skip.Owner(), "Tutorial/Skip", Fill(20));
    Button& speed = BlankButton(buttons, "Speed", Sized(96, 96), "purple");
    // Has no translation key, because the text is set in code whenever the speed changes.
    Label(speed.Owner(), {}, Fill({10, 10, 8, 16}), kNumber).SetTheText("1X");
}

// The root itself is the button and fills its parent, so a tap on open space counts. The prompt
// has to remain the first child: CreateSkipScreen takes it by index and shrinks it to nothing.
void BuildSkipScreen(Object& root) {
    Put(root, Fill());
    MakeButton(root).sinksWhenPressed = false;
    root.Get<Button>()->dimsWhenOff = false;
    Object& prompt = Panel(root, "Prompt", Surface::Dark, Around(anchor::kBottom, {0, 330}, {760, 100}));
    Label(prompt, "tut_skip_again", Fill(12), kHeading.Sized(40));
}

// Hands the component its title, slider and count while building, so they are in place when
// MakeProgress calls Init on the new widget.
void BuildProgress(Object& root) {
    Put(root, Around(anchor::kTop, {0, -96}, {640, 132}));
    auto& progress = root.Add<TutorialProgress>();
    Object& plate = Panel(root, "Plate", Surface::Dark, Fill());
    progress.NextStepText = Label(plate, {}, AlongTop(54, 10, 24), kHeading.Sized(38));
    const BarParts bar = Bar(plate, "Progress", AlongBottom(44, 16, 24), kGreen);
    progress.Progress = bar.slider;
    progress.PassedText = bar.text;
}

Object& HeroChoice(Object& parent, Name name, Name avatar, const Place& place) {
    Button& button = BlankButton(parent, name, place, "blue");
    Picture(button.Owner(), avatar, Fill({24, 24, 16, 40}));
    Object& mark = Picture(button.Owner(), "Icons/Tick", At(anchor::kBottomRight, {-8, 8}, {84, 84})).Owner();
    // BuildPlayerSelectMenu looks the tick up by this name to give it to the menu.
    mark.name = "Checked";
    return button.Owner();
}

void BuildPlayerSelectMenu(Object& root) {
    Put(root, Fill());
    // One above the curtain's order, so the menu is drawn over the curtain.
    root.Add<Canvas>(kCurtainOrder + 1);
    Backdrop(root, 0.6f);
    auto& menu = root.Add<TutorialSelectPlayer>();
    Object& panel = Panel(root, "Panel", Surface::Frame, Sized(1000, 800));
    Ribbon(panel, "tut_name_title", Around(anchor::kTop, {0, 0}, {760, 130}));
    Label(panel, "tut_name_question", AlongTop(60, 120, 60), kBody.Sized(38));

    // The two choices mirror each other about the centre: 340 apart and 260 wide, they leave a gap
    // of 80.
    Object& boy = HeroChoice(panel, "Boy", "Icons/Avatar/0", Around(anchor::kCenter, {-170, 70}, {260, 260}));
    boy.Get<Button>()->onClick.Bind(menu, &TutorialSelectPlayer::OnClickBoySelectPlayer);
    menu.BoyCheckedGO = boy.Find("Checked");
    Object& girl = HeroChoice(panel, "Girl", "Icons/Avatar/1", Around(anchor::kCenter, {170, 70}, {260, 260}));
    girl.Get<Button>()->onClick.Bind(menu, &TutorialSelectPlayer::OnClickGirlSelectPlayer);
    menu.GirlCheckedGO = girl.Find("Checked");

    InputField& field = Field(panel, "NameField", "tut_name_placeholder", Around(anchor::kBottom, {0, 270}, {700, 96}));
    field.characterLimit = 16;
    field.onValueChanged.Bind(menu, &TutorialSelectPlayer::Localize);
    menu.nameInputField = field;
    // Starts without text; it is the line in which the menu can answer the entered name.
    menu.resultTextSetName = Label(panel, {}, Around(anchor::kBottom, {0, 190}, {800, 50}), kNote);

    Button& confirm =
        TextButton(panel, "ConfirmName", "tut_name_confirm", Around(anchor::kBottom, {0, 90}, kButtonSize));
    confirm.onClick.Bind(menu, &TutorialSelectPlayer::OnClickSetName);
    menu.ChangeNameButton = confirm;
}

// Each name must match, letter for letter, the string given to Instantiate elsewhere, such as
// "Tutorial/Skip Button" in CreateSkipButton.
const Template canvas{"Tutorial/Tutorial Canvas", BuildTutorialCanvas};
const Template skipButton{"Tutorial/Skip Button", BuildSkipButton};
const Template skipScreen{"Tutorial/Skip Screen", BuildSkipScreen};
const Template progress{"Tutorial/Progress", BuildProgress};
const Template playerSelectMenu{"Tutorial/Player Select Menu", BuildPlayerSelectMenu};

}  // namespace

// Makes "Sound 0" to "Sound 3" and then "Voice", and adds the manager last, so the sources already
// exist whatever it does on being added. The clips are assigned after that and cannot be counted
// on while it is being added.
void BuildTutorial() {
    Object& root = Object::Create("TutorialManager");
    for (int i = 0; i < kPooledSounds; ++i) root.AddChild(fmt::format("Sound {}", i)).Add<AudioSource>();
    // The last child is not one of the pooled sounds.
    root.AddChild("Voice").Add<AudioSource>();
    auto& tutorial = root.Add<TutorialManager>();
    tutorial.singleClips = AudioClip::LoadAll("Sounds");
}

}  // namespace zorvers
