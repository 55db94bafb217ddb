// The game option block built from window states and sent to a loopback
// game server, read back there with the request filter removed.
#include "net/requests/GameOptionRequests.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "assets/CharacterAttribute.h"
#include "net/GameConnection.h"
#include "tests/net/NetTestSupport.h"
#include "tools/writers/GameServerScript.h"
#include "tools/writers/LoopbackPeer.h"

namespace qx::network {
namespace game_option_request_test {

using testing::Bytes;
using testing::PumpUntil;
namespace peer = qx::test;

// Window states a test sets.
class FakeOptionWindows final : public IGameOptionWindows {
 public:
  // Values are indices into the hero's skill list, not skill numbers; -1 is an empty key.
  std::array<int, 10> skillHotKeys{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<bool, 7> switches{};
  std::array<int, 4> itemTypes{-1, -1, -1, -1};
  std::array<int, 4> itemLevels{};
  int chatType = 3;
  int chatLines = 0;  // of chatType; other types hold 99
  float chatAlpha = 0.0f;

  // The array getters don't check their index, so the code under test must stay within keys 0 to
  // 9, switches 0 to 6 and item slots 0 to 3.
  int GetSkillHotKeySlot(int key) override { return skillHotKeys[static_cast<size_t>(key)]; }
  bool IsOptionSwitchOn(int index) override { return switches[static_cast<size_t>(index)]; }
  int GetItemHotKeyType(int slot) override { return itemTypes[static_cast<size_t>(slot)]; }
  int GetItemHotKeyLevel(int slot) override { return itemLevels[static_cast<size_t>(slot)]; }
  int GetChatLogCurrentType() override { return chatType; }
  // Asking for a type other than the current one yields 99 lines, which would spoil byte 24 in the
  // cases that expect no lines there.
  int GetChatLogLineCount(int type) override { return type == chatType ? chatLines : 99; }
  float GetChatLogAlpha() override { return chatAlpha; }
};

// One row of the table. setUp is a plain function pointer, so its lambda can't capture and has to
// work on the windows it is given. block leaves out the two head bytes, which the comparison adds.
struct BlockCase {
  const char* name;
  void (*setUp)(FakeOptionWindows&);
  Bytes block;
};

// Builds the expected block from the bytes that differ from those of untouched windows. Layout:
// bytes 0 to 19 hold ten two-byte skill keys, 20 the switches, 21 to 23 and 25 the item types, 24
// the chat log, 26 to 29 the item levels. Positions aren't checked and must be below
// kGameOptionBlockSize.
Bytes Block(std::initializer_list<std::pair<size_t, uint8_t>> bytes, bool emptyHotKeys = true) {
  Bytes b(kGameOptionBlockSize, 0);
  if (emptyHotKeys)
    for (size_t i = 0; i < 20; ++i) b[i] = 0xFF;
  // The fourth item type sits at 25, behind the chat byte, so the item types are not one run.
  for (size_t i : {21u, 22u, 23u, 25u}) b[i] = 0xFF;
  // Applied last, so a listed byte replaces the 0xFF or 0 filled in above.
  for (const auto& [at, value] : bytes) b[at] = value;
  return b;
}

class GameOptionRequestTest : public testing::NetLinkTest {
 protected:
  void SetUp() override {
    NetLinkTest::SetUp();
    hero_.Init();
    // Two different bytes make the order visible: 0x0102 has to leave as 01 02.
    hero_.skills[0] = 0x0102;
    hero_.skills[7] = 41;
    // The highest index the table uses as a valid one; hot key 5 points to 650, just past it, and
    // must come out empty.
    hero_.skills[649] = 0x7FFF;
    assets::CharacterAttr = &hero_;
    SetGameOptionWindows(&windows_);
  }
  // Both globals point at members of this fixture, so they are cleared before the fixture is
  // destroyed.
  void TearDown() override {
    SetGameOptionWindows(nullptr);
    assets::CharacterAttr = nullptr;
    NetLinkTest::TearDown();
  }
  assets::CharacterAttribute hero_;
  FakeOptionWindows windows_;
};

TEST_F(GameOptionRequestTest, TheBlockOfATableOfWindowStatesReachesTheServerPlainAndUnchanged) {
  const BlockCase cases[] = {
      {"nothing set", [](FakeOptionWindows&) {}, Block({})},
      {"skill hot keys high byte first, an index outside the list empty",
       [](FakeOptionWindows& w) {
         // Key k fills bytes 2k and 2k + 1. Key 3 points to index 7, whose skill 41 gives bytes 6
         // and 7 as 0 and 41; key 9 gives 7F FF at 18 and 19.
         w.skillHotKeys[0] = 0;
         w.skillHotKeys[3] = 7;
         w.skillHotKeys[9] = 649;
         w.skillHotKeys[5] = 650;
       },
       Block({{0, 0x01}, {1, 0x02}, {6, 0x00}, {7, 41}, {18, 0x7F}, {19, 0xFF}})},
      {"every switch on", [](FakeOptionWindows& w) { w.switches.fill(true); }, Block({{20, 0x7F}})},
      {"the terrain and objects switches",
       [](FakeOptionWindows& w) {
         // Switch i is bit i of byte 20: 0x20 + 0x40 = 0x60. All seven switches give 0x7F.
         w.switches[5] = true;
         w.switches[6] = true;
       },
       Block({{20, 0x60}})},
      {"item hot keys: low type bytes and levels in hot-key order",
       [](FakeOptionWindows& w) {
         // Just the low byte of a type is sent: 7170 is 0x1C02 and gives 2, 7468 is 0x1D2C and
         // gives 44, and -1 gives 0xFF.
         w.itemTypes = {7170, 7168 + 300, -1, 7175};
         w.itemLevels = {1, 2, 0, 13};
       },
       Block({{21, 0x02}, {22, 44}, {25, 0x07}, {26, 1}, {27, 2}, {28, 0}, {29, 13}})},
      {"30 lines at alpha 0.8",
       [](FakeOptionWindows& w) {
         // The high nibble holds a third of the lines and the low nibble ten times the alpha: 30 /
         // 3 = 10 and 0.8 * 10 = 8 make 0xA8.
         w.chatLines = 30;
         w.chatAlpha = 0.8f;
       },
       Block({{24, 0xA8}})},
      {"48 lines overflow the high nibble",
       [](FakeOptionWindows& w) {
         // 48 / 3 = 16 no longer fits the nibble: shifted by four it is 0x100, and the byte keeps
         // 0 plus the alpha's 6. In the next case 51 lines give 17, shifted 0x110, which leaves
         // 0x10.
         w.chatLines = 48;
         w.chatAlpha = 0.6f;
       },
       Block({{24, 0x06}})},
      {"51 lines keep the overflow's low bits",
       [](FakeOptionWindows& w) { w.chatLines = 51; }, Block({{24, 0x10}})},
  };
  const size_t count = std::size(cases);

  peer::LoopbackPeer server;
  server.Accept().ReceiveFrames(count).Close();
  server.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", server.Port()), 1);
  for (const BlockCase& c : cases) {
    // Assigns into the registered object, so the pointer set in SetUp stays valid and no case
    // inherits the states of the one before.
    windows_ = FakeOptionWindows{};
    c.setUp(windows_);
    SaveGameOptions();
  }
  ASSERT_TRUE(PumpUntil([&server] { return server.Frames().size() >= count; })) << server.Failure();
  ASSERT_TRUE(server.Finish()) << server.Failure();
  DisconnectFromServer();

  const std::vector<peer::PeerFrame> frames = server.Frames();
  ASSERT_EQ(frames.size(), count);
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(cases[i].name);
    // 34 bytes are the 0xC1 mark, the size byte, two head bytes and the 30-byte block.
    EXPECT_EQ(frames[i].wire.size(), 34u);
    EXPECT_EQ(frames[i].wire[0], 0xC1) << "plain, not enciphered";
    EXPECT_EQ(frames[i].wire[1], 34);
    Bytes expected = {0xF3, 0x30};
    expected.insert(expected.end(), cases[i].block.begin(), cases[i].block.end());
    EXPECT_EQ(peer::UnfilterRequestBody(frames[i].body), expected);
  }
}

// With no windows registered a block would carry empty hot keys and every
// switch off over what the server holds: nothing leaves, and the log says so.
TEST_F(GameOptionRequestTest, WithoutRegisteredWindowsNoBlockLeavesAndTheLogTellsIt) {
  windows_.skillHotKeys[0] = 7;
  windows_.switches[2] = true;

  peer::LoopbackPeer server;
  // The script reads a single frame, so a block sent by the refused save would arrive first and
  // take the place of the expected one.
  server.Accept().ReceiveFrames(1).Close();
  server.Start();
  ASSERT_EQ(ConnectToServer("127.0.0.1", server.Port()), 1);
  SetGameOptionWindows(nullptr);
  EXPECT_FALSE(SaveGameOptions());
  SetGameOptionWindows(&windows_);
  EXPECT_TRUE(SaveGameOptions());
  ASSERT_TRUE(PumpUntil([&server] { return !server.Frames().empty(); })) << server.Failure();
  ASSERT_TRUE(server.Finish()) << server.Failure();
  DisconnectFromServer();

  const std::vector<peer::PeerFrame> frames = server.Frames();
  ASSERT_EQ(frames.size(), 1u) << "only the block of the registered windows";
  const Bytes body = peer::UnfilterRequestBody(frames[0].body);
  ASSERT_EQ(body.size(), 32u);
  // The offset 2 skips the head bytes. Hot key 0 points to list index 7, so skill 41 arrives as 00
  // 29 in hex.
  EXPECT_EQ(body[2 + 0], 0x00);
  EXPECT_EQ(body[2 + 1], 41) << "the registered windows' hot key";
  // Switch 2 alone is bit 2, hence 0x04.
  EXPECT_EQ(body[2 + 20], 0x04) << "the registered windows' switch";
  EXPECT_EQ(LogCount("[OPTIONS] no option windows registered: the game options are not sent"), 1) << Log();
}

}  // namespace game_option_request_test
}  // namespace qx::network
