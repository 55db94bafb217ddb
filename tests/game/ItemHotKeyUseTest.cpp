// The item hot keys and the automatic HP potion over an inventory of fixture
// items: which key's slot is used, which item its search finds, and the use
// request the game server reads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "app/InputState.h"
#include "assets/CharacterAttribute.h"
#include "assets/InventoryItem.h"
#include "net/requests/InventoryWindows.h"
#include "net/requests/ItemRequests.h"
#include "tests/net/SentRequestCapture.h"
#include "tests/ui/RecordingHotKeyNeighbours.h"
#include "ui/hud/HudMetrics.h"
#include "ui/hud/ItemHotKey.h"
#include "ui/kit/KeyStates.h"
#include "world/CharacterLookup.h"

namespace qx::game {
namespace item_hot_key_use_test {

using network::testing::Bytes;

// Checks which inventory item a hot key, a right click on a slot or the automatic potion consumes,
// judged by the use requests that are sent. Items serves as the inventory: a map from position to
// item, registered as the inventory windows, so a search finds only what a test has Put. The
// fixture points the global hero and attributes at its own and restores the earlier pointers
// afterwards. UsedIndices drains the captured frames, so a call reports only the requests sent
// since the previous one.
class Items final : public network::IInventoryWindows {
 public:
  assets::ITEM* FindItem(int position) override {
    // The pointer handed out leads into the map and stays valid while other positions are added,
    // but not after its own entry is erased or the map is cleared.
    auto it = items.find(position);
    return it == items.end() ? nullptr : &it->second;
  }
  void Put(int position, int type, int level = 0) {
    assets::ITEM item;
    item.Type = static_cast<int16_t>(type);
    // The level sits above the low three bits, so level 2 is stored as 16.
    item.Level = level << 3;
    item.Durability = 1;
    items[position] = item;
  }
  std::map<int, assets::ITEM> items;
};

class ItemHotKeyUseTest : public network::testing::SentRequestTest {
 protected:
  void SetUp() override {
    SentRequestTest::SetUp();
    network::SetInventoryWindows(&items_);
    network::ResetItemWaits();
    // Both globals are kept before they are replaced below; TearDown needs the old values.
    keptHero_ = world::Hero;
    keptAttribute_ = assets::CharacterAttr;
    hero_ = world::GetCharacter(0);
    hero_->Initialize();
    hero_->Name[0] = 0;  // no character: slot T is not read from a config.ini
    world::Hero = hero_;
    assets::CharacterAttr = &attribute_;
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    // Drops whatever was captured so far, so the first UsedIndices of a test sees only that test's
    // requests.
    TakeSentFrames();
  }
  void TearDown() override {
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    network::SetInventoryWindows(nullptr);
    network::ResetItemWaits();
    hero_->Initialize();
    world::Hero = keptHero_;
    // attribute_ dies with the fixture, so the global must stop pointing at it here.
    assets::CharacterAttr = keptAttribute_;
    SentRequestTest::TearDown();
  }
  // The inventory indices of the use requests sent ([0x26, index + 22, target, option]).
  std::vector<int> UsedIndices() {
    std::vector<int> used;
    for (const test::PeerFrame& frame : TakeSentFrames()) {
      const Bytes body = network::testing::RemoveRequestFilter(frame.body, 3);
      // The position travels with 22 added: a second byte of 27 is inventory index 5.
      if (!body.empty() && body[0] == 0x26) used.push_back(body[1] - 22);
    }
    return used;
  }

  Items items_;
  assets::CharacterAttribute attribute_;
  world::CHARACTER* hero_ = nullptr;
  world::CHARACTER* keptHero_ = nullptr;
  assets::CharacterAttribute* keptAttribute_ = nullptr;
};

TEST_F(ItemHotKeyUseTest, TheFirstPressedKeyUsesWhatItsSlotFinds) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int look;
    std::function<void(ui::hud::CNewUIItemHotKey&, Items&, world::CHARACTER&)> arrange;
    std::vector<int> used;
    // The expected return of UseHotKey: true when the key was not taken. A refused item still
    // takes the key, so that row expects false and no request.
    bool nothingHappened;
  };
  // With no slot set, Q finds the healing potion at 5 and W the mana potion at 12.
  const auto potions = [](ui::hud::CNewUIItemHotKey&, Items& i, world::CHARACTER&) {
    i.Put(10, 7168);
    i.Put(5, 7170, 2);
    i.Put(12, 7172);
  };
  const Case cases[] = {
      {"QWithAnEmptySlotDrinksTheLargestHealingPotion", {'Q'}, 6, potions, {5}, false},
      {"WWithAnEmptySlotDrinksAManaPotion", {'W'}, 6, potions, {12}, false},
      {"QAndWTogetherUseOnlyQ", {'Q', 'W'}, 6, potions, {5}, false},
      {"WOnAHealingSlotDrinksHealing", {'W'}, 6,
       [&potions](ui::hud::CNewUIItemHotKey& k, Items& i, world::CHARACTER& h) {
         potions(k, i, h);
         // The slot names type 7168 at level 0, yet the row expects index 5, which holds a 7170 at
         // level 2: the slot stands for healing potions, not for one exact item.
         k.SetSlot(1, 7168, 0);
       },
       {5}, false},
      {"NothingToFind", {'E'}, 6, [](ui::hud::CNewUIItemHotKey&, Items&, world::CHARACTER&) {}, {}, true},
      {"RIsNoKeyInLookOne", {'R'}, 1, potions, {}, true},
      {"NoKeyPressed", {}, 6, potions, {}, true},
      {"AScrollUnderItsBuffIsRefused", {'E'}, 6,
       [](ui::hud::CNewUIItemHotKey& k, Items& i, world::CHARACTER& h) {
         i.Put(7, 7246);
         k.SetSlot(2, 7246, 0);
         // This buff is the only difference from the next row, where the same scroll is used.
         h.Object.Buffs.RegisterBuff(52);
       },
       {}, false},
      {"AScrollWithoutTheBuff", {'E'}, 6,
       [](ui::hud::CNewUIItemHotKey& k, Items& i, world::CHARACTER&) {
         i.Put(7, 7246);
         k.SetSlot(2, 7246, 0);
       },
       {7}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The inventory, the buffs and the item waits outlive a row, so each is cleared before the
    // next; the hot keys are built anew and start with empty slots.
    items_.items.clear();
    hero_->Object.Buffs.ClearBuffs();
    network::ResetItemWaits();
    ui::hud::CNewUIItemHotKey keys;
    c.arrange(keys, items_, *hero_);
    ui::GetKeyStateTable().fill(ui::kKeyNone);
    // The whole table was just cleared, so exactly the keys of this row are pressed.
    for (const int key : c.keys) ui::GetKeyStateTable()[static_cast<size_t>(key)] = ui::kKeyPress;
    EXPECT_EQ(keys.UseHotKey(c.look), c.nothingHappened);
    EXPECT_EQ(UsedIndices(), c.used);
  }
}

TEST_F(ItemHotKeyUseTest, AQTypedIntoTheChatLineDrinksNothing) {
  ui::hudtest::RecordingHotKeyNeighbours near;
  near.chatFocus = true;
  items_.Put(5, 7170, 2);
  ui::hud::CNewUIItemHotKey keys;
  ui::GetKeyStateTable()['Q'] = ui::kKeyPress;
  EXPECT_TRUE(keys.UseHotKey(6)) << "the key goes on, untaken";
  EXPECT_TRUE(UsedIndices().empty());
  // The key state is still the same press; only the chat focus has changed, so it alone explains
  // the different result.
  near.chatFocus = false;
  EXPECT_FALSE(keys.UseHotKey(6));
  EXPECT_EQ(UsedIndices(), std::vector<int>{5}) << "out of the chat line Q drinks again";
}

TEST_F(ItemHotKeyUseTest, ARightPressOnASlotUsesItsItemAndSpendsThePress) {
  struct Case {
    const char* name;
    int look;
    float mouseX, mouseY;  // from slot 1's corner
    bool press;
    bool emptyFirstSlots;
    std::vector<int> used;
    // Whether the right press is still there afterwards for somebody else. It survives only beside
    // the slot; the row without a press has nothing to leave.
    bool pressLeft;
  };
  const Case cases[] = {
      {"OnTheSlotInLook6", 6, 3, 3, true, false, {12}, false},
      {"OnTheSlotInLook0", 0, 3, 3, true, false, {12}, false},
      {"PastTheSlotsSideInLook0", 0, 21, 3, true, false, {}, true},
      {"WithoutAPress", 6, 3, 3, false, false, {}, false},
      {"AnEmptySlotSpendsThePressAndUsesNothing", 6, 3, 3, true, true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items_.items.clear();
    network::ResetItemWaits();
    items_.Put(10, 7168);
    // When the mana potion is left out, the healing potion at 10 remains, which shows that slot 1
    // does not fall back to healing.
    if (!c.emptyFirstSlots) items_.Put(12, 7172);  // W (slot 1) falls back to the mana potions
    ui::hud::RefreshHudMetrics();
    ui::hud::CNewUIItemHotKey keys;
    // The slots must be laid out for this look before a corner is read from them.
    keys.LayoutSlots(c.look);
    const ui::hud::CNewUIItemHotKey::Slot& slot = keys.GetSlot(1);
    // The corner is cut to a whole number before the offset is added: a corner at 100.7 with
    // offset 3 gives 103.
    client::PointerX = static_cast<float>(static_cast<int>(slot.x)) + c.mouseX;
    client::PointerY = static_cast<float>(static_cast<int>(slot.y)) + c.mouseY;
    client::RightButtonPressed = c.press ? 1 : 0;
    // True only when an item was used; an empty slot spends the press but returns false.
    EXPECT_EQ(keys.UseByClick(c.look), !c.used.empty());
    EXPECT_EQ(UsedIndices(), c.used);
    EXPECT_EQ(client::RightButtonPressed != 0, c.pressLeft);
  }
  // The button state is global and TearDown does not reset it.
  client::RightButtonPressed = 0;
}

TEST_F(ItemHotKeyUseTest, AutoHpDrinksInOrderEveryHalfSecondOnlyWhileHurt) {
  items_.Put(4, 7206);
  items_.Put(3, 7168, 5);
  attribute_.life = 50;
  attribute_.life_max = 100;
  ui::hud::AutoHpState state;
  ui::hud::UpdateAutoHp(state, false, 1000.0);
  // The call with the switch off must not start the pause either, as the first step drinks at the
  // same 1000 ms.
  EXPECT_TRUE(UsedIndices().empty()) << "the switch is off";
  struct Step {
    double nowMs;
    uint32_t life;
    std::vector<int> used;
  };
  // The pause runs from the last drink: 1400 is 400 ms after it and too early, 1500 is exactly 500
  // ms and drinks. The last two steps lie beyond the pause, so only the life value holds them
  // back.
  const Step steps[] = {
      {1000.0, 50, {3}},   // the plain potion before the compound one, at any level
      {1400.0, 50, {}},    // within 500 ms of the last
      {1500.0, 50, {3}},   //
      {2100.0, 100, {}},   // life at its maximum
      {2700.0, 0, {}},     // no life
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.nowMs);
    // Cleared so that the pause kept in state is the only limit on the rate.
    network::ResetItemWaits();
    attribute_.life = s.life;
    ui::hud::UpdateAutoHp(state, true, s.nowMs);
    EXPECT_EQ(UsedIndices(), s.used);
  }
  items_.items.erase(3);
  attribute_.life = 50;
  network::ResetItemWaits();
  ui::hud::UpdateAutoHp(state, true, 3300.0);
  EXPECT_EQ(UsedIndices(), (std::vector<int>{4})) << "the compound potion once the plain ones are gone";
  // An empty bag warns at once, then not again within 15 s.
  items_.items.clear();
  ui::hud::UpdateAutoHp(state, true, 4000.0);
  EXPECT_EQ(state.lastWarningMs, 4000.0);
  // 14000 ms after the warning, so the stamp stays; 19001 is 15001 ms after it and warns again.
  ui::hud::UpdateAutoHp(state, true, 18000.0);
  EXPECT_EQ(state.lastWarningMs, 4000.0);
  ui::hud::UpdateAutoHp(state, true, 19001.0);
  EXPECT_EQ(state.lastWarningMs, 19001.0);
  EXPECT_TRUE(UsedIndices().empty());
}

}  // namespace item_hot_key_use_test
}  // namespace qx::game
