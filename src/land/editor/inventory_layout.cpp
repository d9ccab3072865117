/*
 * Builds the inventory drawer and fills in the references that Inventory and InventoryItem work
 * with. BuildInventory puts the Inventory component on a tap area, then adds the hidden card
 * template, the rarity counters and the sliding drawer with one toggle and one list per tab. No
 * item cards are made here; Inventory clones them from the template when it first opens.
 */
#include "core/ui/kit/kit.h"
#include "land/editor/editor_layout.h"
#include "land/editor/inventory.h"
#include "land/editor/inventory_item.h"

namespace zorvers {
namespace {

using namespace kit;

// The card is a template and is returned inactive; FillContents activates each clone after filling
// it.
Object& BuildCard(Object& parent) {
    Object& card = Group(parent, "Card", Around(anchor::kTop, {}, {280, 400}));
    card.Add<CanvasGroup>();
    auto& item = card.Add<InventoryItem>();
    item.BuildFace();
    // BuildFace has to add its object before anything else is put on the card, as the face is
    // found by being the first child.
    Object& face = card.Child(0);
    Put(face, Fill({0, 0, 0, 44}));
    Put(item.ItemIcon->Owner(), Fill({20, 20, 62, 104}));
    item.Name = Label(face, {}, AlongTop(52, 12, 14), kNumber);
    const AmountParts damage =
        Amount(face, "Icons/Attack", At(anchor::kTopLeft, {16, -66}, {120, 40}), kCaption.Left());
    item.DamageHolder = damage.root;
    item.Damage = damage.text;

    Object& tag = Panel(card, "PriceHolder", Surface::Tile, AlongBottom(62, -6, 44), kWood);
    const AmountParts price = Amount(tag, {}, Fill({0, 0, 0, 6}), kNumber.Sized(32));
    item.PriceIcon = price.icon;
    item.Price = price.text;

    // Added after the icon, name and damage so that it covers them. The actions panel follows and
    // lies above this one.
    item.Disabled = Panel(face, "Disabled", Surface::Dark, Fill(), kWhite.WithAlpha(0.75f));
    Picture(*item.Disabled, "Icons/Lock", Sized(100, 100));

    // Column returns the inner group, so Parent steps back to the dark panel; hiding ActionHolder
    // then hides the background together with the buttons.
    item.ActionHolder = Column(Panel(face, "Actions", Surface::Dark, Fill()), "Buttons", Fill()).Parent();
    Object& buttons = item.ActionHolder->Child(0);
    TextButton(buttons, "Use", "inventory_use", Sized(236, 100), "gold")
        .onClick.Bind(item, &InventoryItem::OnClickedUseItem);
    // The caption is left empty because LoadUpgradeStuff sets both text and colour, depending on
    // whether an upgrade is available.
    Button& upgrade = TextButton(buttons, "Upgrade", {}, Sized(236, 100));
    upgrade.onClick.Bind(item, &InventoryItem::OnClickedUpgrade);
    item.UpgradeButtonImage = upgrade.Owner().Get<Image>();
    item.UpgradeButtonText = LabelOf(upgrade);
    item.ActionHolder->SetActive(false);
    card.SetActive(false);
    return card;
}

void BuildCounters(Object& root, Inventory& inventory) {
    Object& row = Row(root, "RarityCounts", At(anchor::kBottomLeft, {kMargin + 20, kMargin + 10}, {900, 60}), 44);
    // Taps on the counters pass through to the tap area behind them and close the drawer like
    // other taps outside it.
    row.Add<CanvasGroup>().blocksPointer = false;
    inventory.RarityCountsHolder = row;
    // The index is the ItemRarity value by which Inventory::Reset fills these arrays, so the order
    // of the counters must follow the enum.
    for (int rarity = 0; rarity < Inventory::kRarities; ++rarity) {
        const PillParts pill = Pill(row, "Count", "UI/Knob", Flexible(56));
        inventory.RarityIcon[rarity] = pill.icon;
        inventory.RarityCounts[rarity] = pill.text;
    }
}

}  // namespace

void BuildInventory(Object& screen) {
    // Inventory sits on the tap area's own object, so deactivating that object removes the drawer,
    // the counters and the area that catches taps together.
    Button& outside = TapArea(screen, "Inventory");
    Object& root = outside.Owner();
    auto& inventory = root.Add<Inventory>();
    outside.onClick.Bind(inventory, &Inventory::Hide);
    // The template hangs on the root and not in the drawer, so LoadItems does not meet it when it
    // refreshes the cards found under the dialog.
    inventory.inventoryButtonTemplate = BuildCard(root);
    BuildCounters(root, inventory);

    inventory.dialog = Group(root, "Drawer", AlongRight(770));
    // Inventory::Slide reads this group without a null check to switch the drawer's pointer
    // blocking, so it must be present.
    inventory.dialog->Add<CanvasGroup>();
    // A tap on the drawer must not count as one outside it.
    inventory.dialog->Add<PointerTrigger>();
    Object& panel = Panel(*inventory.dialog, "Panel", Surface::Frame, Fill({0, -80, -60, -60}));
    Object& tabs = Column(panel, "Tabs", AlongRight(320, 80 + kMargin, 60), 14);
    tabs.Get<LineLayout>()->alignment = anchor::kBottom;
    tabs.Get<LineLayout>()->padding.bottom = kMargin;
    // One index ties together the name, the toggle, the list and the argument bound to
    // CategorySelected; BelongsIn gives the same index its meaning.
    for (int tab = 0; tab < Inventory::kTabs; ++tab) {
        const Name name = Inventory::kTabNames[tab];
        Toggle& toggle = Tab(tabs, fmt::format("{} Tab", name), name, Sized(320, 100));
        LabelOf(toggle).fontSize = kNumber.size;
        toggle.onValueChanged.Bind(inventory, &Inventory::CategorySelected, tab);
        inventory.toggleButtons[tab] = toggle;

        const ListParts list = Scroller(panel, name, AlongLeft(330, 40, 60));
        inventory.contents[tab] = list.content;
        // The lists share one place in the panel and would overlap. They start hidden, and
        // CategorySelected shows the one whose toggle goes on.
        list.scroll.Owner().SetActive(false);
    }
    Button& close = CloseButton(*inventory.dialog, Around(anchor::kLeft, {-6, 0}, {84, 100}));
    // The drawer opens from the right edge in every language, and its tab stays on the side that faces the land.
    KeepLeftToRight(close.Owner());
    close.onClick.Bind(inventory, &Inventory::Hide);
}

}  // namespace zorvers
