/*
 * Chooses by player mode where the defense scene gets its land from, and takes in the land data
 * that arrives. OnStart either asks the service, Attack or ReplayManager for the land, or hands a
 * carried draft straight to OnDefenseDataRecieved. That method stores the data, has Defense build
 * the items, then sums up the traps' elixir and lifts the curtain. A TempDefenseData object
 * outlives the scene change, and its presence alone tells OpenInEditor to show the draft.
 */
#include "land/defense_data.h"

#include "castle/ui_manager.h"
#include "core/data/database.h"
#include "core/data/user_data.h"
#include "core/services/analytics.h"
#include "core/services/loading.h"
#include "land/editor/defense.h"
#include "land/editor/ui_manager_defense.h"
#include "land/item.h"
#include "net/service.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "run/attack.h"
#include "run/land_elixir_barrel.h"
#include "run/replay/replay_manager.h"
#include "tutorial/tutorial_manager.h"

namespace zorvers {

namespace {

const ResetAtLaunch statics{DefenseData::CollectableItems, DefenseData::CollectableItemsClass};

int StorageMaximum() { return static_cast<int>(UserData::Elixir.Max()); }

}  // namespace

void TempDefenseData::OnCreate() {
    // Leaves one carrier at most, so an older draft can't be opened in place of the newest.
    if (instance) instance->Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScenes();
}

void DefenseData::SetCurrentLandStatus(LandStatus status) { instance->selectedLand.status = NameOf(status); }

// Any status other than the valid one makes GetCurrentLandStatus answer Invalid.
bool DefenseData::ValidatedLand() { return instance->selectedLand.status == NameOf(LandStatus::Valid); }

void DefenseData::OnCreate() {
    instance = this;
    // Its start builds the land, so it has to be the last of the scene to start.
    SetEnabled(false);
    Scenes::loaded.Add(this, [this](const std::string&) { SetEnabled(true); });
}

void DefenseData::OnStart() {
    // The lists are static and outlive the scene, so the traps of the last land have to go before
    // new ones are built.
    CollectableItems.clear();
    CollectableItemsClass.clear();
    if (Service::UserName() == Service::kNone) return Loading::LoadScene("Menu");

    switch (Database::PlayerMode) {
        case PlayerMode::Edit:
            // Only a complete carrier spares the request. An incomplete one stays alive while the
            // service is asked, and OpenInEditor then uses it as the sign to load the server's
            // draft.
            if (const auto draft = TempDefenseData::instance; draft && draft->alreadyHasAllItems)
                return OnDefenseDataRecieved(draft->selectedLand, {}, draft->invalidItems);
            [[fallthrough]];
        case PlayerMode::Validation: return Service::Instance->GetDefenseData();
        case PlayerMode::View: return Attack::instance->ViewCandidate();
        case PlayerMode::Attack:
        case PlayerMode::SinglePlayAttack: StartRoutine(DelayBeforeAttack()); return;
        case PlayerMode::RevengeView: return Attack::instance->ShowRevengeeLand();
        case PlayerMode::SinglePlayView: return Service::Instance->GetSinlePlayLevel(Attack::instance->SingleLevelCode);
        case PlayerMode::Replay: return ReplayManager::instance->ShowReplayLand();
    }
}

Routine DefenseData::DelayBeforeAttack() {
    co_await Seconds(0.1f);
    Attack::instance->AttackStart();
}

void DefenseData::OnDefenseDataRecieved(const landsClass& land, const std::vector<userLandItemsClass>& validatedItems,
                                        const std::vector<userLandItemsClass>& draftItems) {
    // The arguments can belong to the carrier that OpenInEditor destroys, so they are copied first
    // and only the members are used from here on.
    selectedLand = land;
    validItmes = validatedItems;
    invalidItems = draftItems;

    const bool validating = Database::PlayerMode == PlayerMode::Validation;
    if (UIManager::instance) UIManager::instance->ShowOverlay(false, !validating);
    if (Database::PlayerMode == PlayerMode::Edit) OpenInEditor();
    if (validating && Defense::instance) Defense::instance->Load(invalidItems, false);

    if (TutorialManager::instance) {
        // In the tutorial an unvalidated land goes straight to validation. The reload comes back
        // with `validating` true, so this branch isn't taken twice.
        if (selectedLand.status == NameOf(LandStatus::Invalid) && !validating) {
            Database::PlayerMode = PlayerMode::Validation;
            // The curtain stays closed for the reload.
            return Loading::LoadScene("DefenseEditor");
        }
        TutorialManager::instance->InitTutorial();
    }

    // The items have to be loaded by now, because the sum runs over the traps that are in
    // CollectableItems.
    CountTrapsElixir();
    collectedElixirs = UserData::GetPlayerElixir();
    if (StorageMaximum() <= collectedElixirs) UIManagerDefense::instance->AllCollectButtonShow(false);
    Loading::FadeOut();
}

void DefenseData::OpenInEditor() {
    UIManagerDefense& hud = *UIManagerDefense::instance;
    // With a carrier the draft is shown and lockEdit keeps its value. Without one the validated
    // layout is loaded, locked if the land's status is invalid.
    if (const auto carried = TempDefenseData::instance) {
        if (Defense::instance) Defense::instance->Load(invalidItems, true);
        hud.HasDraftPath(true, false);
        // Used up here, so the next load of the scene starts from the land's status again.
        carried->Owner().Destroy();
        return;
    }
    lockEdit = selectedLand.status == NameOf(LandStatus::Invalid);
    hud.HasDraftPath(lockEdit, lockEdit);
    if (!lockEdit && landElixirBarrel) landElixirBarrel->Init(selectedLand.barrelElixir);
    if (Defense::instance) Defense::instance->Load(validItmes, true);
}

void DefenseData::StoreDraftData(bool complete) const {
    auto& carried = Object::Create("Temp Data").Add<TempDefenseData>();
    carried.selectedLand = selectedLand;
    carried.invalidItems = invalidItems;
    carried.alreadyHasAllItems = complete;
}

void DefenseData::DropCollectable(const Item& trap) {
    const auto found = std::ranges::find(CollectableItems, trap.Id(), &Ref<Item>::Id);
    if (found == CollectableItems.end()) return;
    // The rows go by position, so the same index leaves both lists. This one comes first, since
    // erasing from CollectableItems makes `found` invalid.
    CollectableItemsClass.erase(CollectableItemsClass.begin() + (found - CollectableItems.begin()));
    CollectableItems.erase(found);
    if (trap.itemElixir > 0) instance->CountTrapsElixir();
}

void DefenseData::CountTrapsElixir() {
    trapsElixir = 0;
    for (const Ref<Item>& trap : CollectableItems) trapsElixir += trap->itemElixir;
    UIManagerDefense::instance->GotTrapsElixir(trapsElixir);
}

void DefenseData::AllCollect() {
    for (const Ref<Item>& trap : CollectableItems) {
        const int held = trap->itemElixir;
        // What doesn't fit stays in the trap: with room for 30, a trap holding 50 keeps 20. If the
        // storage is already over its maximum, the clamp gives 0 and the trap keeps everything.
        const int left = held - Clamp(StorageMaximum() - collectedElixirs, 0, held);
        Analytics::SourceEvent("Elixir", held, ResourceType::Defense, "Traps");
        trap->ShowCollectUI(true);
        trap->itemElixir = left;
        // A remainder means that the storage is full, so the traps after this one are left as they
        // are.
        if (left > 0) {
            UIManagerDefense::instance->AllCollectButtonShow(false);
            break;
        }
    }
    for (const Ref<Item>& trap : CollectableItems) trap->ItemCollected();
    CountTrapsElixir();
    Service::Instance->CollectAllElixirs(UserData::GetPlayerCurrentLandID());
}

}  // namespace zorvers
