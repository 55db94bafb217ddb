// The demo server's copy of the sample hero's items and money, the one every
// answer that moves them reads and changes (the shop, the vault, the mixers,
// the pick-ups), and its answers to the item-move request (0x24): a move into
// a free place of the hero's grids or an empty equipment slot is accepted,
// anything else refused; each is logged. StateLine names the money and the
// bag's items in the form the client's item state line has.
// A use (0x26) of a healing or mana potion fills the hero's life or mana and
// takes one potion off its pile; any other use is refused. A drop (0x23) of
// a carried item takes it out of the copy; an item picked up again goes to
// the first free place of the main grid.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/writers/GameServerNpcShop.h"
#include "tools/writers/HeroStateFrameWriter.h"
#include "tools/writers/ItemAnswerWriter.h"

namespace qx::demo {

class DemoItemMoves : public test::NpcShopHero {
 public:
  // The sample hero's inventory and the join map's money.
  explicit DemoItemMoves(std::function<void(const std::string&)> log);

  // ---- The hero's money and bag ----
  // What a world entry gives the hero: these items, that money and that
  // life and mana (full unless given).
  void Hold(const std::vector<test::InventoryRecord>& records, uint64_t money,
            uint32_t life = test::kSampleHeroMaxLife, uint32_t mana = test::kSampleHeroMaxMana);
  // The hero's maxima of life and mana and his shield and AG (the sample
  // hero's until set); a later Hold keeps life and mana within them.
  void SetVitalMaxima(uint32_t maxLife, uint32_t maxMana, uint32_t shield, uint32_t ag);
  uint32_t MaxLife() const { return maxLife_; }
  // Every item the hero carries as inventory records, by wire position.
  std::vector<test::InventoryRecord> Records() const;
  uint64_t Money() const override { return money_; }
  void SetMoney(uint64_t money) override { money_ = money; }
  const test::ItemBytes12* ItemAt(int position) const override { return At(position); }
  int PutIntoMainGrid(const test::ItemBytes12& item) override { return TakeBack(item); }
  void RemoveItem(int position) override { items_.erase(position); }
  bool Fallen() const override { return life_ == 0; }
  // "zen <money>; life <life>/<maximum>; bag <position>:<type>+<level>/<durability> ..."
  // over the grids' items by wire position (the equipment and the own shop left out).
  std::string StateLine() const;

  // The enciphered answer to a move request body [0x24, source kind, target
  // kind, source, target (high byte first), 12 item bytes].
  std::vector<test::Bytes> Answer(const test::Bytes& body, uint8_t& serial);
  // The answers to a use request body [0x26, position, target, option]:
  // the new life (0x26) or mana (0x27) and the pile's new count (0x2A), or
  // its removal (0x28) for the last potion; a refused use only ends the
  // client's wait (0x26 with 0xFD).
  std::vector<test::Bytes> AnswerUse(const test::Bytes& body);
  // The answer to a drop request body [0x23, x, y, position (high byte
  // first)]: accepted (the item leaves the copy and *dropped holds it) or
  // refused (result 0, the client puts the item back).
  test::Bytes AnswerDrop(const test::Bytes& body, test::ItemBytes12& dropped, bool& accepted);
  // The answers to a split request body [0x27, position, count]: the pile's
  // new count (0x2A) and the split-off pile placed in the first free place
  // of the main grid (the enciphered move answer); a split that cannot be
  // made gets the pile's unchanged count.
  std::vector<test::Bytes> AnswerSplit(const test::Bytes& body, uint8_t& serial);
  // A monster's blow: the hero's life falls by the damage, at most a
  // kBlowLifeShare-th of his maximum (to 0 at most: the caller tells of his
  // death), and the damage answer tells the client.
  test::Bytes StrikeHero(uint32_t damage);
  static constexpr uint32_t kBlowLifeShare = 10;
  // A shot of a bow or crossbow hero: one arrow (or bolt) of the left hand
  // spent, and the durability answer (0x2A) of the count left; none when the
  // left hand holds no ammunition or its count is spent.
  std::optional<test::Bytes> SpendAmmunition();
  // A cast's cost taken from the mana: the mana answer (0x27), or none when
  // the mana does not cover it (then nothing is taken).
  std::optional<test::Bytes> SpendMana(uint32_t cost);
  // Life and mana given back, up to the maxima: the answers (0x26, 0x27) of
  // what changed; a dead hero gets no life back.
  std::vector<test::Bytes> Regenerate(uint32_t life, uint32_t mana);
  // Full life and mana again, as the revival gives them.
  void Revive();
  // The defence of what the hero wears now (test::SampleEquippedDefense).
  int HeroDefense() const;
  uint32_t Life() const { return life_; }
  uint32_t Mana() const { return mana_; }
  // Puts an item back into the first free place of the main grid; its wire
  // position, -1 when it fits nowhere.
  int TakeBack(const test::ItemBytes12& item);
  // The item at a wire position, or null.
  const test::ItemBytes12* At(int position) const;
  // Every item the hero carries, by wire position.
  const std::map<int, test::ItemBytes12>& Items() const { return items_; }
  // Whether an item of the type fits at a wire position (an empty equipment slot or free grid cells).
  bool Fits(int target, int type) const { return TargetFree(target, -1, type); }
  // Takes the item at a wire position out of the copy; false when none is there.
  bool Take(int position, test::ItemBytes12& item);
  void Put(int position, const test::ItemBytes12& item) { items_[position] = item; }
  // Puts an item at a free wire position; false when the place is taken or outside.
  bool PutAt(int position, const test::ItemBytes12& item);

 private:
  bool TargetFree(int target, int source, int type) const;

  std::function<void(const std::string&)> log_;
  std::map<int, test::ItemBytes12> items_;  // by wire position
  uint64_t money_;
  // The hero's life and mana, as the entry gave them and the blows and potions changed them.
  uint32_t life_ = test::kSampleHeroMaxLife, mana_ = test::kSampleHeroMaxMana;
  uint32_t maxLife_ = test::kSampleHeroMaxLife, maxMana_ = test::kSampleHeroMaxMana;
  uint32_t shield_ = test::kSampleHeroShield, ag_ = test::kSampleHeroAg;
};

}  // namespace qx::demo
