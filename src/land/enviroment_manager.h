#pragma once

#include <array>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace zorvers {

class Camera;
class Fog;

/// Dresses the defense scene for a league: its fog, its sky and one of six sceneries.
class EnviromentManager : public Component {
public:
    static constexpr int kLeagueCount = 6;
    static inline Ref<EnviromentManager> Instance;

    /// The camera whose background is the sky.
    Ref<Camera> Sky;
    Ref<Fog> fog;
    std::array<Ref<Object>, kLeagueCount> Enviroments;

    /// Leagues count from 1; any other number changes nothing.
    void SetEnviroment(int league);
    /// Gives another camera of the scene the same sky and reach, now and when the scenery changes.
    void ShareSky(Camera& camera);

private:
    void OnCreate() override;
    void PaintSkies() const;

    std::vector<Ref<Camera>> otherCameras;
};

/// The league, from 1 to 6, in whose scenery the player mode shows its land.
int SceneryLeague();

}  // namespace zorvers
