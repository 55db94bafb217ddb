// The game server's NPC shop for the loopback peer and the demo server:
// talking to its NPC answers kind 0 and the shop's list of sample-folder
// items; a purchase puts the item into the first free main-grid cell and
// takes its price from the hero's money; a sale takes an item of the
// inventory back for a third of its shop price (10 zen for an item the shop
// does not sell).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/writers/LoopbackPeer.h"
#include "tools/writers/NpcShopFrameWriter.h"

namespace qx::test {

// The wares of the sample shop: a healing potion, an orb, a sword, a shield and boots.
std::vector<NpcShopWare> SampleNpcShopWares();

class NpcShopCounter {
 public:
  NpcShopCounter(uint16_t npcKey, uint64_t money, std::vector<InventoryRecord> inventory,
                 std::function<void(const std::string&)> log = {});

  // Whether a request head belongs to the NPC road (talk, close, buy, sell).
  static bool IsShopRequest(uint8_t head);
  // The answers to one request (head and data, filter removed); empty for
  // one that does not fit or names another NPC.
  std::vector<Bytes> Answer(const Bytes& body);

  uint64_t Money() const { return money_; }
  const std::vector<InventoryRecord>& Inventory() const { return inventory_; }

 private:
  std::vector<Bytes> Talk(const Bytes& body);
  std::vector<Bytes> Buy(const Bytes& body);
  std::vector<Bytes> Sell(const Bytes& body);
  int FreeGridPosition() const;
  void Log(const std::string& line) const;

  uint16_t npcKey_;
  uint64_t money_;
  std::vector<InventoryRecord> inventory_;
  std::vector<NpcShopWare> wares_;
  std::function<void(const std::string&)> log_;
};

// The loopback script's step of the NPC road: waits until the client has
// sent requestCount frames in all, then sends what the counter answers to
// the request body the client is expected to send (head and data).
void AnswerNpcShopAfter(LoopbackPeer& peer, size_t requestCount, NpcShopCounter& counter, const Bytes& body);

}  // namespace qx::test
