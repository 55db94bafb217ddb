// The party search window on the recording draw layer with presses made
// while it draws (its buttons act in Render): the tabs, the spinners' steps
// and limits, the exclusive guild toggles, the class boxes, the list and
// its join with and without the password prompt, the masked passwords and
// the keys a password takes; and one picture of its look-6 face with the
// generated row bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/BitmapIdsFeatureWindows.h"
#include "net/requests/RequestSubCodes.h"
#include "platform/VirtualKeys.h"
#include "tests/ui/ClassicWindowPixelFixture.h"
#include "tests/ui/KitTestSupport.h"
#include "tests/ui/SentRequestCapture.h"
#include "tools/writers/PartySearchFrameWriter.h"
#include "tools/writers/PartySearchPictureWriter.h"
#include "ui/NewUIManager.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/party/NewUIPartySearch.h"
#include "ui/party/PartySearchState.h"

namespace qx::ui::kittest {
namespace party_search_window_test {

using namespace qx::ui::party;
using Bytes = std::vector<uint8_t>;

void FeedList(const std::vector<test::PartySearchEntryFields>& entries) {
  const Bytes frame = test::MakePartySearchListFrame(entries);
  ReceivePartySearch(frame.data(), static_cast<int>(frame.size()));
}

test::PartySearchEntryFields Listed(uint32_t id, const char* leader, uint8_t password) {
  test::PartySearchEntryFields e;
  e.partyId = id;
  e.leader = leader;
  e.hasPassword = password;
  return e;
}

class PartySearchWindowTest : public KitFixture {
 protected:
  PartySearchWindowTest() {
    ResetPartySearchState();
    GetKitNeighbourHooks().hudLook = [] { return 0; };
    window_.Create(&manager_, 120, 70);
    window_.Show(true);
  }
  ~PartySearchWindowTest() override { ResetPartySearchState(); }
  // A press of the left button at the window point, seen while the window draws.
  void PressAt(int dx, int dy) {
    MoveMouse(static_cast<float>(window_.X() + dx), static_cast<float>(window_.Y() + dy));
    client::LeftButtonPressed = 1;
    text.calls.clear();
    window_.Render();
    client::LeftButtonPressed = 0;
  }
  void Frame() {
    text.calls.clear();
    window_.Render();
  }
  bool Drew(const std::string& line) const {
    return std::any_of(text.calls.begin(), text.calls.end(), [&](const TextCall& c) { return c.text == line; });
  }
  std::vector<Bytes> NewlySent() {
    const std::vector<Bytes> all = capture_.Sent();
    std::vector<Bytes> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return out;
  }
  // One frame of keys held down, then released.
  bool Keys(std::initializer_list<unsigned> keys) {
    for (unsigned key : keys) client::GetInputState().SetKey(static_cast<int>(key), true);
    UpdateKeyStates();
    const bool passed = window_.UpdateKeyEvent();
    for (unsigned key : keys) client::GetInputState().SetKey(static_cast<int>(key), false);
    UpdateKeyStates();
    return passed;
  }

  uitest::SentRequestCapture capture_;
  CNewUIObjManager manager_;
  CNewUIPartySearch window_;
  size_t seen_ = 0;
};

TEST_F(PartySearchWindowTest, TheCreateTabsSpinnersTogglesAndClassesFollowTheirRules) {
  PressAt(14 + 10, 32 + 10);
  ASSERT_TRUE(window_.CreateTab());
  // The level minimum's right arrow (a + 90 + 56 at b + 48): steps of 5 up to the server's 400.
  for (int i = 0; i < 100; ++i) PressAt(22 + 90 + 56 + 5, 66 + 48 + 5);
  EXPECT_EQ(window_.MinLevel(), 400);
  PressAt(22 + 90 + 5, 66 + 48 + 5);
  EXPECT_EQ(window_.MinLevel(), 395);

  const int box = 22 + 320 - 62 + 5;
  PressAt(box, 66 + 122 + 5);  // "Só Guild"
  EXPECT_EQ(window_.GuildOnly(), 1);
  PressAt(box, 66 + 144 + 5);  // "Guild ou Aliança" turns "Só Guild" off
  EXPECT_EQ(window_.GuildOrAlliance(), 1);
  EXPECT_EQ(window_.GuildOnly(), 0);

  PressAt(box, 66 + 192 + 5);  // Dark Wizard, while "Só Classe" is off
  EXPECT_EQ(window_.ClassMask(), 0);
  PressAt(box, 66 + 166 + 5);  // "Só Classe"
  PressAt(box, 66 + 192 + 22 + 5);  // Dark Knight
  EXPECT_EQ(window_.ClassMask(), 0x02);

  // The password takes digits and letters, Backspace first, and is drawn masked.
  EXPECT_FALSE(Keys({'A', 'B'})) << "typed keys stay with the window";
  EXPECT_FALSE(Keys({client::platform::VK_BACK, '7'}));
  EXPECT_EQ(window_.CreatePassword(), "A7");
  Frame();
  EXPECT_TRUE(Drew("**"));
  EXPECT_FALSE(Drew("A7"));
  EXPECT_TRUE(Keys({client::platform::VK_F1})) << "other keys go on to the hot keys";

  NewlySent();
  PressAt(22 + 10, 66 + 192 + 6 * 22 + 30 + 10);  // "Criar"
  const std::vector<Bytes> sent = NewlySent();
  ASSERT_EQ(sent.size(), 2u);
  test::PartySearchRequestFields create;
  ASSERT_TRUE(test::ReadPartySearchRequest(sent[0], create));
  EXPECT_EQ(create.action, network::kPartySearchActionCreate);
  EXPECT_EQ(create.password, "A7");
  EXPECT_EQ(create.ranges[0], 395);
  EXPECT_EQ(create.conditions, (std::vector<uint8_t>{0, 1, 1, 0x02}));
  EXPECT_EQ(sent[1], (Bytes{network::kCharacterHead, network::kSubPartySearch, network::kPartySearchActionList}));
  EXPECT_FALSE(window_.CreateTab());
}

TEST_F(PartySearchWindowTest, JoiningAskesThePasswordOnlyWhenThePartyHasOne) {
  FeedList({Listed(11, "Brisa", 0), Listed(12, "Torvald", 1)});
  Frame();
  EXPECT_TRUE(Drew("Brisa"));
  EXPECT_TRUE(Drew("SIM"));
  // The classic rows from y + 110, 18 apart.
  PressAt(40, 110 + 18 + 4);
  EXPECT_EQ(window_.Selected(), 1);
  Frame();
  EXPECT_TRUE(Drew("Lv 0-400  RS 0-10  MR 0-5"));
  NewlySent();
  PressAt(320 - 114 + 10, 520 - 44 + 10);
  EXPECT_TRUE(window_.PromptOpen());
  EXPECT_TRUE(NewlySent().empty()) << "the prompt sends nothing yet";
  EXPECT_FALSE(Keys({'X'}));
  Frame();
  EXPECT_TRUE(Drew("*"));
  EXPECT_FALSE(Keys({client::platform::VK_BACK}));
  const int bx = (320 - 240) / 2, by = (520 - 96) / 2;
  PressAt(bx + 20 + 10, by + 68 + 10);  // "Entrar" with an empty password
  const std::vector<Bytes> joined = NewlySent();
  ASSERT_EQ(joined.size(), 1u);
  Bytes expected{network::kCharacterHead, network::kSubPartySearch, network::kPartySearchActionJoin, 12, 0, 0, 0};
  expected.insert(expected.end(), 16, 0);
  EXPECT_EQ(joined[0], expected);
  EXPECT_FALSE(window_.PromptOpen());

  PressAt(40, 110 + 4);
  PressAt(320 - 114 + 10, 520 - 44 + 10);
  EXPECT_FALSE(window_.PromptOpen()) << "an open party is joined at once";
  ASSERT_EQ(NewlySent().size(), 1u);

  // A shorter list hides the details of a selection beyond it.
  PressAt(40, 110 + 18 + 4);
  FeedList({Listed(11, "Brisa", 0)});
  Frame();
  EXPECT_FALSE(Drew("Entrar"));
  EXPECT_FALSE(Keys({client::platform::VK_ESCAPE}));
  EXPECT_FALSE(window_.IsVisible());
}

class PartySearchPixelTest : public pixeltest::ClassicWindowPixelFixture {
 protected:
  PartySearchPixelTest() : ClassicWindowPixelFixture(640, 600) {}
  void ReleaseWindows() override { window_.reset(); }
  std::unique_ptr<CNewUIPartySearch> window_;
};

TEST_F(PartySearchPixelTest, TheLook6FaceDrawsTheFrameAndTheGeneratedRowBars) {
  if (IsSkipped()) return;
  GetKitNeighbourHooks().hudLook = [] { return 6; };
  Solid(31307, {60, 40, 30});
  Solid(31309, {150, 40, 40});
  const std::vector<uint8_t> bars = test::PartySearchPicturePixels();
  const std::vector<uint8_t> png =
      test::EncodePng(test::kPartySearchPictureWidth, test::kPartySearchPictureHeight, 4, bars);
  assets::CGlobalBitmap::GetInstance().UnloadImage(assets::BITMAP_PARTYSEARCH_UI, true);
  ASSERT_TRUE(assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(assets::BITMAP_PARTYSEARCH_UI, png.data(), png.size(),
                                                                      "partysearch_test.png", 0x2601, 0x812F));
  Owns(assets::BITMAP_PARTYSEARCH_UI);
  ResetPartySearchState();
  FeedList({Listed(11, "Brisa", 0), Listed(12, "Torvald", 1)});
  window_ = std::make_unique<CNewUIPartySearch>();
  ASSERT_TRUE(window_->Create(&windows_, 120, 40));
  window_->Show(true);
  ASSERT_TRUE(window_->UsesPartySearchAtlas());
  const std::vector<uint8_t> frame = DriveFrame(0, 0, false);
  Snapshot(frame, "party-search");
  // The first row bar's middle (y + 112 - 6 .. + 24) is the open party's dark red.
  const Rgb open = At(frame, 120 + 14 + 150, 40 + 112 + 2);
  EXPECT_GT(open[0], open[2] + 20) << open[0] << "," << open[1] << "," << open[2];
  ResetPartySearchState();
}

}  // namespace party_search_window_test
}  // namespace qx::ui::kittest
