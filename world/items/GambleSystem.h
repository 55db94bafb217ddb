// The gamble shop's state: whether the NPC shop window opened as a gamble
// shop, and the cell and price of the item about to be bought.
#pragma once

namespace qx::world {

class GambleSystem {
 public:
  static GambleSystem& GetInstance() {
    static GambleSystem state;
    return state;
  }
  virtual ~GambleSystem() = default;

  bool flag = false;  // the NPC shop is a gamble shop
  int cell = 0;       // row × grid width + column of the chosen item
  int price = 0;      // its buy price
};

}  // namespace qx::world
