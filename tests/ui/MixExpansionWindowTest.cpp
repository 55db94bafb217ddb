// The mix expansion window over the window system, read back from the fake
// game link: a recipe click requests its details, the mix button sends
// nothing while a material is wrong, closing with a boxed item keeps the
// window with text 593 while a plain close sends C1 03 31, and a right-click
// take-out of a chosen row (chosen by a held button or a one-frame click)
// leaves the box on the move result.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/ClientWindowContext.h"
#include "tests/ui/ShopTestSupport.h"
#include "net/requests/FeatureRequests.h"
#include "tools/writers/MixExpansionFrameWriter.h"
#include "tools/writers/SampleTexts.h"
#include "ui/mix/NewUIMixExpansion.h"
#include "ui/shop/ShopWindowServices.h"

namespace qx::ui::kittest {
namespace mix_expansion_window_test {

constexpr int kSword = 5;
constexpr uint8_t kMixHead = 0x4F, kItemMove = 0x24, kCloseWindow = 0x31;

class MixExpansionWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    RegisterMixExpansionWindow();
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kSword, 1, 2);
    text::SetGlobalText(593, "close refused");
    ASSERT_NE(Mix(), nullptr);
    System().Show(kMixExpansionWindowId);
    ASSERT_TRUE(System().IsVisible(kMixExpansionWindowId));
    ASSERT_TRUE(System().IsVisible(13)) << "the inventory opens with it";
    Answer(test::MakeMixRecipeListFrame({{3, "Wings"}, {7, "Capes"}}));
    Sent();
  }
  void TearDown() override {
    network::g_bItemMoveWait = 0;
    Mix()->Data().ClearBox();
    Mix()->Data().state = kMixExpansionIdle;
    System().Hide(kMixExpansionWindowId);
    TearDownShopWindows();
  }
  static CNewUIMixExpansion* Mix() { return GetMixExpansion(); }
  static void Answer(const test::Bytes& frame) {
    ShopWindowServices services;
    ASSERT_TRUE(services.MixExpansionExists());
    services.MixExpansionAnswer(frame[4], frame.data(), static_cast<int>(frame.size()));
  }
  // Chooses recipe row `row` with a click and answers its details.
  void ChooseRecipe(int row, const std::vector<test::MixRuleFields>& rules) {
    ClickAt(static_cast<float>(Mix()->X() + 60), static_cast<float>(Mix()->Y() + 216 + 30 * row + 10));
    test::MixDetailsFields details;
    details.rules = rules;
    Answer(test::MakeMixRecipeDetailsFrame(details));
  }
  // What the sender itself puts on the link for the call, to compare with
  // what a click sent.
  std::vector<uint8_t> SentBy(void (*send)(int), int value) {
    send(value);
    const std::vector<ChatRequest> sent = Sent();
    return sent.size() == 1 ? sent[0].data : std::vector<uint8_t>{};
  }
  void ClickMix() { ClickAt(static_cast<float>(Mix()->X() + 90), static_cast<float>(Mix()->Y() + 395)); }
  static bool Box(int slot) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(kSword, 0, 10);
    return Mix()->PlaceItem(slot, bytes.data());
  }
  static test::MixRuleFields Swords(uint8_t count) {
    test::MixRuleFields rule;
    rule.typeMin = rule.typeMax = kSword;
    rule.countMin = rule.countMax = count;
    return rule;
  }
};

TEST_F(MixExpansionWindowTest, ARecipeClickRequestsItsDetails) {
  ASSERT_EQ(Mix()->RecipeList().CaptionCount(), 2);
  ClickAt(static_cast<float>(Mix()->X() + 60), static_cast<float>(Mix()->Y() + 216 + 30 + 10));
  EXPECT_EQ(Mix()->Data().selectedRecipe, 1);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kMixHead});
  EXPECT_EQ(sent[0].data, SentBy(&network::SendRequestMixExpansion, 7)) << "the id of the second recipe";
}

TEST_F(MixExpansionWindowTest, NoMixWhileAMaterialIsWrong) {
  ChooseRecipe(0, {Swords(2)});
  Sent();
  ASSERT_TRUE(Box(0));
  EXPECT_EQ(Mix()->Data().materials[0].state, kMaterialWrongCount);
  ClickMix();
  EXPECT_TRUE(Sent().empty()) << "one sword where two are asked";
  EXPECT_EQ(Mix()->Data().state, kMixExpansionIdle);
  ASSERT_TRUE(Box(1));
  ClickMix();
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kMixHead});
  EXPECT_EQ(sent[0].data, SentBy(&network::SendRequestMixExpansion2, 1));
  EXPECT_EQ(Mix()->Data().state, kMixExpansionMixing);
  System().Hide(kMixExpansionWindowId);
  EXPECT_TRUE(System().IsVisible(kMixExpansionWindowId)) << "no close while mixing";
}

TEST_F(MixExpansionWindowTest, ClosingKeepsABoxedItemAndAPlainCloseTellsTheServer) {
  ChooseRecipe(0, {Swords(1)});
  ASSERT_TRUE(Box(0));
  Sent();
  System().Hide(kMixExpansionWindowId);
  EXPECT_TRUE(System().IsVisible(kMixExpansionWindowId));
  ASSERT_FALSE(ChatTexts().empty());
  EXPECT_EQ(ChatTexts().back(), "close refused|" + std::to_string(TYPE_ERROR_MESSAGE));
  EXPECT_TRUE(Sent().empty());
  Mix()->Data().RemoveFromBox(0, true);
  System().Hide(kMixExpansionWindowId);
  EXPECT_FALSE(System().IsVisible(kMixExpansionWindowId));
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kCloseWindow});
  EXPECT_EQ(Mix()->Data().selectedRecipe, -1);
}

TEST_F(MixExpansionWindowTest, ARightClickTakesAChosenRowOutOnTheMoveResult) {
  ChooseRecipe(0, {Swords(1)});
  ASSERT_TRUE(Box(3));
  Sent();
  const float rowX = static_cast<float>(Mix()->X() + 40), rowY = static_cast<float>(Mix()->Y() + 220);
  RightClickAt(rowX, rowY);
  EXPECT_TRUE(Sent().empty()) << "the row under the mouse was never chosen";
  // Holding the left button over the row chooses it; the next drawing finds it under the mouse.
  MoveMouse(rowX, rowY);
  client::LeftButtonDown = 1;
  Mix()->Render();
  client::LeftButtonDown = 0;
  Mix()->Render();
  EXPECT_EQ(Mix()->SelectedRow(), 3);
  EXPECT_EQ(Mix()->HoveredRow(), 3);
  RightClickAt(rowX, rowY);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
  EXPECT_TRUE(Mix()->Data().takeOutPending);
  EXPECT_EQ(Mix()->Data().boxCount, 1) << "the item stays until the server answers";
  Inventory()->MixExpansionCommitPendingMove();
  EXPECT_EQ(Mix()->Data().boxCount, 0);
  EXPECT_FALSE(Mix()->Data().takeOutPending);
}

TEST_F(MixExpansionWindowTest, AClickWhosePressAndReleaseFallIntoOneFrameChoosesTheRow) {
  ChooseRecipe(0, {Swords(1)});
  ASSERT_TRUE(Box(0));
  Sent();
  const float rowX = static_cast<float>(Mix()->X() + 40), rowY = static_cast<float>(Mix()->Y() + 220);
  MoveMouse(rowX, rowY);
  // Both edges before the frame: one frame takes the press, the next the release.
  test::FeedMouseButton(1, true);
  test::FeedMouseButton(1, false);
  Frame();
  Mix()->Render();
  Frame();
  Mix()->Render();
  EXPECT_EQ(Mix()->SelectedRow(), 0);
  RightClickAt(rowX, rowY);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kItemMove}) << "the chosen row goes to the bag";
}

// The header over a chosen recipe's materials is the text the mix window
// shows when nothing matches: with the sample folder's table it must not
// say that there is no recipe while one is chosen.
TEST_F(MixExpansionWindowTest, WithTheSampleFoldersTextsTheHeaderOverAChosenRecipeAsksToCheckIt) {
  for (const test::TextTableRecord& record : test::SampleMixTexts())
    text::SetGlobalText(static_cast<int>(record.number), record.text);
  ChooseRecipe(0, {Swords(1)});
  text.calls.clear();
  Mix()->Render();
  const auto header = std::find_if(text.calls.begin(), text.calls.end(),
                                   [](const TextCall& call) { return call.y == Mix()->Y() + 50; });
  ASSERT_NE(header, text.calls.end()) << "the header under the recipe's name";
  EXPECT_EQ(header->text, "Confira a combina\xC3\xA7\xC3\xA3o");
}

TEST_F(MixExpansionWindowTest, TheBoxListDrawsTenRowsInsideItsBox) {
  ChooseRecipe(0, {Swords(1)});
  for (int slot = 0; slot < 15; ++slot) ASSERT_TRUE(Box(slot));
  text.calls.clear();
  MoveMouse(0, 0);
  Mix()->Render();
  int rows = 0;
  int lowest = 0;
  for (const auto& call : text.calls)
    if (call.h == 15) {
      ++rows;
      lowest = std::max(lowest, call.y);
    }
  EXPECT_EQ(rows, 10);
  EXPECT_LE(lowest + 15, Mix()->Y() + 215 + 160) << "the last row ends inside the box";
}

// The tips of the recipe list and a chosen recipe's material lines stay in
// the window: each is drawn in a box that ends at the window's inner edge,
// in the normal font where the bold one would run over the inventory.
TEST_F(MixExpansionWindowTest, TipsAndMaterialLinesStayInsideTheWindow) {
  const int edge = Mix()->X() + kMixExpansionWidth - 5;
  const auto inside = [&](const char* what, int left) {
    int lines = 0;
    for (const TextCall& call : text.calls) {
      if (call.x != left) continue;
      ++lines;
      EXPECT_GT(call.w, 0) << what << " \"" << call.text << "\" has no box";
      EXPECT_LE(call.x + call.w, edge) << what << " \"" << call.text << "\"";
      if (static_cast<int>(call.text.size()) * text.advance > call.w) {
        EXPECT_NE(call.font, kKitFontBold) << what << " \"" << call.text << "\" runs over in bold";
      }
    }
    EXPECT_GT(lines, 0) << what;
  };
  text.calls.clear();
  Mix()->Render();
  inside("tip", Mix()->X() + 20);
  inside("tip", Mix()->X() + 25);
  ChooseRecipe(0, {Swords(1)});
  text.calls.clear();
  Mix()->Render();
  inside("material", Mix()->X() + 30);
}

// The tips of the recipe list stand in the window's body: under the title
// band of its picture (whose foot ends 64 units down) and above the recipe
// list's box (210 units down), in the fonts of both window sizes: 14 pixels
// at 800 x 600, 18 at 1024 x 768 on a scale of 1.28, whose line of 14.06
// units took 15 a row, so that the last tip sank under the box.
TEST_F(MixExpansionWindowTest, TheTipsStandBetweenTheTitleBandAndTheRecipeBoxAtBothWindowSizes) {
  struct Case {
    const char* size;
    float scale;
    int linePixels, boldAdvance, normalAdvance;
  } cases[] = {{"800x600", 1.0f, 14, 5, 5}, {"1024x768", 1.28f, 18, 7, 6}};
  const float savedX = client::UiScaleX, savedY = client::UiScaleY;
  const int savedHeight = text.lineHeight;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    client::UiScaleX = client::UiScaleY = c.scale;
    text.lineHeight = c.linePixels;
    text.fontAdvance[kKitFontBold] = c.boldAdvance;
    text.fontAdvance[kKitFontNormal] = c.normalAdvance;
    text.calls.clear();
    Mix()->Render();
    const float line = static_cast<float>(c.linePixels) / c.scale;
    const int top = Mix()->Y() + 64, bottom = Mix()->Y() + 210;
    std::vector<int> rows;
    for (const TextCall& call : text.calls) {
      const int dx = call.x - Mix()->X();
      if (dx != 20 && dx != 25 && dx != 30) continue;  // not the title, its line or the list's rows
      rows.push_back(call.y);
      EXPECT_GT(call.y, top) << "\"" << call.text << "\" on the title band's foot";
      EXPECT_LE(static_cast<float>(call.y) + line, static_cast<float>(bottom))
          << "\"" << call.text << "\" runs under the recipe box";
    }
    EXPECT_GE(rows.size(), 7u);
    for (size_t i = 1; i < rows.size(); ++i)
      EXPECT_GE(static_cast<float>(rows[i] - rows[i - 1]) + 0.5f, line) << "row " << i << " over the one above it";
  }
  client::UiScaleX = savedX;
  client::UiScaleY = savedY;
  text.lineHeight = savedHeight;
  text.fontAdvance[kKitFontNormal] = text.fontAdvance[kKitFontBold] = 0;
}

}  // namespace mix_expansion_window_test
}  // namespace qx::ui::kittest
