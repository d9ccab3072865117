#include "core/data/user_data.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/scene/templates.h"
#include "run/character_handler.h"

namespace zorvers {
namespace {

/// A figure of the cinematics: a jointed model and the state machine that its clips' triggers drive.
void Puppet(Object& object, std::string_view model, int variant, std::string_view motion) {
    LoadModelInto(object, model, variant);
    object.Add<Animator>(motion);
}

const Template strongGoblin{"Tutorial/GoblinPuppet",
                            [](Object& object) { Puppet(object, "Tutorial/Goblin", 1, "Tutorial/GoblinPuppet"); }};
const Template weakGoblin{"Tutorial/GoblinPuppetWeak",
                          [](Object& object) { Puppet(object, "Tutorial/Goblin", 2, "Tutorial/GoblinPuppet"); }};
const Template witch{"Tutorial/WitchPuppet",
                     [](Object& object) { Puppet(object, "Keepers/Witch", 1, "Tutorial/WitchPuppet"); }};
/// The player's own hero, as chosen so far.
const Template hero{"Tutorial/HeroPuppet", [](Object& object) {
                        const Hero chosen = UserData::instance ? UserData::instance->Character : Hero::Boy;
                        Puppet(object, HeroModelPath(chosen), 1, "Tutorial/HeroPuppet");
                    }};

}  // namespace
}  // namespace zorvers
