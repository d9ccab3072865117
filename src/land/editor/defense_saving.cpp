/*
 * Gathers the edits made to the land, sends them as numbered saves and takes in the answers.
 * Inserting, moving and removing items each add to the action list and end in Modified, which
 * turns saving on. SavePath moves the list into the unanswered records and sends them;
 * PathSavedOnServer or PathRefusedByServer then ends the wait. What the unsaved items cost is
 * tallied alongside, so that DiscardPath can give it back.
 */
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/audio_manager.h"
#include "core/services/loading.h"
#include "core/ui/dialog_message.h"
#include "land/defense_data.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "land/item.h"
#include "net/service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

void Defense::InsertItem(int userLandItemID, int itemID, Vec2 tile, int buildPrice, PayType buildType,
                         ItemRarity rarity) {
    actions.Insert(userLandItemID, itemID, tile);
    Count(rarity, 1);
    // The comparison serves as the index: 1 for gems, 0 for any other pay type. An item for 300
    // gold and one for 5 gems leave {300, 5}.
    resourceSpent[buildType == PayType::Gem] += buildPrice;
    AudioManager::PlaySoundSingle("PlaceItem");
    Modified();
}

void Defense::UpdateItemPosition(int userLandItemID, Vec2 tile) {
    actions.Update(userLandItemID, tile);
    Modified();
}

void Defense::RemoveItem(int userLandItemID, ItemRarity rarity) {
    actions.Remove(userLandItemID);
    Count(rarity, -1);
    Modified();
}

void Defense::Count(ItemRarity rarity, int change) {
    if (rarity != ItemRarity::none) rarityCount.at(static_cast<int>(rarity)) += change;
}

void Defense::Modified() {
    pathModified = true;
    UIManagerDefense::instance->EnableSaving();
}

void Defense::SavePath() {
    for (auto& record : actions.Take()) unanswered.push_back(std::move(record));
    saving = true;
    Service::Instance->SaveDefense(unanswered, ++lastSave);
    // Cleared on sending, not on the answer, so that an edit made during the wait sets it again
    // and PathSavedOnServer can see it.
    pathModified = false;
    resourceSpent = {};
}

void Defense::PathSavedOnServer(const std::map<int, int>& serverIds, bool importantModifications, int save) {
    actions.Rename(serverIds);
    // Items that are gone, and those that now have a server id, leave the list. With {7: 812},
    // item 7 becomes 812 and is dropped, while item 8 stays for a later answer.
    std::erase_if(newlyCreatedItems, [&](const Ref<Item>& item) {
        if (!item) return true;
        const auto id = serverIds.find(item->userLandItemID);
        if (id != serverIds.end()) item->userLandItemID = id->second;
        return id != serverIds.end();
    });
    UIManagerDefense::instance->ValidateButton->Owner().Get<Image>()->sprite = Database::GetButton("green");

    // Read before the status may turn Invalid below, because the announcement depends on how the
    // land stood before.
    const bool wasValid = DefenseData::ValidatedLand();
    if (importantModifications) DefenseData::SetCurrentLandStatus(LandStatus::Invalid);
    // A later save is on its way and carries this one's records too; its answer ends the wait.
    if (save != lastSave) return;
    saving = false;
    unanswered.clear();
    // The announcement may reload the scene, which would lose what was edited meanwhile.
    if (!pathModified) AnnounceSave(importantModifications, wasValid);
}

void Defense::PathRefusedByServer() {
    saving = false;
    unanswered.clear();
    DialogMessage::Show("land_not_saved", "ok", "sorry", {}, [](int) { Loading::LoadScene("Castle"); });
}

// Without important changes, a valid land gets a plain notice and any other is offered validation.
// With them, the tutorial moves on from step 1, or a land that was valid reloads the editor; one
// that was not valid gets no message.
void Defense::AnnounceSave(bool importantModifications, bool wasValid) {
    if (!importantModifications) {
        if (wasValid) return DialogMessage::Show("not_modified", "ok", "saved");
        const auto validate = [](int button) {
            if (button == 0) UIManagerDefense::instance->ValidatePath();
        };
        DialogMessage::Show("want_validate", "yes,no", "saved", {}, validate, "green,red");
    } else if (TutorialManager::instance) {
        if (!TutorialManager::CheckStateAndStep(TutorialStates::DefenseDesign, 1)) return;
        TutorialManager::instance->ChangeStep(2, "Path_Saved");
        TutorialManager::instance->DestroyCloneHelperPointer();
    } else if (wasValid) {
        DialogMessage::Show("land_saved", "ok", "saved", {}, [](int) {
            DefenseData::instance->StoreDraftData(false);
            Loading::LoadScene("DefenseEditor");
        });
    }
}

void Defense::DiscardPath() {
    // The tally is emptied as it is paid back, so a second call returns nothing more.
    UserData::Gold.ChangeDelta(std::exchange(resourceSpent[0], 0));
    UserData::Gem.ChangeDelta(std::exchange(resourceSpent[1], 0));
    if (selectedItem && !selectedItem->OnceLanded) ItemDelete(false);
}

}  // namespace zorvers
