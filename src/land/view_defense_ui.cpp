/*
 * Runs the screen on which a player looks at another's land before attacking it. Init fills in the
 * owner, the stakes and the prices and starts the countdown, which OnUpdate carries to its end.
 * The buttons and the countdown lead to the same few exits: attack, next land or back to the
 * castle. Each exit clears countingDown, which also stops a late answer from the gold prompt from
 * acting.
 */
#include "land/view_defense_ui.h"

#include <fmt/format.h>

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "core/ui/localize_text.h"
#include "land/editor/ui_manager_defense.h"
#include "net/service.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "rewards/dialog_pay_gem.h"
#include "run/attack.h"

namespace zorvers {

namespace {

constexpr Color kWarningRed = Rgb(0xd70000);
constexpr Color kUnavailable = Rgb(0x5a5a5a, 150 / 255.f);
constexpr float kWarningSeconds = 7;

// With a maximum of 100, a current health of 60 and elixir for 30 more, this reports 0.6 as
// selected and 30 + 60 - 100, or -10, as available. It adds NotEnough because 30 is less than the
// 40 missing.
void ReportChosenHealth() {
    const int level = UserData::Level();
    const int current = Attack::PlayerCurrentHealth, max = Database::GetPlayerHealth(level);
    const int available = UserData::GetPlayerElixir() / Database::GetHealthExchangeFactor(level);
    Analytics::DesingEvent("Attack:Multiplayer:Health:Selected", static_cast<float>(current) / static_cast<float>(max));
    Analytics::DesingEvent("Attack:Multiplayer:Health:Available", static_cast<float>(available + current - max));
    if (available < max - current) Analytics::DesingEvent("Attack:Multiplayer:Health:NotEnough");
}

}  // namespace

// No amount means that nothing is at stake: the blank text is shown and the icon is greyed.
void ShowStake(LocalizeText& text, Image& icon, std::optional<int> amount, const char* blank) {
    text.SetText(amount ? GroupedNumber(*amount) : blank);
    icon.color = amount ? kWhite : kUnavailable;
}

void ViewDefenseUI::Init(const attackData& land, ViewSource source) {
    viewSource = source;
    // Set before the helpers below run, because the entrance price and the stakes both depend on
    // it.
    friendlyMatch = source == ViewSource::ShareCode || source == ViewSource::Leaderboard;
    userLandID = land.Land.id;
    ownerLevel = Database::GetLevel(land.User.xp);
    otherPlayerName->SetKeepValueText(land.User.name);
    otherPlayerLevel->SetText(std::to_string(ownerLevel));
    const int league = Database::GetActiveLeague(land.User.cups);
    otherPlayerLeague->sprite = Database::GetLeagueIcon(league);
    otherPlayerLeagueName->SetTranslateText(fmt::format("league_{}", league));

    // Floats keep the division from dropping the fraction: 3 successes and 1 failure give 75%. A
    // land without any tries shows a dash, which also avoids dividing by zero.
    const auto wins = static_cast<float>(land.Land.successCount),
               tries = wins + static_cast<float>(land.Land.failCount);
    LandRate->SetText(tries > 0 ? fmt::format("{}%", RoundToInt(wins / tries * 100)) : "-");
    const int cups = UserData::GetPlayerCups();
    LandTime->SetText(Convertor::SecToString(land.Land.time + Database::GetLeagueAddedTime(cups)));

    requiredGoldNextDefense = Database::GetRequieredGoldForNextView(cups);
    // This label may be absent, but the price is stored either way for OnNextDefenseButton.
    if (nextButtonGold) {
        nextButtonGold->SetText(GroupedNumber(requiredGoldNextDefense));
        nextButtonGold->color = GoldCheck(requiredGoldNextDefense) ? kWhite : kWarningRed;
    }

    warningState = false;
    countingDown = source != ViewSource::Leaderboard;
    // The -1 is never counted down, because OnUpdate returns early while countingDown is false.
    timeLeft = countingDown ? countDownTime : -1;
    Timer->Owner().SetActive(countingDown);
    SetAttackButtonVisual();
    ShowStakes(land);
    UIManagerDefense::instance->ShowFilledHealth();
}

void ViewDefenseUI::ShowStakes(const attackData& land) {
    const auto unlessFriendly = [&](int amount) { return friendlyMatch ? std::nullopt : std::optional{amount}; };
    ShowStake(*MaxCup, *MaxCupIcon, unlessFriendly(Attack::GetWinCups(land.User.cups)));
    ShowStake(*BonusGold, *BonusGoldIcon, unlessFriendly(Attack::GetBonusGold(ownerLevel)));
    // Zero elixir counts as no stake, so it is greyed out and not shown as 0.
    ShowStake(*TxtElixir, *ElixirIcon, land.Elixirs.Whole > 0 ? unlessFriendly(land.Elixirs.Whole) : std::nullopt);

    const PlayerMode mode = Database::PlayerMode;
    LoseCupHolder->SetActive(!friendlyMatch && (mode == PlayerMode::View || mode == PlayerMode::RevengeView));
    // The absolute value lets the minus sign be written here, whichever sign the loss comes with.
    LoseCup->SetText("-" + GroupedNumber(std::abs(Attack::GetLoseCups(land.User.cups))));
}

void ViewDefenseUI::SetAttackButtonVisual() {
    // A friendly match costs nothing, so the label shows a dash and StartAttack takes no gold.
    requiredGoldAttack = friendlyMatch ? 0 : Database::GetLeagueEntranceGold(UserData::GetPlayerCups());
    attackButtonText->SetTranslateText(viewSource == ViewSource::ShareCode ? "friendly_attack" : "attack");
    if (viewSource == ViewSource::Leaderboard) AttackButton->Get<Image>()->sprite = Database::GetButton("gray");
    attackButtonGold->SetText(requiredGoldAttack > 0 ? GroupedNumber(requiredGoldAttack) : "-");
    attackButtonGold->color = GoldCheck(requiredGoldAttack) ? kWhite : kWarningRed;
}

bool ViewDefenseUI::GoldCheck(int price) { return UserData::GetPlayerGold() >= price; }

void ViewDefenseUI::OnUpdate() {
    if (!countingDown) return;
    timeLeft = timeLeft - Time::Delta();
    if (timeLeft < 0) {
        // Clamped so that the label below cannot show a negative time. Each branch clears
        // countingDown, so this block runs once per countdown.
        timeLeft = 0;
        // The tutorial comes first, as its attack is free whatever gold the player has. A reported
        // land, or one the player cannot pay for, leads back to the castle and not into an attack.
        if (freeAttack)
            TutorialOnAttackButton();
        else if (reported || !GoldCheck(requiredGoldAttack))
            OnBackToCastleButton();
        else
            StartAttack();
    }
    // The flag lets the sound start only once, although the condition holds for the whole last
    // stretch.
    if (timeLeft < kWarningSeconds && !warningState) {
        warningState = true;
        Owner().Get<AudioSource>()->Play();
        Timer->color = kWarningRed;
    }
    // Rounded up, so 0.4 seconds still reads as 1 and 0 appears only when the time is over.
    Timer->SetText(Convertor::SecToString(CeilToInt(timeLeft)));
}

// Does not check the gold itself: both callers have done so before they get here.
void ViewDefenseUI::StartAttack() {
    countingDown = false;
    if (requiredGoldAttack > 0) {
        UserData::Gold.ChangeDelta(-requiredGoldAttack);
        Analytics::SinkEvent("Gold", requiredGoldAttack, ResourceType::Attack, "Entrance");
    }
    Analytics::DesingEvent(fmt::format("Attack:Multiplayer:Started:{}:DefenderLevel{}",
                                       friendlyMatch ? "Friendly" : "Normal", ownerLevel));
    if (!friendlyMatch) ReportChosenHealth();
    Attack::instance->AttackCandidate();
}

// Asks only for the shortfall: a price of 500 with 320 gold asks for 180. Once paid, the button's
// handler runs again from the top, so the price is checked afresh.
void ViewDefenseUI::OfferMissingGold(int price, void (ViewDefenseUI::*button)()) {
    const auto retry = [self = Ref{*this}, button](bool paid) {
        // The countdown goes on behind the prompt, and may have left the land by now.
        if (paid && self && self->countingDown) (*self.*button)();
    };
    DialogPayGem::Show("buy_missing", "no_gold", Database::GetIcon(NameOf(PayType::Gold)), retry,
                       price - UserData::GetPlayerGold(), ShopItemType::Gold);
}

void ViewDefenseUI::OnAttackButton() {
    if (viewSource == ViewSource::Leaderboard) return DialogMessage::Show("leaderboard_attack", "ok", "sorry");
    if (!GoldCheck(requiredGoldAttack)) return OfferMissingGold(requiredGoldAttack, &ViewDefenseUI::OnAttackButton);
    StartAttack();
}

void ViewDefenseUI::OnNextDefenseButton() {
    if (!GoldCheck(requiredGoldNextDefense))
        return OfferMissingGold(requiredGoldNextDefense, &ViewDefenseUI::OnNextDefenseButton);
    // Stopped before the search begins, or the countdown could run out and attack the land being
    // left.
    countingDown = false;
    UserData::Gold.ChangeDelta(-requiredGoldNextDefense);
    Attack::instance->PaidForNextLand(requiredGoldNextDefense);
    Analytics::SinkEvent("Gold", requiredGoldNextDefense, ResourceType::Attack, "SkipMap");
    // First, because a search that finds nobody lifts the block again at once.
    Loading::RaycasterBlockerState(true);
    Attack::instance->GoToNextCandidate(false);
    Analytics::DesingEvent("Attack:Actions:SkipMap");
}

void ViewDefenseUI::OnReportButton() {
    // The dialog can outlast this screen, so the answer is dropped if the screen is gone.
    const auto answer = [self = Ref{*this}](int button) {
        if (self) self->MessageBoxResultReport(button);
    };
    DialogMessage::Show("report_text", "yes,no", "report", {}, answer, "green,red");
}

void ViewDefenseUI::MessageBoxResultReport(int button) {
    if (button != 0) return;
    // Remembered because the countdown goes on after a report, and its end must then lead to the
    // castle.
    reported = true;
    Analytics::DesingEvent("Attack:Actions:ReportLand");
    Service::Instance->ReportLand(userLandID);
    ReportButton->SetActive(false);
    AttackButton->SetActive(false);
}

void ViewDefenseUI::OnBackToCastleButton() {
    Analytics::DesingEvent("Attack:Actions:CancelAttack");
    countingDown = false;
    Attack::instance->EndView();
    Attack::instance->ClearAttackData();
    Loading::LoadScene("Castle");
    Loading::RaycasterBlockerState(true);
}

void ViewDefenseUI::SetTutorial() {
    freeAttack = true;
    Object& price = attackButtonGold->Owner();
    // Copied while the price is still active, so the word "free" appears in the same place and
    // style once the price is hidden.
    LocalizeText& free = *price.Clone(price.Parent()).Get<LocalizeText>();
    free.SetTranslateText("free");
    free.color = kWhite;
    price.SetActive(false);

    Event<>& onClick = AttackButton->Get<Button>()->onClick;
    // Switches off the last handler bound to the button, or a click would run it along with the
    // tutorial's. At least one must be bound, since the index is the count less one.
    onClick.SetBoundEnabled(onClick.BoundCount() - 1, false);
    onClick.Add(this, [this] { TutorialOnAttackButton(); });
    for (const Ref<Object>& button : {ReportButton, NextButton, BackToCastleButton}) {
        if (button) button->SetActive(false);
    }
}

// Starts the attack without taking gold or reporting it, unlike StartAttack.
void ViewDefenseUI::TutorialOnAttackButton() {
    countingDown = false;
    Attack::instance->AttackCandidate();
}

}  // namespace zorvers
