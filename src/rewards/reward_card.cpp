/*
 * Fills in and animates the card that the reward dialogs share. A dialog first calls ShowTrap or
 * ShowResource, which set the picture, texts and colours; for a trap, ShowOwnedCard then adds the
 * level and the bar. After that OnUpdate advances both counters each frame and turns the bar green
 * when the count reaches its goal.
 */
#include "rewards/reward_card.h"

#include "core/data/database.h"
#include "core/data/number_format.h"
#include "core/ui/localize_text.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "rewards/surroundings.h"

namespace zorvers {

void CardMeter::ShowComplete(bool complete) const {
    arrow->color = complete ? kComplete : kCollecting;
    fill->sprite = Database::GetIcon(complete ? "GreenProgress" : "BlueProgress");
}

void JumpTo(Convertor& counter, double value) {
    counter.Init(counter.Type(), counter.Min(), counter.Max(), value);
    counter.UpdateUI();
}

// One cycle takes two thirds of a second: the value is 0.5 after 1/3 s and back to 0.25 after 1/2
// s.
float Throb() { return PingPong(Time::Now() * 1.5f, 0.5f); }

void RewardCard::OnStart() {
    Progress.AddUIText(meter.text);
    Progress.AddUISlider(meter.slider);
    ValueHolder.AddUIText(TxtValueHolder);
    Owner().SetActive(false);
}

void RewardCard::OnUpdate() {
    // Read before the update, so the frame in which the count arrives still passes the test for a
    // complete bar below.
    const bool counting = Progress.InChange();
    Progress.Update();
    ValueHolder.Update();
    if (counting && !atLastLevel && Progress.Current() >= Progress.Max()) meter.ShowComplete(true);
    meter.text->Owner().SetLocalScale(counting ? 0.9f + 0.4f * Throb() : 1);
    // After the last level there is no goal to show, so the plain number replaces the counter's
    // text. This has to follow Progress.Update().
    if (atLastLevel) meter.text->SetText(std::to_string(static_cast<int>(Progress.Current())));
}

void RewardCard::ShowTrap(const itemsClass& item) {
    itemRarity = item.rarity_type;
    CardFront->sprite = Database::GetItemIcon(item.name);
    TxtCategoryTitle->SetTranslateText(item.name);
    TxtRarity->SetTranslateText(NameOf(itemRarity));
    TxtLevel->SetTheText({});
    ValueHolderGO->SetActive(false);
    meter.root->SetActive(false);
    Colour(Database::GetRarityColor(itemRarity).WithAlpha(1));
}

// Call it after ShowTrap, which clears the level and hides the bar. With 20 cards needed, a total
// of 25 returns true; without a next level the result is false.
bool RewardCard::ShowOwnedCard(const itemsClass& item, const itemUnlockClass& owned, int total) {
    const ItemUpgradesClass* next = Database::GetItemUpgrade(item.rarity_type, owned.level + 1);
    atLastLevel = !next;
    TxtLevel->SetTheText(LevelCaption(owned.level));
    meter.root->SetActive(true);
    meter.arrow->Owner().SetActive(!atLastLevel);
    // Starts blue even if the total suffices; OnUpdate turns it green once the count gets there.
    meter.ShowComplete(false);
    Progress.MaxSet(next ? next->upgrade_count : total);
    return next && total >= next->upgrade_count;
}

void RewardCard::ShowResource(PlayerData resource, int amount, int held) {
    const std::string name{NameOf(resource)};
    itemRarity = ItemRarity::none;
    CardFront->sprite = Database::GetCardIcon(name);
    ValueHolderIcon->sprite = Database::GetIcon(name);
    TxtAmount->SetText("+" + GroupedNumber(amount));
    TxtCategoryTitle->SetTranslateText(name);
    TxtRarity->SetTranslateText("resource_card");
    TxtLevel->SetTheText({});
    meter.root->SetActive(false);
    ValueHolderGO->SetActive(true);
    JumpTo(ValueHolder, held);
    Colour(Rgb(resource == PlayerData::Gold ? 0xffae00 : resource == PlayerData::Gem ? 0x00c80a : 0xd200d2));
}

void RewardCard::Colour(Color color) const {
    CardBack->color = TxtRarity->color = FirstFrame->color = SecondFrame->color = color;
}

}  // namespace zorvers
