/*
 * Samples the hero's run at fixed intervals and packs it as JSON for other players. After
 * StartRecorder, states and hits reported between samples gather in `waiting`, and OnLateUpdate
 * joins them with the steering and position into a frame that holds only changes. Stop or
 * SavePlayerDeath ends the recording but leaves the frames for GetAttackData and
 * GetValidationData. The keys written here are the ones the recordings' readers expect.
 */
#include "run/replay/replay_manager.h"

#include <fmt/format.h>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/utility.h"
#include "land/wall.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "run/attack.h"
#include "run/input_manager.h"

namespace zorvers {

namespace {

/// Tells the recorder which state the hero has entered.
class RetunState : public StateBehaviour {
    void OnStateEnter(Animator&, const StateInfo& state) override {
        // Animators also run when no recorder exists, hence the test; states without a tag are not
        // recorded.
        if (ReplayManager::instance && !state.tag.empty()) ReplayManager::instance->SaveAnimatorState(state.tagHash);
    }
};

const StateBehaviourKind<RetunState> retunState{"RetunState"};

template <class T>
T Change(T value, T& memory) {
    // exchange stores the new value and returns the old one, so the memory is always current. With
    // 3 remembered, 5 gives 5, and another 5 gives kUnchanged.
    return std::exchange(memory, value) == value ? static_cast<T>(Frame::kUnchanged) : value;
}

std::string FramesJson(const std::vector<Frame>& frames) {
    std::string json;
    for (const Frame& frame : frames) json += (json.empty() ? "" : ",") + frame.ToJson();
    return '[' + json + ']';
}

std::string DeathJson(const PlayerDeath& death) {
    // Matches ReadDeath, which looks for the force keys only when "dt" is 0.
    if (death.PlayerDeathTypeIndex != 0) return fmt::format(R"({{"dt":{}}})", death.PlayerDeathTypeIndex);
    const Vec3 at = death.PlayerDeathForcePosition;
    return fmt::format(R"({{"dt":0,"fa":{},"fr":{},"fpx":{},"fpy":{},"fpz":{}}})", death.PlayerDeathForceAmount,
                       death.PlayerDeathForceRadius, TwoDecimals(at.x), TwoDecimals(at.y), TwoDecimals(at.z));
}

// Leaves out the braces, so that the attacker's object can add keys of its own.
std::string PlayerKeys(const std::string& name, int cups, int level) {
    return fmt::format(R"("n":{},"c":{},"l":{})", Quoted(name), cups, level);
}

}  // namespace

void ReplayManager::OnCreate() {
    instance = this;
    Owner().KeepAcrossScenes();
}

// Leaves `frames` alone, since Stop passes through here too. A fresh `previous` has its positions
// at kUnchanged, so the first sample writes the hero's, which ReadFrames demands. The type is
// qualified because the member of the same name hides it.
void ReplayManager::Begin(zorvers::ReplaySituation situation) {
    ReplaySituation = situation;
    startTime = Time::Now();
    counter = 0;
    previous = waiting = {};
}

bool ReplayManager::IsFrameDue() const {
    // Reckoned from the start and not from the last sample, so one late sample does not delay the
    // rest: number 30 stays due at 3 seconds.
    return Time::Now() - startTime >= static_cast<float>(counter) * Frame::kSeconds;
}

void ReplayManager::StartRecorder(Object& hero) {
    player = hero;
    frames.clear();
    Begin(zorvers::ReplaySituation::Record);
}

void ReplayManager::Stop() {
    Begin(zorvers::ReplaySituation::Passthru);
    Log::Info("Recorder stopped");
}

void ReplayManager::SaveAnimatorState(int tagHash) {
    // Entering a state with the same tag again records nothing. If several tags change between two
    // samples, the last one is kept.
    if (std::exchange(previous.animatorStateTag, tagHash) != tagHash) waiting.animatorStateTag = tagHash;
}

void ReplayManager::SaveDamager(int id, int amount) {
    if (waiting.damagerId != Frame::kUnchanged) return;
    waiting.damagerId = id;
    waiting.damagerAmount = amount;
}

void ReplayManager::SavePlayerDeath(int type, float forceAmount, float forceRadius, Vec3 forcePosition) {
    playerDeath = {type, forceAmount, forceRadius, forcePosition};
    Stop();
}

void ReplayManager::OnLateUpdate() {
    if (ReplaySituation != zorvers::ReplaySituation::Record || !IsFrameDue()) return;
    // The scene was left in the middle of the run.
    if (!player) return Stop();

    // Taking and clearing `waiting` in one step puts each state and hit into exactly one frame.
    Frame frame = std::exchange(waiting, {});
    frame.index = counter++;
    const Vec2 input = InputManager::CurrentInput();
    frame.horizontalAxis = Change(input.x, previous.horizontalAxis);
    frame.verticalAxis = Change(input.y, previous.verticalAxis);
    const Vec3 position = player->Position();
    frame.posX = Change(position.x, previous.posX);
    frame.posY = Change(position.y, previous.posY);
    frame.posZ = Change(position.z, previous.posZ);
    const float facing = player->Forward().x;
    // The comparisons give the sign: a facing of -0.7 makes 0 - 1, so -1.
    frame.direction = Change((facing > 0) - (facing < 0), previousDirection);
    frames.push_back(frame);
}

// Needs a selected land and living Attack and Wall instances, as all three are dereferenced
// untested.
std::string ReplayManager::GetAttackData(bool success) const {
    const attackData& land = *Attack::instance->SelectedLandToAttack;
    const int level = UserData::Level();
    // Either way this opens the outer object, which the attacker's part closes. A success has no
    // "death" key, and ReadAttack takes that to mean the bank was reached.
    std::string json = success ? "{" : fmt::format(R"({{"death":{},)", DeathJson(playerDeath));
    json += fmt::format(R"("land":{},"path":{{"items":{},"barrel":{}}},"replay":{},)", Wall::instance->GetLandJson(),
                        Wall::instance->GetPathRewardsJson(), land.Elixirs.Barrel, FramesJson(frames));
    json += fmt::format(R"("defender":{{{}}},)",
                        PlayerKeys(land.User.name, land.User.cups, Database::GetLevel(land.User.xp)));
    json += fmt::format(R"("attacker":{{{},"ai":{},"h":{},"ch":{},"he":{}}}}})",
                        PlayerKeys(UserData::GetPlayerName(), UserData::GetPlayerCups(), level), IntroAnimationIndex,
                        Database::GetPlayerHealth(level), Attack::PlayerCurrentHealth,
                        static_cast<int>(UserData::GetHero()));
    return Utility::Encrypt(json);
}

std::string ReplayManager::GetValidationData() const {
    return Utility::Encrypt(
        fmt::format(R"({{"replay":{},"hero":{}}})", FramesJson(frames), static_cast<int>(UserData::GetHero())));
}

}  // namespace zorvers
