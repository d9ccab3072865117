#pragma once

#include <vector>

#include "core/data/enums.h"
#include "core/data/records.h"
#include "platform/scene/component.h"

namespace zorvers {

class Item;
class LandElixirBarrel;

/// Decides what the defense scene builds, and holds the player's own land.
class DefenseData : public Component {
public:
    static inline Ref<DefenseData> instance;
    /// The traps that held elixir when they were created, and their table rows in the same order.
    static inline std::vector<Ref<Item>> CollectableItems;
    static inline std::vector<itemsClass> CollectableItemsClass;

    landsClass selectedLand;
    std::vector<userLandItemsClass> validItmes;
    /// The draft.
    std::vector<userLandItemsClass> invalidItems;
    Ref<LandElixirBarrel> landElixirBarrel;
    /// The land has a draft, so its validated layout is shown but cannot be changed.
    bool lockEdit = false;
    /// What the land's traps still hold.
    int trapsElixir = 0;
    /// The player's elixir, as the scene tracks it while collecting.
    int collectedElixirs = 0;

    static const landsClass& GetCurrentLand() { return instance->selectedLand; }
    static LandStatus GetCurrentLandStatus() { return ValidatedLand() ? LandStatus::Valid : LandStatus::Invalid; }
    static void SetCurrentLandStatus(LandStatus status);
    static bool ValidatedLand();
    static bool LockedEdit() { return instance->lockEdit; }
    /// Takes a deleted trap off the collectable lists, and its elixir off the count.
    static void DropCollectable(const Item& trap);

    void OnDefenseDataRecieved(const landsClass& land, const std::vector<userLandItemsClass>& validatedItems,
                               const std::vector<userLandItemsClass>& draftItems);
    /// Makes the next load of the scene open the draft: this copy if it is `complete`, otherwise the server's.
    void StoreDraftData(bool complete) const;
    void AllCollect();
    /// Sums up `trapsElixir` anew and shows it.
    void CountTrapsElixir();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine DelayBeforeAttack();
    void OpenInEditor();
};

/// Carries the draft across one load of the defense scene.
class TempDefenseData : public Component {
public:
    static inline Ref<TempDefenseData> instance;

    std::vector<userLandItemsClass> invalidItems;
    landsClass selectedLand;
    bool alreadyHasAllItems = false;

private:
    void OnCreate() override;
};

}  // namespace zorvers
