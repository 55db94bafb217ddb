// The requests of the NPC windows, the NPC shop, trade, the personal shops,
// the vault and its lock, the mixes and the jewel bank, with the one wait
// they keep: one purchase unanswered at a time (any purchase answer ends
// it). The trade cancel (head 0x3D) is in net/requests/ItemRequests.
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

// Not 0 while a purchase is unanswered: the wait value its request gave.
extern int32_t g_iBuyWait;

// ---- NPC, NPC shop and mix ----
// Head 0x30, enciphered: the NPC's key high byte first.
void SendRequestTalkNpc(int key);
// Head 0x31, plain: an NPC window closes.
void SendRequestCloseWindow();
// Head 0x32, enciphered. 0 and nothing sent while a purchase is unanswered;
// otherwise the wait value (the item's price) is kept in g_iBuyWait and
// returned, so a purchase of a value of 0 starts no wait. The gamble box's
// and the shop window's code call the same request SendRequestBuyItem.
int SendRequestBuy(int shopPosition, int waitValue);
// Head 0x33, enciphered; then the NPC shop waits for the sale answer (the
// sale box's SendRequestSellItem).
void SendRequestSell(int inventoryPosition);
// Head 0x35, plain: the number of active inventory grids minus 1.
void SendRequestBuyInventoryExtension(int activeGrids);
// Head 0x38, plain.
void SendRequestShopPage(int page);
// Head 0x87, plain; 1.
int SendRequestMixExit();
// Head 0xBD with its own sub-code, plain.
void SendRequestMixReset();
// Head 0xB2 with its own sub-code, plain: the answer to NPC kind 13.
void SendRequestNpcInteraction();

// ---- Trade ----
// Head 0x37, plain: 1 accept, 0 refuse.
void SendRequestTradeAnswer(int accept);
// Head 0x3A, plain: the four offer values (the first is the zen amount).
void SendRequestTradeMoney(const uint32_t values[4]);
// Head 0x3C, enciphered: the hero's OK state.
void SendRequestTradeOk(int state);

// ---- Personal shop ----
// Head 0x3F with its own sub-code, enciphered: the 36 title bytes unchanged.
void SendRequestOpenPersonalShop(const uint8_t title[36]);
void SendRequestClosePersonalShop();
// Head 0x3F with its own sub-code, enciphered: a shop position's price, every
// field high byte first (position, the three jewel amounts, zen, the kind byte).
void SendRequestSetShopItemPrice(int position, uint32_t zen, uint16_t amount2, uint16_t amount3, uint16_t amount4,
                                 uint8_t option);
// Head 0xF3 with its own sub-code, plain: an option button's value.
void SendRequestShopOption(uint32_t value);
// Head 0xF3 with its own sub-code, enciphered.
void SendRequestInventory();

// ---- Vault ----
// Head 0x81, plain: direction 0 deposit, 1 withdraw; the amount's low and high
// 32 bits. The vault window's boxes know it as SendRequestStorageZen.
void SendRequestStorageMoney(int direction, uint32_t lowHalf, uint32_t highHalf);
// The same for a 64-bit amount.
void SendRequestStorageMoney(int direction, uint64_t amount);
// Head 0x82, plain.
void SendRequestStorageClose();
// Head 0x83, enciphered: action 0, 1 or 2, a number and a text of at most
// 20 bytes (a longer one is cut, the rest of the field is zero).
void SendRequestStorageLock(int action, uint16_t number, const std::string& text);

// ---- Jewel bank (head 0x4F, plain, two own sub-codes) ----
void SendRequestJewelBankDeposit(uint8_t jewelIndex, uint8_t value, uint32_t count);
void SendRequestJewelBankWithdraw(uint8_t jewelIndex, uint8_t bundle, uint32_t count);

// ---- Further requests of the item and NPC windows (plain) ----
// Head 0xF3 with its own sub-code: 1 the first button, 0 the second or closing.
void SendRequestRingSkinChange(int choice);
// Head 0xF2 with its own sub-code.
void SendRequestResetCharacterPoints();
// Head 0xD0 with its own sub-code.
void SendRequestSantaVisit();
// Head 0xBF with its own sub-code.
void SendRequestMarketOption();
// Head 0xF6 with its own sub-code and the quest id.
void SendRequestQuestItem(uint32_t questId);

}  // namespace qx::network
