/*
 * Runs a shop counter: the head byte of a request picks a handler, which checks the request,
 * changes the hero and returns the frames to send. The handlers reach the hero only through hero_,
 * which points either to the counter's own hero or to one the caller lends and must keep alive. A
 * request of the wrong size gets no frames, while a refused trade gets an answer that says so.
 * Purchases leave wares_ untouched, so a ware can be bought again.
 */
#include "tools/writers/GameServerNpcShop.h"

#include <algorithm>

namespace qx::test {

namespace {

constexpr uint8_t kTalkHead = 0x30;
constexpr uint8_t kCloseHead = 0x31;
constexpr uint8_t kBuyHead = 0x32;
constexpr uint8_t kSellHead = 0x33;
// Wire positions 22 to 85 are the 64 main-grid cells that purchases fill; sales reach further, up
// to 213.
constexpr int kGridFirst = 22;
constexpr int kGridEnd = 86;  // the main grid; the extension grids stay the hero's
constexpr int kInventoryEnd = 214;
constexpr uint32_t kUnknownWareValue = 10;

}  // namespace

// An item type is written as group * 512 + number, so the orb is 12 * 512 + 15 = 6159. No ware has
// position 4, so buying that cell is refused.
std::vector<NpcShopWare> SampleNpcShopWares() {
  return {
      {0, 0, 20, MakeItemBytes(14 * 512 + 0, 0, 3)},      // a pile of three healing potions
      {1, 0, 500, MakeItemBytes(12 * 512 + 15, 0, 1)},    // an orb
      {2, 0, 1500, MakeItemBytes(0 * 512 + 1, 1 << 3, 30)},  // a short sword at +1
      {3, 0, 1200, MakeItemBytes(6 * 512 + 4, 0, 30)},    // a bronze shield
      {5, 0, 900, MakeItemBytes(11 * 512 + 2, 0, 30)},    // leather boots
  };
}

// The counter's own hero: the first main-grid position no record holds takes a bought item.
class NpcShopCounter::OwnHero : public NpcShopHero {
 public:
  OwnHero(uint64_t money, std::vector<InventoryRecord> inventory) : money_(money), inventory_(std::move(inventory)) {}
  uint64_t Money() const override { return money_; }
  void SetMoney(uint64_t money) override { money_ = money; }
  // The pointer leads into inventory_ and holds only until an item is added or removed.
  const ItemBytes12* ItemAt(int position) const override {
    const auto it = std::find_if(inventory_.begin(), inventory_.end(),
                                 [position](const InventoryRecord& r) { return r.position == position; });
    return it == inventory_.end() ? nullptr : &it->item;
  }
  // One record takes one position, whatever the item's size: with 22 and 23 held, the item goes to
  // 24.
  int PutIntoMainGrid(const ItemBytes12& item) override {
    for (int position = kGridFirst; position < kGridEnd; ++position) {
      if (ItemAt(position) != nullptr) continue;
      inventory_.push_back({static_cast<uint16_t>(position), item});
      return position;
    }
    return -1;
  }
  void RemoveItem(int position) override {
    std::erase_if(inventory_, [position](const InventoryRecord& r) { return r.position == position; });
  }

 private:
  uint64_t money_;
  std::vector<InventoryRecord> inventory_;
};

// hero_ can take its pointer from ownHero_ here because the class declares ownHero_ first, and
// members are initialised in that order.
NpcShopCounter::NpcShopCounter(uint16_t npcKey, uint64_t money, std::vector<InventoryRecord> inventory,
                               std::function<void(const std::string&)> log)
    : npcKey_(npcKey), ownHero_(std::make_unique<OwnHero>(money, std::move(inventory))), hero_(ownHero_.get()),
      wares_(SampleNpcShopWares()), log_(std::move(log)) {}

NpcShopCounter::NpcShopCounter(uint16_t npcKey, NpcShopHero& hero, std::vector<NpcShopWare> wares,
                               std::function<uint32_t(const ItemBytes12&)> salePrice,
                               std::function<void(const std::string&)> log)
    : npcKey_(npcKey), hero_(&hero), wares_(std::move(wares)), salePrice_(std::move(salePrice)), log_(std::move(log)) {}

// Defined here, where OwnHero is complete, because the unique_ptr must be able to delete it.
NpcShopCounter::~NpcShopCounter() = default;

bool NpcShopCounter::IsShopRequest(uint8_t head) {
  return head == kTalkHead || head == kCloseHead || head == kBuyHead || head == kSellHead;
}

std::vector<Bytes> NpcShopCounter::Answer(const Bytes& body) {
  if (body.empty()) return {};
  switch (body[0]) {
    case kTalkHead: return Talk(body);
    case kCloseHead: Log("the shop is closed"); return {};
    case kBuyHead: return Buy(body);
    case kSellHead: return Sell(body);
    default: return {};
  }
}

std::vector<Bytes> NpcShopCounter::Talk(const Bytes& body) {
  if (body.size() != 3) return {};
  const int key = body[1] << 8 | body[2];
  if (key != npcKey_) {
    Log("talk to " + std::to_string(key) + ": no such NPC");
    return {};
  }
  Log("talk to the smith: the shop opens with " + std::to_string(wares_.size()) + " wares");
  return {MakeTalkNpcAnswer(0), MakeNpcShopList(0, 0, wares_)};
}

std::vector<Bytes> NpcShopCounter::Buy(const Bytes& body) {
  if (body.size() != 2) return {};
  // Wares are found by their position, not their index: the boots are the fifth entry but answer
  // to cell 5, not 4.
  const auto ware = std::find_if(wares_.begin(), wares_.end(),
                                 [&body](const NpcShopWare& w) { return w.position == body[1]; });
  if (ware == wares_.end()) {
    Log("a purchase of shop cell " + std::to_string(body[1]) + ": nothing there");
    return {MakeBuyAnswer(0xFF, {})};
  }
  if (hero_->Fallen()) {
    Log("a purchase refused: the hero has fallen");
    return {MakeBuyAnswer(0xFF, {})};
  }
  if (hero_->Money() < ware->price) {
    Log("a purchase refused: not enough money");
    return {MakeBuyAnswer(0xFF, {})};
  }
  // Placing the item is the last step that can fail, so a full inventory costs no money. The
  // position must stay below 0xFF, which the answer uses for a refusal.
  const int position = hero_->PutIntoMainGrid(ware->item);
  if (position < 0) {
    Log("a purchase refused: the inventory is full");
    return {MakeBuyAnswer(0xFF, {})};
  }
  // The price check above keeps this unsigned subtraction from wrapping; money equal to the price
  // leaves 0.
  hero_->SetMoney(hero_->Money() - ware->price);
  Log("bought shop cell " + std::to_string(ware->position) + " for " + std::to_string(ware->price) +
      " zen into position " + std::to_string(position) + "; money " + std::to_string(hero_->Money()));
  return {MakeBuyAnswer(static_cast<uint8_t>(position), ware->item), MakeMoneyPickUpAnswer(hero_->Money())};
}

// The caller's price function wins if there is one. Otherwise only the item type counts and the
// division drops the remainder: a potion pile priced 20 brings 6, the sword at 1500 brings 500. If
// two wares share a type, the later one decides.
uint32_t NpcShopCounter::SalePrice(const ItemBytes12& item) const {
  if (salePrice_) return salePrice_(item);
  uint32_t value = kUnknownWareValue;
  for (const NpcShopWare& ware : wares_) {
    if (ItemTypeOfBytes(ware.item) == ItemTypeOfBytes(item)) value = ware.price / 3;
  }
  return value;
}

std::vector<Bytes> NpcShopCounter::Sell(const Bytes& body) {
  if (body.size() != 2) return {};
  const int position = body[1];
  // Positions below 22 are not for sale and count as empty.
  const ItemBytes12* sold = position >= kGridFirst && position < kInventoryEnd ? hero_->ItemAt(position) : nullptr;
  if (sold == nullptr) {
    Log("a sale of position " + std::to_string(position) + ": nothing there");
    return {MakeSellAnswer(0, hero_->Money())};
  }
  if (hero_->Fallen()) {
    Log("a sale of position " + std::to_string(position) + " refused: the hero has fallen");
    return {MakeSellAnswer(0, hero_->Money())};
  }
  // The price must be worked out before RemoveItem, since sold points into the hero's inventory.
  const uint32_t value = SalePrice(*sold);
  hero_->SetMoney(hero_->Money() + value);
  hero_->RemoveItem(position);
  Log("sold position " + std::to_string(position) + " for " + std::to_string(value) + " zen; money " +
      std::to_string(hero_->Money()));
  return {MakeSellAnswer(1, hero_->Money())};
}

void NpcShopCounter::Log(const std::string& line) const {
  // Calling an empty std::function would throw, and the log is optional.
  if (log_) log_(line);
}

void AnswerNpcShopAfter(LoopbackPeer& peer, size_t requestCount, NpcShopCounter& counter, const Bytes& body) {
  peer.ReceiveFrames(requestCount);
  for (const Bytes& answer : counter.Answer(body)) peer.SendBytes(answer);
}

}  // namespace qx::test
