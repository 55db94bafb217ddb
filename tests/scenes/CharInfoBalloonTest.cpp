// The texts and colour of the character scene's info balloons, from the
// roster's characters and their listed extras.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/ClientCustomData.h"
#include "net/answers/LoginFlowServices.h"
#include "scenes/character/CharInfoBalloon.h"
#include "scenes/character/CharacterRoster.h"
#include "text/GlobalText.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterRecords.h"

namespace qx::scenes {
namespace {

// Fills one roster slot, lets the balloon manager build its balloons from it, and reads the
// finished texts and colours back from balloon 0. Each test changes an input (the control byte,
// the guild status or the feature block), calls UpdateInfo or Create, and compares the balloon
// with a table of expected values. Roster, world characters, text table and balloon manager are
// shared globals, so SetUp empties the roster before filling slot 0 and TearDown clears all of
// them again. The texts have to be registered and the character listed before Create runs.
class CharInfoBalloonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world::ClearCharacters(-1);
    ResetRoster();
    text::MainTextTable().Replace(1300, "Mestre");
    text::MainTextTable().Replace(1330, "Membro");
    text::MainTextTable().Replace(488, "Sem guilda");
    SelectCharacter listed;
    listed.slot = 0;
    listed.name = "Alda";
    listed.level = 120;
    listed.resetCount = 3;
    listed.masterResetCount = 1;
    // A fatal failure here ends SetUp and skips the test body, so no test runs against an empty
    // slot; TearDown still runs.
    ASSERT_NE(FillRosterCharacter(listed), nullptr);
    CCharInfoBalloonMng::GetInstance().Create();
  }
  void TearDown() override {
    CCharInfoBalloonMng::GetInstance().Release();
    world::ClearCharacters(-1);
    ResetRoster();
    text::MainTextTable().Clear();
  }
  // Looked up again on every call, so a test may call Create in between without holding on to an
  // earlier balloon.
  CCharInfoBalloon& Balloon() { return *CCharInfoBalloonMng::GetInstance().Balloon(0); }
};

// Red sits in the lowest byte of the packed colour: 0xFF27D9FF is red FF, green D9, blue 27, which
// is gold. The row with 0x24 sets 0x20 and 0x04 together and expects white, so 0x04 has to be
// tested before the red flag.
TEST_F(CharInfoBalloonTest, TheNameColourFollowsTheControlCode) {
  struct Case {
    const char* name;
    uint8_t code;
    uint32_t colour;
  } cases[] = {
      {"blocked: cyan", 0x01, 0xFFFFFF00u},
      {"0x02: gold", 0x02, 0xFF27D9FFu},
      {"0x10: gold", 0x10, 0xFF27D9FFu},
      {"plain: white", 0x00, 0xFFFFFFFFu},
      {"0x04 wins over the flags: white", 0x24, 0xFFFFFFFFu},
      {"0x20 alone: red", 0x20, 0xFF0000FFu},
      {"0x08 alone: red", 0x08, 0xFF0000FFu},
  };
  for (const Case& c : cases) {
    GetRosterExtras(0).controlByte = c.code;
    CCharInfoBalloonMng::GetInstance().UpdateInfo();
    EXPECT_EQ(Balloon().NameColor, c.colour) << c.name;
  }
}

TEST_F(CharInfoBalloonTest, TextsComeFromTheCharacterAndItsListedValues) {
  struct Case {
    const char* name;
    uint8_t status;
    const char* guild;
  } cases[] = {
      {"master", 128, "(Mestre)"},
      {"member", 0, "(Membro)"},
      {"no guild", 255, "(Sem guilda)"},
  };
  for (const Case& c : cases) {
    // The guild status lives in the character itself, while the control byte of the colour test
    // lives in the roster's extras.
    GetRosterCharacter(0)->GuildStatus = c.status;
    CCharInfoBalloonMng::GetInstance().UpdateInfo();
    EXPECT_STREQ(Balloon().GuildText, c.guild) << c.name;
  }
  EXPECT_STREQ(Balloon().NameText, "Alda");
  // Compares only what follows the last space, the level, because the fixture registers no class
  // name to expect in front of it.
  EXPECT_EQ(std::string(Balloon().ClassText).substr(std::string(Balloon().ClassText).rfind(' ') + 1), "120");
  EXPECT_STREQ(Balloon().ResetText, "Reset: 3");
  EXPECT_STREQ(Balloon().MasterResetText, "MasterReset: 1");
  EXPECT_TRUE(Balloon().Shown);
  EXPECT_FALSE(CCharInfoBalloonMng::GetInstance().Balloon(1)->Shown) << "an empty slot stays hidden";
}

TEST_F(CharInfoBalloonTest, TheModeSetsTheHeightAndStyleFourStillRefreshes) {
  // Plain auto makes a copy, so the edits below reach the client only through SetFeatureBlock, and
  // the saved copy can be put back at the end.
  auto block = client::GetClientCustomData().FeatureBlock();
  const auto saved = block;
  // Each mode step adds 16 to the height: 54, 70, 86.
  for (const auto& [mode, height] : {std::pair{0, 54}, std::pair{1, 70}, std::pair{2, 86}}) {
    block[client::ClientCustomData::kFeatureByteOffset + 19] = static_cast<uint8_t>(mode);
    client::GetClientCustomData().SetFeatureBlock(block);
    CCharInfoBalloonMng::GetInstance().Create();
    EXPECT_EQ(Balloon().BaseHeight(), height) << "mode " << mode;
    EXPECT_EQ(Balloon().BaseWidth(), kBalloonWidth);
  }
  block[client::ClientCustomData::kFeatureByteOffset + 46] = 4;
  client::GetClientCustomData().SetFeatureBlock(block);
  CCharInfoBalloonMng::GetInstance().UpdateInfo();
  EXPECT_STREQ(Balloon().NameText, "Alda") << "texts refresh while no balloon is drawn";
  client::GetClientCustomData().SetFeatureBlock(saved);
}

}  // namespace
}  // namespace qx::scenes
