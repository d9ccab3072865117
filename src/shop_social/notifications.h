/*
 * Declares the battle log dialog and the component that sits on each of its rows. Callers reach
 * the dialog through its static functions, which go through the shared instance. The arrays of
 * three in Notifications run in parallel: one index names a tab, its content and its row template.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/records.h"
#include "core/ui/dialog_base.h"
#include "platform/scene/object.h"

namespace zorvers {

class LocalizeText;
class Toggle;

/// The battle log and the news.
class Notifications : public DialogBase {
public:
    // Null until OnCreate runs; the static functions then do nothing.
    static inline Ref<Notifications> instance;

    Ref<LocalizeText> TxtTitle, DefenseStatus, AttacksStatus, NewsStatus, TxtCups;
    Ref<Object> ToggleRoot, NewDefenseCups, ConnectingIndicator;
    std::array<Ref<Toggle>, 3> toggleButtons;
    /// Defenses, attacks and news.
    std::array<Ref<Object>, 3> Contents;
    /// Template paths of the rows of each content.
    std::array<std::string, 3> rowTemplates;

    static void Show();
    static void ShowNewDefenses();
    static void HideConnectionIndicator();

    void NotificationCenterClicked();
    // Replaces the rows of all three lists, so it takes the whole set of records, not an addition.
    void Init(const std::vector<notificationClass>& notifications);
    void TapSelected(bool on);
    void Hide();

    bool NewDefensesOnly() const { return newDefensesOnly; }

private:
    void OnCreate() override { instance = this; }
    // The object goes off only after OnCreate has set the instance, so Show can still find it.
    void OnStart() override { Owner().SetActive(false); }
    void OnUpdate() override;
    void _Show(bool newDefenses);
    void ShowTabs();
    void InitNewDefenses();
    void FillNotifContents(int content, const std::vector<notificationClass>& records);

    float posY = 0;
    bool newDefensesOnly = false;
};

/// One row of the battle log.
class NotificationItem : public Component {
public:
    // 3 * 24 * 3600 seconds.
    static constexpr int Seconds3Days = 259200;

    // Which of these are set depends on the row. Result rows leave Content empty, news rows set
    // only Icon, Title and Content, and the revenge and replay buttons exist in defense rows
    // alone, so code shared by the rows must check before use.
    Ref<LocalizeText> Title, Content, OpponentName, NotifTime;
    Ref<LocalizeText> OpponentLevel, OpponentCups, Gold, Elixir, Cup, Percent;
    Ref<Image> Avatar, Icon, RevengeButton, ReplyButton;
    Ref<Object> StarsHolder;
    std::array<Ref<Object>, 3> PercentStars;
    Ref<Image> titleBG;

    void Init(const notificationClass& notification);
    void Revenge();
    void Replay();
    void OnIconClicked();
    void MessageBoxResult(int result);
    /// A piece of news that links to a web page offers to open it.
    void OnNewsClicked();

    bool Seen() const { return seen; }
    const notificationClass& Record() const { return notif; }

private:
    void OnUpdate() override;
    void ShowResult(const notificationResultClass& result);
    void ShowAttack(const notificationResultClass& result);
    void ShowDefense(const notificationResultClass& result);
    void FriendlyLook();
    bool LinksToWeb() const;
    void ShowAge();

    notificationClass notif;
    notificationResultClass defenseResult;
    bool seen = true;
};

}  // namespace zorvers
