/*
 * Sends hand-built request bodies to a DemoVaultKeeper and checks the frames it answers with, the
 * state it holds and the lines it logs. The keeper works on the same DemoItemMoves the fixture
 * holds as the hero, so moved items and money can be checked on both sides. A body is first
 * offered to Takes, which tells the vault's requests from others, and then handed to Answer. State
 * carries over from one request to the next within a test, so the order of the requests matters.
 */
#include "tools/demo/DemoVaultKeeper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/writers/ChatFrameWriter.h"
#include "tools/writers/CustomDataPackWriter.h"

namespace qx::demo {
namespace {

// Kind 0 is the hero's inventory and 2 the vault. Cells are sent high byte first, so cell 130
// becomes 0x00 0x82, and the rest is zero-filled up to 19 bytes.
test::Bytes VaultMoveBody(int sourceKind, int source, int targetKind, int target) {
  test::Bytes body{0x24, static_cast<uint8_t>(sourceKind), static_cast<uint8_t>(targetKind),
                   static_cast<uint8_t>(source >> 8), static_cast<uint8_t>(source), static_cast<uint8_t>(target >> 8),
                   static_cast<uint8_t>(target)};
  body.resize(19, 0);
  return body;
}

// Direction 0 pays into the vault and 1 takes out. The amount is sent low byte first: 400 (0x190)
// becomes 0x90 0x01 and six zeros.
test::Bytes VaultMoneyBody(int direction, uint64_t amount) {
  test::Bytes body{0x81, static_cast<uint8_t>(direction)};
  for (int i = 0; i < 8; ++i) body.push_back(static_cast<uint8_t>(amount >> (8 * i)));
  return body;
}

// Action 1 sets the lock, 0 opens it with the code and 2 removes it with the text. The code goes
// low byte first, unlike the cells of a move: 1111 (0x0457) becomes 0x57 0x04. The text has ten
// bytes; the resize cuts a longer one.
test::Bytes VaultLockBody(int action, uint16_t code, const std::string& text) {
  test::Bytes body{0x83, static_cast<uint8_t>(action), static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
  body.insert(body.end(), text.begin(), text.end());
  body.resize(14, 0);
  return body;
}

class DemoVaultKeeperTest : public testing::Test {
 protected:
  // Declared before the hero and the keeper because their callbacks write to it: members are built
  // in this order and destroyed in reverse.
  std::vector<std::string> log_;
  DemoItemMoves hero_{[this](const std::string& line) { log_.push_back(line); }};
  DemoVaultKeeper keeper_{hero_, [this](const std::string& line) { log_.push_back(line); }};
  uint8_t serial_ = 0;
};

TEST_F(DemoVaultKeeperTest, TalkOpensTheVaultWithItsItemsMoneyAndLockState) {
  const test::Bytes talk{0x30, static_cast<uint8_t>(kVaultKeeper.key >> 8), static_cast<uint8_t>(kVaultKeeper.key)};
  ASSERT_TRUE(DemoVaultKeeper::Takes(talk));
  EXPECT_FALSE(DemoVaultKeeper::Takes(test::Bytes{0x30, 0x04, 0x4C})) << "the smith's talk stays the shop's";
  EXPECT_FALSE(DemoVaultKeeper::Takes(VaultMoveBody(0, 22, 0, 23))) << "a move inside the inventory";
  const std::vector<test::Bytes> answers = keeper_.Answer(talk, serial_);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0][2], 0x30);
  EXPECT_EQ(answers[0][3], 2) << "the vault's NPC kind";
  // The list frame carries its head one byte later than the other three answers, so its item count
  // is at 5.
  EXPECT_EQ(answers[1][3], 0x31);
  EXPECT_EQ(answers[1][5], keeper_.Items().size());
  EXPECT_EQ(answers[2][2], 0x81);
  EXPECT_EQ(answers[3][2], 0x83);
}

TEST_F(DemoVaultKeeperTest, ItemMovesGoBothWaysOnlyIntoFreeCells) {
  struct Case {
    const char* name;
    int sourceKind, source, targetKind, target;
    bool accepted;
  };
  // The vault: sword 0 (1 × 3), shield 3 (2 × 2), potions 40, orb 41. The hero: potions at 22, free cells from 40.
  const std::vector<Case> cases = {
      {"the orb into a free inventory cell", 2, 41, 0, 22 + 30, true},
      {"the potions onto the hero's potions", 2, 40, 0, 22, false},
      {"the sword within the vault", 2, 0, 2, 130, true},
      {"the shield over the cells it holds itself", 2, 3, 2, 4, true},
      {"nothing at the vault cell", 2, 77, 0, 22 + 40, false},
      {"the hero's potions into the vault", 0, 22, 2, 100, true},
      {"the hero's potions again: gone", 0, 22, 2, 101, false},
      {"beyond the vault's pages", 2, 100, 2, 240, false},
  };
  // The cases share one vault and one hero, so they can't be reordered: the potions leave cell 22
  // in the sixth case, which is why the seventh finds nothing there.
  for (const Case& c : cases) {
    const test::Bytes body = VaultMoveBody(c.sourceKind, c.source, c.targetKind, c.target);
    ASSERT_TRUE(DemoVaultKeeper::Takes(body)) << c.name;
    // A refused move is answered with one frame too, so the verdict is read from the log.
    ASSERT_EQ(keeper_.Answer(body, serial_).size(), 1u) << c.name;
    // Takes the last word of the newest log line, so the keeper must end each move's line with its
    // verdict.
    EXPECT_EQ(log_.back().substr(log_.back().rfind(' ') + 1), c.accepted ? "accepted" : "refused") << c.name;
  }
  EXPECT_NE(hero_.At(22 + 30), nullptr);
  EXPECT_EQ(hero_.At(22), nullptr);
  EXPECT_EQ(keeper_.Items().count(100), 1u);
  EXPECT_EQ(keeper_.Items().count(130), 1u);
}

TEST_F(DemoVaultKeeperTest, MoneyAndTheLockFollowTheRequests) {
  // Set on the hero and read back through the keeper, which keeps no separate purse for him.
  hero_.SetMoney(1000);
  keeper_.Answer(VaultMoneyBody(0, 400), serial_);
  EXPECT_EQ(keeper_.HeroMoney(), 600u);
  EXPECT_EQ(keeper_.VaultMoney(), kVaultStartMoney + 400);
  // One more than the 600 left, the smallest amount that must fail.
  keeper_.Answer(VaultMoneyBody(0, 601), serial_);
  EXPECT_EQ(keeper_.HeroMoney(), 600u) << "more than the hero holds is refused";
  // Locked, a withdrawal and a move out wait for the right code.
  const std::vector<test::Bytes> locked = keeper_.Answer(VaultLockBody(1, 1234, "secret"), serial_);
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0][3], 1);
  keeper_.Answer(VaultMoneyBody(1, 100), serial_);
  EXPECT_EQ(keeper_.HeroMoney(), 600u);
  EXPECT_EQ(keeper_.Answer(VaultLockBody(0, 1111, ""), serial_)[0][3], 10) << "a wrong code";
  EXPECT_EQ(keeper_.Answer(VaultLockBody(0, 1234, ""), serial_)[0][3], 12);
  keeper_.Answer(VaultMoneyBody(1, 100), serial_);
  EXPECT_EQ(keeper_.HeroMoney(), 700u);
  // The right code let the withdrawal through but did not remove the lock; that takes the text it
  // was set with.
  EXPECT_EQ(keeper_.Answer(VaultLockBody(2, 0, "guess"), serial_)[0][3], 10) << "another text keeps the lock";
  EXPECT_TRUE(keeper_.Locked());
  EXPECT_EQ(keeper_.Answer(VaultLockBody(2, 0, "secret"), serial_)[0][3], 0);
  EXPECT_FALSE(keeper_.Locked());
  EXPECT_EQ(keeper_.Answer(VaultLockBody(1, 4321, ""), serial_)[0][3], 10) << "no lock without a text";
  // Neither the lock's text nor its code may reach the log. Amounts used in this test must not
  // contain the code's digits, or a harmless line would fail here.
  for (const std::string& line : log_) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("1234"), std::string::npos) << line;
  }
}

// The page command of the sample command list, as a chat line of the hero.
TEST_F(DemoVaultKeeperTest, ThePageCommandSendsTheListOfThatPage) {
  const auto chat = [](const std::string& text) { return test::ChatRequestBody("Hero", text); };
  const std::string command = test::kSampleVaultPageCommand;
  EXPECT_FALSE(DemoVaultKeeper::Takes(chat("hello"))) << "plain chat stays chat";
  // The command must end at a space; matching it as a mere prefix would take this line as well.
  EXPECT_FALSE(DemoVaultKeeper::Takes(chat(command + "x 1"))) << "another command";
  ASSERT_TRUE(DemoVaultKeeper::Takes(chat(command + " 1")));
  // The command is taken as the vault's even so, but it changes nothing until a talk has opened
  // the vault.
  EXPECT_TRUE(keeper_.Answer(chat(command + " 1"), serial_).empty()) << "the vault is not open";
  EXPECT_EQ(keeper_.Page(), 0);

  const test::Bytes talk{0x30, static_cast<uint8_t>(kVaultKeeper.key >> 8), static_cast<uint8_t>(kVaultKeeper.key)};
  EXPECT_EQ(keeper_.Answer(talk, serial_)[1][6], 0) << "the list opens on page 0";
  struct Case {
    const char* name;
    std::string argument;
    int page;  // the page after; -1: refused, nothing sent
  };
  const Case cases[] = {
      {"the second page", "1", 1},
      {"the last page", "2", 2},
      {"past the last page", "3", -1},
      {"a negative page", "-1", -1},
      {"no number", "abc", -1},
      {"an empty argument", "", -1},
      {"back to the first", "0", 0},
  };
  // The last page accepted. A refused argument must leave the keeper there: after page 2, the four
  // bad arguments all expect 2.
  int shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<test::Bytes> answers = keeper_.Answer(chat(command + " " + c.argument), serial_);
    if (c.page < 0) {
      EXPECT_TRUE(answers.empty());
      EXPECT_EQ(keeper_.Page(), shown);
      continue;
    }
    shown = c.page;
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][3], 0x31);
    EXPECT_EQ(answers[0][4], 2) << "the vault's list";
    EXPECT_EQ(answers[0][5], keeper_.Items().size());
    EXPECT_EQ(answers[0][6], c.page);
    EXPECT_EQ(answers[0][7], kVaultPageCount);
  }
  // Pages keep their own items.
  keeper_.Answer(chat(command + " 1"), serial_);
  // Items() shows the current page alone, so the same cell number can be filled on one page and
  // free on another.
  EXPECT_EQ(keeper_.Items().count(10), 1u);
  keeper_.Answer(VaultMoveBody(2, 10, 2, 11), serial_);
  keeper_.Answer(chat(command + " 0"), serial_);
  // The item moved to cell 11 of page 1 must not show up here, while page 0 still has its own item
  // at 40.
  EXPECT_EQ(keeper_.Items().count(11), 0u);
  EXPECT_EQ(keeper_.Items().count(40), 1u);
  keeper_.Answer(chat(command + " 1"), serial_);
  EXPECT_EQ(keeper_.Items().count(11), 1u);
}

}  // namespace
}  // namespace qx::demo
