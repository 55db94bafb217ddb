// The event NPC windows on a real GL context with fixture pictures, one
// frame per window family read back (QX_UI_SNAPSHOT writes them): the
// lucky-coin registration window with its buttons and count, the Gold
// Bowman's code window with the server's answer in its colour, and the
// Reravor gate window with its title line and buttons beside the third
// world's panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/ui/ClassicWindowPixelFixture.h"
#include "text/GlobalText.h"
#include "ui/events/EventNpcWindowServices.h"
#include "ui/events/GoldBowmanWindows.h"
#include "ui/events/LuckyCoinWindows.h"
#include "ui/events/ReravorWindows.h"

namespace qx::ui::events {
namespace event_npc_windows_pixels_test {

// Each test sets the texts it needs, creates its windows on a 640 x 480 fixture, paints picture
// ids in flat colours, and reads one DriveFrame back as bytes. CountNear then counts the pixels of
// a rectangle that lie close to a colour, so a check asks for a minimum number of matches, not an
// exact image. The order matters: Create loads a window's own files, so the flat pictures are
// painted after it and before the frame. The windows reach services_ through a global pointer that
// SetUp installs and TearDown clears.
constexpr int kWidth = 640, kHeight = 480;

// Fixed answers and empty sends, so a window can open and draw without a window system, an
// inventory or a server. Showing by id does nothing here, which is why the tests call Show on the
// window itself.
class QuietNpcServices final : public IEventNpcWindowServices {
 public:
  void ShowWindow(unsigned) override {}
  void HideWindow(unsigned) override {}
  bool IsWindowVisible(unsigned) override { return true; }
  bool MessageBoxesEmpty() override { return true; }
  void PlaySound(int) override {}
  uint32_t NowMs() override { return now; }
  void LockInventoryGrids(bool) override {}
  int CountItems(int, int) override { return 2; }
  void SendLuckyCoinCount() override {}
  void SendMixExit() override {}
  void SendGoldBowmanClose() override {}
  void SendReravorState() override {}
  bool InReravorThirdWorld() override { return true; }
  int ReravorFirstCount() override { return 4; }
  int ReravorSecondCount() override { return 9; }
  int ReravorDirectionState() override { return 0; }
  std::array<uint8_t, 64> GoldBowmanMessage() override { return message; }
  // Handed out by value, so a test may refill it between Show and DriveFrame without touching a
  // copy already taken.
  std::array<uint8_t, 64> message{};
  uint32_t now = 50000;
};

class EventNpcWindowsPixelsTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  EventNpcWindowsPixelsTest() : ClassicWindowPixelFixture(kWidth, kHeight) {}
  void SetUp() override {
    ClassicWindowPixelFixture::SetUp();
    // A skip or fatal failure inside the base SetUp ends only that function, so it has to be
    // checked here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    SetEventNpcWindowServices(&services_);
  }
  // The frame pictures, after the window's Create loaded its own files.
  void FramePictures() {
    for (int32_t frame : {31330, 31361, 31362, 31363, 31364, 31365, 31327, 31328, 31329}) Solid(frame, kFrame);
  }
  // Left to the members' own destructors, the windows would go only after TearDown, when the
  // services pointer is already null and the base fixture is torn down.
  void ReleaseWindows() override {
    coins_.reset();
    bowman_.reset();
    gate_.reset();
    info_.reset();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      // The global pointer leads to a member of this fixture, so it must be cleared before the
      // fixture dies. A skipped test returned from SetUp before setting it.
      SetEventNpcWindowServices(nullptr);
      text::ClearGlobalTexts();
    }
    ClassicWindowPixelFixture::TearDown();
  }
  // How many pixels of the region are within 40 of the colour on every channel.
  int CountNear(const std::vector<uint8_t>& shot, int x, int y, int w, int h, const Rgb& colour) const {
    int n = 0;
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) {
        const Rgb p = At(shot, col, row);
        // The bound is strict: for kButton's red of 150, values 111 to 189 count and 190 does not.
        // The rectangle is half open, so x 450 with width 190 ends at column 639, the last one of
        // the shot.
        if (std::abs(p[0] - colour[0]) < 40 && std::abs(p[1] - colour[1]) < 40 && std::abs(p[2] - colour[2]) < 40) ++n;
      }
    return n;
  }
  static constexpr Rgb kFrame = {40, 36, 60};
  // Red is 110 away from kFrame's 40, well past the tolerance of 40, so bare frame cannot pass for
  // a button.
  static constexpr Rgb kButton = {150, 40, 40};
  static constexpr Rgb kWhite = {255, 255, 255};
  QuietNpcServices services_;
  std::unique_ptr<CNewUIRegistrationLuckyCoin> coins_;
  std::unique_ptr<CNewUIGoldBowmanWindow> bowman_;
  std::unique_ptr<CNewUIReravor2ndEnterNpc> gate_;
  std::unique_ptr<CNewUIReravorInfoWindow> info_;
};

TEST_F(EventNpcWindowsPixelsTest, TheLuckyCoinWindowShowsItsRulesButtonsAndCount) {
  text::SetGlobalText(1891, "Moedas da sorte");
  text::SetGlobalText(1893, "Registradas: %d");
  text::SetGlobalText(1894, "Registrar");
  text::SetGlobalText(1002, "Fechar");
  coins_ = std::make_unique<CNewUIRegistrationLuckyCoin>();
  ASSERT_TRUE(coins_->Create(&windows_, nullptr, 260, 20));
  FramePictures();
  Solid(31335, kButton);
  coins_->Show(true);
  coins_->OpeningProcess();
  // Set just before the frame, so the text "Registradas: %d" has 12 to show.
  coins_->SetRegisteredCount(12);
  const std::vector<uint8_t> shot = DriveFrame(5, 470, false);
  Snapshot(shot, "lucky-coin-registration");
  // A strip near the top edge of the 64 x 29 button, inset by 4: 64 - 8 = 56 wide and 5 high. That
  // is 280 pixels, so asking for more than 100 leaves room for anything drawn across it.
  EXPECT_GT(CountNear(shot, 260 + 63 + 4, 20 + 209 + 4, 56, 5, kButton), 100) << "the register button";
  EXPECT_GT(CountNear(shot, 260 + 63 + 4, 20 + 360 + 4, 56, 5, kButton), 100) << "the close button";
  EXPECT_GT(CountNear(shot, 260 + 40, 20 + 25, 110, 14, kWhite), 20) << "the title";
  EXPECT_GT(CountNear(shot, 260 + 24 + 30, 20 + 175, 130, 14, kWhite), 20) << "the count line";
  EXPECT_GT(CountNear(shot, 260 + 63, 20 + 209, 64, 29, kWhite), 10) << "the caption inside its button";
  // The window starts at x = 260 and this square ends at 119, so a single frame-coloured pixel
  // here means the frame was drawn in the wrong place.
  EXPECT_EQ(CountNear(shot, 20, 100, 100, 100, kFrame), 0) << "nothing outside the window";
}

TEST_F(EventNpcWindowsPixelsTest, TheGoldBowmanWindowShowsTheAnswerInItsColour) {
  text::SetGlobalText(891, "Digite o codigo");
  text::SetGlobalText(895, "Enviar");
  services_.message.fill('W');  // 64 bytes, no terminator
  bowman_ = std::make_unique<CNewUIGoldBowmanWindow>();
  ASSERT_TRUE(bowman_->Create(&windows_, 450, 0));
  FramePictures();
  Solid(31334, kButton);
  Solid(31442, {10, 10, 10});
  Solid(31378, {200, 200, 40});
  bowman_->Show(true);
  // Zero-filled first, so the nine letters of the answer are followed by a zero that ends the
  // text.
  std::array<uint8_t, 64> message{};
  const std::string thanks = "Obrigado!";
  std::copy(thanks.begin(), thanks.end(), message.begin());
  services_.message = message;
  const std::vector<uint8_t> shot = DriveFrame(5, 470, false);
  Snapshot(shot, "gold-bowman-code");
  EXPECT_GT(CountNear(shot, 450, 330, 190, 14, {0, 210, 255}), 15) << "the answer in its blue";
  EXPECT_GT(CountNear(shot, 450 + 45 + 4, 285 + 4, 100, 5, kButton), 100) << "the send button";
  EXPECT_GT(CountNear(shot, 450, 80, 190, 14, kWhite), 15) << "the first rule";
  EXPECT_GT(CountNear(shot, 450 + 13, 392, 36, 29, {200, 200, 40}), 200) << "the close button";
}

TEST_F(EventNpcWindowsPixelsTest, TheReravorGateWindowAndPanelShowTheirLinesAndCountdown) {
  text::SetGlobalText(2152, "O evento esta aberto");
  text::SetGlobalText(2153, "Entraram %d");
  text::SetGlobalText(2154, "Faltam %d");
  text::SetGlobalText(2148, "Renovar");
  text::SetGlobalText(2147, "Entrar");
  text::SetGlobalText(1002, "Fechar");
  text::SetGlobalText(2180, "Grupo %d");
  text::SetGlobalText(2183, "Monstros %d");
  gate_ = std::make_unique<CNewUIReravor2ndEnterNpc>();
  // With the gate 230 wide at x = 40 it ends at 270, clear of the panel at 541, so neither
  // window's pixels fall into the other's counts.
  ASSERT_TRUE(gate_->Create(&windows_, 40, 60));
  info_ = std::make_unique<CNewUIReravorInfoWindow>();
  // The bottom right place for a 99 x 78 panel above a 51 high strip: 640 - 99 = 541 and 480 - 51
  // - 78 = 351.
  ASSERT_TRUE(info_->Create(&windows_, 541, 351));
  FramePictures();
  Solid(31337, kButton);
  Solid(31590, {30, 60, 30});
  // State 2 with detail 4 gives three lines, texts 2152, 2153 and 2154, one for each of the
  // colours checked below.
  gate_->SetStateInfo(2, 4, 1, 7, 0);
  gate_->Show(true);
  info_->StartCountdown(125000);
  info_->Show(true);
  // Moves the clock on after StartCountdown, so the frame is drawn 5 seconds into the 125 second
  // countdown.
  services_.now += 5000;
  const std::vector<uint8_t> shot = DriveFrame(5, 470, false);
  Snapshot(shot, "reravor-gate-and-panel");
  EXPECT_GT(CountNear(shot, 40, 60 + 30, 230, 12, {255, 176, 73}), 15) << "the title line in orange";
  EXPECT_GT(CountNear(shot, 40, 60 + 50, 230, 12, {145, 241, 97}), 10) << "the second line in green";
  EXPECT_GT(CountNear(shot, 40, 60 + 60, 230, 30, {255, 238, 193}), 10) << "the third line";
  // The buttons are 53 wide and 70 apart, so the rectangles do not overlap and each one must find
  // its own button.
  for (int bx : {17, 87, 157})
    EXPECT_GT(CountNear(shot, 40 + bx, 60 + 220, 53, 23, kButton), 300) << "button at " << bx;
  EXPECT_GT(CountNear(shot, 541, 351, 99, 78, {30, 60, 30}), 3000) << "the panel's picture";
  EXPECT_GT(CountNear(shot, 541 + 10, 351 + 15, 80, 30, {134, 134, 199}), 15) << "its counts";
}

}  // namespace event_npc_windows_pixels_test
}  // namespace qx::ui::events
