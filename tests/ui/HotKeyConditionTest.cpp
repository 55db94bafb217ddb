// The custom data's key condition over the frame's key table as a case
// table: disabled and empty records, modifiers alone, each trigger, a
// release that counts only with its modifier still down, and the record as
// the feature block carries it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "app/ClientCustomData.h"
#include "tests/ui/KitTestSupport.h"
#include "ui/kit/KeyStates.h"
#include "ui/menupanels/HotKeyCondition.h"

namespace qx::ui::menupanels {
namespace hot_key_condition_test {

// Fills the shared key table by hand and checks whether a hot key condition holds for it, without
// any real keyboard input. Each case pairs a condition with the keys that are not up, and one loop
// runs them all through IsHotKeyConditionMet. A second test writes a condition as raw bytes into a
// feature block and reads it back through ClientCustomData, which pins the byte layout.
constexpr int kCtrl = 17, kAlt = 18, kShift = 16, kKeyQ = 0x51;

struct KeyState {
  int vk;
  uint8_t state;
};

class HotKeyConditionTest : public kittest::KitFixture {
 protected:
  // The key table outlives the test, so keys left down here would still be down for whichever test
  // runs next.
  ~HotKeyConditionTest() override { GetKeyStateTable().fill(kKeyNone); }
};

TEST_F(HotKeyConditionTest, TheConditionHoldsByItsModifiersKeyAndTrigger) {
  struct Case {
    const char* name;
    client::HotKeyCondition condition;
    std::vector<KeyState> keys;
    bool met;
  };
  // The condition's fields are enabled, modifiers, key and trigger. Modifiers add up as bits, 1
  // for Ctrl, 2 for Alt and 4 for Shift, so 3 asks for Ctrl and Alt together.
  const Case cases[] = {
      {"disabled", {0, 1, 0, 0}, {{kCtrl, kKeyRepeat}}, false},
      {"enabled without modifiers or key never holds", {1, 0, 0, 0}, {{kCtrl, kKeyRepeat}}, false},
      {"Ctrl alone, pressed this frame", {1, 1, 0, 0}, {{kCtrl, kKeyPress}}, true},
      {"Ctrl alone, held", {1, 1, 0, 0}, {{kCtrl, kKeyRepeat}}, true},
      {"Ctrl alone, released", {1, 1, 0, 0}, {{kCtrl, kKeyRelease}}, false},
      {"Ctrl and Alt with Alt up", {1, 3, 0, 0}, {{kCtrl, kKeyRepeat}}, false},
      {"Shift and the key held", {1, 4, kKeyQ, 3}, {{kShift, kKeyRepeat}, {kKeyQ, kKeyRepeat}}, true},
      {"Shift missing", {1, 4, kKeyQ, 3}, {{kKeyQ, kKeyRepeat}}, false},
      {"trigger 1 wants the press", {1, 0, kKeyQ, 1}, {{kKeyQ, kKeyRepeat}}, false},
      {"trigger 1 on the press", {1, 0, kKeyQ, 1}, {{kKeyQ, kKeyPress}}, true},
      {"trigger 2 on the release with Alt down", {1, 2, kKeyQ, 2}, {{kAlt, kKeyRepeat}, {kKeyQ, kKeyRelease}}, true},
      {"trigger 2 with Alt already up", {1, 2, kKeyQ, 2}, {{kAlt, kKeyRelease}, {kKeyQ, kKeyRelease}}, false},
      {"trigger 3 wants the key held", {1, 0, kKeyQ, 3}, {{kKeyQ, kKeyPress}}, false},
      {"trigger 0 takes the press", {1, 0, kKeyQ, 0}, {{kKeyQ, kKeyPress}}, true},
      {"trigger 9 takes the hold", {1, 0, kKeyQ, 9}, {{kKeyQ, kKeyRepeat}}, true},
      {"trigger 9 ignores the release", {1, 0, kKeyQ, 9}, {{kKeyQ, kKeyRelease}}, false},
  };
  for (const Case& c : cases) {
    // Keys a case does not list must read as up; without this refill, Ctrl held in one case would
    // still count in the next.
    GetKeyStateTable().fill(kKeyNone);
    for (const KeyState& k : c.keys) GetKeyStateTable()[static_cast<size_t>(k.vk)] = k.state;
    EXPECT_EQ(IsHotKeyConditionMet(c.condition), c.met) << c.name;
  }
}

TEST(ItemTooltipHotKeyTest, TheRecordIsReadFromItsBlockBytes) {
  client::ClientCustomData data;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> block{};
  const size_t at = client::ClientCustomData::kItemTooltipHotKeyOffset;
  block[at] = 1;
  // 5 sets two modifier bits, 1 and 4, and differs from the enabled and trigger bytes, so a
  // swapped field would show.
  block[at + 1] = 5;
  // The key takes two bytes with the low one first: 0x34 + 0x12 * 256 = 0x1234.
  block[at + 2] = 0x34;
  block[at + 3] = 0x12;
  block[at + 4] = 2;
  data.SetFeatureBlock(block);
  const client::HotKeyCondition condition = data.ItemTooltipHotKey();
  EXPECT_EQ(condition.enabled, 1);
  EXPECT_EQ(condition.modifiers, 5);
  EXPECT_EQ(condition.key, 0x1234) << "little-endian";
  EXPECT_EQ(condition.trigger, 2);
}

}  // namespace hot_key_condition_test
}  // namespace qx::ui::menupanels
