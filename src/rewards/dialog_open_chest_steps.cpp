/*
 * Carries out the single steps of the chest opening: filling the card, playing sounds and
 * particles, and building the summary. Operations offers them by name, and each works from the
 * state the dialog holds at that moment. SetReward picks the current reward through counter, and
 * the sound and progress steps that follow depend on what it stored. GainedRewards comes at the
 * end and lays out the rewards counted so far.
 */
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "rewards/dialog_open_chest.h"
#include "rewards/surroundings.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr int kMostTilesInRow = 11;

}  // namespace

std::vector<NamedOperation> DialogOpenChest::Operations() {
    return {{"SetReward", [this](auto&) { SetReward(); }},
            {"RaritySFX", [this](auto&) { RaritySFX(); }},
            {"SoundPlay", [](auto& clip) { AudioManager::PlaySoundSingle(clip.text); }},
            {"CardParticle", [this](auto& state) { CardParticle(state.number); }},
            {"CardsInfoParticle", [this](auto&) { CardInfoParticle->Play(); }},
            {"CardsJumpParticle", [this](auto&) { CardJumpParticle->Play(); }},
            {"CardsShowParticle", [this](auto&) { CardShowParticle->Play(); }},
            {"ProgressSetValue", [this](auto&) { ProgressSetValue(); }},
            {"ChestOpeningTrigger", [this](auto&) { StartRoutine(ChestOpeningTrigger()); }},
            {"ChestJump", [this](auto&) { chestAnimator->SetTrigger("CardJump"); }},
            {"PlayParticle", [this](auto& state) { PlayParticle(state.number); }},
            {"ShowMainButton", [this](auto&) { ShowMainButton(); }},
            {"GainedRewards", [this](auto&) { GainedRewards(); }}};
}

void DialogOpenChest::SetReward() {
    // counter is one ahead of the index, so CatagoryLeft must have run at least once; at 0 the
    // lookup would throw.
    const ChestReward& reward = Rewards.at(counter - 1);
    rewardShown = false;
    // Kept for ProgressSetValue. The balance on show is the one before the chest, as nothing is
    // credited yet: with 200 gold and a reward of 50 it shows 200 and then moves to 250.
    rewardDeltaValue = reward.Amount;
    if (reward.IsCart) return SetCardReward(reward);
    noneRarityClipName = reward.RewardName + "Chest";
    if (reward.RewardName == "Gold")
        ShowResource(PlayerData::Gold, reward.Amount, UserData::GetPlayerGold());
    else
        ShowResource(PlayerData::Gem, reward.Amount, UserData::GetPlayerGem());
}

void DialogOpenChest::SetCardReward(const ChestReward& reward) {
    const itemsClass& item = Database::GetItem(reward.ItemID);
    const itemUnlockClass* owned = UserData::GetItemUnlockInfo(item.id);
    ShowTrap(item);
    Analytics::SourceEvent("Card", owned ? reward.Amount : 1, ResourceType::ChestReward, item.name);
    if (!owned) {
        TxtAmount->SetTranslateText("new_card");
        return Analytics::DesingEvent("Trap:Unlocked:ChestReward");
    }
    TxtAmount->SetText(fmt::format("x{}", reward.Amount));
    meter.ShowComplete(ShowOwnedCard(item, *owned, owned->cards));
    // Starts at the count before the reward: with 7 owned and 3 gained, it stands at 7 until
    // ProgressSetValue adds the 3.
    JumpTo(Progress, owned->cards);
}

void DialogOpenChest::ProgressSetValue() {
    if (itemRarity == ItemRarity::none)
        ValueHolder.ChangeDelta(rewardDeltaValue);
    else
        Progress.ChangeDeltaUnprotected(rewardDeltaValue);
}

void DialogOpenChest::RaritySFX() {
    static constexpr std::string_view kClips[] = {"Common", "Rare", "Epic", "Legend"};
    // Sounds once for a reward however often the step is called; SetReward clears the flag for the
    // next.
    if (std::exchange(rewardShown, true)) return;
    AudioManager::PlaySoundSingle(itemRarity == ItemRarity::none ? noneRarityClipName
                                                                 : kClips[static_cast<int>(itemRarity)]);
}

void DialogOpenChest::CardParticle(int state) {
    if (state == 1) {
        if (itemRarity != ItemRarity::none) RarityParticles.at(static_cast<int>(itemRarity))->Play();
        return;
    }
    // Stops every rarity, since itemRarity may have moved on to another card since the particles
    // began.
    for (const Ref<ParticleSystem>& particles : RarityParticles) {
        particles->Stop();
        particles->Clear();
    }
}

Routine DialogOpenChest::ChestOpeningTrigger() {
    chestAnimator->SetTrigger("Recieved");
    co_await Seconds(0.3f);
    // A skip may have come during the wait, and the light and sound must not start on a chest that
    // is closing.
    if (finished) co_return;
    AudioManager::PlaySoundSingle("ChimeWhoosh");
    SkipAllButton->Owner().SetActive(categoryLeft > 0);
    PlayParticle(1);
}

void DialogOpenChest::PlayParticle(int state) {
    // Returns when the light is already in the wanted state. Otherwise switching off a light that
    // is not on would move it to a place not saved for it, and a second start would save its place
    // on the chest as the one to return to.
    if (std::exchange(particlePlayed, state == 1) == (state == 1)) return;
    ParticleSystem& particles = *ChestsParticles.at(particleIndex);
    Object& object = particles.Owner();
    if (state == 1) {
        particleLastPosition = object.LocalPosition();
        particleLastScale = object.LocalScale();
        object.SetParent(cloneChestChild);
        return particles.Play();
    }
    object.SetParent(ParticlesHolder);
    object.SetLocalPosition(particleLastPosition);
    object.SetLocalScale(particleLastScale);
    object.SetLocalRotation({});
    particles.Stop();
    particles.Clear();
}

void DialogOpenChest::GainedRewards() {
    // Rounds up twice to keep the rows even: 12 rewards give 2 rows of 6 columns, and 23 give 3
    // rows of 8. With none, -1 / 11 is 0 in C++, so rows is still 1 and can be divided by.
    const int rows = (counter - 1) / kMostTilesInRow + 1;
    AwardTransform->Get<GridLayout>()->columns = (counter + rows - 1) / rows;
    float gainedRewardsDelay = 0;
    for (int i = 0; i < counter; ++i) {
        ChestAwardItem& tile = ChestAwardItem::Build(*AwardTransform);
        tile.Init(Rewards.at(i));
        // The tutorial takes a tile out of the closed dialog, and must find it at rest.
        if (!Owner().Active()) continue;
        gainedRewardsDelay = 0.05f + 0.1f * static_cast<float>(i);
        tile.Owner().SetLocalScale(0);
        Tween::alpha(tile.Owner(), 0.15f, 0, 1).delay = gainedRewardsDelay;
        Tween& pop = Tween::scale(tile.Owner(), 0.1f, Vec3{1}, Vec3{1.5f});
        pop.loopStyle = TweenLoop::pingpong;
        pop.delay = gainedRewardsDelay;
        AudioManager::PlaySoundSingle("CardShow", gainedRewardsDelay);
    }
    // After a skip the summary may be closed 0.4 seconds after the last tile begins: the fifth
    // tile has a delay of 0.45, so five tiles allow it at 0.85.
    if (skipped) CallLater("SkippableHide", gainedRewardsDelay + 0.4f, [this] { skippableHide = true; });
}

void DialogOpenChest::ShowMainButton() {
    Object& button = MainButton->Owner();
    // In the castle a tap on the summary closes the dialog, so the button is left out.
    if (insideTheCastle) return;
    button.SetActive(true);
    Tween::scale(button, 0.2f, Vec3{0}, Vec3{1}).method = TweenMethod::easeOutBack;
    const bool guided = surroundings::TutorialIn({TutorialStates::DefenseDesign, TutorialStates::DefenseSuccess});
    MainButtonText->SetTranslateText(guided ? "ok" : "back_castle");
    if (guided) TutorialManager::instance->InstantiateHelperPointer(button, Vec3{0, 50, 0}, Quat{}, Vec3{1});
}

}  // namespace zorvers
