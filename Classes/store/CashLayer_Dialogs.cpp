/*
 * Opens the gold and elemental stone dialogs, fills their labels by tag, and turns button tags
 * back into cash item keys. Both directions run over kStonePacks in order, so a row's labels and
 * its button mean the same pack as long as that order matches the layout. A click ends in
 * purchaseCashItem, while closing goes through Dialog::close and is completed in onDialogClose.
 */
#include "Classes/state/DataManager.h"
#include "Classes/store/CashItems.h"
#include "Classes/store/CashLayer.h"
#include "Classes/widgets/Figures.h"
#include "platform/Nodes.h"
#include "platform/PlatformHelper.h"

using cashItems::kStonePacks;
using cashItems::kStoneTiers;
using cashItems::StonePack;

namespace {

/// Each row of the elemental dialog has four labels, tagged in this order.
enum RowLabel { kTitle, kDescription, kOffer, kPrice, kLabelsPerRow };
// Row tags run in steps of four: row 1 owns 20004 to 20007, its price being 20007. Five rows fill
// 20000 to 20019, so a sixth would run into the amount labels at 20020.
constexpr int kFirstRowTag = 20000, kFirstAmountTag = 20020;
/// The gold dialog's labels.
constexpr int kSmallAmountTag = 21000, kSmallPriceTag = 21001, kLargeAmountTag = 21002, kLargePriceTag = 21003;

std::string priceOf(const std::string& key) {
    return DataManager::sharedManager()->getCashItemPrice(key);
}

std::string amountText(int count) {
    return std::to_string(count) + localized("amount_unit");
}

/// "100,000 Gold"
std::string goldText(int gold) {
    return withThousandsCommas(gold) + " " + localized("gold_unit");
}

std::string titleOf(const StonePack& pack) {
    return localized(std::string("title_") + pack.key);
}

// Every tier adds a trailing " + ", which the gold amount at the end completes.
std::string contentsOf(const StonePack& bundle) {
    std::string text;
    for (int tier = 0; tier < kStoneTiers; ++tier)
        text += titleOf(kStonePacks[tier]) + " " + amountText(bundle.stones[tier]) + " + ";
    return text + goldText(bundle.gold);
}

} // namespace

void CashLayer::showGoldPurchaseDialog() {
    if (child(m_goldDialog.tag))
        return;
    Dialog* dialog = m_goldDialog.openDialog(this, "ui/dialog_equip_earn_gold.lyti", this);
    nodes::write(dialog, kSmallAmountTag, goldText(cashItems::goldOf(cashItems::kSmallGold)));
    nodes::write(dialog, kSmallPriceTag, priceOf(cashItems::kSmallGold));
    nodes::write(dialog, kLargeAmountTag, goldText(cashItems::goldOf(cashItems::kLargeGold)));
    nodes::write(dialog, kLargePriceTag, priceOf(cashItems::kLargeGold));
}

void CashLayer::showElementalPurchaseDialog() {
    if (child(kElementalDialog.tag))
        return;
    Dialog* dialog = kElementalDialog.openDialog(this, "ui/ui_store_elemental.lyti", this);
    for (int row = 0; row < int(kStonePacks.size()); ++row) {
        const StonePack& pack = kStonePacks[row];
        // The row after the single tiers is the bundle. It is sold as one piece, lists its
        // contents instead of a stored description, and has no separate amount label.
        const bool isBundle = row == kStoneTiers;
        const std::string amount = amountText(isBundle ? 1 : pack.stones[row]);
        const int tag = kFirstRowTag + row * kLabelsPerRow;
        nodes::write(dialog, tag + kTitle, titleOf(pack));
        nodes::write(dialog, tag + kDescription,
                     isBundle ? contentsOf(pack) : localized(std::string("desc_") + pack.key));
        nodes::write(dialog, tag + kOffer, amount + " " + localized("buy"));
        nodes::write(dialog, tag + kPrice, priceOf(pack.key));
        if (!isBundle)
            nodes::write(dialog, kFirstAmountTag + row, amount);
    }
}

// The || stops at the first dialog found, so one call closes at most one, gold before elemental.
bool CashLayer::closePurchaseDialog() {
    return closePurchaseDialog(m_goldDialog) || closePurchaseDialog(kElementalDialog);
}

bool CashLayer::closePurchaseDialog(const Popup& popup) {
    auto* dialog = dynamic_cast<Dialog*>(child(popup.tag));
    if (dialog)
        dialog->close();
    return dialog != nullptr;
}

void CashLayer::onDialogClicked(engine::Node* dialog, int tag) {
    // Tag 10002 gives row 2. A gold dialog tag such as 1003 gives a negative row, which the range
    // check below keeps away from the array.
    const int row = tag - kFirstStonePackTag;
    if (dialog->tag() == kElementalDialog.tag && row >= 0 && row < int(kStonePacks.size()))
        purchaseCashItem(kStonePacks[row].key);
    else if (dialog->tag() == m_goldDialog.tag && tag == kSmallGoldTag)
        onCash10000();
    else if (dialog->tag() == m_goldDialog.tag && tag == kLargeGoldTag)
        onCash100000();
}

void CashLayer::onCash10000() {
    purchaseCashItem(cashItems::kSmallGold);
}

void CashLayer::onCash100000() {
    purchaseCashItem(cashItems::kLargeGold);
}

// The tag decides which popup is closed, compared with m_goldDialog because a derived screen may
// use other tags than the default.
void CashLayer::onDialogClose(engine::Node* dialog) {
    for (const Popup& popup : {kElementalDialog, m_goldDialog})
        if (dialog->tag() == popup.tag)
            popup.close(this);
    dialog->detach();
}
