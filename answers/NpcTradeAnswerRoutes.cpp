/*
 * Lists, in one constant table, which handler takes which packet head and the smallest frame it
 * accepts. Most heads use kAnyCode and leave any sub-code to the handler; head 0x3F is split by
 * sub-code into separate rows. The function at the end only gives out a view of the table.
 */
#include "answers/NpcTradeAnswerRoutes.h"

#include "answers/MixJewelBankAnswers.h"
#include "answers/NpcShopAnswers.h"
#include "answers/PersonalShopAnswers.h"
#include "answers/TradeAnswers.h"

namespace qx::network {

namespace {

constexpr uint8_t kPersonalShopHead = 0x3F;

// A minimum of 16 for 0x33 and 20 for 0x81 reaches just past the last money byte, 15 and 19. A
// minimum of 3 promises no payload, so ReceiveTalkNpc, for one, checks its own length.
constexpr AnswerRoute kNpcTradeRoutes[] = {
    // NPC, NPC shop and vault.
    {0x30, kAnyCode, 3, ReceiveTalkNpc},
    {0x31, kAnyCode, 3, ReceiveTradeInventory},
    {0x32, kAnyCode, 3, ReceiveBuy},
    {0x33, kAnyCode, 16, ReceiveSell},
    {0x81, kAnyCode, 20, ReceiveStorageGold},
    {0x82, kAnyCode, 3, ReceiveStorageExit},
    {0x83, kAnyCode, 3, ReceiveStorageLock},
    // Trade.
    {0x36, kAnyCode, 3, ReceiveTradeRequest},
    {0x37, kAnyCode, 3, ReceiveTradeResult},
    {0x38, kAnyCode, 3, ReceiveTradeItemDelete},
    {0x39, kAnyCode, 3, ReceiveTradeItemAdd},
    {0x3A, kAnyCode, 3, ReceiveTradeMoneyResult},
    {0x3B, kAnyCode, 20, ReceiveTradeOtherMoney},
    {0x3C, kAnyCode, 3, ReceiveTradeOkButton},
    {0x3D, kAnyCode, 3, ReceiveTradeExit},
    // Personal shops, by sub-code.
    {kPersonalShopHead, 0x00, 3, ReceivePersonalShopTitles},
    {kPersonalShopHead, 0x01, 3, ReceiveSetPriceResult},
    {kPersonalShopHead, 0x02, 3, ReceiveCreatePersonalShop},
    {kPersonalShopHead, 0x03, 3, ReceiveDestroyPersonalShop},
    {kPersonalShopHead, 0x05, 3, ReceivePersonalShopItemList},
    {kPersonalShopHead, 0x06, 3, ReceivePurchaseItem},
    {kPersonalShopHead, 0x08, 3, ReceivePersonalShopNotice},
    {kPersonalShopHead, 0x10, 3, ReceivePersonalShopTitleChange},
    {kPersonalShopHead, 0x12, 3, ReceivePersonalShopClosedNotice},
    {kPersonalShopHead, 0x13, 3, ReceiveRefreshItemList},
    // Mix and jewel bank (head 0x4F keeps its sub-code at byte 4 in every frame).
    {0x86, kAnyCode, 3, ReceiveMix},
    {0x87, kAnyCode, 3, ReceiveMixExit},
    {0x4F, kAnyCode, 3, ReceiveJewelBankAndMixExpansion},
};

}  // namespace

// The view points into static storage, so it stays valid for the program's whole run.
std::span<const AnswerRoute> NpcTradeAnswerRoutes() { return kNpcTradeRoutes; }

}  // namespace qx::network
