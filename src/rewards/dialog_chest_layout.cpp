/*
 * Lays out the chest card: the chest's picture on one side, its contents on the other, and below
 * them either the buy button or the quest text. Each part that DialogChest fills is stored in its
 * component, and the close and buy buttons are bound to its methods.
 */
#include "core/ui/idle_motion.h"
#include "core/ui/kit/kit.h"
#include "rewards/dialog_chest.h"
#include "rewards/rewards_layout.h"

namespace zorvers {

using namespace kit;

namespace {

// Makes three slots in the order that DialogChest::Fill expects, slot 0 being rarity 2.
void BuildGuarantees(DialogChest& card, Object& parent) {
    Object& holder = Panel(parent, "Guarantees", Surface::Inset, Sized(620, 220));
    card.GaranteeHolder = holder;
    Label(holder, "chest_at_least", AlongTop(50, 6, 20), kNote);
    Object& slots = Row(holder, "Slots", AlongBottom(156, 8));
    for (int i = 0; i < 3; ++i) {
        Object& slot = Group(slots, "Slot", Sized(180, 156));
        card.GaranteeGos[i] = slot;
        Object& mark = Panel(slot, "Mark", Surface::Tile, At(anchor::kTop, {}, {96, 112}));
        // The tile's own image is what Fill tints with the rarity's colour.
        card.RarityIcon[i] = mark.Get<Image>();
        card.GaranteeTexts[i] = Label(mark, {}, Fill({6, 6, 6, 14}), kNumber);
        Label(slot, fmt::format("rarity{}", i + 2), AlongBottom(44), kNote);
    }
}

}  // namespace

void BuildChestCard(Object& screen) {
    const DialogParts frame = Dialog(screen, "DialogChest", {}, {1220, 780}, "purple");
    auto& card = frame.root.Add<DialogChest>();
    card.panel = frame.panel.Owner();
    // Low enough that its ribbon lies below the shop's, over which it opens.
    card.panel->Ui().SetAnchoredPosition({0, -80});
    card.textTitle = frame.title;
    frame.close.onClick.Bind(card, &DialogChest::Hide);

    Object& showcase = Panel(frame.body, "Showcase", Surface::Tile, At(anchor::kTopLeft, {10, -10}, {450, 450}), kBlue);
    AddRays(showcase, {0, 20}, 420, kWhite.WithAlpha(0.7f));
    card.imgIcon = Picture(showcase, {}, Centered({0, 30}, {350, 350}));
    card.imgIcon->Owner().Add<IdleMotion>(IdleMotion::Settings{.sway = {0, 7}, .period = 2.4f});
    card.txtLeague = Label(showcase, {}, AlongBottom(60, 26, 20), kNumber);

    // Two rows of 94 and the guarantees of 220 take 408 of the 450 height, which leaves 42 for the
    // gaps between them.
    Object& contents = Column(frame.body, "Contents", At(anchor::kTopRight, {-10, -10}, {620, 450}));
    card.TxtCards = StatRow(contents, "Icons/Card", "chest_cards", Sized(620, 94)).value;
    card.TxtGold = StatRow(contents, "Icons/Gold", "Gold", Sized(620, 94)).value;
    BuildGuarantees(card, contents);

    const PriceButtonParts buy =
        PriceButton(frame.body, "BuyChest", {}, "Icons/Gem", At(anchor::kBottom, {0, 16}, {380, 120}));
    buy.button.onClick.Bind(card, &DialogChest::OnButtonBuyChest);
    // Shares the bottom of the body with the quest text; Fill shows at most one of them.
    card.goShopBuy = buy.button.Owner();
    card.txtBuyPrice = buy.price;
    card.goQuestInfo = Panel(frame.body, "QuestInfo", Surface::Paper, AlongBottom(140, 6, 10));
    card.txtQuestInfo = Label(*card.goQuestInfo, {}, Fill(20));
    // The showcase is anchored left and the contents right, so they trade sides for a language
    // read from the right.
    MirrorWhenReadFromRight(frame.body);
}

}  // namespace zorvers
