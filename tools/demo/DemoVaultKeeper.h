// The demo server's vault keeper: an NPC beside the smith whose talk opens
// the vault (kind 2) with sample items, the vault's money and its lock
// state; the vault's item moves (0x24 with a vault side), money (0x81),
// close (0x82) and lock (0x83) requests are answered against the demo's copy
// of the hero's items, and the page command of the sample command list (a
// chat line "/bau <page>") sends the vault's list of that page. Each answer
// is logged; neither the code nor the lock text ever is.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/writers/ItemAnswerWriter.h"
#include "tools/demo/DemoItemMoves.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {

// The vault keeper, an NPC type of its own, stands four cells west of the
// join cell, out of the monsters' wander boxes.
inline constexpr Dweller kVaultKeeper = {1101, test::kSampleVaultKeeper.type, 126, 119, 3};
inline constexpr uint64_t kVaultStartMoney = 40000;
inline constexpr int kVaultPageCount = 3;

class DemoVaultKeeper {
 public:
  // The hero's items and money are the demo's one copy (not owned).
  DemoVaultKeeper(DemoItemMoves& hero, std::function<void(const std::string&)> log);

  // Whether the request is the vault keeper's: a talk to it, a vault money,
  // close or lock request, an item move with a vault side or the page command.
  static bool Takes(const test::Bytes& body);
  std::vector<test::Bytes> Answer(const test::Bytes& body, uint8_t& serial);

  uint64_t VaultMoney() const { return vaultMoney_; }
  uint64_t HeroMoney() const { return hero_.Money(); }
  // The items of the page shown, by storage position.
  const std::map<int, test::ItemBytes12>& Items() const { return pages_[page_]; }
  int Page() const { return page_; }
  bool Locked() const { return locked_; }

 private:
  std::vector<test::Bytes> Talk();
  std::vector<test::Bytes> Move(const test::Bytes& body, uint8_t& serial);
  std::vector<test::Bytes> Money(const test::Bytes& body);
  std::vector<test::Bytes> Lock(const test::Bytes& body);
  std::vector<test::Bytes> TurnPage(const test::Bytes& body);
  test::Bytes PageList() const;
  std::map<int, test::ItemBytes12>& Shelf() { return pages_[page_]; }
  bool VaultFits(int position, int type, int leaving) const;

  DemoItemMoves& hero_;
  uint64_t vaultMoney_ = kVaultStartMoney;
  std::array<std::map<int, test::ItemBytes12>, kVaultPageCount> pages_;
  int page_ = 0;
  bool open_ = false;
  bool locked_ = false;
  bool codeAccepted_ = false;
  uint16_t code_ = 0;
  std::string lockText_;
  std::function<void(const std::string&)> log_;
};

}  // namespace qx::demo
