/*
 * Plays the full-screen reveal of a reward and then returns the player to the place it was started
 * from. The static entry points store the reward on the single instance, which must already exist,
 * and pass through _Show; that resets the state and has ShowReward fill either the card view or
 * the model view and start its timeline. A timeline holds at speed zero until a tap releases it,
 * and the tap also decides whether another reward of a bundle follows. Static functions called
 * back from outside run the counters, the particles, the next bundle reward and the closing.
 */
#include "rewards/dialog_show_reward.h"

#include "castle/castle.h"
#include "castle/cup_road_map.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/time.h"
#include "platform/timeline/director.h"
#include "platform/ui/image.h"
#include "rewards/surroundings.h"

namespace zorvers {
namespace {

/// Where each timeline goes on after its hold.
constexpr float kCardResumeTime = 4, kItemResumeTime = 7;
constexpr float kSpinDegreesPerSecond = 20;
/// The reward after which the player is shown the way to the editor.
constexpr int kEditorIntroductionIndex = 3;

// A timeline held at speed zero still counts as playing, which tells a hold from a timeline that
// has ended or has not begun.
bool IsHolding(const Director& director) { return director.IsPlaying() && director.Speed() == 0; }

// The time is set outright, so the reveal goes on from the same point however long the hold
// lasted.
void Resume(Director& director, float time) {
    director.SetSpeed(1);
    director.SetTime(time);
}

void Start(Director& director) {
    director.Owner().SetActive(true);
    director.Play();
}

// The first child must exist and carry a particle system of its own. It gets full opacity whatever
// `alpha` says.
void PartcileColor(ParticleSystem& particles, Color color, float alpha) {
    particles.startColor = color.WithAlpha(alpha);
    particles.Owner().Child(0).Get<ParticleSystem>()->startColor = color.WithAlpha(1);
}

}  // namespace

// The two enums are matched by name, so a resource needs a reward type spelled the same, as Gem
// and Elixir are. Gold is handed over as the fallback.
void DialogShowReward::Show(PlayerData resource, int amount, RewardSource source) {
    instance->rewardAmount = amount;
    instance->_Show(EnumNamed(NameOf(resource), RewardType::Gold), source);
}

void DialogShowReward::Show(const itemsClass& item, RewardSource source) {
    instance->item = item;
    instance->_Show(RewardType::ItemUnlock, source);
}

// There is no source to pass: this reveal returns to the shop.
void DialogShowReward::Show(const itemsClass& item, int amount) {
    instance->item = item;
    instance->rewardAmount = amount;
    instance->_Show(RewardType::ItemUpgrade, RewardSource::Shop);
}

void DialogShowReward::Show(Hero hero, Ref<Object> model, RewardSource source) {
    instance->hero = hero;
    instance->heroModel = model;
    instance->_Show(RewardType::Hero, source);
}

// The rewards come in the order gems, gold, gift. The gift is copied, so the pointer need not
// outlive the call, and a null one clears the item of an earlier reveal, which NextOfBundle would
// otherwise show.
void DialogShowReward::InitBundle(int gem, int gold, const itemsClass* gift) {
    rewardAmount = gem;
    bundleGold = gold;
    item = gift ? std::optional{*gift} : std::nullopt;
    _Show(RewardType::Gem, RewardSource::Shop, BundleType::league_bundle);
}

void DialogShowReward::OnUpdate() {
    RewardCard::OnUpdate();
    // At 20 degrees a second a full turn takes 18 seconds, whatever the frame rate.
    if (startUnlockItemRotation) ItemBase->Rotate({0, kSpinDegreesPerSecond * Time::Delta(), 0});
}

void DialogShowReward::_Show(RewardType type, RewardSource from, BundleType chain) {
    rewardType = type;
    source = from;
    bundle = chain;
    bundleIndex = 0;
    // ShowReward passes this to ShowResource in place of the current balance, which may already
    // include the gold being revealed.
    goldAtOpening = UserData::GetPlayerGold();
    finished = notifyWitchRoom = startUnlockItemRotation = false;

    surroundings::CoverCastle(*this);
    Owner().SetActive(true);
    BlackBG->color = kClear;
    Tween::alpha(BlackBG->Owner(), 0.2f, 0, 0.85f).method = TweenMethod::easeOut;
    // Both views go off here, so none is left over from the last reveal; Start switches on the one
    // that is needed.
    CardHolder->Owner().SetActive(false);
    ItemHolder->Owner().SetActive(false);
    ShowReward();
    AudioManager::PlaySoundSingle("SwishIn");
}

// Also called again for the later rewards of a bundle. The model cases return early because
// ShowModel starts its own timeline, while the others leave the switch to start the card's.
void DialogShowReward::ShowReward() {
    switch (rewardType) {
        case RewardType::ItemUnlock: {
            ItemBase->DestroyChildren();
            // The larger side is fitted to 2.8 units. A trap 2 wide and 4 high gets the scale 2.8
            // / 4 = 0.7 and is lowered by 0.25 * 4 = 1.
            const auto height = static_cast<float>(item->height);
            ShowModel(AddTrapPreview(*ItemBase, *item, 1), item->name, {0, -0.25f * height, 0}, -120,
                      2.8f / std::max<float>(item->width, height));
            TxtRoadmapItemRarity->SetTranslateText(NameOf(item->rarity_type));
            TxtRoadmapItemRarity->color = Database::GetRarityColor(item->rarity_type).WithAlpha(1);
            return;
        }
        case RewardType::Hero:
            ItemBase->DestroyChildren();
            // The copy is of the hero's stand, which already turns him to face the player: a quarter turn more
            // would show him from behind.
            ShowModel(heroModel->Clone(ItemBase), NameOf(hero), {0, -2, 0}, 0, hero == Hero::Grandma ? 1.3f : 1.5f);
            // Clears the rarity that an earlier trap may have left in the caption.
            return TxtRoadmapItemRarity->SetTheText({});
        case RewardType::ItemUpgrade: ShowCards(); break;
        case RewardType::Gold: ShowResource(PlayerData::Gold, rewardAmount, goldAtOpening); break;
        case RewardType::Gem: ShowResource(PlayerData::Gem, rewardAmount, UserData::GetPlayerGem()); break;
        case RewardType::Elixir: ShowResource(PlayerData::Elixir, rewardAmount, UserData::GetPlayerElixir()); break;
    }
    Start(*CardHolder);
}

void DialogShowReward::ShowCards() {
    const itemUnlockClass* owned = UserData::GetItemUnlockInfo(item->id);
    if (!owned) throw std::logic_error{"cards are revealed before they were credited"};
    ShowTrap(*item);
    TxtAmount->SetText(fmt::format("x{}", rewardAmount));
    // Kept aside until _ProgressSetValue runs, so the witch hears of a possible upgrade only if
    // the count was played.
    upgradeReached = ShowOwnedCard(*item, *owned, owned->cards);
    // The cards are already credited, so the bar starts at the count before them: with 12 owned
    // after receiving 5, it runs from 7 to 12. At the last level it starts at the total and does
    // not move.
    JumpTo(Progress, atLastLevel ? owned->cards : std::max(owned->cards - rewardAmount, 0));
    if (const Ref<ParticleSystem> particles = CardParticle())
        PartcileColor(*particles, Database::GetRarityColor(itemRarity), particles == EpicCardParticle ? 0.35f : 1);
}

void DialogShowReward::ShowModel(Object& model, std::string_view name, Vec3 position, float yaw, float scale) {
    model.SetActive(true);
    model.SetLocalPosition(position);
    model.SetLocalEuler({0, yaw, 0});
    model.SetLocalScale(scale);
    // The last reveal left the base turned and shrunk to zero by the closing tap; without this
    // reset the next model would be invisible.
    ItemBase->SetLocalRotation({});
    ItemBase->SetLocalScale(1);
    itemBaseAnimator->SetEnabled(true);
    TxtRoadmapItemName->SetTranslateText(name);
    CardHolder->Owner().SetActive(false);
    Start(*ItemHolder);
}

// Models have nothing to count. Resources add the reward to the shown value, whereas cards run up
// to the stored total that ShowCards started short of.
void DialogShowReward::_ProgressSetValue() {
    if (rewardType == RewardType::ItemUnlock || rewardType == RewardType::Hero) return;
    if (rewardType != RewardType::ItemUpgrade) {
        ValueHolder.ChangeDelta(rewardAmount);
        StartRoutine(ParameterChanger(&ValueHolder));
        return;
    }
    Progress.ChangeToUnprotected(UserData::GetItemUnlockInfo(item->id)->cards);
    StartRoutine(ParameterChanger(&Progress));
    notifyWitchRoom = upgradeReached;
}

// The counter is read across frames, so it must outlive the routine; both callers pass a member.
// One that is already at its target skips the wait and goes straight to the chime.
Routine DialogShowReward::ParameterChanger(const Convertor* counter) {
    AudioManager::PlayLoop("Blob");
    while (counter->Current() < counter->Target()) co_await NextFrame();
    AudioManager::StopLoop(false);
    AudioManager::PlayLoop("Chime");
}

// Null for the other rarities, so callers must test the result.
Ref<ParticleSystem> DialogShowReward::CardParticle() const {
    if (itemRarity == ItemRarity::rarity1) return EpicCardParticle;
    return itemRarity == ItemRarity::rarity2 ? RareCardParticle : Ref<ParticleSystem>{};
}

void DialogShowReward::_PlayParticleByRarityType(bool state) const {
    const Ref<ParticleSystem> particles = CardParticle();
    if (!particles) return;
    if (state) return particles->Play();
    particles->Stop();
    particles->Clear();
}

// The animator goes off first, because from here on OnUpdate turns the same object.
void DialogShowReward::_UnlockItemActions() {
    itemBaseAnimator->SetEnabled(false);
    startUnlockItemRotation = true;
}

// Taps outside a hold do nothing. A tap does not close the reveal either: it sets `finished`, and
// the closing waits for the call to Finished.
void DialogShowReward::OnClicked() {
    if (IsHolding(*CardHolder)) {
        Resume(*CardHolder, kCardResumeTime);
        finished = !NextOfBundle();
    } else if (IsHolding(*ItemHolder)) {
        Resume(*ItemHolder, kItemResumeTime);
        Tween::scale(ItemBase, 0.1f, Vec3{0});
        finished = true;
    }
}

// The index moves first. With a gift, the first tap gives index 1 and gold, the second gives index
// 2 and the gift; the model view then ends the reveal without asking here. Without a gift the
// second tap returns false.
bool DialogShowReward::NextOfBundle() {
    if (bundle == BundleType::None) return false;
    if (++bundleIndex == 1) {
        rewardType = RewardType::Gold;
        rewardAmount = bundleGold;
        return true;
    }
    if (item) rewardType = RewardType::ItemUnlock;
    return item.has_value();
}

// The index is 0 until the first tap, so a call during the gems does not start them again.
void DialogShowReward::BundleAction() {
    if (instance->bundle != BundleType::None && instance->bundleIndex > 0) instance->ShowReward();
}

bool DialogShowReward::Finished() {
    if (instance->finished) instance->_Hide();
    return instance->finished;
}

void DialogShowReward::_Hide() {
    surroundings::UncoverCastle(*this);
    startUnlockItemRotation = false;
    bundle = BundleType::None;
    if (notifyWitchRoom) surroundings::NotifyWitch();
    AudioManager::StopLoop(true);
    AudioManager::PlaySoundSingle("SwishOut");
    Owner().SetActive(false);
    ReturnToSource();
}

// A reveal with the source Bundle matches no branch and leaves the player where he is. The rooms
// need a castle, the road map does not.
void DialogShowReward::ReturnToSource() const {
    if (source == RewardSource::RoadMap) {
        if (UserData::GetRoadIndex() == kEditorIntroductionIndex)
            surroundings::Introduce(IntroducingType::DefenseEditorButton);
        else if (CupRoadMap::instance)
            CupRoadMap::Show();
    }
    if (!Castle::instance) return;
    if (source == RewardSource::Cinema) Castle::instance->SelectCinemaRoom();
    if (source == RewardSource::PlayerRoom) Castle::instance->SelectPlayerRoom();
    if (source == RewardSource::Shop) Castle::instance->SelectShopRoom();
}

}  // namespace zorvers
