/*
 * Turns the current player mode into a league number and dresses the scene for it. SceneryLeague
 * finds the number but applies nothing; a caller hands a league to SetEnviroment, which reads one
 * row of the climate table into the fog and the Sky camera and shows the matching scenery.
 * PaintSkies then copies the result to the cameras that ShareSky has collected, so the Sky camera
 * is the one source for all of them.
 */
#include "land/enviroment_manager.h"

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "platform/render/camera.h"
#include "platform/render/fog.h"
#include "run/attack.h"
#include "run/replay/replay_manager.h"

namespace zorvers {

namespace {

struct Climate {
    Color fog;
    float fogStart = 0, fogEnd = 0;
    Color skyTint;
    /// The untinted sky, at the top of the screen and a third of the way down.
    Color zenith, midSky;
};

/// Green land, desert, sea, volcano, winter and the magical land.
constexpr Climate kClimates[EnviromentManager::kLeagueCount] = {
    {Rgb(0xeceadb), 200, 984, Rgb(0xb9fff5), Rgb(0x56a2fa), Rgb(0xbfd2ff)},
    {Rgb(0xffd681), 300, 947, Rgb(0xd2beff), Rgb(0x8fb4e0), Rgb(0xffffd8)},
    {Rgb(0xe6e6de), 200, 1100, Rgb(0xd2dcff), Rgb(0x40b8ec), Rgb(0xb0f8f6)},
    {Rgb(0xc55137), 540, 1100, Rgb(0xa02d2d), Rgb(0x5090ff), Rgb(0xb8e0ff)},
    {Rgb(0xd4dcde), 540, 914, Rgb(0x64a0ff), Rgb(0x9898c0), Rgb(0xffffe8)},
    {Rgb(0xfdaaad), 370, 1100, Rgb(0x64ffa0), Rgb(0x9028e0), Rgb(0xff54ff)},
};

constexpr int kTrainingLeague = 2;

// Falls back to league 1 while the attack, its selected land or the replay is absent. The result
// is not limited to the six sceneries; SceneryLeague does that.
int LeagueOfMode() {
    const Ref<Attack> attack = Attack::instance;
    switch (Database::PlayerMode) {
        case PlayerMode::Edit:
        case PlayerMode::Validation: return Database::GetActiveLeague(UserData::GetPlayerCups());
        case PlayerMode::SinglePlayView:
        case PlayerMode::SinglePlayAttack:
            return attack ? Database::GetSingleLevelLeague(attack->SingleLevelCode, kTrainingLeague) : 1;
        case PlayerMode::Replay:
            return ReplayManager::instance ? Database::GetActiveLeague(ReplayManager::instance->DefenderCups) : 1;
        default:
            return attack && attack->SelectedLandToAttack
                       ? Database::GetActiveLeague(attack->SelectedLandToAttack->User.cups)
                       : 1;
    }
}

}  // namespace

int SceneryLeague() { return Clamp(LeagueOfMode(), 1, EnviromentManager::kLeagueCount); }

void EnviromentManager::OnCreate() {
    Instance = this;
    for (const Ref<Object>& scenery : Enviroments) scenery->SetActive(false);
}

void EnviromentManager::SetEnviroment(int league) {
    // Returns before anything is touched, so a bad number leaves the last climate whole. League 6
    // reads row 5; 0 and 7 stop here.
    if (league < 1 || league > kLeagueCount) return;
    const Climate& climate = kClimates[league - 1];
    fog->color = climate.fog;
    fog->start = climate.fogStart;
    fog->end = climate.fogEnd;
    // The lower two colours are the fog's own, so that the sky meets the fogged distance without
    // an edge. Only the upper two take the tint.
    Sky->sky = {climate.zenith * climate.skyTint, climate.midSky * climate.skyTint, climate.fog, climate.fog};
    PaintSkies();
    for (int index = 0; index < kLeagueCount; ++index) Enviroments[index]->SetActive(index == league - 1);
}

void EnviromentManager::ShareSky(Camera& camera) {
    otherCameras.push_back(camera);
    PaintSkies();
}

void EnviromentManager::PaintSkies() const {
    for (const Ref<Camera>& camera : otherCameras) {
        // An empty reference is passed over but stays in the list.
        if (!camera) continue;
        camera->sky = Sky->sky;
        camera->farPlane = Sky->farPlane;
    }
}

}  // namespace zorvers
