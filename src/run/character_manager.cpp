/*
 * Puts the player's current hero under its own object, in place of the one shown before, and
 * starts a randomly picked greeting.
 */
#include "run/character_manager.h"

#include "core/data/user_data.h"
#include "net/service.h"
#include "platform/base/random.h"
#include "run/character_handler.h"

namespace zorvers {

void CharacterManager::OnCreate() { instance = this; }

void CharacterManager::OnStart() { ShowSelectedCharacter(); }

void CharacterManager::ShowSelectedCharacter() {
    playerCharacter = UserData::GetHero();
    if (shown) shown->Owner().Destroy();
    shown = AddHeroModel(Owner(), playerCharacter);
    shown->GetAnimator().SetTrigger(animations[Random().Range(0, static_cast<int>(animations.size()))]);
}

void CharacterManager::SetHeroModel(Hero hero) {
    // Stored before the model is rebuilt, because ShowSelectedCharacter reads the hero back from
    // UserData.
    UserData::SetHero(hero);
    Service::Instance->SetCharacter(hero);
    ShowSelectedCharacter();
}

}  // namespace zorvers
