/*
 * Builds the two displays of a daily quest: the small bar, made from a template, and the dialog
 * with one row for each quest. Both give their component a progress value that writes to a text
 * and a slider, and both bind taps on the whole item to it.
 */
#include "castle/progression_layout.h"
#include "castle/quest.h"
#include "castle/quest_progress.h"
#include "core/ui/kit/kit.h"
#include "platform/scene/templates.h"

namespace zorvers {
namespace {

using namespace kit;

void BuildDailyChestItem(Object& object) {
    Put(object, At(anchor::kTopLeft, {}, {250, 52}));
    auto& item = object.Add<DailyChestItem>();
    const PillParts pill = Pill(object, "Bar", {}, Fill(), kGreen);
    item.pulsing = pill.root;
    item.icon = pill.icon;
    item.progressText = pill.text;
    item.progress.AddUIText(pill.text);
    item.progress.AddUISlider(pill.slider);
    // Lies on the same pill as the progress text. DailyChestItem::ShowWaiting makes one of the two
    // clear, so they are never read together.
    item.txtInterval = Label(pill.root, {}, Fill({58, 16, 0, 0}), kCaption.Right());
    MakeButton(object).onClick.Bind(item, &DailyChestItem::OnClicked);
}

// Ties the prefab name to its builder at program start; nothing here calls the builder directly.
const Template dailyChestItem{"Prefabs/UI/DailyChestItem", BuildDailyChestItem};

QuestDailyItem& BuildRow(Object& column, Name key, Name sprite) {
    Object& row = Panel(column, key, Surface::Paper, Flexible(600));
    auto& item = row.Add<QuestDailyItem>();
    item.ChestIcon = Picture(row, {}, Around(anchor::kLeft, {116, 4}, {200, 200}));
    // Only the chest beats, not the whole row.
    item.pulsing = item.ChestIcon->Owner();

    Object& words = Group(row, "Words", Fill({226, 24, 18, 30}));
    item.TxtTitle = Label(words, {}, AlongTop(60), kHeading);
    Label(words, key, Fill({0, 0, 60, 70}), kNote);
    const PillParts pill = Pill(words, "Progress", sprite, AlongBottom(52, 4, 14), kGreen);
    item.progressHolder = pill.root;
    item.progress.AddUIText(pill.text);
    item.progress.AddUISlider(pill.slider);
    // Shares the bottom of the words with the progress pill; QuestDailyItem shows one and hides
    // the other.
    item.txtInterval = Label(words, {}, AlongBottom(60), kNumber);
    // Read from the right, the chest comes first and its words after it.
    MirrorWhenReadFromRight(row);
    MakeButton(row).onClick.Bind(item, &QuestDailyItem::OnClicked);
    return item;
}

}  // namespace

void BuildQuestDialog(Object& screen) {
    // The tap area is the quest's own object, so it fades and is switched off along with the panel
    // inside it.
    Button& outside = TapArea(screen, "Quest");
    auto& quest = outside.Owner().Add<Quest>();
    outside.onClick.Bind(quest, &Quest::_Hide);

    // Quest::Slide moves this object only, so the tap area stays in place during the slide.
    quest.dialog = Group(outside.Owner(), "Slider", AlongRight(790));
    Object& panel = Panel(*quest.dialog, "Panel", Surface::Frame, At(anchor::kLeft, {0, -30}, {740, 730}));
    // A tap on the parchment must not count as one outside it.
    panel.Add<PointerTrigger>();
    Ribbon(panel, "Quests", Around(anchor::kTop, {0, -18}, {520, 124}));
    CloseButton(panel, Around(anchor::kTopRight, {-34, -30}, {92, 92})).onClick.Bind(quest, &Quest::_Hide);
    Object& column = Column(panel, "DailyItems", Fill({50, 50, 104, 52}));
    column.Get<LineLayout>()->stretchAcross = true;
    // The order is fixed by Quest::LoadDailyActions, which uses the action id less one as the
    // index. A braced list is evaluated from left to right, so the stars row is also added to the
    // column first.
    quest.DailyItems = {BuildRow(column, "quest_stars", "Icons/Star"), BuildRow(column, "quest_bodies", "Icons/Dead")};
}

}  // namespace zorvers
