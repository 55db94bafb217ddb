// The guild window drawn for real in HUD look 6 from the sheet our writer
// makes (the frame, the tabs in their three states, the close corner lit
// under the pointer, the emblem frame, the steel framed boxes and the list
// header), and the classic look kept in any other HUD look or when the
// folder has no sheet, with one log line (QX_UI_SNAPSHOT keeps the frames).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "platform/GamePathResolver.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tools/writers/GuildSheetPictureWriter.h"
#include "ui/social/GuildInfoWindow.h"
#include "ui/social/GuildSheet.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui::social {
namespace guild_sheet_pixels_test {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kLeft = 100, kTop = 20;
using Rgb = pixeltest::ClassicWindowPixelFixture::Rgb;

Rgb Of(const uint8_t (&c)[3]) { return {c[0], c[1], c[2]}; }

class GuildSheetPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  GuildSheetPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    savedBlock_ = client::GetClientCustomData().FeatureBlock();
    savedHero_ = world::Hero;
    world::Hero = world::GetCharacter(0);
    world::Hero->Initialize();
    world::Hero->GuildStatus = kGuildStatusMaster;
    world::Hero->GuildMarkIndex = 2000;  // no mark entry: no name, no alliance
    ResetGuildSheet();
    window_ = std::make_unique<CNewUIGuildInfoWindow>();
    ASSERT_TRUE(window_->Create(&windows_, kLeft, kTop));
    window_->Show(true);
  }
  void ReleaseWindows() override {
    window_.reset();
    ResetGuildSheet();
    world::Hero->Initialize();
    world::Hero = savedHero_;
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
  }
  static void SetHudLook(int look) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  Rgb AtUi(const std::vector<uint8_t>& frame, float ux, float uy) const {
    return At(frame, kLeft + static_cast<int>(ux), kTop + static_cast<int>(uy));
  }
  static void ExpectNear(const Rgb& got, const Rgb& want, int tolerance, const std::string& what) {
    for (size_t c = 0; c < 3; ++c)
      EXPECT_NEAR(got[c], want[c], tolerance) << what << " channel " << c << " (" << got[0] << "," << got[1] << ","
                                              << got[2] << ")";
  }
  std::vector<uint8_t> FrameWithPointer(float ux, float uy) {
    return DriveFrame(static_cast<float>(kLeft) + ux, static_cast<float>(kTop) + uy, false);
  }

  std::unique_ptr<CNewUIGuildInfoWindow> window_;

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
  world::CHARACTER* savedHero_ = nullptr;
};

// A framed box's border: steel blue with the sheet, brown in the classic look.
constexpr Rgb kSteelBorder{58, 78, 98}, kBrownBorder{110, 95, 60};

TEST_F(GuildSheetPixelsTest, LookSixWithTheSheetDrawsTheArtAndItsStatesFollowThePointer) {
  test::WriteGuildSheetPicture(folder_.Path());
  client::data::ClearPathCache();
  SetHudLook(kGuildSheetHudLook);
  // The pointer on the third tab, away from the close corner.
  std::vector<uint8_t> frame = FrameWithPointer(12 + 110 + 20, 68 + 11);
  Snapshot(frame, "guild-sheet");
  ASSERT_TRUE(GuildSheetLoaded()) << Log();
  ExpectNear(AtUi(frame, 20, 20), Of(test::kGuildSheetTopColor), 6, "the frame's top");
  ExpectNear(AtUi(frame, 8, 200), Of(test::kGuildSheetFrameColor), 6, "the frame's middle");
  ExpectNear(AtUi(frame, 12 + 3, 68 + 3), Of(test::kGuildSheetTabColor[1]), 8, "the current tab");
  ExpectNear(AtUi(frame, 67 + 3, 68 + 3), Of(test::kGuildSheetTabColor[2]), 8, "another tab");
  ExpectNear(AtUi(frame, 122 + 3, 68 + 3), Of(test::kGuildSheetTabColor[0]), 8, "the tab under the pointer");
  ExpectNear(AtUi(frame, 356 + 2.5f, 6 + 2.5f), Of(test::kGuildSheetCloseColor[0]), 10, "the close corner");
  ExpectNear(AtUi(frame, 12 + 5, 100 + 5), Of(test::kGuildSheetEmblemFrameColor), 6, "the emblem frame");
  ExpectNear(AtUi(frame, 12, 250), kSteelBorder, 6, "the facts box's border");

  frame = FrameWithPointer(356 + 8, 6 + 8);
  ExpectNear(AtUi(frame, 356 + 2.5f, 6 + 2.5f), Of(test::kGuildSheetCloseColor[1]), 10, "the close corner lit");

  window_->SetTab(kGuildTabMembers);
  frame = FrameWithPointer(-50, 300);
  Snapshot(frame, "guild-sheet-members");
  ExpectNear(AtUi(frame, 23, 116), Of(test::kGuildSheetHeaderColor), 8, "the list header");
  ExpectNear(AtUi(frame, 12 + 3, 68 + 3), Of(test::kGuildSheetTabColor[2]), 8, "the guild tab, no longer current");
  ExpectNear(AtUi(frame, 67 + 3, 68 + 3), Of(test::kGuildSheetTabColor[1]), 8, "the members tab, current");
  EXPECT_EQ(Log().find("guild_ui.tga missing"), std::string::npos) << Log();
}

// The sheet is the look-6 art only: another look keeps the classic
// pictures without loading it, and look 6 without the file logs once.
TEST_F(GuildSheetPixelsTest, TheClassicLookStaysInOtherLooksAndWithoutTheSheet) {
  struct Case {
    const char* name;
    int look;
    bool sheetInFolder;
    bool sheet;
  };
  const Case cases[] = {
      {"look 6 with the sheet", 6, true, true},
      {"look 0 with the sheet", 0, true, false},
      {"look 5 with the sheet", 5, true, false},
      {"look 6 without the sheet", 6, false, false},
  };
  const std::filesystem::path file = folder_.PathOf("Data/Interface/GuildManager/guild_ui.OZT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGuildSheet();
    std::filesystem::remove(file);
    if (c.sheetInFolder) test::WriteGuildSheetPicture(folder_.Path());
    client::data::ClearPathCache();
    SetHudLook(c.look);
    const std::vector<uint8_t> frame = FrameWithPointer(-50, 300);
    Snapshot(frame, (std::string("guild-") + c.name).c_str());
    EXPECT_EQ(GuildSheetLoaded(), c.sheet);
    ExpectNear(AtUi(frame, 12, 250), c.sheet ? kSteelBorder : kBrownBorder, 6, "the facts box's border");
  }
  const std::string log = Log();
  const std::string line = "[GUILD] Interface\\GuildManager\\guild_ui.tga missing";
  const size_t first = log.find(line);
  EXPECT_NE(first, std::string::npos) << log;
  // A frame more in look 6 does not try the missing sheet again.
  FrameWithPointer(-50, 300);
  EXPECT_EQ(Log().find(line, first + 1), std::string::npos) << "logged once";
}

}  // namespace guild_sheet_pixels_test
}  // namespace qx::ui::social
