#pragma once

#include "core/data/table_records.h"
#include "platform/scene/component.h"

namespace zorvers {

class Animator;
class Image;
class LocalizeText;
class Text;

/// One reward of the cup road. A tap grants it, once, while it is ready.
class RoadMapItem : public Component {
public:
    Ref<Text> txtCups;
    Ref<LocalizeText> Title;
    Ref<Image> Icon;
    Ref<Object> CompletedSign, ReadyText;
    Ref<Animator> myAnim;

    void Init(const cupRoadItemClass& row, bool isReady, bool isCollected);
    void OnClicked();

protected:
    virtual void ShowReward() = 0;
    /// Ends with, or starts with, Collect.
    virtual void Grant() = 0;
    void Collect();
    void OnEnable() override;

    cupRoadItemClass roadMapItem;
    bool ready = false, collected = false;
};

/// Gold or gems.
class RoadMapItemResource : public RoadMapItem {
public:
    Ref<Text> Amount;
    Ref<Image> AmountIcon;

private:
    void ShowReward() override;
    void Grant() override;
};

class RoadMapItemCard : public RoadMapItem {
    void ShowReward() override;
    void Grant() override;
};

class RoadMapItemChest : public RoadMapItem {
    void ShowReward() override;
    void Grant() override;
};

/// A hero, the quests, the chat or the season.
class RoadMapItemCharacter : public RoadMapItem {
    void ShowReward() override;
    void Grant() override;
};

class RoadMapItemRoom : public RoadMapItem {
    void ShowReward() override;
    void Grant() override;
};

/// A league, with the traps that it brings.
class RoadMapItemLeague : public RoadMapItem {
public:
    Ref<Image> Environment;
    /// Its children are the slots for the traps.
    Ref<Object> CardsHolder;

    void SetToReady() { ready = true; }

protected:
    void ShowReward() override;

private:
    void Grant() override;
    void AddCard(const itemsClass& card, int slot);
};

/// The start of the road, which always counts as collected.
class RoadMapItemTraining : public RoadMapItemLeague {
    void ShowReward() override;
};

}  // namespace zorvers
