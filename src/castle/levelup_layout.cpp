/*
 * Builds the level-up dialog once and hands its parts to the Levelup component, which drives them
 * afterwards. BuildLevelup creates the frame and the component first, because the two builders
 * write the texts, images and hero holder they make straight into that component. The stage fills
 * the left side and the stat rows take the rest.
 */
#include "castle/levelup.h"
#include "castle/progression_layout.h"
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "platform/particles/particle_system.h"
#include "run/character_handler.h"

namespace zorvers {
namespace {

using namespace kit;

// The stage width also sets the left inset of the rows: 480 + 30 = 510, which leaves a gap of 30
// between them.
constexpr float kStageWidth = 480, kHeroScale = 140;

void BuildStage(Object& body, Levelup& dialog) {
    Object& stage = Panel(body, "Stage", Surface::Tile, AlongLeft(kStageWidth), kBlue);
    Object& inside = Group(stage, "Inside", Fill({8, 8, 8, 14}));
    // The rays are 820 across on a stage 480 wide, so the mask cuts them at the inner edge. The
    // levels and heroes hang on the stage itself and stay unclipped.
    inside.Add<Mask>();
    Picture(inside, "UI/Rays", Centered({0, -50}, {820, 820}))
        .Owner()
        .Add<IdleMotion>(IdleMotion::Settings{.spin = 12});

    Object& levels = Row(stage, "Levels", AlongTop(150, 18), 16);
    // Its arrow points from the level behind to the next in every language.
    KeepLeftToRight(levels);
    dialog.CurrentLevel = Label(Picture(levels, "Icons/XP", Sized(116, 116)).Owner(), {}, Fill(24), kHeading);
    KeepLeftToRight(Picture(levels, "Icons/Next", Sized(76, 76)).Owner());
    dialog.NextLevel = Label(Picture(levels, "Icons/XP", Sized(150, 150)).Owner(), {}, Fill(30), kTitle.Colored(kGold));

    dialog.HeroesHolder = Group(stage, "Heroes", At(anchor::kBottom, {0, 50}, {}));
    dialog.HeroesHolder->SetLocalScale(kHeroScale);
    // Stands are added in enum order, so a child's index is its hero number. Another child in the
    // holder would shift that.
    for (int hero = 0; hero < static_cast<int>(Hero::Count); ++hero) {
        Object& stand = dialog.HeroesHolder->AddChild("Stand");
        stand.SetLocalEuler({0, 165, 0});
        AddHeroModel(stand, static_cast<Hero>(hero), "Castle/LevelupHero");
        stand.SetActive(false);
    }
}

void BuildRows(Object& body, Levelup& dialog) {
    Object& rows = Column(body, "Rows", Fill({kStageWidth + 30, 0, 0, 0}), 12);
    rows.Get<LineLayout>()->stretchAcross = true;
    // Files the value text under its enum index. The seven calls below fill all kRows slots, so a
    // new Row value needs a call here too.
    const auto row = [&](Levelup::Row which, Name sprite, Name key) {
        const StatParts parts = StatRow(rows, sprite, key, Sized(100, 74));
        dialog.rowTexts[which] = parts.value;
        return parts;
    };
    row(Levelup::kHealth, "Icons/Health", "levelup_health");
    Label(rows, "levelup_traps", Sized(100, 44), kNote);
    for (int rarity = 0; rarity < 4; ++rarity) {
        // Relies on the four rarity values being adjacent: rarity 2 gives kRarity3 and the key
        // "rarity3", and its icon lands at rarityImages[2].
        const StatParts parts =
            row(Levelup::Row(Levelup::kRarity1 + rarity), "UI/Knob", fmt::format("rarity{}", rarity + 1));
        dialog.rarityImages.push_back(parts.icon);
    }
    row(Levelup::kProductionRate, "Icons/Elixir", "levelup_rate");
    row(Levelup::kProductionCapacity, "Icons/Card/elixir_shop3", "levelup_capacity");
}

}  // namespace

void BuildLevelup() {
    const DialogParts frame =
        Dialog(Screen("Levelup Canvas", kDialogOrder + 1), "Levelup", "levelup_title", {1440, 820}, "gold");
    auto& dialog = frame.Add<Levelup>();
    BuildStage(frame.body, dialog);
    BuildRows(frame.body, dialog);

    dialog.CloseButtonGO = frame.close.Owner();
    frame.close.onClick.Bind(dialog, &Levelup::Hide);
    dialog.backgroundButton = frame.root.Add<Button>();
    // This button is the root of the whole dialog, so pressing it must not move the dialog, nor
    // switching it off dim it.
    dialog.backgroundButton->sinksWhenPressed = dialog.backgroundButton->dimsWhenOff = false;
    dialog.backgroundButton->onClick.Bind(dialog, &Levelup::Hide);

    // A tap area of its own, so that a tap can mean skipping here and closing on the background
    // button.
    Button& skip = TapArea(frame.root, "TapToSkip");
    skip.onClick.Bind(dialog, &Levelup::OnClickSkip);
    Label(skip.Owner(), "levelup_skip", AlongBottom(60, 26), kNumber);
    dialog.TapToSkipGO = skip.Owner();

    dialog.ConfettiParticle = AddParticles(frame.root, "Confetti");
    dialog.ConfettiParticle->Owner().SetLocalScale(130);
}

}  // namespace zorvers
