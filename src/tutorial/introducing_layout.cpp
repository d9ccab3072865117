/*
 * Builds the canvas of the tutorial's introductions and registers it as a template, to be
 * instantiated by name. The builder adds the component that runs the introductions, then makes the
 * backdrop, rays, stage, two figures and button, and hands all but the rays to that component. The
 * figures, the rays and the button start inactive, so nothing of them shows until other code turns
 * them on.
 */
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"
#include "platform/timeline/director.h"
#include "tutorial/introducing.h"

namespace zorvers {
namespace {

using namespace kit;

/// A keeper who springs up in the bottom right corner, turned to the middle of the screen.
Animator& AddFigure(Object& screen, Name name, Name model) {
    Object& corner = Group(screen, name, Around(anchor::kBottomRight, {-230, -70}, {}));
    Object& figure = AddModel(corner, model);
    figure.SetLocalScale(205);
    figure.SetLocalEuler({0, 205, 0});
    // The shadow is optional: a model without one passes through unchanged.
    if (const Ref<BlobShadow> shadow = figure.GetInChildren<BlobShadow>()) shadow->SetEnabled(false);
    figure.SetActive(false);
    return figure.Add<Animator>("Tutorial/Speaker");
}

void BuildIntroducingCanvas(Object& screen) {
    Canvas::AddTo(screen, kTutorialOrder);
    auto& introducing = screen.Add<Introducing>();
    introducing.Director = screen.Add<Director>("Tutorial/Introducing");

    Image& black = Backdrop(screen, 0.7f);
    // Taps go through the backdrop, so it darkens what lies under it without blocking it.
    black.takesPointer = false;
    black.Owner().name = "BlackGO";
    introducing.BlackGO = black.Owner();

    Image& rays = Picture(screen, "UI/Rays", Centered({0, 190}, {820, 820}));
    rays.color = kGold;
    rays.Owner().name = "CardRays";
    rays.Owner().Add<IdleMotion>(IdleMotion::Settings{.spin = 24});
    rays.Owner().SetActive(false);

    introducing.Stage = Group(screen, "Stage", Centered({0, 180}, {1680, 400}));
    introducing.Witch = AddFigure(screen, "Witch", "Keepers/Witch");
    introducing.Salesman = AddFigure(screen, "Salesman", "Keepers/Seller");

    Button& defense = TextButton(screen, "DefenseButton", "intro_to_land", Centered({0, -170}, {520, 130}));
    defense.onClick.Bind(introducing, &Introducing::DefenseEditorOnClicked);
    defense.Owner().Add<IdleMotion>(IdleMotion::Settings{.period = 1, .pulse = 0.05f});
    // Hidden until Introducing::CreateHelper turns it on, which it does for DefenseDesign and
    // DefenseSuccess.
    defense.Owner().SetActive(false);
    introducing.DefenseButton = defense;
}

const Template canvas{"Utilities/Introducing Canvas", BuildIntroducingCanvas};

}  // namespace
}  // namespace zorvers
