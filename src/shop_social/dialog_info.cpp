/*
 * Fills the room dialog with what belongs to one room and shows it. Show passes the room to _Show,
 * which keeps it, has the title and panels set by Reset, and only then opens the dialog. The kind
 * of the room picks the panel, and the room itself fills the progress rows.
 */
#include "shop_social/dialog_info.h"

#include "castle/room.h"
#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/data/user_data.h"
#include "core/ui/localize_text.h"
#include "platform/ui/image.h"
#include "shop_social/progress_info.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

void DialogInfo::Show(Ref<Room> room) {
    // Without a dialog or a room this does nothing; _Show, called directly, needs a valid room, as
    // Reset reads it at once.
    if (instance && room) instance->_Show(room);
}

void DialogInfo::Hide() {
    if (instance) instance->DialogBase::_Hide();
}

void DialogInfo::_Show(Ref<Room> shown) {
    room = shown;
    Reset();
    ShowProcess();
}

void DialogInfo::OnUpdate() {
    // While a tutorial manager exists, the back key leaves the dialog open.
    if (!TutorialManager::instance && BackPressed()) DialogBase::_Hide();
}

void DialogInfo::Reset() {
    textTitle->SetTheText(room->displayName);
    DisplayProgresses();
}

void DialogInfo::DisplayProgresses() {
    // Everything goes off first, as the dialog is used again for each room and the last one's
    // panel may still be on.
    BankInfo->SetActive(false);
    Concept->SetActive(false);
    for (const Ref<Image>& card : MainRoomCards) card->color = kWhite;
    for (const Ref<Object>& panel :
         {MainRoom, WitchRoom, PlayerRoom, KeyRoom, BankRoom, JesterRoom, MineRoom, CinemaRoom, ShopRoom})
        panel->SetActive(false);

    switch (room->Kind) {
        case RoomKind::Main:
            MainRoom->SetActive(true);
            for (int i = 0; i < 4; ++i) {
                ProgressInfo& row = *RarityProgresses[i];
                // Counts on from Rarity1Count, so the four rarity values must follow one another
                // in UIProgressType; i = 2 gives Rarity1Count + 2.
                room->UIFillProgress(row,
                                     static_cast<UIProgressType>(static_cast<int>(UIProgressType::Rarity1Count) + i));
                // In the colour of the cards of its rarity, as its badge is.
                const Color color = Database::GetRarityColor(static_cast<ItemRarity>(i)).WithAlpha(1);
                row.imageFront->color = color;
                row.imageMiddle->color = color.WithAlpha(0.4f);
            }
            break;
        case RoomKind::Witch: WitchRoom->SetActive(true); break;
        case RoomKind::Player: PlayerRoom->SetActive(true); break;
        case RoomKind::Chest: KeyRoom->SetActive(true); break;
        case RoomKind::Bank: {
            // The bank's own panel stays hidden: its numbers say it all.
            BankInfo->SetActive(true);
            const int cups = UserData::GetPlayerCups();
            TxtBait->SetTheText(GroupedNumber(Database::GetLeagueBait(cups)));
            TxtEntrance->SetTheText(GroupedNumber(Database::GetLeagueEntranceGold(cups)));
            break;
        }
        case RoomKind::Clown: JesterRoom->SetActive(true); break;
        case RoomKind::ElixirMine:
            MineRoom->SetActive(true);
            room->UIFillProgress(*MineProgresses[0], UIProgressType::RateOfProduction);
            room->UIFillProgress(*MineProgresses[1], UIProgressType::CapacityOfProduction);
            break;
        case RoomKind::Cinema: CinemaRoom->SetActive(true); break;
        case RoomKind::Shop: ShopRoom->SetActive(true); break;
        // Other kinds of room get the title alone.
        default: break;
    }
}

}  // namespace zorvers
