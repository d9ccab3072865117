/*
 * Fills and closes a dialog of three lists: defenses, attacks and news. An ordinary opening clears
 * the lists and puts up the waiting mark, and the rows come later when Init is handed the records.
 * An opening for new defenses builds its rows at once from UserData and uses the first list alone.
 * The flag newDefensesOnly, set at each opening, decides which lists ShowTabs shows and whether
 * Hide clears the stored defenses.
 */
#include "shop_social/notifications.h"

#include "castle/overlay_buttons.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/ui/localize_text.h"
#include "core/ui/tween.h"
#include "net/service.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/ui/toggle.h"
#include "shop_social/list_rows.h"

namespace zorvers {

namespace {

// The values index Contents, toggleButtons and rowTemplates, so their order must match the order
// in which the layout fills those arrays.
enum Content { kDefenses, kAttacks, kNews };

// Both "Public" and "Private" go to the news. A type not named here gives nullopt, and Init then
// leaves the record out.
std::optional<int> ContentOf(const std::string& type) {
    if (type == "Defense") return kDefenses;
    if (type == "Attack") return kAttacks;
    if (type == "Public" || type == "Private") return kNews;
    return std::nullopt;
}

}  // namespace

void Notifications::Show() {
    if (instance) instance->_Show(false);
}

void Notifications::ShowNewDefenses() {
    if (instance) instance->_Show(true);
}

void Notifications::HideConnectionIndicator() {
    if (instance) instance->ConnectingIndicator->SetActive(false);
}

// Opens first and asks second, so the lists are already cleared when the answer comes.
void Notifications::NotificationCenterClicked() {
    Show();
    Service::Instance->GetNotifications();
}

void Notifications::OnUpdate() {
    if (BackPressed()) Hide();
}

void Notifications::_Show(bool newDefenses) {
    // Set before ShowTabs runs below, which reads it.
    newDefensesOnly = newDefenses;
    for (const Ref<Object>& content : Contents) content->DestroyChildren();
    if (newDefenses) {
        TxtTitle->SetTranslateText("defense_list");
        ToggleRoot->SetActive(false);
        NewDefenseCups->SetActive(true);
        InitNewDefenses();
        ConnectingIndicator->SetActive(false);
    } else {
        ConnectingIndicator->SetActive(true);
        for (const Ref<LocalizeText>& status : {DefenseStatus, AttacksStatus, NewsStatus}) status->SetTheText({});
        AttacksStatus->SetTranslateText("loading");
        TxtTitle->SetTranslateText("defense");
        ToggleRoot->SetActive(true);
        NewDefenseCups->SetActive(false);
    }
    ShowTabs();
    ShowProcess();
}

void Notifications::Init(const std::vector<notificationClass>& notifications) {
    // A second answer to a second opening must not add its rows to the first one's.
    for (const Ref<Object>& content : Contents) content->DestroyChildren();
    std::array<std::vector<notificationClass>, 3> lists;
    for (const notificationClass& record : notifications) {
        if (const auto content = ContentOf(record.type)) lists[*content].push_back(record);
    }
    const std::array<Ref<LocalizeText>, 3> statuses{DefenseStatus, AttacksStatus, NewsStatus};
    for (int i = 0; i < 3; ++i) {
        if (lists[i].empty()) {
            statuses[i]->SetTranslateText("no_messages");
            continue;
        }
        statuses[i]->SetTheText({});
        FillNotifContents(i, lists[i]);
    }
    if (!notifications.empty()) {
        // Opens the tab of the first record: a "Private" one at the front turns on toggle 2. An
        // unknown type leaves the tabs as they were.
        if (const auto content = ContentOf(notifications.front().type)) toggleButtons[*content]->SetOn(true);
    }
    ShowTabs();
    ConnectingIndicator->SetActive(false);
    if (OverlayButtons::Instance) OverlayButtons::Instance->NotificationsSeen();
}

void Notifications::FillNotifContents(int content, const std::vector<notificationClass>& records) {
    Object& holder = *Contents[content];
    for (int i = 0; i < std::ssize(records); ++i) {
        const Ref<Object> row = AddListRow(rowTemplates[content], holder, i, 1.05f, posY);
        row->Get<NotificationItem>()->Init(records[i]);
    }
    // With posY at 180, three rows make 20 + 540 = 560.
    holder.Ui().SetHeight(20 + posY * static_cast<float>(records.size()));
}

void Notifications::InitNewDefenses() {
    DefenseStatus->SetTheText({});
    UserData::instance->newDefensesAnnounced = true;
    // Their ages were told at the login.
    std::vector<notificationClass> defenses = UserData::GetNewDefenses();
    // Whole seconds since the login, added to this local list only, so a second opening does not
    // add them twice. After 90,500 ms a record of 600 s shows 690; a clock set back adds nothing.
    const auto since = static_cast<int>((Time::UtcMillis() - UserData::instance->newDefensesSince) / 1000);
    for (notificationClass& record : defenses) record.passedSeconds += std::max(0, since);
    FillNotifContents(kDefenses, defenses);
    int cups = 0;
    for (const notificationClass& record : defenses) {
        // A record whose meta does not parse keeps its row but adds no cups.
        if (const auto result = notificationResultClass::FromJson(record.meta)) cups += result->cups;
    }
    TxtCups->SetText(cups > 0 ? "+" + GroupedNumber(cups) : GroupedNumber(cups));
}

void Notifications::ShowTabs() {
    for (int i = 0; i < 3; ++i) {
        // Switches the parent of the content, not the content itself. The toggles are ignored
        // while only new defenses are shown.
        const bool shown = newDefensesOnly ? i == kDefenses : toggleButtons[i]->IsOn();
        Contents[i]->Parent()->SetActive(shown);
    }
}

// The argument is not needed, since ShowTabs reads all three toggles afresh.
void Notifications::TapSelected(bool) {
    ShowTabs();
    AudioManager::PlaySoundSingle("Click");
}

void Notifications::Hide() {
    if (newDefensesOnly) UserData::ClearNewDefenses();
    _Hide();
}

}  // namespace zorvers
