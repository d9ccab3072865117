/*
 * Runs the dialog in which elixir is exchanged for health before an attack. Each way of opening it
 * goes through Show, which picks one attack button and resets the counters. An exchange changes
 * the local health and elixir at once and only raises requestHealthCount; SendPendingExchange
 * later reports the whole count, either before an attack starts or in Hide. The level decides the
 * size and price of a step, and ShowHealth keeps the bars, the price and the button's look in line
 * with the current health.
 */
#include "run/elixir_to_health.h"

#include <fmt/format.h>

#include "castle/visual_collect_resource.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "net/service.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "rewards/dialog_buy_keys.h"
#include "rules/formulas.h"
#include "run/attack.h"
#include "shop_social/global_chat.h"
#include "shop_social/notifications.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

constexpr int kAboveChatOrder = 11;
// The number of icons that fly per exchange, whatever amount of health it gives.
constexpr int kFlyingIcons = 5;
constexpr float kInfoSeconds = 5;

bool IsStage(TutorialStates stage) {
    // False without a tutorial manager, so callers may use the manager unchecked once a stage has
    // matched.
    return TutorialManager::instance && TutorialManager::CurrentTutorialState == stage;
}

void Refuse(std::string_view message) { DialogMessage::Show(message, "ok", "sorry"); }

/// The tutorial's guided tap has to be there again when the player backs out.
void RestoreGuidedTap() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (IsStage(TutorialStates::IntroducingUpgradeCard)) tutorial->SingleButtonClone();
    if (IsStage(TutorialStates::ThirdAttack)) tutorial->ThirdSingleButtonClone();
    if (IsStage(TutorialStates::FourthAttack)) tutorial->FourthSingleButtonClone();
    if (IsStage(TutorialStates::RetryThirdAttack)) {
        tutorial->RetryThirdSingleButtonClone();
        tutorial->RemoveElixirCanvas();
    }
}

}  // namespace

// The counters get their widgets here, and only then does the dialog hide itself until it is
// shown.
void ElixirToHealth::OnStart() {
    healthConvertor.AddUIText(txtHealth);
    healthConvertor.AddUISlider(sliderHealth);
    bottleConvertor.AddUISlider(bottleSlider);
    elixirConvertor.AddUIText(txtElixir);
    elixirConvertor.AddUISlider(sliderElixir);
    Owner().SetActive(false);
}

void ElixirToHealth::OnUpdate() {
    for (Convertor* counter : {&healthConvertor, &bottleConvertor, &elixirConvertor}) counter->Update();
    // The back button is ignored during the tutorial.
    if (!TutorialManager::instance && BackPressed()) Hide();
}

void ElixirToHealth::Show(int buttonSet) {
    ElixirToHealth& dialog = *Instance;
    dialog.ShowProcess();
    dialog.Reset();
    // The list below has to keep the order of ButtonSet, which starts at 1: a buttonSet of 3
    // passes over the online and code buttons, shows the single attack button and hides the
    // revenge button.
    int set = kOnline;
    for (const Ref<Button>& button :
         {dialog.OnlineAttackButtonGO, dialog.CodeAttackButtonGO, dialog.SingleAttackButtonGO, dialog.RevengeButtonGO})
        button->Owner().SetActive(set++ == buttonSet);
    if (buttonSet == kRevenge && dialog.friendly) dialog.Owner().GetOrAdd<Canvas>().sortingOrder = kAboveChatOrder;
}

void ElixirToHealth::Reset() {
    SetElixirProgress(UserData::GetPlayerElixir(), static_cast<int>(UserData::Elixir.Max()));
    for (Convertor* counter : {&healthConvertor, &bottleConvertor, &elixirConvertor}) counter->UpdateUI();
    const int factor = Database::GetHealthExchangeFactor(UserData::Level());
    ElixirChangeCount->SetText(fmt::format("X{}", factor));
    InfoText->SetTheText(
        fmt::format(fmt::runtime(LocalizationManager::GetLocalizedValue("elixir_change_rate")), factor));
    SetInfoShown(false);
    ConnectionIndicatorState(false);
    // Each showing counts from zero, so whatever was bought before must have been sent by now;
    // Hide and the attack buttons see to that.
    requestHealthCount = 0;
}

void ElixirToHealth::ShowOnRevenge(int notificationID, int landID) {
    notifID = notificationID;
    revengeeLandID = landID;
    revenge = true;
    friendly = false;
    Show(kRevenge);
    kit::LabelOf(*RevengeButtonGO).SetTranslateText("health_revenge");
    AudioManager::PlaySoundSingle("SwishIn");
}

void ElixirToHealth::ShowOnFriendlyAttack(int landCode) {
    code = landCode;
    // Both flags are set before Show, which reads friendly to decide whether the dialog needs a
    // canvas above the chat.
    friendly = true;
    revenge = false;
    Show(kRevenge);
    kit::LabelOf(*RevengeButtonGO).SetTranslateText("attack");
    AudioManager::PlaySoundSingle("SwishIn");
}

void ElixirToHealth::Hide() {
    if (revenge || friendly) {
        if (Notifications::instance) Notifications::HideConnectionIndicator();
        if (GlobalChat::instance) GlobalChat::HideConnectionIndicator();
        RemoveOwnCanvas();
    }
    revenge = friendly = false;
    RestoreGuidedTap();
    // Has to come before the panel closes, as this is the last chance to report exchanges that no
    // attack has sent.
    SendPendingExchange();
    _Hide();
}

void ElixirToHealth::RemoveOwnCanvas() {
    if (const auto canvas = Owner().Get<Canvas>()) canvas->DestroyComponent();
}

void ElixirToHealth::ConnectionIndicatorState(bool shown) { ConnectingIndicator->SetActive(shown); }

void ElixirToHealth::SetHealthProgress(int health, int maxHealth) {
    // Stored first, because the call below ends in ShowHealth, which shows playerHealth again.
    playerHealth = Attack::PlayerCurrentHealth = health;
    SetMaxHealthProgress(maxHealth, UserData::Level());
}

void ElixirToHealth::SetMaxHealthProgress(int maxHealth, int level) {
    healthConvertor.MaxSet(maxHealth);
    bottleConvertor.MaxSet(maxHealth);
    SetExchangeHealthPattern(level);
}

void ElixirToHealth::SetElixirProgress(int elixir, int maxElixir) {
    elixirConvertor.MaxSet(maxElixir);
    elixirConvertor.ChangeTo(elixir);
}

// Every limit of the exchange comes from the level's entries in Database; the maximum handed to
// SetMaxHealthProgress only goes to the two counters.
void ElixirToHealth::SetExchangeHealthPattern(int level) {
    healthMax = Database::GetPlayerHealth(level);
    exchangePercent = Database::GetHealthExchangePercent(level);
    exchangeFactor = Database::GetHealthExchangeFactor(level);
    healthIncreaseStep = rules::HealthStep(healthMax, exchangePercent);
    elixirCost = rules::HealthStepCost(healthMax, exchangePercent, exchangeFactor);
    // This stage has the player buy one step.
    ShowHealth(IsStage(TutorialStates::CastleEvents) ? healthMax - healthIncreaseStep : playerHealth);
}

void ElixirToHealth::ShowHealth(int health) {
    playerHealth = health;
    healthConvertor.ChangeTo(health);
    bottleConvertor.ChangeTo(health);
    // The button tells what the next refill gives and costs: the last one only fills up to the top.
    const rules::HealthRefill next = NextRefill();
    // When a refill would gain nothing, the price and size of a whole step are shown instead of
    // zeros.
    txtCost->SetText(GroupedNumber(next.gained > 0 ? next.cost : elixirCost));
    txtStep->SetText(fmt::format("+{}", next.gained > 0 ? next.gained : healthIncreaseStep));
    ExchangeButtonImg->sprite = health < healthMax ? ExchangeButtonNormalSprite : ExchangeButtonDisableSprite;
}

void ElixirToHealth::OnClickExchangeHealth() {
    // The exchange is sent as the panel closes; one bought after that would never reach the server.
    if (IsClosing()) return;
    const rules::HealthRefill refill = NextRefill();
    if (refill.gained == 0) return Refuse("health_exchange_not_enought");
    // Elixir that covers the price exactly is enough, leaving 0.
    const int elixirLeft = UserData::GetPlayerElixir() - refill.cost;
    if (elixirLeft < 0) return Refuse("elixir_not_enought");
    VisualCollectResource::StartCurrencyParticle(PlayerData::Health, kFlyingIcons, Elixir->Position(), HealthHolder,
                                                 true);

    if (IsStage(TutorialStates::RetryThirdAttack)) {
        // The lesson's refill fills the bottle at once and shows its price taken from the bar, but the server never
        // hears of it: what the player holds stays as it is, and the castle shows that again afterwards.
        ShowHealth(Attack::PlayerCurrentHealth = Database::GetPlayerHealth(UserData::Level()));
        elixirConvertor.ChangeTo(elixirLeft);
        TutorialManager::increasedHealth = true;
        SingleAttackButtonEnable(true);
        return;
    }
    // The new values are shown and stored before the server knows of them; it is later told just
    // how many exchanges there were.
    UpdateData(elixirLeft, playerHealth + refill.gained);
    ++requestHealthCount;
}

rules::HealthRefill ElixirToHealth::NextRefill() const {
    return rules::RefillHealth(playerHealth, healthMax, exchangePercent, exchangeFactor);
}

void ElixirToHealth::UpdateData(int elixir, int health) {
    ShowHealth(Attack::PlayerCurrentHealth = health);
    UserData::Elixir.ChangeTo(elixir);
    // The castle's own elixir display is refreshed only while it is active.
    if (ZorvCenter::Instance && ZorvCenter::Instance->Owner().Active()) ZorvCenter::Instance->UpdateElixir();
    elixirConvertor.ChangeTo(elixir);
}

void ElixirToHealth::SendPendingExchange() {
    if (requestHealthCount == 0) return;
    Log::Info("Sync {} health plus unit.", requestHealthCount);
    // The count is cleared as it is read, so no exchange is sent twice: after three purchases an
    // attack sends 3, and the Hide that follows finds 0 and sends nothing.
    Service::Instance->ExchangeHealth(std::exchange(requestHealthCount, 0));
}

void ElixirToHealth::ExchangeHealthOnRecived(int elixir, int health) {
    // Values from the server are taken over only when its health differs from the one shown; with
    // equal health the elixir is left alone too.
    if (health != playerHealth) UpdateData(elixir, health);
}

bool ElixirToHealth::CanAttack() const {
    if (playerHealth < healthIncreaseStep) Refuse("elixir_bottle_empty");
    // One full step is the least health to attack with: for a step of 100, 99 is refused and 100
    // passes.
    return playerHealth >= healthIncreaseStep;
}

void ElixirToHealth::OnClickOnlineAttack() {
    if (!CanAttack()) return;
    // Sent before the keys are looked at, so the purchases are reported even when the player ends
    // up in the key dialog.
    SendPendingExchange();
    if (UserData::Key() > 0) return ZorvCenter::FindMatch();
    Analytics::DesingEvent("Attack:Actions:Keys:NoKeys");
    DialogBuyKeys::Show(true);
}

void ElixirToHealth::OnClickCodeAttack() { ZorvCenter::Instance->OnClickSharedCodeAttack(); }

void ElixirToHealth::OnClickSingleAttack() {
    if (!CanAttack()) return;
    SendPendingExchange();
    ZorvCenter::Instance->SingleAttack();
}

void ElixirToHealth::OnClickRevenge() {
    AudioManager::PlaySoundSingle("Click");
    if (!CanAttack()) return;
    SendPendingExchange();
    // Revenge and friendly attacks share this button, and the flag set on opening tells them
    // apart: revenge asks for the land by notification and land id, a friendly attack by its code.
    if (revenge) {
        Service::Instance->GetRevengeeData(notifID, revengeeLandID);
        ConnectionIndicatorState(true);
    } else {
        Service::Instance->GetLandWithCode(code);
        RemoveOwnCanvas();
    }
    Loading::RaycasterBlockerState(true);
}

void ElixirToHealth::OnClickShowInfo() { SetInfoShown(!showInfo); }

void ElixirToHealth::SetInfoShown(bool shown) {
    showInfo = shown;
    InfoHolderAnimator->SetBool("Show", shown);
    // A timer left from an earlier opening would close the info too soon: opened at 0, closed at 2
    // and opened again at 3 seconds, it now stays until 8 and not 5.
    CancelCalls("HidInfo");
    if (shown) CallLater("HidInfo", kInfoSeconds, [this] { SetInfoShown(false); });
}

void ElixirToHealth::SingleAttackButtonEnable(bool usable) {
    SingleAttackButtonGO->interactable = usable;
    SingleAttackButtonGO->Owner().Get<Image>()->sprite = Database::GetButton(usable ? "green" : "gray");
}

void ElixirToHealth::SetOnlineAttack() {
    // Hides the whole group around the shared code, not just the code itself.
    ZorvCenter::Instance->SharedCode->Owner().Parent()->SetActive(false);
    OnlineAttackLabel->SetTranslateText("free");
}

}  // namespace zorvers
