// The duel score window: its two looks drawn over the recording kit layers
// from the duel manager's names and scores, and its place in the window
// system (registered under 49, hidden until a duel starts).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/events/DuelScoreWindow.h"
#include "ui/events/EventWindowRegistration.h"
#include "world/session/DuelState.h"

namespace qx::ui::events {
namespace duel_score_window_test {

constexpr uint32_t kBlue = 0xFFFF9600u;  // (0, 150, 255) as the kit packs it
constexpr uint32_t kRed = 0xFF1919FFu;   // (255, 25, 25)

class DuelScoreWindowTest : public kittest::KitFixture {
 protected:
  DuelScoreWindowTest() {
    savedBlock_ = client::GetClientCustomData().FeatureBlock();
    world::CDuelMgr& duel = world::CDuelMgr::Instance();
    duel.Reset();
    duel.SetDuelPlayer(0, 0x100, "Halvard");
    duel.SetDuelPlayer(1, 0x2001, "Rival");
    duel.SetScore(0, 2);
    duel.SetScore(1, 1);
    text::SetGlobalText(kDuelVersusText, "VS");
  }
  ~DuelScoreWindowTest() override {
    world::CDuelMgr::Instance().Reset();
    text::ClearGlobalTexts();
    client::GetClientCustomData().SetFeatureBlock(savedBlock_);
  }
  static void SetLook(int look) {
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
  }
  const kittest::TextCall* TextAt(const std::string& s, uint32_t color) const {
    for (const kittest::TextCall& c : text.calls)
      if (c.text == s && c.textColor == color) return &c;
    return nullptr;
  }

 private:
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedBlock_{};
};

// The figure panel of the ordinary looks: the image at the window's place,
// each side's score then name on its own row in its own colour.
TEST_F(DuelScoreWindowTest, FigurePanelShowsBothSidesAtTheirRows) {
  SetLook(6);
  CNewUIDuelWindow window;
  window.Render();
  const std::vector<kittest::DrawCall> quads = draw.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, kFigureGroundTexture);
  EXPECT_EQ(quads[0].w, kDuelPanelWidth);
  EXPECT_EQ(quads[0].h, kDuelPanelHeight);
  struct Expected {
    std::string text;
    uint32_t color;
    int x, y;
  };
  const Expected rows[] = {
      {"2", kBlue, 31, 33}, {"Halvard", kBlue, 55, 33}, {"1", kRed, 31, 56}, {"Rival", kRed, 55, 56}};
  for (const Expected& row : rows) {
    const kittest::TextCall* call = TextAt(row.text, row.color);
    ASSERT_NE(call, nullptr) << row.text;
    EXPECT_EQ(call->x, row.x) << row.text;
    EXPECT_EQ(call->y, row.y) << row.text;
    EXPECT_EQ(call->font, kKitFontBold) << row.text;
  }
}

// The compact looks draw the framed box under the buff bar, centred on the
// play area, with shadowed names, the versus text and the scores below.
TEST_F(DuelScoreWindowTest, CompactLooksDrawTheCentredScoreboard) {
  for (int look : {1, 2}) {
    draw.calls.clear();
    text.calls.clear();
    SetLook(look);
    CNewUIDuelWindow window;
    window.Render();
    const int cx = static_cast<int>(client::GetScreenWidth()) / 2;
    const int by = 28;  // no buff bar: its default row
    const std::vector<kittest::DrawCall> rects = draw.OfKind("rect");
    ASSERT_EQ(rects.size(), 5u) << look;
    EXPECT_EQ(rects[0].x, cx - 150);
    EXPECT_EQ(rects[0].y, by + 20);
    EXPECT_EQ(rects[0].w, 300);
    EXPECT_EQ(rects[0].h, 40);
    EXPECT_EQ(rects[2].y, by + 60) << "the bottom line";
    const kittest::TextCall* name0 = TextAt("Halvard", kBlue);
    const kittest::TextCall* shadow0 = TextAt("Halvard", 0xFF000000u);
    const kittest::TextCall* name1 = TextAt("Rival", kRed);
    const kittest::TextCall* versus = TextAt("VS", 0xFF0096FFu);
    const kittest::TextCall* score1 = TextAt("1", kRed);
    ASSERT_TRUE(name0 && shadow0 && name1 && versus && score1) << look;
    EXPECT_EQ(name0->x, cx - 80);
    EXPECT_EQ(shadow0->x, cx - 79);
    EXPECT_EQ(name0->y, by + 31);
    EXPECT_EQ(name1->x, cx + 80);
    EXPECT_EQ(versus->y, by + 30);
    EXPECT_EQ(score1->x, cx + 80);
    EXPECT_EQ(score1->y, by + 48);
    EXPECT_EQ(score1->font, kKitFontNormal);
  }
}

// A score change shows on the next frame: the window keeps no copy.
TEST_F(DuelScoreWindowTest, ScoreChangesShowOnTheNextFrame) {
  SetLook(6);
  CNewUIDuelWindow window;
  window.Render();
  EXPECT_NE(TextAt("2", kBlue), nullptr);
  world::CDuelMgr::Instance().SetScore(0, 3);
  text.calls.clear();
  window.Render();
  EXPECT_EQ(TextAt("2", kBlue), nullptr);
  EXPECT_NE(TextAt("3", kBlue), nullptr);
}

TEST_F(DuelScoreWindowTest, WindowSystemCreatesItHiddenAtItsPlace) {
  test::TempGameFolder folder;
  ClientLogOpen(folder.PathOf("QxError.log").c_str());
  CNewUISystem::Destroy();
  RegisterEventWindows();
  CNewUISystem::Create();
  ASSERT_TRUE(CNewUISystem::GetInstance()->LoadMainSceneInterface());
  CNewUISystem& system = *CNewUISystem::GetInstance();
  auto* window = dynamic_cast<CNewUIDuelWindow*>(system.GetWindow(kDuelWindowId));
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(system.IsVisible(kDuelWindowId));
  EXPECT_EQ(window->X(), static_cast<int>(client::GetScreenWidth()) - 131);
  EXPECT_EQ(window->Y(), static_cast<int>(client::GetScreenHeight()) - 121);
  system.Show(kDuelWindowId);
  EXPECT_TRUE(system.IsVisible(kDuelWindowId));
  CNewUISystem::Destroy();
  SetWindowMaker(kDuelWindowId, nullptr);
  ClientLogClose();
}

TEST_F(DuelScoreWindowTest, CreateWithoutManagerFails) {
  CNewUIDuelWindow window;
  EXPECT_FALSE(window.Create(nullptr, 0, 0));
}

}  // namespace duel_score_window_test
}  // namespace qx::ui::events
