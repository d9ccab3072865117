/*
 * Runs the health gauge's delayed damage trail and builds the widgets for it. Reset puts both
 * trails at the current health, ShowHit plays the bottle's reaction and arms the trail a second
 * later, and Trail must then be called again and again to move it down. The main slider and the
 * text are only stored here; their values are set by others.
 */
#include "run/health_bar.h"

#include "core/ui/kit/kit.h"
#include "platform/animation/animator.h"
#include "platform/scene/time.h"

namespace zorvers {

// The first match in the order of the roots wins. The result is empty when there is no such bar.
Ref<HealthBar> HealthBar::Find(bool forReplay) {
    for (const Ref<Object>& root : Object::Roots()) {
        for (const Ref<HealthBar>& bar : root->GetAllInChildren<HealthBar>()) {
            if (bar->forReplay == forReplay) return bar;
        }
    }
    return {};
}

void HealthBar::Reset(int maximum, int health) {
    for (const Ref<Slider>& trail : {DamageSlider, BottleDamageSlider}) {
        trail->SetMax(static_cast<float>(maximum));
        trail->SetValue(static_cast<float>(health));
    }
}

void HealthBar::ShowHit() {
    BottleEffectAnimation->Play("Damage");
    BottleAnimation->SetTrigger("Wave");
    // A hit that lands while the trail is already running does not pause it, since the flag is
    // still set.
    CallLater("DelayBeforeDamageEffect", 1, [this] { damageEffect = true; });
}

void HealthBar::Trail(int health) {
    if (!damageEffect) return;
    const auto target = static_cast<float>(health);
    // Truncation is what lets the trail arrive: a plain Lerp would only creep closer. At a frame
    // time of 0.016, a trail at 100 with the health at 60 goes to 93.6 and becomes 93; from 61 it
    // goes to 60.84, becomes 60, and the flag below is cleared.
    DamageSlider->SetValue(std::trunc(Lerp(DamageSlider->Value(), target, Time::Delta() * 10)));
    BottleDamageSlider->SetValue(DamageSlider->Value());
    damageEffect = DamageSlider->Value() > target;
}

Object& BuildHealthBar(Object& parent, bool forReplay) {
    using namespace kit;
    const BuildScope scope;
    const BarParts parts = Bar(parent, forReplay ? "ReplayPlayerHealth" : "PlayerHealth",
                               At(anchor::kTopLeft, {kMargin + 70, -kMargin - 30}, {380, 58}), kRed);
    // A gauge of the hero, drawn with its bottle on the left, reads the same in every language.
    KeepLeftToRight(parts.root);
    HealthBar& bar = parts.root.Add<HealthBar>();
    bar.forReplay = forReplay;
    bar.text = parts.text;
    bar.slider = parts.slider;

    // Cloning the fill's own area makes the trail line up with the bar. As the first child it lies
    // behind the real fill and shows only where it is longer. The fill must be the area's first
    // child, because Child(0) is used for it below.
    Object& trail = parts.fill.Owner().Parent()->Clone(parts.root);
    trail.name = "Trail";
    trail.MoveToFirst();
    trail.Child(0).Get<Image>()->color = kParchment;
    bar.DamageSlider = trail.Add<Slider>();
    bar.DamageSlider->fill = trail.Child(0);

    Image& glow = Picture(parts.root, "UI/Glow", Around(anchor::kLeft, {-14, 0}, Vec2{240}));
    glow.color = kRed.WithAlpha(0);
    bar.BottleEffectAnimation = glow.Owner().Add<Animator>("Heroes/BottleEffect");
    const Vec2 bottleSize{106, 125};
    Object& bottle = Picture(parts.root, "Land/BottleEmpty", Around(anchor::kLeft, {-20, 8}, bottleSize)).Owner();
    bar.BottleAnimation = bottle.Add<Animator>("Heroes/Bottle");
    Object& level = Group(bottle, "Level");
    level.Add<Mask>();
    Picture(level, "Land/BottleFull", At(anchor::kBottom, {}, bottleSize));
    // The bottle has no other slider, so its level follows the trail and drops later than the bar.
    bar.BottleDamageSlider = bottle.Add<Slider>();
    bar.BottleDamageSlider->vertical = true;
    bar.BottleDamageSlider->fill = level;
    return parts.root;
}

}  // namespace zorvers
