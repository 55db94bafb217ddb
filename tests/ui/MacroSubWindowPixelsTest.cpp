// The helper's detail window on a real GL context, drawn from the pictures
// the sample folder's writers make, loaded by the window itself: the section
// boxes keep their frame and dark body, the threshold bars their track and
// fill, the buttons their faces, even after the bag (which shares the box
// pieces and the close button) has loaded and let go of the same pictures;
// and each bar's value stands in percent before the words that follow it
// (QX_UI_SNAPSHOT writes the frames).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/BitmapLoading.h"
#include "platform/GamePathResolver.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "text/GlobalText.h"
#include "tools/writers/HudPictureWriter.h"
#include "tools/writers/InventoryPictureWriter.h"
#include "tools/writers/ShopPictureWriter.h"
#include "ui/hud/HelperSettingsAccess.h"
#include "ui/hud/MacroSubWindow.h"
#include "ui/kit/KitDrawLayer.h"

namespace qx::ui::hud {
namespace {

constexpr int kSubPixelsWidth = 320, kSubPixelsHeight = 440;

class ThresholdsAccess : public IHelperSettingsAccess {
 public:
  HelperSubSettings ReadSub() override { return record; }
  int HeroBaseClass() override { return 1; }
  HelperSubSettings record;
};

class MacroSubWindowPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  MacroSubWindowPixelsTest() : ClassicWindowPixelFixture(kSubPixelsWidth, kSubPixelsHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The pictures as the sample folder holds them, in the fixture's game folder.
    test::WriteHelperSettingsPictures(folder_.Path());
    test::WriteShopPictures(folder_.Path());
    test::WriteInventoryPictures(folder_.Path());
    client::data::ClearPathCache();
    for (const auto& [id, value] :
         {std::pair<int, const char*>{3539, "Curar a party primeiro"}, {3540, "Buff na party"}, {3541, "Aplicar"}, {3542, "Padrão"}, {3545, "Poção"}, {3546, "Cura"},
          {3547, "do HP"}, {3548, "Cura da party"}, {3549, "Buff da party"}, {3550, "do HP do membro"},
          {3551, "a cada"}, {3528, "seg"}, {3553, "Recuperação"}, {3554, "Party"}})
      text::SetGlobalText(id, value);
    access_.record.potionThreshold = 50;
    access_.record.healThreshold = 30;
    access_.record.partyHealThreshold = 70;
    SetHelperSettingsAccess(&access_);
    window_ = std::make_unique<CNewUIMacroSub>();
    ASSERT_TRUE(window_->Create(&windows_, 0, 0));
    window_->Show(true);
    // The window's background is the classic frame other windows load.
    for (int32_t back : {31330, 31361, 31362, 31363, 31364, 31365}) Solid(back, kBack);
  }
  void ReleaseWindows() override { window_.reset(); }
  void TearDown() override {
    if (!IsSkipped()) {
      SetHelperSettingsAccess(nullptr);
      text::ClearGlobalTexts();
    }
    ClassicWindowPixelFixture::TearDown();
  }
  // The bag opens and closes: it loads the pictures it shares with this
  // window and lets them go again.
  static void BagOpensAndCloses() {
    const std::pair<int32_t, const char*> shared[] = {
        {31348, "Interface\\newui_item_table01(L).tga"}, {31349, "Interface\\newui_item_table01(R).tga"},
        {31350, "Interface\\newui_item_table02(L).tga"}, {31351, "Interface\\newui_item_table02(R).tga"},
        {31352, "Interface\\newui_item_table03(Up).tga"}, {31353, "Interface\\newui_item_table03(Dw).tga"},
        {31354, "Interface\\newui_item_table03(L).tga"},  {31355, "Interface\\newui_item_table03(R).tga"},
        {31378, "Interface\\newui_exit_00.tga"}};
    for (const auto& [number, file] : shared)
      assets::LoadBitmap(file, number, kKitFilterLinear, kKitWrapClampToEdge, false);
    for (const auto& [number, file] : shared) assets::DeleteBitmap(number);
  }
  static bool Near(const Rgb& got, const Rgb& want, int tolerance) {
    for (size_t c = 0; c < 3; ++c)
      if (got[c] < want[c] - tolerance || got[c] > want[c] + tolerance) return false;
    return true;
  }
  static bool Amber(const Rgb& p) { return p[0] >= 200 && p[1] >= 120 && p[1] <= 210 && p[2] <= 90; }
  int AmberIn(const std::vector<uint8_t>& frame, int x, int y, int w, int h) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += Amber(At(frame, i, j)) ? 1 : 0;
    return n;
  }
  static constexpr Rgb kBack = {40, 32, 24};
  static constexpr Rgb kBoxGold = {200, 168, 112};
  static constexpr Rgb kTrack = {28, 22, 16};
  static constexpr Rgb kFill = {220, 150, 40};
  static constexpr Rgb kButtonFace = {40, 64, 120};
  ThresholdsAccess access_;
  std::unique_ptr<CNewUIMacroSub> window_;
};

TEST_F(MacroSubWindowPixelsTest, TheBoxesBarsAndButtonsKeepTheirPicturesWhenTheBagLetsTheSharedOnesGo) {
  window_->SetPage(3);
  BagOpensAndCloses();
  const std::vector<uint8_t> frame = DriveFrame(300, 430, false);
  Snapshot(frame, "helper-detail-potion");
  const struct {
    const char* what;
    int x, y;
    Rgb want;
  } probes[] = {
      {"the first box's top-left frame piece", 13, 54, kBoxGold},
      {"the first box's right edge", 12 + 170 - 2, 53 + 40, kBoxGold},
      {"the open inside of the first box's right edge", 12 + 170 - 14 + 3, 53 + 40, {16, 13, 10}},
      {"the second box's bottom edge", 12 + 80, 115 + 62 - 3, kBoxGold},
      {"the potion bar's fill at 50 %", 33 + 30, 78 + 8, kFill},
      {"the potion bar's track past its value", 33 + 100, 78 + 8, kTrack},
      {"the heal bar's track past 30 %", 33 + 60, 140 + 8, kTrack},
      {"the apply button's face", 120 + 4, 388 + 4, kButtonFace},
      {"the reset button's face", 65 + 4, 388 + 4, kButtonFace},
  };
  for (const auto& p : probes) {
    const Rgb got = At(frame, p.x, p.y);
    EXPECT_TRUE(Near(got, p.want, 14)) << p.what << " at " << p.x << "," << p.y << " is " << got[0] << ","
                                       << got[1] << "," << got[2];
  }
  const Rgb close = At(frame, 20 + 3, 388 + 3);
  EXPECT_LT(close[0] + close[1] + close[2], 600) << "the close button is a white panel";
}

// Each bar's value in percent, right-aligned before the words after it:
// amber inside the room left of the words, none in the words' own room.
TEST_F(MacroSubWindowPixelsTest, EachBarsValueStandsBeforeTheWordsThatFollowIt) {
  const struct {
    const char* what;
    int page;
    int right, y;  // the value's room runs from x 24 to right; the words start three units further
  } cases[] = {
      {"potion, page 3", 3, 74, 98},     {"heal, page 3", 3, 74, 160},
      {"potion alone, page 5", 5, 74, 98}, {"party heal, page 6", 6, 63, 123},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    window_->SetPage(c.page);
    const std::vector<uint8_t> frame = DriveFrame(300, 430, false);
    Snapshot(frame, ("helper-detail-page" + std::to_string(c.page)).c_str());
    EXPECT_GT(AmberIn(frame, 24, c.y, c.right - 24 + 1, 14), 12) << "no value before the words";
    EXPECT_EQ(AmberIn(frame, c.right + 3, c.y, 60, 14), 0) << "the value runs into the words";
  }
}

}  // namespace
}  // namespace qx::ui::hud
