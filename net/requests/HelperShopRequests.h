// The requests of the auto-hunt helper (store its settings, start or stop
// it) and of the in-game cash shop (open and close, refresh, storage pages,
// buy, gift, delete, use, category packages).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::network {

inline constexpr uint8_t kHelperSettingsHead = 0xAE;
inline constexpr uint8_t kHelperToggleHead = 0xBF;
inline constexpr uint8_t kInGameShopHead = 0xD2;

// The own constant bytes after the head; filtered like the data, so their
// values are ours and must match what the game server expects.
inline constexpr uint8_t kSubHelperSettings = 0x00;
inline constexpr uint8_t kSubHelperToggle = 0x51;
inline constexpr uint8_t kSubShopOpen = 0x02;
inline constexpr uint8_t kSubShopRefresh = 0x01;
inline constexpr uint8_t kSubShopStorageList = 0x06;
inline constexpr uint8_t kSubShopBuy = 0x03;
inline constexpr uint8_t kSubShopGift = 0x04;
inline constexpr uint8_t kSubShopDelete = 0x0A;
inline constexpr uint8_t kSubShopUse = 0x0B;
inline constexpr uint8_t kSubShopCategory = 0x13;

// A settings block longer than this goes out as the five header bytes alone.
inline constexpr size_t kMaxHelperSettingsBlock = 2043;
// The block the helper packs its settings into.
inline constexpr size_t kHelperSettingsBlockSize = 256;

inline constexpr int kHelperStart = 0;
inline constexpr int kHelperStop = 1;
inline constexpr int kShopOpenRequest = 0;
inline constexpr int kShopWindowClosed = 1;

// C2, 5 + n bytes: the settings block (nothing of it when n is above 2043).
void SendRequestHelperSettings(const uint8_t* block, size_t n);
// C1, 5 bytes: 1 stops the helper, 0 starts it.
void SendRequestHelperToggle(int flag);

// C1, 5 bytes: 0 asks to open the shop, 1 tells it was closed.
void SendRequestInGameShopOpen(int flag);
// C1, 4 bytes.
void SendRequestInGameShopRefresh();
// C1, 10 bytes: the page, the storage kind letter ('S', 'G' or 'Z') and a zero.
void SendRequestInGameShopStorageList(uint32_t page, char kind);

// An offer of the product script as the buy and gift dialogs hold it.
struct InGameShopOffer {
  uint32_t numbers[3] = {};
  uint16_t value = 0;
  uint32_t currencyKind = 0;
  double price = 0.0;
};
// C1, 23 bytes: the three numbers, the u16 of the offer, the currency kind and a zero.
void SendRequestInGameShopBuy(const InGameShopOffer& offer);
// C1, 237 bytes: the three numbers, a zero u32, the u16, the currency kind, a
// zero, the recipient's name (10 bytes) and the message (200 bytes).
void SendRequestInGameShopGift(const InGameShopOffer& offer, const std::string& recipient, const std::string& message);
// The OK of the purchase and gift confirmations: sent only when the balance
// of the price's currency covers the price; true when sent.
bool ConfirmInGameShopBuy(const InGameShopOffer& offer, double balance);
bool ConfirmInGameShopGift(const InGameShopOffer& offer, double balance, const std::string& recipient,
                           const std::string& message);
// C1, 13 bytes: storage index, item sequence, storage kind letter.
void SendRequestInGameShopDelete(uint32_t storageIndex, uint32_t sequence, char kind);
// C1, 15 bytes: storage index, item sequence, a u16 and the storage kind letter.
void SendRequestInGameShopUse(uint32_t storageIndex, uint32_t sequence, uint16_t value, char kind);
// The OK of the use confirmations: the use request, then the refresh.
void ConfirmInGameShopUse(uint32_t storageIndex, uint32_t sequence, uint16_t value, char kind);
// C1, 8 bytes: the category number.
void SendRequestInGameShopCategory(uint32_t category);

}  // namespace qx::network
