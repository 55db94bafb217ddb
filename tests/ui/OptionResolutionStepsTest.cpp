// What a resolution chosen in the options window redoes besides the window's
// size: the text back end is made again for the new screen (its raster holds
// a text as wide as the new screen), and an open warp list is laid out for
// the new window's width at its corner, inside the new screen.
#include <gtest/gtest.h>

#include "app/ClientWindowContext.h"
#include "app/Preferences.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TempRegistry.h"
#include "tests/ui/KitTestSupport.h"
#include "text/UIRenderText.h"
#include "tools/writers/ResolutionsXmlWriter.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/movemap/MoveCommandWindow.h"

namespace qx::ui::kittest {
namespace option_resolution_steps_test {

class OptionResolutionStepsTest : public KitFixture {
 protected:
  OptionResolutionStepsTest()
      : savedWidth_(client::WindowPixelWidth),
        savedHeight_(client::WindowPixelHeight),
        savedResolution_(client::g_Preferences.Resolution) {
    test::ResolutionsXmlWriter xml;
    // 1280 x 720 gives a wider screen of UI units than the 4:3 sizes.
    xml.Resolution(0, "1024x768", 14).Resolution(1, "800x600", 13).Resolution(2, "1280x720", 14);
    xml.FontSize("12").FontSize("14");
    folder.WriteText("Data/Resolutions.xml", xml.Text());
    folder.WriteText("Data/Custom/config.ini", "");
    client::GetClientWindowContext().ReloadResolutions();
  }
  ~OptionResolutionStepsTest() override {
    CNewUISystem::Destroy();
    text::CUIRenderText::GetInstance().Destroy();
    client::g_Preferences.Resolution = savedResolution_;
    client::GetClientWindowContext().ReloadResolutions();
    client::WindowPixelWidth = savedWidth_;
    client::WindowPixelHeight = savedHeight_;
    client::ComputeUiScale();
  }
  // The main scene's windows made at resolution `from`, then `to` chosen in the options.
  void ChangeResolution(int from, int to) {
    client::g_Preferences.Resolution = from;
    client::GetClientWindowContext().ApplyResolution(from, true);
    CNewUISystem::Destroy();
    CNewUISystem::Create();
    ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
    ASSERT_TRUE(text::CUIRenderText::GetInstance().Create(0));
    if (openWarpList) CNewUISystem::GetInstance()->Show(kMoveCommandWindowId);
    CNewUIOptionWindow& options = *CNewUISystem::GetInstance()->GetOptionWindow();
    options.BuildControls();
    ASSERT_TRUE(options.ChoiceBox(0).SelectValue(to));
    options.WriteResolution();
    ASSERT_EQ(client::g_Preferences.Resolution, to);
  }

  test::TempGameFolder folder;
  test::TempRegistry registry;
  bool openWarpList = false;

 private:
  unsigned savedWidth_, savedHeight_;
  int savedResolution_;
};

TEST_F(OptionResolutionStepsTest, TheTextBackEndsRasterCoversTheNewScreen) {
  struct Case {
    const char* name;
    int from, to;
  } cases[] = {
      {"800x600 to the wider 1280x720: a text as wide as the new screen is not cut", 1, 2},
      {"1280x720 back to 800x600", 2, 1},
      {"800x600 to 1024x768", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ChangeResolution(c.from, c.to));
    text::IUIRenderText* backend = text::CUIRenderText::GetInstance().Backend();
    ASSERT_NE(backend, nullptr);
    ASSERT_NE(backend->GetFontDC(), nullptr);
    EXPECT_EQ(backend->GetFontDC()->Raster().width, static_cast<int>(client::GetScreenWidth()));
    EXPECT_EQ(backend->GetFontDC()->Raster().height, static_cast<int>(client::GetScreenHeight()));
  }
}

TEST_F(OptionResolutionStepsTest, AnOpenWarpListIsLaidOutForTheNewWindowAtItsCorner) {
  struct Case {
    const char* name;
    int from, to;
    int width;  // the table's width for the new window
  } cases[] = {
      {"800x600 made larger to 1024x768 takes the narrower table", 1, 0, 190},
      {"1024x768 made smaller to 800x600 takes the wider table", 0, 1, 210},
      {"800x600 to 1280x720 takes the table of the other sizes", 1, 2, 170},
  };
  openWarpList = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(ChangeResolution(c.from, c.to));
    ASSERT_TRUE(CNewUISystem::GetInstance()->IsVisible(kMoveCommandWindowId));
    const CNewUIMoveCommandWindow* warps = GetMoveCommandWindow();
    ASSERT_NE(warps, nullptr);
    EXPECT_EQ(warps->Width(), c.width);
    EXPECT_EQ(warps->X(), 1);
    EXPECT_EQ(warps->Y(), 1);
    EXPECT_LE(warps->X() + warps->Width(), static_cast<int>(client::GetScreenWidth()));
    EXPECT_LE(warps->Y() + warps->Height(), static_cast<int>(client::GetScreenHeight()));
  }
}

}  // namespace option_resolution_steps_test
}  // namespace qx::ui::kittest
