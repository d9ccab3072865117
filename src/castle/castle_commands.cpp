/*
 * Shows the command bar of the selected castle room and carries out its buttons. OnUpdate compares
 * Castle::SelectedRoom with the bar's visibility and calls Show or Hide to bring them into line,
 * pausing while a modal is open. Show rebuilds the buttons for the room and, during the tutorial,
 * adjusts them before the bar slides in. A press reaches ButtonClicked with the command type bound
 * when the button was made, and from there opens a dialog or sends the camera home.
 */
#include "castle/castle_commands.h"

#include "castle/castle.h"
#include "castle/quest.h"
#include "castle/room.h"
#include "castle/witch.h"
#include "castle/zorv_center.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/ads.h"
#include "core/services/analytics.h"
#include "core/services/audio_manager.h"
#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"
#include "shop_social/dialog_cinema.h"
#include "shop_social/dialog_info.h"
#include "shop_social/dialog_player_select.h"
#include "shop_social/shop.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

// Commands are open in just two steps of the castle stage; Show refuses to raise the bar in the
// rest of the tutorial.
bool TutorialAllowsCommands() {
    return TutorialManager::CheckStateAndStep(TutorialStates::CastleEvents, 1) ||
           TutorialManager::CheckStateAndStep(TutorialStates::CastleEvents, 2);
}

}  // namespace

void CastleCommands::OnCreate() {
    instance = this;
    myTrans = Owner();
    // Taken before anything moves the label, as Hide and Show both put it back here.
    infoPlace = Info->Owner().Ui().AnchoredPosition();
}

void CastleCommands::OnUpdate() {
    if (Castle::isModalShow) return;
    if (Castle::SelectedRoom && !Visible) Show(*Castle::SelectedRoom);
    if (!Castle::SelectedRoom && Visible) Hide();
}

void CastleCommands::Hide() {
    // Castle calls this statically on deselection, when there may be no bar yet.
    if (!instance) return;
    // Lifted over the tutorial's hand, the room's name would stay in sight above the lowered bar.
    instance->Info->Owner().Ui().SetAnchoredPosition(instance->infoPlace);
    instance->_Hide();
}

void CastleCommands::Show(Room& room) {
    // Returns before Visible is set, so OnUpdate tries again on later frames and the bar appears
    // once the tutorial reaches a step that allows it.
    if (TutorialManager::instance && !TutorialAllowsCommands()) return Info->SetTheText("");
    currentRoom = room;
    Reset();
    Visible = true;
    // The order matters: AdjustForTutorial expects Back at index 0 and the room's own action at
    // index 1.
    AddButton("Castle", CastleCommandType::Back);
    AddRoomAction();
    AddButton("Info", CastleCommandType::Info);
    ButtonReposition();
    // Restored before the tutorial adjustment, which may lift the name again to make way for the
    // hand.
    Info->Owner().Ui().SetAnchoredPosition(infoPlace);
    if (TutorialManager::instance) AdjustForTutorial();
    Info->SetTheText(room.displayName);
    Slide(kHiddenPosition, {0, 0});
}

void CastleCommands::AddRoomAction() {
    using enum CastleCommandType;
    // Kinds without a case, such as the chest room, bank and mine, get only Back and Info. The
    // quest button needs enough road progress and the cinema button an ad that is ready when the
    // bar is shown.
    switch (currentRoom->Kind) {
        case RoomKind::Main: return AddButton("Zorv", "attack", Attack);
        case RoomKind::Witch: return AddButton("Items", "manage_items", Witch);
        case RoomKind::Player: return AddButton("Character", "manage_player", Player);
        case RoomKind::Shop: return AddButton("ShopLittle", "shop", Shop);
        case RoomKind::Clown:
            if (UserData::GetRoadIndex() >= Database::instance->RoadMapParameters.QuestIndex)
                AddButton("Quest", "Quests", Quest);
            return;
        case RoomKind::Cinema:
            if (Ads::IsAdReady(AdsType::Cinema)) AddButton("Cinema", "ads", WatchAds);
            return;
        default: return;
    }
}

void CastleCommands::AdjustForTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    const RoomKind kind = currentRoom->Kind;
    const Ref<Button> action = Buttons[1]->Get<Button>();
    // A clone left from an earlier showing goes first, whichever room is selected now.
    if (cloneWitchButton) cloneWitchButton->Owner().Destroy();
    // The attack button stays visible during the tutorial but can't be pressed.
    if (kind == RoomKind::Main) action->interactable = false;
    if (kind != RoomKind::Witch) return;

    // Added beside the button's usual handler, so going back also removes the pointing hand.
    Buttons[0]->Get<Button>()->onClick.Add(tutorial, [tutorial] { tutorial->DestroyCloneHelperPointer(); });
    cloneWitchButton = tutorial->CastleWitchButtonClone(action);
    if (!cloneWitchButton) return;
    // Gives the clone the action's click handlers, so pressing it opens the witch's screen like
    // the button it stands for.
    cloneWitchButton->onClick.Adopt(action->onClick);
    cloneWitchButton->Owner().name = "WitchButton";
    // The hand comes down onto the command from where the room's name stands; the name moves up over it.
    if (const Ref<Object> hand = tutorial->helperPointerClone)
        Info->Owner().Ui().SetAnchoredPosition(infoPlace + Vec2{0, hand->Ui().Height()});
}

Object& CastleCommands::AddFromTemplate(const std::string& path, CastleCommandType type) {
    Object& object = *Instantiate(path, Owner());
    // The type is captured by value, since each button must keep its own after this call returns.
    object.Get<Button>()->onClick.Add(this, [this, type] { ButtonClicked(type); });
    Buttons.push_back(object);
    return object;
}

void CastleCommands::AddButton(std::string_view icon, std::string_view titleKey, CastleCommandType type) {
    const zorvers::CommandButton button{AddFromTemplate(commandButtonTemplate, type), Database::GetIcon(icon), titleKey,
                                        0};
    // A highlighted room carries its mark on to its action button; the small Back and Info buttons
    // stay as they are.
    if (currentRoom->IsHighlighted()) button.Background->sprite = kit::ButtonSprite("green");
}

void CastleCommands::AddButton(std::string_view icon, CastleCommandType type) {
    zorvers::CommandButton{AddFromTemplate(miniCommandButtonTemplate, type), Database::GetIcon(icon)};
}

void CastleCommands::ButtonClicked(CastleCommandType type) {
    // Logs the event and lowers the bar before opening the dialog. The room stays selected, which
    // lets OnUpdate raise the bar again once no modal covers the castle.
    const auto open = [](const std::string& event, const std::function<void()>& show) {
        Analytics::DesingEvent("RoomCommand:" + event);
        Hide();
        show();
    };
    switch (type) {
        case CastleCommandType::None: break;
        // Needs no Hide of its own, because ZoomOut deselects the room and that lowers the bar.
        case CastleCommandType::Back: Castle::instance->ZoomOut(true); break;
        case CastleCommandType::Info:
            open("Info:" + currentRoom->roomName, [this] { DialogInfo::Show(currentRoom); });
            break;
        case CastleCommandType::Witch: open("ManageItems", Witch::Show); break;
        case CastleCommandType::Player: open("CharacterSelect", DialogPlayerSelect::Show); break;
        case CastleCommandType::WatchAds: open("Ads", DialogCinema::ShowInfo); break;
        case CastleCommandType::Shop: open("Shop", [] { Shop::Show(ShopItemGroup::None); }); break;
        case CastleCommandType::Quest: open("Quest", Quest::Show); break;
        case CastleCommandType::Attack:
            Analytics::DesingEvent("RoomCommand:Zorv");
            // Logs directly instead of using the helper, so the bar isn't lowered here, and
            // nothing opens while there is no ZorvCenter.
            if (ZorvCenter::Instance) ZorvCenter::Instance->Show();
            break;
    }
    AudioManager::PlaySoundSingle("Click");
}

}  // namespace zorvers
