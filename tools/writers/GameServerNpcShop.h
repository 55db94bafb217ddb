// The game server's NPC shop for the loopback peer and the demo server:
// talking to its NPC answers kind 0 and the shop's list of sample-folder
// items with each cell's price; a purchase puts the item into the first free
// main-grid place and takes that price from the hero's money; a sale takes an
// item of the inventory back for its sale price. On its own the counter
// keeps a hero of its own and pays a third of the shop's price (10 zen for an
// item the shop does not sell); the demo server hands it its hero and its prices.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/NpcShopFrameWriter.h"

namespace qx::test {

// The wares of the sample shop: a pile of healing potions, an orb, a sword
// at +1, a shield and boots, with prices of the loopback peer's own.
std::vector<NpcShopWare> SampleNpcShopWares();

// What the counter reads and changes of the hero: its money and its bag.
class NpcShopHero {
 public:
  virtual ~NpcShopHero() = default;
  virtual uint64_t Money() const = 0;
  virtual void SetMoney(uint64_t money) = 0;
  // The item at an inventory wire position, or null.
  virtual const ItemBytes12* ItemAt(int position) const = 0;
  // Puts the item into the first free place of the main grid: its wire position, -1 when none.
  virtual int PutIntoMainGrid(const ItemBytes12& item) = 0;
  virtual void RemoveItem(int position) = 0;
  // A fallen hero (life 0, waiting to rise) trades nothing.
  virtual bool Fallen() const { return false; }
};

class NpcShopCounter {
 public:
  // A hero of its own with that money and inventory, and the wares' own prices.
  NpcShopCounter(uint16_t npcKey, uint64_t money, std::vector<InventoryRecord> inventory,
                 std::function<void(const std::string&)> log = {});
  // The hero and the prices of the caller (not owned): the wares' prices are
  // asked, salePrice is what an item of the inventory sells for.
  NpcShopCounter(uint16_t npcKey, NpcShopHero& hero, std::vector<NpcShopWare> wares,
                 std::function<uint32_t(const ItemBytes12&)> salePrice, std::function<void(const std::string&)> log);
  ~NpcShopCounter();
  NpcShopCounter(const NpcShopCounter&) = delete;
  NpcShopCounter& operator=(const NpcShopCounter&) = delete;

  // Whether a request head belongs to the NPC road (talk, close, buy, sell).
  static bool IsShopRequest(uint8_t head);
  // The answers to one request (head and data, filter removed); empty for
  // one that does not fit or names another NPC.
  std::vector<Bytes> Answer(const Bytes& body);

  uint64_t Money() const { return hero_->Money(); }
  const std::vector<NpcShopWare>& Wares() const { return wares_; }

 private:
  class OwnHero;

  std::vector<Bytes> Talk(const Bytes& body);
  std::vector<Bytes> Buy(const Bytes& body);
  std::vector<Bytes> Sell(const Bytes& body);
  uint32_t SalePrice(const ItemBytes12& item) const;
  void Log(const std::string& line) const;

  uint16_t npcKey_;
  std::unique_ptr<OwnHero> ownHero_;
  NpcShopHero* hero_ = nullptr;
  std::vector<NpcShopWare> wares_;
  std::function<uint32_t(const ItemBytes12&)> salePrice_;
  std::function<void(const std::string&)> log_;
};

// The loopback script's step of the NPC road: waits until the client has
// sent requestCount frames in all, then sends what the counter answers to
// the request body the client is expected to send (head and data).
void AnswerNpcShopAfter(LoopbackPeer& peer, size_t requestCount, NpcShopCounter& counter, const Bytes& body);

}  // namespace qx::test
