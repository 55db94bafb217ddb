/*
 * Checks how SDL keys turn into Windows virtual keys, scan codes and key-message lParam bits, and
 * how SDL's modifier state answers key-state queries. One test walks the whole key table for
 * consistency, and a parameterized suite then sends single keys through VirtualKeyOf and
 * PackKeyLParam. The key-state tests write SDL's global modifier state, so their fixture resets it
 * after each test.
 */
#include "platform/SdlKeyMap.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/VirtualKeys.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::platform {
namespace {

TEST(KeyMapTableTest, EveryKeyIsMappedOnceWithAScanCode) {
  std::set<int> scancodes;
  std::set<SDL_Keycode> keycodes;
  for (const KeyMapEntry& entry : KeyMapTable()) {
    // insert() reports in second whether the value was new, so a repeated scancode fails here and
    // names itself.
    EXPECT_TRUE(scancodes.insert(entry.scancode).second) << "scancode " << entry.scancode << " twice";
    // Several entries may lack a keycode and share SDLK_UNKNOWN, so only real keycodes have to be
    // unique.
    if (entry.keycode != SDLK_UNKNOWN) {
      EXPECT_TRUE(keycodes.insert(entry.keycode).second) << "keycode " << entry.keycode << " twice";
    }
    EXPECT_NE(entry.virtualKey, 0) << "scancode " << entry.scancode;
    EXPECT_NE(entry.scanCode, 0) << "scancode " << entry.scancode;
    EXPECT_FALSE(entry.followsLayout && entry.extended) << "layout keys are all on the main block";
  }
}

struct KeyCase {
  std::string name;
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  Uint16 modifiers;
  unsigned virtualKey;
  uint32_t scanBits;  // bits 16..24 of the key-down lParam
};

class VirtualKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, MapsTheKeyAndItsScanCode) {
  const KeyCase& c = GetParam();
  SDL_Keysym key{};
  key.scancode = c.scancode;
  key.sym = c.keycode;
  key.mod = c.modifiers;
  EXPECT_EQ(VirtualKeyOf(key), c.virtualKey);
  const auto lParam = static_cast<uint32_t>(PackKeyLParam(c.scancode, false, false, false));
  // The mask keeps the scan code (bits 16 to 23) and the extended flag (bit 24), and drops the
  // repeat count in the low word and the state bits at the top.
  EXPECT_EQ(lParam & 0x01FF0000u, c.scanBits);
}

// Scan(0x4F, true) gives 0x014F0000: the code moves up 16 bits and bit 24 marks the key as
// extended.
constexpr uint32_t Scan(uint32_t code, bool extended = false) { return code << 16 | (extended ? 1u << 24 : 0u); }

// The virtual key and the scan code can come from different places. On an AZERTY layout the key at
// the Q position yields SDLK_a, so VK_A is expected together with scan code 0x10. Without a usable
// Latin character (0x0430) the position decides. Keypad 1 and End share scan code 0x4F and differ
// by the extended bit.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    ::testing::Values(
        KeyCase{"LetterOnUsLayout", SDL_SCANCODE_A, SDLK_a, 0, VK_A, Scan(0x1E)},
        KeyCase{"AzertyLetterFollowsTheCharacterScanFollowsThePosition", SDL_SCANCODE_Q, SDLK_a, 0, VK_A, Scan(0x10)},
        KeyCase{"AzertyDigitRowKeepsTheDigit", SDL_SCANCODE_1, SDLK_AMPERSAND, 0, VK_1, Scan(0x02)},
        KeyCase{"NonLatinLetterFallsBackToThePosition", SDL_SCANCODE_F, 0x0430, 0, VK_F, Scan(0x21)},
        KeyCase{"KeypadMinusStaysKeypadWhenReportedAsMinus", SDL_SCANCODE_KP_MINUS, SDLK_MINUS, 0, VK_SUBTRACT,
                Scan(0x4A)},
        KeyCase{"KeypadDigitWithNumLock", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM, VK_NUMPAD1, Scan(0x4F)},
        KeyCase{"KeypadDigitWithoutNumLockIsNotExtendedEnd", SDL_SCANCODE_KP_1, SDLK_KP_1, 0, VK_END, Scan(0x4F)},
        KeyCase{"NavigationEndIsExtended", SDL_SCANCODE_END, SDLK_END, 0, VK_END, Scan(0x4F, true)},
        KeyCase{"KeypadEnterIsExtendedReturn", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, VK_RETURN, Scan(0x1C, true)},
        KeyCase{"RightControlIsExtendedControl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, VK_CONTROL,
                Scan(0x1D, true)},
        KeyCase{"RightShiftIsNotExtended", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0, VK_SHIFT, Scan(0x36)},
        KeyCase{"RightAltIsExtendedMenu", SDL_SCANCODE_RALT, SDLK_RALT, 0, VK_MENU, Scan(0x38, true)},
        KeyCase{"F12", SDL_SCANCODE_F12, SDLK_F12, 0, VK_F12, Scan(0x58)},
        KeyCase{"PrintScreenIsSnapshot", SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, 0, VK_SNAPSHOT, Scan(0x37, true)},
        KeyCase{"PauseAndNumLockShareScanCode", SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 0, VK_NUMLOCK,
                Scan(0x45, true)},
        KeyCase{"UnmappedKeyHasNoVirtualKey", SDL_SCANCODE_KP_EQUALSAS400, SDLK_KP_EQUALSAS400, 0, 0, 0}),
    qx::test::CaseName());

TEST(PackKeyLParamTest, SetsTheWindowsKeyBits) {
  // 0x001E0001 is a repeat count of 1 in the low word and scan code 0x1E above it.
  EXPECT_EQ(PackKeyLParam(SDL_SCANCODE_A, false, false, false), 0x001E0001) << "first press";
  EXPECT_EQ(PackKeyLParam(SDL_SCANCODE_A, true, false, false), 0x401E0001) << "held key: previous state set";
  EXPECT_EQ(PackKeyLParam(SDL_SCANCODE_A, false, true, false), 0xC01E0001) << "key up: previous state and transition";
  EXPECT_EQ(PackKeyLParam(SDL_SCANCODE_F4, false, false, true), 0x203E0001) << "Alt context";
  // Bit 31 is set on a key up, so the result stays positive only if the 32-bit value is widened
  // without its sign.
  EXPECT_GT(PackKeyLParam(SDL_SCANCODE_A, false, true, false), 0) << "lParam is the 32-bit value, not sign-extended";
}

// Modifier state set through SDL counts as the keys being down.
class KeyStateTest : public ::testing::Test {
 protected:
  void TearDown() override { SDL_SetModState(KMOD_NONE); }
};

TEST_F(KeyStateTest, ModifiersAnswerForTheGenericAndTheSidedKey) {
  SDL_SetModState(KMOD_LCTRL);
  // The down state is the top bit of a signed 16-bit result, so a held key reads as negative.
  EXPECT_LT(GetKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
  EXPECT_EQ(GetKeyState(VK_RCONTROL), 0);
  EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
  EXPECT_EQ(GetKeyState(VK_F12), 0);

  // This replaces the whole modifier state, which is why Control is up again below.
  SDL_SetModState(KMOD_RALT);
  EXPECT_LT(GetKeyState(VK_MENU), 0) << "Alt+F4 checks read the generic key";
  EXPECT_LT(GetKeyState(VK_RMENU), 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

TEST_F(KeyStateTest, LockKeysReportTheToggleInBitZeroOnly) {
  SDL_SetModState(KMOD_CAPS);
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1) << "toggled on, not held";
  EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL), 0);
  EXPECT_EQ(GetKeyState(VK_NUMLOCK), 0);
}

}  // namespace
}  // namespace qx::client::platform
