// The demo game server's side of the cash shop: at the world entry it
// announces the catalogue and banner version its shop file server holds
// (head 0xD2, 0x0C and 0x15); it opens the shop with the hero's balances,
// sells the demo catalogue's packages against them into the hero's shop
// storage (or as a gift, paid alike), lists that storage page by page, puts a
// used line's item into the first free place of the hero's bag (refused, the
// line kept, when it fits nowhere), and logs every shop request and the
// balances each balance message carries.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/demo/DemoItemMoves.h"
#include "tools/writers/PeerFrameTypes.h"

namespace qx::demo {

using test::Bytes;

class DemoInGameShop {
 public:
  // The bag a used line's item goes into (not owned).
  DemoInGameShop(DemoItemMoves& bag, std::function<void(const std::string&)> log)
      : bag_(bag), log_(std::move(log)) {}
  static bool Takes(const Bytes& body) { return !body.empty() && body[0] == 0xD2; }
  std::vector<Bytes> Answer(const Bytes& body);
  // The version announcements of the world entry.
  static std::vector<Bytes> EntryFrames();

  struct StoredLine {
    uint32_t key = 0;
    uint32_t productId = 0;
    uint32_t priceId = 0;
  };
  const std::vector<StoredLine>& Storage() const { return storage_; }

 private:
  Bytes BalanceFrame() const;
  std::vector<Bytes> StoragePage(uint32_t page, char kind) const;
  std::vector<Bytes> Buy(const Bytes& body);
  // Paid like a buy; the demo has no other hero, so the gift goes nowhere.
  std::vector<Bytes> Gift(const Bytes& body);
  // The use request [0xD2, 0x0B, key 1, key 2, item type, letter]: the line's
  // item placed in the bag (the purchase answer that puts it into the
  // client's bag) and the use answer 0; answer 1 for a line the storage does
  // not hold, 2 when the bag has no room for it (the line stays).
  std::vector<Bytes> Use(const Bytes& body);

  // The balance a currency code pays from.
  double& BalanceOf(int currencyCode);
  // "in-game shop balances: Cash 1000, Prata 500, Ouro 200": the balances as
  // they now stand, named as the sample folder's coins name them.
  void LogBalances();

  DemoItemMoves& bag_;
  std::function<void(const std::string&)> log_;
  // The balances of currency 508 (Cash), 509 (Prata) and the rest (Ouro).
  double cash_ = 1000;
  double silver_ = 500;
  double gold_ = 200;
  std::vector<StoredLine> storage_;
  uint32_t nextKey_ = 1;
};

}  // namespace qx::demo
