#pragma once

#include <string>

#include "platform/scene/object.h"
#include "run/replay/recordings.h"

namespace zorvers {

class ReplayPlayerController;

enum class ReplaySituation { Passthru, Replay, Record };

/// Records runs and plays them back. It outlives the scenes.
class ReplayManager : public Component {
public:
    static inline Ref<ReplayManager> instance;

    zorvers::ReplaySituation ReplaySituation = zorvers::ReplaySituation::Passthru;
    /// The run recorded last. It stays after Stop.
    std::vector<Frame> frames;
    /// The attack received last.
    AttackRecord record;
    int DefenderCups = 0;
    /// The entrance that the recorded hero made.
    int IntroAnimationIndex = 0;

    /// The steering in the frame being played.
    static float HorizontalAxis();
    static Hero GetHero() { return instance->attackerHero; }

    void StartRecorder(Object& hero);
    void SaveAnimatorState(int tagHash);
    /// The first hit of a sample wins.
    void SaveDamager(int id, int amount);
    /// These two also stop the recorder.
    void SavePlayerDeath(int type) { SavePlayerDeath(type, 0, 0, Vec3{0}); }
    void SavePlayerDeath(int type, float forceAmount, float forceRadius, Vec3 forcePosition);
    void Stop();
    /// These two give packed JSON.
    std::string GetAttackData(bool success) const;
    std::string GetValidationData() const;

    void OnReplayDataRecieved(int attackerCups, int defenderCups, const std::string& packedAttack);
    void ShowReplayLand();
    void StartReplay(ReplayPlayerController& puppet);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Begin(zorvers::ReplaySituation situation);
    bool IsFrameDue() const;
    void ActOutDeath(const PlayerDeath& death) const;
    void FinishReplay();

    float startTime = 0;
    int counter = 0;

    Ref<Object> player;
    /// What the samples so far add up to, and the state and hit that wait for the next one.
    Frame previous, waiting;
    /// Carried from one recording to the next.
    int previousDirection = 0;
    PlayerDeath playerDeath;

    Ref<ReplayPlayerController> replayPlayerController;
    Hero attackerHero = Hero::Boy;
    int attackerCup = 0, defenderCup = 0;
};

}  // namespace zorvers
