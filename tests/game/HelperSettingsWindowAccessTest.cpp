// The settings windows' access to the engine's record: what the settings
// window writes lands in the record's fields, the save sends it to the game
// server as the 0xAE block, and a block the server stored reads back into the
// window's values.
#include "game/HelperSettingsWindowAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/CharacterAttribute.h"
#include "net/requests/ChatRequests.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "game/AIController.h"
#include "tests/net/SentRequestCapture.h"
#include "ui/hud/HelperSettingsAccess.h"

namespace qx::game {
namespace {

// Settings are written through the interface the windows use, and followed into the controller's
// record, the sent frame and back. The access object, the helper services and the current
// character attribute are process-wide pointers, so the fixture installs its own before each test
// and withdraws them afterwards. The controller is a singleton and is reset on both sides, which
// keeps one test's settings out of the next. The offline command takes another path: it reads the
// client's custom command list and goes out as chat.
class HelperSettingsWindowAccessTest : public network::testing::SentRequestTest {
 protected:
  // Frames sent during the set-up are taken and dropped at the end, so a test counts only its own.
  void SetUp() override {
    SentRequestTest::SetUp();
    kept_ = assets::CharacterAttr;
    assets::CharacterAttr = &attribute_;
    SetHelperServices(&services_);
    RegisterHelperSettingsWindowAccess();
    CAIController::GetInstance().Reset();
    TakeSentFrames();
  }
  // The services and the attribute are members of the fixture, so the global pointers to them must
  // be replaced before it is destroyed. The controller is reset first, while both are still in
  // place.
  void TearDown() override {
    CAIController::GetInstance().Reset();
    ui::hud::SetHelperSettingsAccess(nullptr);
    SetHelperServices(nullptr);
    assets::CharacterAttr = kept_;
    SentRequestTest::TearDown();
  }
  // Keeps the chat lines in a list, so a test can tell that saving reported itself to the player.
  struct QuietServices : IHelperServices {
    void ChatLine(const std::string& text, int) override { lines.push_back(text); }
    int AccountType() override { return 1; }
    std::vector<std::string> lines;
  } services_;
  assets::CharacterAttribute attribute_;
  assets::CharacterAttribute* kept_ = nullptr;
};

TEST_F(HelperSettingsWindowAccessTest, TheWindowsValuesTravelInTheSavedBlockAndReadBack) {
  ui::hud::IHelperSettingsAccess& access = ui::hud::HelperSettingsAccess();
  ui::hud::HelperMainSettings s = access.ReadMain();
  // Starting from the values read keeps the settings not named below as the engine had them, since
  // WriteMain takes the whole structure.
  s.huntingRange = 5;
  s.pickupRange = 3;
  // Five distinct skills and an empty last slot, so a swapped or shifted position would show when
  // the list is compared.
  s.skills = {20, 21, 22, 30, 31, 0};
  s.flags[ui::hud::kFlagAutoPotion] = true;
  s.flags[ui::hud::kFlagSkill3Condition] = true;
  s.flags[ui::hud::kFlagPickZen] = true;
  s.flags[ui::hud::kFlagExtraOption2] = true;
  s.petMode = 2;
  s.returnDelay = 15;
  s.skill2Delay = 4;
  s.skill3Delay = 6;
  s.potionThreshold = 70;
  // The first and the twelfth names are set, to show that a position far into the list survives
  // the trip as well.
  s.itemNames[0] = "Joia";
  s.itemNames[11] = "Asa";
  // Writing changes the controller's record; the frame comes from the save. One frame is expected
  // after both calls.
  access.WriteMain(s);
  access.Save();

  const std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t> body = network::testing::RemoveRequestFilter(sent[0].body, 4);
  // The block starts at index 2 of the unfiltered body, behind the head 0xAE and one more byte;
  // the load below skips the same two bytes.
  ASSERT_EQ(body.size(), 2 + kHelperBlockSize);
  EXPECT_EQ(body[0], 0xAE);
  ASSERT_EQ(services_.lines.size(), 1u) << "the saved line";

  // The block the server keeps loads back into the same values.
  CAIController::GetInstance().Reset();
  // The reset just before wipes the values written earlier, so what is read next can only come
  // from the block.
  ASSERT_TRUE(CAIController::GetInstance().LoadSettings(body.data() + 2));
  const ui::hud::HelperMainSettings back = access.ReadMain();
  EXPECT_EQ(back.huntingRange, 5);
  EXPECT_EQ(back.pickupRange, 3);
  EXPECT_EQ(back.skills, s.skills);
  EXPECT_TRUE(back.flags[ui::hud::kFlagAutoPotion]);
  EXPECT_TRUE(back.flags[ui::hud::kFlagSkill3Condition]);
  EXPECT_TRUE(back.flags[ui::hud::kFlagPickZen]);
  EXPECT_TRUE(back.flags[ui::hud::kFlagExtraOption2]);
  // A flag that was not set must come back clear, which guards against one flag spilling into
  // another in the packed block.
  EXPECT_FALSE(back.flags[ui::hud::kFlagCombo]);
  EXPECT_EQ(back.petMode, 2);
  EXPECT_EQ(back.returnDelay, 15);
  EXPECT_EQ(back.skill2Delay, 4);
  EXPECT_EQ(back.skill3Delay, 6);
  EXPECT_EQ(back.potionThreshold, 70);
  EXPECT_EQ(back.itemNames[0], "Joia");
  EXPECT_EQ(back.itemNames[11], "Asa");
  EXPECT_EQ(access.ReadSub().potionThreshold, 70) << "both windows edit one threshold";
}

// The 40 letters exceed the field, so one less than its size is kept. The last place is needed for
// the terminating zero, because the field is read back as a C string.
TEST_F(HelperSettingsWindowAccessTest, ALongItemNameIsCutToTheRecordsField) {
  ui::hud::IHelperSettingsAccess& access = ui::hud::HelperSettingsAccess();
  ui::hud::HelperMainSettings s = access.ReadMain();
  s.itemNames[2] = std::string(40, 'z');
  access.WriteMain(s);
  EXPECT_EQ(std::string(CAIController::GetInstance().ItemFilters[2]), std::string(kHelperFilterSize - 1, 'z'));
}

// The offline button's command: entry 86 of the server's command list, sent
// as a chat line; an empty entry sends nothing.
TEST_F(HelperSettingsWindowAccessTest, TheOfflineCommandSendsItsEntryOfTheServersCommandList) {
  client::ClientCustomData& data = client::GetClientCustomData();
  // The command list is shared by the whole process, so a copy is kept and put back at the end of
  // the test.
  const client::RawRecordTable kept = data.CommandFilters();
  // Fills the list with 87 records, so that index 86 is the last one. Records 0 to 85 are blank in
  // both forms; the flag decides whether the last carries the command or is blank too.
  const auto load = [&data](bool withEntry) {
    client::RawRecordTable list(244);
    for (int i = 0; i < 87; ++i) {
      const std::vector<uint8_t> record =
          i == 86 && withEntry ? test::CommandRecordBytes(86, "/offhelper") : test::CommandRecordBytes(-1, {});
      list.bytes.insert(list.bytes.end(), record.begin(), record.end());
    }
    data.SetCommandFilters(list);
    return true;
  };
  ui::hud::IHelperSettingsAccess& access = ui::hud::HelperSettingsAccess();
  ASSERT_TRUE(load(false));
  network::ResetChatRequestState();
  // The index is valid here but its record is blank, so this checks the empty text and not a list
  // that is too short.
  access.RunCommand(86);
  EXPECT_TRUE(TakeSentFrames().empty()) << "an empty entry";
  ASSERT_TRUE(load(true));
  access.RunCommand(86);
  const std::vector<test::PeerFrame> sent = TakeSentFrames();
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t> body = network::testing::RemoveRequestFilter(sent[0].body, 3);
  // The text begins at index 11, so the body must be longer than that before it is read.
  ASSERT_GT(body.size(), 11u);
  EXPECT_EQ(body[0], 0x00) << "a chat line";
  // The text is read up to its first zero, or to the end of the body if there is none, so padding
  // after the command doesn't matter.
  const auto text = body.begin() + 11;
  EXPECT_EQ(std::string(text, std::find(text, body.end(), uint8_t{0})), "/offhelper");
  data.SetCommandFilters(kept);
}

}  // namespace
}  // namespace qx::game
