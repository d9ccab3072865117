#include "castle/castle_data.h"

#include "castle/castle.h"
#include "castle/cinema.h"
#include "castle/jester_manager.h"
#include "castle/overlay_buttons.h"
#include "castle/ui_manager.h"
#include "castle/visual_collect_resource.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/modal.h"
#include "net/service.h"
#include "platform/base/log.h"
#include "platform/storage/preferences.h"
#include "shop_social/dialog_rate.h"
#include "shop_social/dialog_update_changes.h"
#include "shop_social/global_chat.h"
#include "shop_social/notifications.h"
#include "shop_social/shop.h"
#include "shop_social/shop_popup.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

void ShowDialogRate() {
    if (Preferences::GetInt("Rated") == 0) DialogRate::Show();
}

/// Whatever opened first, a daily gift or a notice, is read before this one opens.
void ShowStartUpPopup() {
    if (!Preferences::Has(Service::VersionKey())) {
        DialogUpdateChanges::Show();
    } else if (Preferences::GetInt("BundlePopup") == 1) {
        ShopPopup::Show(ShopItemType::LeagueBundle);
        Preferences::SetInt("BundlePopup", 2);
    } else if (!UserData::GetNewDefenses().empty() && !UserData::instance->newDefensesAnnounced) {
        Notifications::ShowNewDefenses();
    }
}

void PrepareCinema() {
    if (const int remaining = Ads::SecondsUntilNextCinema(); remaining > 0) return Cinema::WaitForCinema(remaining);
    Ads::RequestAds(AdsType::Cinema);
}

}  // namespace

void CastleData::OnStart() {
    Database::PlayerMode = PlayerMode::View;
    if (Service::GetPlayerUsername() == Service::kNone) return Loading::LoadScene("Menu");
    // A run can end, and lead here, after the connection was lost and its message was closed with the run. The data
    // cannot come then, and the curtain would stay closed over the castle: the way on is the title, which connects.
    if (!Service::IsSocketConnected()) return Service::Instance->ShowConnecntionLost();
    Service::Instance->GetCastleData();
}

void CastleData::OnCastleDataReceived(const std::vector<roomActionsClass>& actions,
                                      const std::vector<boostClass>& runningBoosts, const std::vector<int>& usedTrapIDs,
                                      int brokenTrapCount, int deadBodyCount, int landElixir) {
    // The server's counters already hold whatever is still flying.
    VisualCollectResource::DropPendingGains();
    // The castle's arrangement of its counters; a panel that lies over them, such as the attack map with counters of
    // its own, keeps them away until it closes.
    UIManager::instance->ShowOverlay(true, true);
    UIManager::instance->AppearRightsideGo();
    room_actions = actions;
    roomBoosts = runningBoosts;
    Init();

    UsedTrapsInDefense = usedTrapIDs;
    BrokenTrapsCount = brokenTrapCount;
    DeadBodiesCount = deadBodyCount;
    ElixirCount = landElixir;
    if (BrokenTrapsCount > 0) OverlayButtons::GotBrokenTrap();
    if (DeadBodiesCount > 0) OverlayButtons::Instance->GotDeadbodies(DeadBodiesCount);
    if (ElixirCount > 0) OverlayButtons::Instance->GotElixirs();

    if (TutorialManager::instance && TutorialManager::CurrentTutorialState != TutorialStates::EndOfTutorial) {
        TutorialManager::instance->InitTutorial();
        return Log::Info("Castle Data init tut!");
    }
    if (Preferences::Has("show_rate_end_tutorial")) {
        Preferences::Delete("show_rate_end_tutorial");
        CallLater("ShowDialogRate", 1.5f, ShowDialogRate);
    }
    modal::OpenWhenFree(*this, ShowStartUpPopup);
    Log::Info("Castle Fade Out!");
    UIManager::instance->ShowVignette();
    Loading::FadeOut();
}

void CastleData::Init() {
    Castle::instance->Load();
    const int reached = UserData::GetRoadIndex();
    const roadMapClass& road = Database::instance->RoadMapParameters;
    if (reached >= road.ShopRoomIndex) {
        Service::Instance->GetShopOffers();
        if (Shop::instance) Shop::instance->CheckShopButtonState();
    }
    if (reached >= road.QuestIndex) Service::Instance->GetDailyActions();
    if (reached >= road.CinemaRoomIndex) PrepareCinema();
    if (reached >= road.GlobalChatIndex && GlobalChat::instance) GlobalChat::instance->CheckNewMessages();
    AudioManager::SetBackGroundMusic(0);
}

void CastleData::OnDailyActionsRecieved(const std::vector<dailyActionsClass>& actions) {
    daily_actions = actions;
    if (JesterManager::instance) JesterManager::instance->InitDaily(actions);
}

}  // namespace zorvers
