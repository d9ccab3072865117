/*
 * Fills the rows of the chat and plays their stickers. Init without arguments makes the rules row;
 * the other Init sets the name and league icon and then hands the payload to the method for its
 * type. Land codes and stickers arrive as JSON and are checked field by field, so an unusable
 * payload leaves a row without its content instead of raising an error. Text rows remember which
 * side they read from, so that FollowTheLanguage can be run again after a change.
 */
#include "shop_social/message_item.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/services/localization_manager.h"
#include "core/ui/dialog_message.h"
#include "core/ui/fa.h"
#include "core/ui/kit/kit.h"
#include "core/ui/tween.h"
#include "platform/scene/templates.h"
#include "rules/chat.h"
#include "run/elixir_to_health.h"
#include "shop_social/global_chat.h"

namespace zorvers {

namespace {

constexpr int kRulesLeague = 6;

/// Another player's device wrote the payload, so nothing in it is taken on trust.
std::optional<nlohmann::json> ParseObject(const std::string& payload) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    // Valid JSON that is no object, such as a list or a bare number, is refused as well.
    nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// Returns nothing for an absent key and for a value that is no integer, such as "3" or 3.5.
std::optional<int> IntegerMember(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) return std::nullopt;
    // Reading 64 bits first lets the range check see the real size: 4294967297 is refused, where a
    // direct narrowing would make it 1.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

/// A land code is a positive decimal number, and nothing else.
std::optional<int> LandCodeOf(std::string_view code) {
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    // Comparing the end pointer refuses "12a", which from_chars reads as 12 before it stops.
    // Overflow comes back as an error, and "-5" fails for not being positive.
    if (code.empty() || error != std::errc{} || end != code.data() + code.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

// The row turns with the reading direction before the alignment is set, and its height is fitted
// last, when font, text and spacing are in place.
void MessageItem::Init() {
    kit::FollowReadingDirection(Owner());
    TxtName->SetTranslateText("chat_rules_title");
    TxtMessage->font = &LocalizationManager::GetCurrentFont();
    TxtMessage->SetTranslateText("chat_rules");
    if (!LocalizationManager::RightToLeft) {
        TxtMessage->alignment = anchor::kLeft;
        TxtMessage->lineSpacing = 1.3f;
    } else {
        TxtMessage->alignment = anchor::kRight;
    }
    Icon->sprite = Database::GetLeagueIcon(kRulesLeague);
    FitLines();
}

void MessageItem::Init(const messageClass& message) {
    ownerID = message.user_id;
    TxtName->SetKeepValueText(message.name);
    Icon->sprite = Database::GetLeagueIcon(Database::GetActiveLeague(message.cups));
    switch (message.type) {
        case ChatType::LandCode: ShowLandCode(message.message); break;
        case ChatType::Sticker: ShowSticker(message.message); break;
        // The player's words are passed as plain text and not as a key, so they are shown as
        // written and never looked up as a translation.
        case ChatType::Message: ShowText(message.message, false); break;
    }
}

void MessageItem::ShowLandCode(const std::string& payload) {
    const auto json = ParseObject(payload);
    const auto code = json ? json->find("code") : nlohmann::json::const_iterator{};
    // The test of json comes first because the iterator is an empty one when parsing failed and
    // must not be compared then. A code that is not a string leaves landCode empty.
    if (json && code != json->end() && code->is_string()) landCode = code->get<std::string>();
    const std::optional<int> level = json ? IntegerMember(*json, "level") : std::nullopt;
    TxtMessage->SetTheText(LocalizationManager::GetLocalizedValue("castle") + " " +
                           LocalizationManager::GetLocalizedValue("level") + " " +
                           (level ? std::to_string(*level) : std::string{}));
    ownLand = landCode == std::to_string(UserData::GetLandCode());
    // Gray marks a land that cannot be attacked: the player's own, or one whose code is no
    // positive number. OnButtonAttackClicked checks both again.
    if (ownLand || !LandCodeOf(landCode)) ButtonBG->sprite = kit::ButtonSprite("gray");
}

// Pack and index are tested against the rules before they become part of a template path. Each
// early return leaves the holder empty and StickerPack at -1.
void MessageItem::ShowSticker(const std::string& payload) {
    const auto json = ParseObject(payload);
    if (!json) return;
    const std::optional<int> pack = IntegerMember(*json, "sticker"), index = IntegerMember(*json, "index");
    if (!pack || !index || !rules::IsSticker(*pack, *index)) return;
    const Ref<Object> sticker = Instantiate("Stickers/" + std::to_string(*pack), StickerHolder);
    if (!sticker) return;
    stickerPack = *pack;
    stickerIndex = *index;
    sticker->Get<StickerAnimation>()->Play(*index);
}

// The side is decided once and stored: a key follows the interface language, a player's text its
// own words. FitLines must come last, since it measures the text in its final font.
void MessageItem::ShowText(std::string_view text, bool isKey) {
    showsText = true;
    textFromTheRight = isKey ? LocalizationManager::RightToLeft
                             : Fa::ReadsFromRight(text, Fa::Writer::Player, LocalizationManager::RightToLeft);
    FollowTheLanguage();
    if (isKey)
        TxtMessage->SetTranslateText(text);
    else
        TxtMessage->SetKeepValueText(text);
    FitLines();
}

void MessageItem::FollowTheLanguage() {
    if (!showsText) return;
    // The row turns with the reading direction first, so that the side set here is the one that stays.
    kit::FollowReadingDirection(Owner());
    // A message stands on the side that its own words read from, and one in Arabic script takes the font whose
    // lines leave room for its marks, whatever the player reads.
    TxtMessage->font = textFromTheRight && !LocalizationManager::RightToLeft ? &Font::Load("Fonts/Arabic")
                                                                             : &LocalizationManager::GetCurrentFont();
    TxtMessage->alignment.x = textFromTheRight ? 1.f : 0.f;
}

// Only ever grows the row. A box 60 high whose text needs 96 gives a growth of 36, added to both
// the text and the row; shorter text changes nothing.
void MessageItem::FitLines() {
    // The lines of each font lie at its own pitch, so the row takes the height of the text as it is laid out.
    UiRect& box = TxtMessage->Owner().Ui();
    const float growth = TxtMessage->PreferredHeight() - box.Height();
    if (growth <= 0) return;
    box.SetHeight(box.Height() + growth);
    Owner().Ui().SetHeight(Owner().Ui().Height() + growth);
}

void MessageItem::OnReportClicked() {
    // The owner is copied out because the answer may come after the row is gone.
    const int owner = ownerID;
    DialogMessage::Show(
        "report_chat", "yes,no", "sure", {},
        [owner](int button) {
            if (button == 0 && GlobalChat::instance) GlobalChat::instance->ReportMessage(owner);
        },
        "green,red");
}

void MessageItem::OnButtonAttackClicked() {
    if (ownLand) return DialogMessage::Show("own_land", "ok", "sorry");
    const std::optional<int> code = LandCodeOf(landCode);
    if (!code || !ElixirToHealth::Instance) return;
    ElixirToHealth::Instance->ShowOnFriendlyAttack(*code);
    GlobalChat::SetConnectionIndicator(true);
    AudioManager::PlaySoundSingle("Click");
    Analytics::DesingEvent("Chat:FriendlyAttack");
}

// The layout uses the same path for its buttons: pack 2, index 5 gives "Stickers/Pack2_5".
std::string StickerAnimation::PicturePath(int pack, int index) {
    return "Stickers/Pack" + std::to_string(pack) + "_" + std::to_string(index);
}

void StickerAnimation::Play(int index) {
    // Must be tested before `playing` is set, or the first showing would sound too.
    if (playing >= 0) AudioManager::PlaySoundSingle("StickerBoing");
    playing = index;
    picture->sprite = Sprite::Load(PicturePath(pack, index));
    Object& art = picture->Owner();
    Tween::scale(art, 0.35f, Vec3{0.5f}, Vec3{1}).method = TweenMethod::easeOutBack;
    Tween& wobble = Tween::rotation(art, 0.18f, Vec3{0, 0, -8}, Vec3{0, 0, 8});
    wobble.loopStyle = TweenLoop::pingpong;
    wobble.loopCount = 3;
    wobble.delay = 0.3f;
    // The wobble swings between -8 and 8 degrees, so the picture is set upright at its end. The
    // reference is tested because the row may have been destroyed meanwhile.
    wobble.onFinish = [target = Ref<Object>{art}] {
        if (target) target->SetLocalEuler({});
    };
}

}  // namespace zorvers
