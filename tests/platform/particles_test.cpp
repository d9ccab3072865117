/*
 * Plays particle effects through simulated frames and checks when they emit, when they end, how
 * parents and children act together, and that the game's random stream is left untouched.
 */
#include "platform/particles/particle_effect.h"
#include "platform/particles/particle_system.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, EveryShippedEffectEmitsEndsAndLeavesTheGamesLuckAlone) {
    // A copy that nothing draws from: if an effect took a number from Random(), the next values
    // would differ at the end.
    RandomStream untouched = Random();
    for (const std::string& name : ParticleEffect::AllNames()) {
        const Ref<ParticleSystem> system = SpawnParticles(name, {});
        int most = 0;
        // The loop ends when the system removes itself and the Ref turns empty; 3600 frames bound
        // an effect that goes on.
        for (int frame = 0; system && frame < 3600; ++frame) {
            most = std::max(most, system->ParticleCount());
            Frames();
        }
        EXPECT_GT(most, 0) << name;
        EXPECT_FALSE(system) << name;
    }
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(ParticlesTest, AParentDrivesItsChildrenAndStoppedParticlesLiveOutTheirTime) {
    ParticleSystem& burst = AddParticles(Object::Create("Holder"), "HitStars");
    const ParticleSystem& dust = AddParticles(burst.Owner(), "Dust");
    Frames();
    EXPECT_FALSE(burst.IsAlive());

    burst.Play();
    Play(3);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_TRUE(dust.IsPlaying());

    burst.Stop();
    Frames();
    // Alive though its own particles are gone, because the child's dust is still in the air.
    EXPECT_TRUE(burst.IsAlive());
    Play(1);
    EXPECT_FALSE(burst.IsAlive());
}

}  // namespace
}  // namespace zorvers
