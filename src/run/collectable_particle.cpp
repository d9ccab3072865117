/*
 * Moves a pooled icon over the screen in two stages: a short hop in a random direction, then a
 * flight to a destination object. Launch takes the icon from the pool and Init sets its course;
 * OnUpdate places it by its age until Arrive plays a sound, pulses the destination and gives the
 * icon back.
 */
#include "run/collectable_particle.h"

#include "core/services/audio_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/base/random.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace zorvers {

namespace {

constexpr float kHopPixels = 50;

const Template icon{std::string{CollectableParticle::kTemplate}, [](Object& object) {
                        kit::Put(object, kit::Sized(76, 76));
                        object.Add<CollectableParticle>().myImg = kit::Picture(object, {}, kit::Fill());
                    }};

}  // namespace

void CollectableParticle::Launch(Object& parent, Vec3 start, Ref<Object> destination, Sprite sprite, float seconds) {
    Pool::Take(kTemplate, start, {}, parent)
        ->Get<CollectableParticle>()
        ->Init(start, destination, std::move(sprite), seconds);
}

void CollectableParticle::Init(Vec3 start, Ref<Object> destination, Sprite sprite, float seconds) {
    myImg->sprite = std::move(sprite);
    finalDistination = destination;
    life = seconds;
    age = 0;
    from = start;
    const float angle = Radians(Random().Range(0.f, 360.f));
    // An angle of 0 ends the hop at (50, 0) from the start, one of 90 degrees at (0, 50).
    hopEnd = from + glm::round(kHopPixels * Vec2{std::cos(angle), std::sin(angle)});
    Owner().SetPosition({from, 0});
    Owner().SetLocalScale(1);
}

void CollectableParticle::OnUpdate() {
    if (!finalDistination) return Pool::Give(Owner());
    age += Time::Delta();
    // Checked before the divisions below, so a life of 0 arrives at once.
    if (age >= life) return Arrive();
    finalDistination->SetLocalScale(1);

    const float hop = life * firstMoveTimeFactor;
    // Looked up in every frame, because the counter may still be sliding in.
    const Vec2 goal = Canvas::ScreenRect(*finalDistination).Center();
    // With a life of 1 the hop takes 0.2 and the flight 0.8, so at an age of 0.6 half the flight's
    // time is over. easeOutBack passes 1 before it settles, and the unclamped blend lets that
    // overshoot show.
    const Vec2 at = age < hop ? LerpUnclamped(from, hopEnd, Tween::Ease(TweenMethod::easeOutBack, age / hop))
                              : Lerp(hopEnd, goal, Tween::Ease(TweenMethod::easeIn, (age - hop) / (life - hop)));
    Owner().SetPosition({at, 0});
}

void CollectableParticle::Arrive() {
    AudioManager::PlayProgressHit();
    Tween::scale(finalDistination, 0.03f, Vec3{1}, Vec3{1.1f}).loopStyle = TweenLoop::pingpong;
    Pool::Give(Owner());
}

}  // namespace zorvers
