/*
 * Checks that an effect stays active for as long as its particles are emitted, and is switched off
 * once they have died out.
 */
#include "core/services/auto_destruct_particle.h"
#include "platform/particles/particle_system.h"
#include "support/engine_test.h"

namespace zorvers {
namespace {

TEST_F(EngineTest, AnEffectGoesOnlyOnceItsParticlesHave) {
    Object& effect = Object::Create("Effect");
    auto& particles = effect.Add<ParticleSystem>("Dust", true);
    effect.Add<AutoDestructParticle>().onlyDeactivate = true;
    // The second round proves that a deactivated effect can be switched on and used again.
    for (int use = 0; use < 2; ++use) {
        effect.SetActive(true);
        Play(2 * particles.Duration() + 1);
        EXPECT_TRUE(effect.Active());
        particles.Stop();
        Play(2 * particles.Duration() + 1);
        EXPECT_FALSE(effect.Active());
    }
}

}  // namespace
}  // namespace zorvers
