/*
 * Shows the card of one trap and carries out its upgrade. Show copies the trap into the single
 * instance and opens the card as a modal; Reset then fills in the texts, card meter, values and
 * preview, and OnUpdate keeps the funds, experience and glow current. An upgrade first needs
 * enough cards and then enough gold, and a shortage of gold leads to the gem prompt, whose answer
 * comes back to OnButtonUpgrade. Close takes the card down, and _Hide adds the return to the
 * screen it came from.
 */
#include "rewards/dialog_unlock.h"

#include "castle/castle.h"
#include "castle/levelup.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "core/ui/modal.h"
#include "core/ui/tween.h"
#include "land/editor/defense.h"
#include "net/service.h"
#include "platform/scene/time.h"
#include "rewards/dialog_card_upgrade.h"
#include "rewards/dialog_pay_gem.h"
#include "rewards/surroundings.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {
namespace {

constexpr int kRotatingBlade = 117;
// The button must stay above the black screen, or the dimming would cover the very thing to be
// tapped.
constexpr int kGuidedButtonOrder = 12, kBlackScreenOrder = 11;
/// For each unit of the model's larger side.
constexpr float kCameraDistance = 2.7f;

// Every mode other than the editor counts as the castle.
bool InCastle() { return Database::PlayerMode != PlayerMode::Edit; }

}  // namespace

void DialogUnlock::Show(const itemsClass& item, bool isUnlocked, Ref<Object> cardPosition) {
    instance->item = item;
    instance->isUnlocked = isUnlocked;
    instance->cardPosition = cardPosition;
    instance->_Show();
}

void DialogUnlock::SetXpProgress(int xp, int level, int maxProgress) {
    instance->XpConvertor.MaxSet(maxProgress);
    instance->XpConvertor.ChangeTo(xp);
    instance->txtLevel->SetText(std::to_string(level));
}

void DialogUnlock::OnStart() {
    XpConvertor.AddUIText(txtMainXP);
    XpConvertor.AddUISlider(Xp->GetInChildren<Slider>());
    Owner().SetActive(false);
}

// Runs at each opening, so the tutorial state is judged afresh. While the player is guided, the
// ways off the card are taken away: the plus buttons, the close button and the button in the
// experience pill.
void DialogUnlock::OnEnable() {
    studio->SetActive(true);
    const bool guided = surroundings::TutorialIn({TutorialStates::DefenseSuccess, TutorialStates::CastleEvents});
    // Only the castle has a shop.
    GemPlus->SetActive(!guided && InCastle());
    GoldPlus->SetActive(!guided && InCastle());
    CloseBtn->SetActive(!guided);
    for (const Ref<Button>& button : Xp->GetAllInChildren<Button>()) button->interactable = !guided;
    // Removed before it is added, so that reopening the card cannot leave two handlers.
    TutorialManager::OnTutorialEvent.Remove(this);
    if (guided) TutorialManager::OnTutorialEvent.Add(this, [this] { InLearningStatus(); });
}

// The studio is not a child of the card and would otherwise go on being filmed. It may already be
// gone when the scene is torn down.
void DialogUnlock::OnDisable() {
    if (studio) studio->SetActive(false);
}

// Runs once per guided opening: the first tutorial event adds the editor's handler to the button
// and ends the subscription.
void DialogUnlock::InLearningStatus() {
    if (Defense::instance) BtnUpgrade->onClick.Add(Defense::instance, [] { Defense::instance->DisableItemCollider(); });
    TutorialManager::OnTutorialEvent.Remove(this);
}

void DialogUnlock::OnUpdate() {
    XpConvertor.Update();
    ShowFunds();
    // Swings the model 32 degrees to either side, once in about 7 seconds (2π / 0.9).
    TrapModelHolder->SetLocalEuler({0, 32 * std::sin(Time::Now() * 0.9f + 0.6f), 0});

    const float glow = Throb() + 0.5f;
    meter.arrow->Owner().SetLocalScale({1, upgradeAvailable ? 0.9f + 0.2f * Throb() : 1, 1});
    meter.fill->color = upgradeAvailable ? Rgb(0x00ff00, glow) : kWhite;
    // Zero opacity hides the arrows while no upgrade can be had, so their objects need not be
    // switched on and off.
    DamageParameter.imageFront->color = HitPointParameter.imageFront->color =
        kit::kGreen.WithAlpha(upgradeAvailable ? glow : 0);

    // The message box, the gem prompt and the shop open over the card and take the Back key first.
    if (modal::BackPressed(*this) && !TutorialManager::instance) _Hide();
}

void DialogUnlock::_Show() {
    Owner().SetActive(true);
    // The witch's panel or the inventory beneath hides itself, or not; the card covers the scene either way.
    modal::Open(*this);
    Tween::scale(panel, 0.2f, Vec3{0.85f}, Vec3{1}).method = TweenMethod::easeOutBack;
    if (InCastle() && Witch::instance) Witch::instance->HideBeforeShowUnlockDialog();
    // The card has its own counters; the scene's would peek out beside it.
    UIManager::HideOverlay(*this);
    Reset();
    AudioManager::PlaySoundSingle("SwishIn");
}

// `upgradeAvailable` is cleared before anything reads it, because ShowProgress runs for owned
// traps only. ShowValues and ShowFunds come after ShowProgress, as they use the availability and
// the cost it finds.
void DialogUnlock::Reset() {
    // No experience has been reported yet in a scene that is newly loaded.
    SetXpProgress(UserData::GetPlayerExps(), UserData::Level(), static_cast<int>(UserData::XP.Max()));
    imgRarity->color = Database::GetRarityColor(item.rarity_type).WithAlpha(1);
    txtTrapName->SetTranslateText(item.name);
    txtInfo->SetTranslateText(item.name + "_info");
    txtRarity->SetTranslateText(NameOf(item.rarity_type));
    txtKind->SetTranslateText(NameOf(item.kind));
    txtType->SetTranslateText(NameOf(item.type));
    BuildPrice->SetText(GroupedNumber(item.build_price));
    SpeedParameter.textValue->SetText(item.speed == 0 ? "-" : std::to_string(item.speed));
    RangeParameter.textValue->SetText(std::to_string(item.range));
    AttackTypeParameter.textValue->SetTranslateText(NameOf(item.attack_type));

    // A trap without a stored record is treated as not owned, even if the caller said it was
    // unlocked. It is then shown grey, without meter or button, and with the values of level 1.
    const itemUnlockClass* owned = isUnlocked ? UserData::GetItemUnlockInfo(item.id) : nullptr;
    upgradeAvailable = false;
    goUpgrade->SetActive(owned);
    meter.root->SetActive(owned);
    modelRenderer->greyed = !owned;
    TxtTrapLevel->SetTheText(owned ? LevelCaption(owned->level) + " " : "");
    if (owned) ShowProgress(*owned);
    const int level = owned ? owned->level : 1;
    ShowValues(level);
    ShowFunds();
    // The look changes at every even level: level 1 gives variant 1, levels 2 and 3 give 2, levels
    // 4 and 5 give 3.
    GenerateLevelVisual(level / 2 + 1);

    using namespace surroundings;
    if (TutorialAt(TutorialStates::DefenseSuccess, 1) || TutorialIn({TutorialStates::CastleEvents})) GuideTutorialTap();
}

// Called every frame as well as from Reset, so gold or gems gained while the card is open show at
// once. A cost of 0, as at the last level, is shown as a dash.
void DialogUnlock::ShowFunds() {
    CurrentGem->SetText(GroupedNumber(UserData::GetPlayerGem()));
    CurrentGold->SetText(GroupedNumber(UserData::GetPlayerGold()));
    ShowPrice(*UpgradePrice, upgradeCost > 0 ? GroupedNumber(upgradeCost) : "-", upgradeCost,
              UserData::GetPlayerGold());
}

// `next` is null at the last level; the cost is then 0 and `upgradeAvailable` keeps the false that
// Reset gave it. Otherwise the cards decide alone: 7 of 10 is not enough, 12 of 10 is, and gold is
// checked only on the tap.
void DialogUnlock::ShowProgress(const itemUnlockClass& owned) {
    const bool atLastLevel = owned.level >= Database::GetItemUpgradeLastLevel(item.rarity_type);
    const ItemUpgradesClass* next = atLastLevel ? nullptr : Database::GetItemUpgrade(item.rarity_type, owned.level + 1);
    upgradeCost = next ? next->upgrade_cost : 0;
    if (next) {
        requiredCards = next->upgrade_count;
        upgradeAvailable = owned.cards >= requiredCards;
        ItemCards->SetText(GroupedNumber(owned.cards) + "/" + GroupedNumber(requiredCards));
        txtXP->SetText("+" + GroupedNumber(next->upgrade_xp));
    } else {
        ItemCards->SetTranslateText("max_upgrade");
    }
    // At the last level 1 of 1 draws a full bar.
    meter.slider->SetMax(static_cast<float>(next ? requiredCards : 1));
    meter.slider->SetValue(static_cast<float>(next ? owned.cards : 1));
    meter.ShowComplete(upgradeAvailable);
    XpGroup->SetActive(upgradeAvailable);
    BtnUpgrade->Owner().Get<Image>()->sprite = Database::GetButton(upgradeAvailable ? "green" : "gray");
}

// The tables start with level 1 at index 0, so index `level` is already the next level. At level 3
// with 40 at index 2 and 55 at index 3 the row reads "40 +15". The next entry is read only when an
// upgrade is available, which implies a further level; `at` throws if a table is too short.
void DialogUnlock::ShowValues(int level) {
    const auto show = [&](const ItemParameter& row, const std::vector<int>& byLevel) {
        const int value = byLevel.at(level - 1);
        std::string text = std::to_string(value);
        if (upgradeAvailable)
            text += fmt::format(" <color=#2CDB00FF>+{}</color>", GroupedNumber(byLevel.at(level) - value));
        row.textValue->SetText(text);
    };
    show(DamageParameter, item.damage);
    show(HitPointParameter, item.elixir_capacity);
}

void DialogUnlock::GenerateLevelVisual(int variant) {
    TrapModelHolder->DestroyChildren();
    const auto side = static_cast<float>(std::max(item.width, item.height));
    // Sides up to 4 are brought to 1.5 units: a side of 2 gives the scale 0.75. Larger traps stop
    // shrinking further, so a side of 6 gets 0.375 and measures 2.25 units. The rotating blade has
    // a fixed scale of 0.5.
    const float scale = 1 / (item.id == kRotatingBlade ? 2 : std::min(4.f, side) / 1.5f);
    AddTrapPreview(*TrapModelHolder, item, variant).SetLocalScale(scale);
    // The camera backs off in proportion to the scaled side, so traps of different sizes fill the
    // picture alike. A side of 2 at scale 0.75 puts it 4.05 units back and a quarter of that up.
    studioCamera->SetLocalPosition(Vec3{0, 0.25f, -1} * (kCameraDistance * side * scale));
    studioCamera->LookAt(TrapModelHolder->Position());
}

// Runs on a tap and again after a successful gem prompt. Cards and price are checked anew each
// time, so the prompt's answer alone does not grant the upgrade.
void DialogUnlock::OnButtonUpgrade() {
    if (!upgradeAvailable) return DialogMessage::Show("more_cards", "ok", "sorry", Database::GetIcon("rarity1"));
    if (!PayForUpgrade(upgradeCost)) return;
    // From here a second tap finds no upgrade and cannot pay twice.
    upgradeAvailable = false;
    AudioManager::PlaySoundSingle("Click");
    DialogCardUpgrade::Show(item, cardPosition);
    Analytics::SinkEvent("Card", requiredCards, ResourceType::Upgrade, item.name);
    Service::Instance->UpgradeItem(item.id);
    // _Hide reads this flag and then does not bring ZorvCenter back.
    if (ZorvCenter::OnClickedCard) ZorvCenter::OnClickedUpgrade = true;
    // The level-up returns to the screen that the card came from.
    Close();
    if (InCastle()) surroundings::CoverCastle(*this);
}

// With a price of 500 and 420 gold, the prompt is opened for the missing 80 and nothing is taken
// yet; false means only that the upgrade cannot go on now. Exactly enough gold passes. The
// callback holds `this`, so the card must outlive the prompt.
bool DialogUnlock::PayForUpgrade(int price) {
    if (const int missing = price - UserData::GetPlayerGold(); missing > 0) {
        DialogPayGem::Show(
            "buy_missing", "no_gold", Database::GetIcon("Gold"), [this](bool paid) { MessageBoxResultPayGem(paid); },
            missing, ShopItemType::Gold);
        return false;
    }
    UserData::Gold.ChangeDelta(-price);
    Analytics::SinkEvent("Gold", price, ResourceType::Upgrade, item.name);
    return true;
}

void DialogUnlock::MessageBoxResultPayGem(bool success) {
    if (success) OnButtonUpgrade();
}

// In the editor the card just closes. In the castle it returns to the witch, or to ZorvCenter if
// the card was opened from there and no upgrade was made.
void DialogUnlock::_Hide() {
    Close();
    if (!InCastle()) return;
    if (!ZorvCenter::OnClickedCard) {
        if (Witch::instance) Witch::Show();
    } else if (!ZorvCenter::OnClickedUpgrade && ZorvCenter::Instance) {
        ZorvCenter::Instance->Show();
        ZorvCenter::SelectDefense();
    }
}

// Undoes what _Show did, giving back the modal and the overlay under the same owner. Switching the
// object off also turns off the studio, through OnDisable.
void DialogUnlock::Close() {
    modal::Close(*this);
    UIManager::ShowOverlay(*this);
    TrapModelHolder->DestroyChildren();
    AudioManager::PlaySoundSingle("SwishOut");
    Owner().SetActive(false);
}

void DialogUnlock::OnGoldPlus() {
    if (OverlayButtons::Instance) OverlayButtons::Instance->OnGoldPlusButtonClicked();
    _Hide();
}

void DialogUnlock::OnGemPlus() {
    if (OverlayButtons::Instance) OverlayButtons::Instance->OnGemPlusButtonClicked();
    _Hide();
}

// Uses Close and not _Hide, so that the witch or ZorvCenter does not open along with the level
// screen.
void DialogUnlock::OnLevelClick() {
    if (!Levelup::instance) return;
    Levelup::Show(-1);
    Close();
}

// Needs a living TutorialManager; Reset calls it only at matching tutorial steps.
void DialogUnlock::GuideTutorialTap() {
    TutorialManager& tutorial = *TutorialManager::instance;
    tutorial.InstantiateHelperPointer(BtnUpgrade->Owner(), Vec3{150, 60, 0}, Euler({0, 0, -90}), Vec3{1});
    // An earlier opening may have left its canvas here if the button was never tapped, so an
    // existing one is reused.
    goUpgrade->GetOrAdd<Canvas>().sortingOrder = kGuidedButtonOrder;
    tutorial.CreateBlackScreen(Owner());
    if (tutorial.blackGo) tutorial.blackGo->Add<Canvas>(kBlackScreenOrder);
    // The guided tap ends the guidance: the close button returns, the button drops back to its
    // normal order and the black screen goes. The manager is tested again because it may have gone
    // in the meantime.
    BtnUpgrade->onClick.Add(this, [this] {
        CloseBtn->SetActive(true);
        if (const auto lifted = goUpgrade->Get<Canvas>()) lifted->DestroyComponent();
        if (TutorialManager::instance) TutorialManager::instance->DestroyBlackScreen();
        BtnUpgrade->onClick.Clear();
    });
}

}  // namespace zorvers
