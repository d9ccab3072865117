/*
 * Runs the opening of a chest from the moment it appears until its contents are credited. Show
 * resets the shared dialog and puts a chest in it, and Init then hands over the contents. From
 * there taps and the state of myAnimator move it from reward to reward, while counter and
 * categoryLeft track the place in Rewards. Finish marks the end of the reveal, and _Hide credits
 * the contents and clears the stage. Skipping takes the same way out, so it changes what is seen
 * and not what is gained.
 */
#include "rewards/dialog_open_chest.h"

#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/surroundings.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr int kTapsToSkip = 3;
constexpr int kTutorialTrap = 101;

}  // namespace

void DialogOpenChest::OnUpdate() { RewardCard::OnUpdate(); }

void DialogOpenChest::Show(const std::string& chestType) {
    const ChestType type = EnumNamed(chestType, ChestType::None);
    if (type == ChestType::None) {
        Log::Info("There is no chest named {}", chestType);
        return Loading::LoadScene("Castle");
    }
    DialogOpenChest& dialog = *instance;
    dialog.Reset();
    dialog.chestType = chestType;
    dialog.insideTheCastle = true;
    Object& model = AddChestModel(*dialog.ChestHolder, type);
    dialog.SetChest(model, model.GetInChildren<Animator>());
    dialog._Show();
}

void DialogOpenChest::Show(const std::string& chestType, Object& model, Vec3 localPosition, Vec3 localScale,
                           Ref<Animator> animator) {
    DialogOpenChest& dialog = *instance;
    dialog.Reset();
    dialog.chestType = chestType;
    dialog.insideTheCastle = false;
    // Reset has to run before the model moves in, since it destroys what ChestHolder holds. From
    // here on the model belongs to this dialog, and _Hide destroys it.
    model.SetParent(dialog.ChestHolder, false);
    model.SetLocalPosition(localPosition);
    model.SetLocalScale(localScale);
    dialog.SetChest(model, animator);
    dialog._Show();
}

void DialogOpenChest::Reset() {
    // Switching it off takes its state machine back to the start.
    Owner().SetActive(false);
    // A SkippableHide call left from the last chest would otherwise let this one close too early.
    CancelAllCalls();
    // The light hangs on the chest while it plays, so it has to go back to ParticlesHolder before
    // the chest is destroyed. This must also come before SetChest changes particleIndex, or the
    // wrong light would be put back.
    PlayParticle(0);
    ChestHolder->DestroyChildren();
    AwardTransform->DestroyChildren();
    filled = finished = rewardShown = notifyWitchRoom = skipped = skippableHide = false;
    gold = gem = categoryLeft = storeCatagotry = counter = 0;
    skipTouchCount = {};
    cards.clear();
    Rewards.clear();
    MainButton->Owner().SetActive(false);
    SkipAllButton->Owner().SetActive(false);
}

void DialogOpenChest::SetChest(Object& model, Ref<Animator> animator) {
    chestAnimator = animator;
    particleIndex = static_cast<int>(EnumNamed(chestType, ChestType::Chest1));
    Object& body = model.Child(0);
    // Picks the part that carries the light: for Chest1 the last child of its body, for other
    // chests the body itself.
    cloneChestChild = chestType == "Chest1" ? body.Child(body.ChildCount() - 1) : body;
}

void DialogOpenChest::_Show() {
    Owner().SetActive(true);
    BlackBG->color = kClear;
    if (insideTheCastle) {
        surroundings::CoverCastle(*this);
        if (UIManager::instance) UIManager::instance->HideVignette();
        Tween::alpha(BlackBG->Owner(), 0.2f, 0, 0.85f).method = TweenMethod::easeOut;
        AudioManager::PlaySoundSingle("SwishIn");
    } else {
        chestAnimator->SetTrigger("Recieved");
        SkipAllButton->Owner().SetActive(true);
    }
    castleOnly->SetActive(insideTheCastle);
    myAnimator->SetBool("InsideCastle", insideTheCastle);
    AudioManager::PlayLoop("Chime");
    Analytics::DesingEvent("Chest:Opened:" + chestType);
}

void DialogOpenChest::Init(int categories, int gold, int gem, const std::vector<itemUnlockClass>& cards) {
    DialogOpenChest& dialog = *instance;
    // A second delivery to the same chest is credited at once, so that it cannot overwrite
    // contents still waiting in the dialog.
    if (!dialog.Owner().Active() || dialog.filled) {
        UserData::Gold.ChangeDelta(gold);
        UserData::Gem.ChangeDelta(gem);
        return UserData::instance->GainCards(cards);
    }
    dialog.gold = gold;
    dialog.gem = gem;
    dialog.cards = cards;
    dialog.init(categories);
}

void DialogOpenChest::init(int categories) {
    for (itemUnlockClass& card : cards) std::swap(card, cards[Random().Range(0, static_cast<int>(cards.size()))]);
    if (gem > 0) Rewards.push_back({"Gem", gem});
    if (gold > 0) Rewards.push_back({"Gold", gold});
    for (const itemUnlockClass& card : cards) Rewards.push_back({"Cart", card.cards, true, card.item_id});
    // Keeps counter within Rewards: with 50 gold, no gems and two cards there are three rewards,
    // so a request for five becomes three. A smaller number shows fewer rewards, though SaveAwards
    // still credits them all.
    storeCatagotry = categoryLeft = Clamp(categories, 0, static_cast<int>(Rewards.size()));
    filled = true;
    // With nothing to reveal there is no first reward for SetReward to read, so the dialog goes
    // straight to its end. filled must be set by now, or the skip would be ignored.
    if (categoryLeft == 0) return OnClickAllSkip();

    CatagoryLeft();
    SetReward();
    myAnimator->SetBool("SingleEntry", categoryLeft == 0);
    myAnimator->SetBool("Filled", true);
    if (categoryLeft == 0) SkipAllButton->Owner().SetActive(false);
}

// Moves on to the next reward. Of three rewards the first call shows 3 and 2, leaving categoryLeft
// at 2 and counter at 1; the two keep adding up to storeCatagotry.
void DialogOpenChest::CatagoryLeft() {
    CatagoryLeftCurrentText->SetText(std::to_string(categoryLeft));
    CatagoryLeftLastText->SetText(std::to_string(--categoryLeft));
    ++counter;
}

void DialogOpenChest::OnClickChangeReward() {
    if (!filled) return;
    const StateInfo state = myAnimator->Current();
    if (finished) {
        const bool summaryShown = skipped ? skippableHide : state.normalizedTime >= state.length;
        if (insideTheCastle && state.name == "Close" && summaryShown) Hide();
    } else if (categoryLeft > 0) {
        // Taps during the intro return before they are counted, so impatient tapping there cannot
        // skip the rewards.
        if (state.name == "ChestIntro" || state.name == "Nothing") return;
        if (skipTouchCount.Tap() >= kTapsToSkip) return OnClickAllSkip();
        if (state.name == "GetReward") myAnimator->SetTrigger("GetReward");
        if (state.name == "GainedReward") Advance();
    } else if (state.name == "GetRewardCatagoryZero") {
        myAnimator->SetTrigger("GetReward");
    } else if (state.name == "AfterClose" && state.normalizedTime > state.length / 2) {
        myAnimator->SetTrigger("End");
        Finish();
    }
}

void DialogOpenChest::Advance() {
    CatagoryLeft();
    myAnimator->SetTrigger(categoryLeft > 0 ? "NextReward" : "ShowRewardCatagoryZero");
    if (categoryLeft == 0) SkipAllButton->Owner().SetActive(false);
}

void DialogOpenChest::OnClickAllSkip() {
    if (!filled || finished) return;
    // Makes GainedRewards list the whole set, including rewards whose cards were not shown.
    counter = storeCatagotry;
    categoryLeft = 0;
    skipped = true;
    Finish();
    myAnimator->Play("Close");
}

void DialogOpenChest::Finish() {
    finished = true;
    chestAnimator->SetTrigger("Close");
    SkipAllButton->Owner().SetActive(false);
}

void DialogOpenChest::Hide() {
    _Hide();
    surroundings::UncoverCastle(*this);
}

void DialogOpenChest::OnCkickBackToCastle() {
    if (surroundings::TutorialIn({TutorialStates::DefenseDesign, TutorialStates::DefenseSuccess})) {
        _Hide();
        // The tutorial takes one of these tiles, so they are built once the dialog is closed.
        // counter and Rewards still hold their values, because _Hide leaves them alone.
        GainedRewards();
        return CallLater("DelayBeforeShowWitchTutorial", 0.5f, [this] { DelayBeforeShowWitchTutorial(); });
    }
    if (UIManager::instance) UIManager::instance->AppearRightsideGo();
    _Hide();
    Loading::LoadScene("Castle");
}

void DialogOpenChest::_Hide() {
    // Clearing filled as it is read makes the credit happen once, even if the dialog is hidden
    // twice. It comes before the witch is notified, as SaveAwards decides notifyWitchRoom.
    if (std::exchange(filled, false)) SaveAwards();
    PlayParticle(0);
    ChestHolder->DestroyChildren();
    Owner().SetActive(false);
    if (notifyWitchRoom) surroundings::NotifyWitch();
    AudioManager::PlaySoundSingle("SwishOut");
    AudioManager::StopLoop(true);
}

void DialogOpenChest::SaveAwards() {
    UserData::Gold.ChangeDelta(gold);
    Analytics::SourceEvent("Gold", gold, ResourceType::ChestReward, chestType);
    if (gem > 0) {
        UserData::Gem.ChangeDelta(gem);
        Analytics::SourceEvent("Gem", gem, ResourceType::ChestReward, chestType);
    }
    // Judged here rather than as each card is shown, so that skipping the cards loses no notice.
    for (const itemUnlockClass& card : cards) {
        if (const itemUnlockClass* owned = UserData::GetItemUnlockInfo(card.item_id)) {
            const auto* next = Database::GetItemUpgrade(Database::GetItem(card.item_id).rarity_type, owned->level + 1);
            // GainCards has not run yet, so the new cards are added by hand: 7 owned and 3 gained
            // meet a need of 10. With no next level there is no notice.
            notifyWitchRoom |= next && owned->cards + card.cards >= next->upgrade_count;
        } else if (Witch::instance) {
            Witch::instance->loaded = false;
        }
    }
    UserData::instance->GainCards(cards);
}

void DialogOpenChest::DelayBeforeShowWitchTutorial() {
    using namespace surroundings;
    if (TutorialAt(TutorialStates::DefenseDesign, 1)) Introduce(IntroducingType::DefenseDesign);
    if (TutorialAt(TutorialStates::DefenseSuccess, 1)) Introduce(IntroducingType::DefenseSuccess);
    AudioManager::StopLoop(true);
}

Ref<Object> DialogOpenChest::RewardCardInTutorial() {
    Ref<Object> tile;
    for (const Ref<Object>& candidate : instance->AwardTransform->Children()) {
        // The loop goes on after a match, so the last tile for the trap is the one taken.
        if (candidate->Get<ChestAwardItem>()->reward.ItemID == kTutorialTrap) tile = candidate;
    }
    if (!tile) return {};
    tile->SetParent(Loading::instance->Owner(), false);
    tile->MoveToFirst();
    tile->Ui().Set(anchor::kCenter, anchor::kCenter, anchor::kCenter, {62, -250}, tile->Ui().Size());
    tile->SetLocalScale(1.25f);
    // The pictures sit on the tile itself, so this removes just the count label.
    tile->DestroyChildren();
    // The count goes, but the plate where it stood names the trap that the witch shows.
    {
        const BuildScope scope;
        kit::Label(*tile, Database::GetItem(kTutorialTrap).name, kit::AlongBottom(48, 6, 12), kit::kCaption);
    }
    if (TutorialManager::instance) TutorialManager::instance->CardAwardGO = tile;
    return tile;
}

}  // namespace zorvers
