/*
 * Fills the rows of the notification list and answers their buttons. Init sorts a record by its
 * type: attacks and defenses carry a battle result in their meta text, while private and public
 * notices show a title and a content. ShowResult fills what both kinds of battle share and leaves
 * signs, colours and titles to ShowAttack or ShowDefense. Revenge and Replay start a request and
 * turn on the list's waiting indicator.
 */
#include <fmt/format.h>

#include "core/data/database.h"
#include "core/data/durations.h"
#include "core/data/number_format.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/kit/kit.h"
#include "net/service.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "run/elixir_to_health.h"
#include "shop_social/notifications.h"

namespace zorvers {

namespace {

const Color kWinTitle = Rgb(0x00e62d), kLoseTitle = Rgb(0xc8002d), kFriendlyTitle = Rgb(0xffda05);
constexpr int kReplayLands = 500;

// The key is kept per notice: id 42 gives "42_Seen".
std::string SeenKey(int id) { return std::to_string(id) + "_Seen"; }

// Zero takes the placeholder and no sign, so Signed('+', 0) gives "-" and Signed('-', 0, "0")
// gives "0". Pass amounts without a sign of their own, since one is put in front.
std::string Signed(char sign, int amount, const char* zero = "-") {
    return amount == 0 ? zero : fmt::format("{}{}", sign, GroupedNumber(amount));
}

// Adds no sign, for amounts that already carry theirs.
std::string AsItComes(int amount, const char* zero) { return amount == 0 ? zero : GroupedNumber(amount); }

}  // namespace

void NotificationItem::Init(const notificationClass& notification) {
    notif = notification;
    const bool isPublic = notif.type == "Public";
    // Whether a public notice was seen is remembered on the device under its id; for the other
    // types the record itself tells.
    seen = isPublic ? Preferences::GetInt(SeenKey(notif.id)) != 0 : notif.seen != 0;

    if (notif.type == "Attack" || notif.type == "Defense") {
        // When the meta text yields no result, the row keeps the look of its template.
        if (const auto result = notificationResultClass::FromJson(notif.meta)) ShowResult(*result);
    } else if (notif.type == "Private") {
        if (notif.title == "ShareCode") {
            Title->SetTranslateText("path_code");
            // The code is written as it is everywhere else, and as a friend types it: "Land" and the number.
            Content->SetTheText(
                fmt::format("{}\nLand{}", LocalizationManager::GetLocalizedValue("share"), notif.content));
        } else {
            Title->SetTranslateText(notif.title);
            Content->SetTranslateText(notif.content);
        }
        Icon->sprite = Database::GetIcon("Info");
    } else if (isPublic) {
        Title->SetTranslateText(notif.title);
        Content->SetTranslateText(notif.content);
        Icon->sprite = Database::GetIcon("Info");
    }
}

void NotificationItem::ShowResult(const notificationResultClass& result) {
    defenseResult = result;
    if (notif.type == "Attack")
        ShowAttack(result);
    else
        ShowDefense(result);
    Percent->SetText(std::to_string(result.percent) + "%");
    // Whole division gives a star for each 33 percent: 32 gives none, 33 one, 66 two, 99 and 100
    // three. The clamp keeps the loop within its three stars.
    const int stars = std::clamp(result.percent / 33, 0, 3);
    for (int i = 0; i < 3; ++i) PercentStars[i]->SetActive(i < stars);
    OpponentName->SetKeepValueText(notif.content);
    ShowAge();
    Avatar->sprite = Database::GetAvatar(result.hero);
    OpponentLevel->SetText(std::to_string(result.oppLevel));
    OpponentCups->SetText(GroupedNumber(result.oppCups));
}

// The elixir text tells two zeros apart: "0" when cups changed hands, "-" when neither did. A
// title other than Win or Lose ends the method after that.
void NotificationItem::ShowAttack(const notificationResultClass& result) {
    Elixir->SetText(result.elixir != 0 ? Signed('+', result.elixir) : result.cups != 0 ? "0" : "-");
    const bool won = notif.title == "Win";
    if (!won && notif.title != "Lose") return;
    Icon->sprite = Database::GetIcon(won ? "Win" : "Lose");
    titleBG->color = won ? kWinTitle : kLoseTitle;
    Gold->SetText(Signed(won ? '+' : '-', result.award));
    Cup->SetText(won ? Signed('+', result.cups) : AsItComes(result.cups, "-"));
    // A battle without cups counts as friendly. This has to follow the colouring above, because
    // FriendlyLook replaces the title colour.
    if (result.cups == 0) return FriendlyLook();
    Title->SetTranslateText(won ? "victory_attack" : "defeat_attack");
}

void NotificationItem::ShowDefense(const notificationResultClass& result) {
    if (notif.title == "Win") {
        Icon->sprite = Database::GetIcon("Win");
        titleBG->color = kWinTitle;
        Gold->SetText(Signed('+', result.award));
        Cup->SetText(Signed('+', result.cups));
        Elixir->SetText(Signed('-', result.elixir));
        RevengeButton->sprite = kit::ButtonSprite("gray");
        // A won defense is friendly when it brought no award, unlike the other cases, which go by
        // cups. An award without cups is titled as a repeated attack.
        if (result.award == 0)
            FriendlyLook();
        else
            Title->SetTranslateText(result.cups != 0 ? "victory_defense" : "reattack");
    } else if (notif.title == "Lose") {
        Icon->sprite = Database::GetIcon("Lose");
        titleBG->color = kLoseTitle;
        Gold->SetText(Signed('-', result.award, "0"));
        Cup->SetText(AsItComes(result.cups, "0"));
        Elixir->SetText(Signed('-', result.elixir, "0"));
        // A seen value of 2 grays the button, and Revenge refuses on the same value; keep the two
        // in step.
        RevengeButton->sprite = kit::ButtonSprite(notif.seen == 2 ? "gray" : "red");
        if (result.cups == 0)
            FriendlyLook();
        else
            Title->SetTranslateText("defeat_defense");
    }
    // Green needs both a land id of at least 500 and an age under three days. Replay makes its own
    // check of the age, with the same limit.
    const bool replayable = notif.user_land_id >= kReplayLands && notif.passedSeconds < Seconds3Days;
    ReplyButton->sprite = kit::ButtonSprite(replayable ? "green" : "gray");
}

void NotificationItem::ShowAge() { NotifTime->SetTheText(TimeAgo(notif.passedSeconds)); }

void NotificationItem::FriendlyLook() {
    Title->SetTranslateText("friendly_attack");
    StarsHolder->SetActive(false);
    titleBG->color = kFriendlyTitle;
}

void NotificationItem::OnUpdate() {
    if (seen) return;
    // PingPong runs between 0 and 0.5, a fifth of which is 0 to 0.1, so the icon of an unseen row
    // pulses between 0.9 and 1.0 of its size.
    const float scale = 0.9f + PingPong(Time::Now() * 1.5f, 0.5f) * 0.2f;
    Icon->Owner().SetLocalScale(scale);
}

// Stops the pulse. Only a public notice is written to the preferences here; for other types the
// change lasts as long as the row.
void NotificationItem::OnIconClicked() {
    if (seen) return;
    seen = true;
    if (notif.type == "Public") Preferences::SetInt(SeenKey(notif.id), 1);
}

// A defense already won is refused first, then one whose seen value is 2, each with its own
// message. Without an ElixirToHealth the tap does nothing, and no indicator is left waiting.
void NotificationItem::Revenge() {
    if (notif.title == "Win") return DialogMessage::Show("you_won", "ok", "sorry", Database::GetIcon("Win"));
    if (notif.seen == 2) return DialogMessage::Show("you_seen", "ok", "sorry", Database::GetIcon("Cross"));
    if (!ElixirToHealth::Instance) return;
    ElixirToHealth::Instance->ShowOnRevenge(notif.id, notif.user_land_id);
    if (Notifications::instance) Notifications::instance->ConnectingIndicator->SetActive(true);
    AudioManager::PlaySoundSingle("Click");
    Analytics::DesingEvent("BattleLog:Revenge");
}

void NotificationItem::Replay() {
    if (notif.passedSeconds >= Seconds3Days)
        return DialogMessage::Show("no_replay", "ok", "sorry", Database::GetIcon("Cross"));
    Service::Instance->GetReplayData(notif.id);
    if (Notifications::instance) Notifications::instance->ConnectingIndicator->SetActive(true);
    AudioManager::PlaySoundSingle("Click");
    Analytics::DesingEvent("BattleLog:Replay");
}

bool NotificationItem::LinksToWeb() const {
    // A notice's text comes from outside, so only a web address is ever opened.
    return notif.meta.starts_with("https://") || notif.meta.starts_with("http://");
}

void NotificationItem::MessageBoxResult(int result) {
    // Result 1 is "news_open", the second button of OnNewsClicked's dialog; "ok" only closes it.
    if (result == 1 && LinksToWeb()) Device::OpenUrl(notif.meta);
}

// The notice counts as seen even when it has no link to offer. The dialog may outlast the row,
// which is why its callback holds a reference and tests it.
void NotificationItem::OnNewsClicked() {
    OnIconClicked();
    if (!LinksToWeb()) return;
    DialogMessage::Show(
        notif.content, "ok,news_open", notif.title, Database::GetIcon("Info"),
        [row = Ref<NotificationItem>{this}](int result) {
            if (row) row->MessageBoxResult(result);
        },
        "red,green");
}

}  // namespace zorvers
