/*
 * Creates the single-component objects and the shared interface of the scene that LaunchGame loads
 * first. Each object gets its component in the statement that creates it, with localization, time,
 * database and user data ahead of the HUD and the other builders.
 */
#include "app/scenes.h"
#include "castle/castle_layout.h"
#include "castle/progression_layout.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/loading_layout.h"
#include "core/services/localization_manager.h"
#include "core/services/services_layout.h"
#include "core/services/time_manager.h"
#include "core/ui/debug_menu.h"
#include "core/ui/small_behaviours.h"
#include "net/service.h"
#include "platform/scene/object.h"
#include "run/attack.h"
#include "run/replay/replay_manager.h"
#include "tutorial/tutorial_manager_layout.h"

namespace zorvers {

void BuildFirstScene() {
    Object::Create("LocalizationManager").Add<LocalizationManager>();
    Object::Create("TimeManager").Add<TimeManager>();
    Object::Create("Database").Add<Database>();
    Object::Create("UserData").Add<UserData>();
    Object::Create("DragThresholdSetter").Add<DragThresholdSetter>();
    BuildHud();
    BuildLevelup();
    BuildLoading();
    BuildDebugMenu();
    BuildAudio();
    BuildOutsideServices();
    Object::Create("Attack").Add<Attack>();
    Object::Create("ReplayManager").Add<ReplayManager>();
    BuildTutorial();
    // Added last, so all the objects created above already exist when the service component is
    // attached.
    Object::Create("Service").Add<Service>();
}

}  // namespace zorvers
