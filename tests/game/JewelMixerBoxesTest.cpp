// The jewel mixer's boxes as the talk answer of kind 9 raises them and a
// person clicks them: combining loose jewels into a bundle, splitting a
// bundle of the bag, the refusals, Escape on a confirmation and the result
// boxes the 0xBC answers raise; then the reroll NPC's box of kind 80, which
// offers categories or, as the server's feature flags say, star counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/InputState.h"
#include "game/CastleDuelAnswerServiceRegistration.h"
#include "game/NpcAnswerService.h"
#include "answers/FortressGuardianAnswers.h"
#include "answers/GamePacketDispatcher.h"
#include "answers/NpcAnswerServices.h"
#include "platform/VirtualKeys.h"
#include "platform/ClientLogFile.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/ItemTooltipJsonWriter.h"
#include "tools/writers/PeerFrames.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/LayoutCheck.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/itemwindows/GemMixState.h"
#include "ui/kit/MixListBoxes.h"
#include "ui/mix/GemIntegrationBoxes.h"
#include "ui/npc/RerollTierMsgBox.h"
#include "world/items/CustomOptionConfig.h"
#include "world/items/GemTable.h"

namespace qx::game {
namespace jewel_mixer_boxes_test {

using ui::kittest::ChatRequest;

constexpr uint8_t kTalkAnswer = 0x30, kCloseWindow = 0x31, kGemRequest = 0xBC, kChat = 0x00;
constexpr int kGemMixerKind = 9, kRerollKind = 80;

class JewelMixerBoxesTest : public ui::kittest::ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    network::SetNpcAnswerServices(&npcAnswers_);
    RegisterCastleDuelAnswerServices();
    network::SetGamePacketHandler(nullptr);
    for (int id : {1801, 1800, 3307, 3308, 3309, 3310, 3311, 1002, 188, 1806, 1807, 3312, 3313, 1816, 858, 1817, 1818})
      text::SetGlobalText(id, "t" + std::to_string(id));
    text::SetGlobalText(1808, "%d por %d");
    text::SetGlobalText(1810, "custo %d");
    text::SetGlobalText(1813, "%s +%d");
    text::SetGlobalText(1814, "custo %d");
    text::SetGlobalText(1181, "%d/%d");
    for (int kind = 0; kind < world::kGemKinds; ++kind) {
      SetSize(world::GemSingleType(kind), 1, 1);
      SetSize(world::GemBundleType(kind), 1, 1);
    }
    ui::ClearGemMixState();
    Sent();
  }
  void TearDown() override {
    DiscardBoxes();
    ui::ClearGemMixState();
    world::ResetCustomOptionConfig();
    network::SetNpcAnswerServices(nullptr);
    network::SetFortressGuardianServices(nullptr);
    TearDownShopWindows();
  }
  static void Talk(int kind) {
    const test::Bytes frame = test::MakeC1Frame(kTalkAnswer, {static_cast<uint8_t>(kind)});
    network::DispatchGamePacket(kTalkAnswer, frame.data(), static_cast<int>(frame.size()), false);
  }
  static void Dispatch(const test::Bytes& frame) {
    network::DispatchGamePacket(frame[2], frame.data(), static_cast<int>(frame.size()), false);
  }
  static void GemResult(uint8_t sub, uint8_t result) {
    const test::Bytes frame = test::MakeC1Frame(kGemRequest, {sub, result});
    network::DispatchGamePacket(kGemRequest, frame.data(), static_cast<int>(frame.size()), false);
  }
  static ui::CNewUIMessageBoxBase* Top() { return ui::CNewUIMessageBoxMng::GetInstance().GetTopBox(); }
  template <typename TBox>
  static TBox* TopAs() {
    return dynamic_cast<TBox*>(Top());
  }
  static std::vector<std::string> LinesOf(const std::vector<ui::MsgBoxTextLine>& lines) {
    std::vector<std::string> texts;
    for (const ui::MsgBoxTextLine& line : lines) texts.push_back(line.text);
    return texts;
  }
  static void PressKey(unsigned key) {
    // Pressed on the box the last frame drew: a box answers the keys pressed once shown.
    ui::CNewUIMessageBoxMng::GetInstance().Render();
    client::GetInputState().SetKey(static_cast<int>(key), true);
    if (key == client::platform::VK_RETURN) client::EnterCharArrived = true;
    Frame();
    client::GetInputState().SetKey(static_cast<int>(key), false);
    Frame();
    Frame();
  }
  // Loose jewels of a kind in the first cells of the bag.
  static void PutJewels(int kind, int count) {
    for (int cell = 0; cell < count; ++cell) {
      const test::ItemBytes12 bytes = test::MakeItemBytes(world::GemSingleType(kind));
      Inventory()->InsertItem(cell, bytes.data());
    }
  }
  // From the talk to the combine confirmation for kind 0 and ten jewels.
  void ReachCombineConfirmation() {
    Talk(kGemMixerKind);
    ASSERT_NE(TopAs<ui::CGemIntegrationMsgBox>(), nullptr);
    ClickBoxButton(TopAs<ui::CGemIntegrationMsgBox>()->CombineButton());
    auto* combine = TopAs<ui::CGemIntegrationUnityMsgBox>();
    ASSERT_NE(combine, nullptr);
    ClickBoxButton(combine->KindButton(0));
    ClickBoxButton(combine->SizeButton(0));
    ASSERT_NE(TopAs<ui::CNewUICommonMessageBox>(), nullptr);
  }

  // The texts the reroll box draws in one pass, by their top relative to the box.
  std::map<int, std::string> RerollTexts(ui::CRerollTierMsgBoxLayout& box) {
    text.calls.clear();
    box.Render();
    std::map<int, std::string> texts;
    for (const ui::kittest::TextCall& call : text.calls) texts[call.y - box.Y()] = call.text;
    return texts;
  }
  void ClickRerollArrow(ui::CRerollTierMsgBoxLayout& box, int dx) {
    MoveMouse(static_cast<float>(box.SelectorX() + dx), static_cast<float>(box.SelectorY() + 9));
    for (bool down : {false, true, false, false}) {
      client::LeftButtonPressed = down ? 1 : 0;
      MouseFrame(down);
    }
    client::LeftButtonPressed = 0;
  }

  NpcAnswerService npcAnswers_;
};

TEST_F(JewelMixerBoxesTest, CombiningTenJewelsSendsOneRequestAndTheAnswerShowsTheResult) {
  PutJewels(0, 10);
  Talk(kGemMixerKind);
  auto* choice = TopAs<ui::CGemIntegrationMsgBox>();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(LinesOf(choice->Lines()), (std::vector<std::string>{"t1801", "t3307", "t3308"}));
  EXPECT_EQ(choice->Height(), 192);
  EXPECT_EQ(choice->CombineButton().Caption(), "t1801");

  ClickBoxButton(choice->CombineButton());
  auto* combine = TopAs<ui::CGemIntegrationUnityMsgBox>();
  ASSERT_NE(combine, nullptr);
  EXPECT_EQ(LinesOf(combine->Lines()), (std::vector<std::string>{"t1801", "t3309"}));
  EXPECT_TRUE(combine->ShowsKinds());
  EXPECT_EQ(combine->KindButton(2).Caption(), "t3312");
  EXPECT_EQ(combine->SizeButton(1).Caption(), "20 por 1000000");
  // A kind changes the box in place; a size asks for the confirmation.
  ClickBoxButton(combine->KindButton(0));
  EXPECT_EQ(Top(), combine);
  EXPECT_EQ(combine->Height(), 222);
  EXPECT_EQ(combine->FrameRows(), 7);
  EXPECT_FALSE(combine->ShowsKinds());
  ClickBoxButton(combine->SizeButton(0));
  auto* check = TopAs<ui::CNewUICommonMessageBox>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->GetType(), ui::kCommonBoxOkCancel);
  // The chosen kind and its count; the soul jewel's name (t1807) is no part of a blessing line.
  EXPECT_EQ(LinesOf(check->Lines()), (std::vector<std::string>{"t1806 (10)", "custo 500000"}));
  EXPECT_TRUE(Sent().empty());

  ClickBoxButton(check->OkButton());
  EXPECT_EQ(OpenBoxCount(), 0u);
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), (std::vector<uint8_t>{kGemRequest, kCloseWindow}));
  ASSERT_GE(sent[0].data.size(), 3u);
  EXPECT_EQ(sent[0].data[1], 0) << "jewel kind 0";
  EXPECT_EQ(sent[0].data[2], 0) << "a bundle of ten";
  EXPECT_EQ(ui::GetGemMixState().selectedGem, -1) << "the send ends the talk";

  GemResult(0x00, 1);
  auto* result = TopAs<ui::CNewUICommonMessageBox>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->GetType(), ui::kCommonBoxOk);
  EXPECT_EQ(LinesOf(result->Lines()), std::vector<std::string>{"t1801t1816 t858"});
  ClickBoxButton(result->OkButton());
  EXPECT_EQ(OpenBoxCount(), 0u);
  GemResult(0x00, 4);
  EXPECT_EQ(OpenBoxCount(), 0u) << "a refused combine raises no box";
}

TEST_F(JewelMixerBoxesTest, TooFewJewelsSendBackToTheKindsAndEscapeOnAConfirmationOnlyClosesIt) {
  PutJewels(0, 9);
  Talk(kGemMixerKind);
  ClickBoxButton(TopAs<ui::CGemIntegrationMsgBox>()->CombineButton());
  auto* combine = TopAs<ui::CGemIntegrationUnityMsgBox>();
  ASSERT_NE(combine, nullptr);
  Log().Clear();
  ClickBoxButton(combine->KindButton(0));
  ClickBoxButton(combine->SizeButton(0));
  EXPECT_EQ(Top(), combine);
  EXPECT_TRUE(combine->ShowsKinds());
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"t1817|4"});
  EXPECT_TRUE(Sent().empty());
  DiscardBoxes();
  ui::ClearGemMixState();

  PutJewels(0, 10);
  ASSERT_NO_FATAL_FAILURE(ReachCombineConfirmation());
  const ui::GemMixState before = ui::GetGemMixState();
  PressKey(client::platform::VK_ESCAPE);
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ui::GetGemMixState().selectedGem, before.selectedGem);
  EXPECT_EQ(ui::GetGemMixState().requiredCount, before.requiredCount);

  // Cancel goes back to a new combine box; Enter on a confirmation sends.
  ui::ClearGemMixState();
  ASSERT_NO_FATAL_FAILURE(ReachCombineConfirmation());
  ClickBoxButton(TopAs<ui::CNewUICommonMessageBox>()->CancelButton());
  ASSERT_NE(TopAs<ui::CGemIntegrationUnityMsgBox>(), nullptr);
  EXPECT_TRUE(TopAs<ui::CGemIntegrationUnityMsgBox>()->ShowsKinds());
  ClickBoxButton(TopAs<ui::CGemIntegrationUnityMsgBox>()->KindButton(0));
  ClickBoxButton(TopAs<ui::CGemIntegrationUnityMsgBox>()->SizeButton(0));
  PressKey(client::platform::VK_RETURN);
  EXPECT_EQ(Heads(Sent()), (std::vector<uint8_t>{kGemRequest, kCloseWindow}));
}

TEST_F(JewelMixerBoxesTest, SplittingNeedsABundleInTheBagAndSendsItsSlotOnce) {
  Log().Clear();
  Talk(kGemMixerKind);
  auto* choice = TopAs<ui::CGemIntegrationMsgBox>();
  ASSERT_NE(choice, nullptr);
  ClickBoxButton(choice->SplitButton());
  EXPECT_EQ(Top(), choice) << "no bundle: the choice stays";
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"t1818|4"});

  // A bundle of twenty (level 1) of kind 3 (jewel index 7) in cell 5.
  const test::ItemBytes12 bundle = test::MakeItemBytes(world::GemBundleType(3), 1 << 3);
  Inventory()->InsertItem(5, bundle.data());
  ClickBoxButton(choice->SplitButton());
  auto* split = TopAs<ui::CGemIntegrationDisjointMsgBox>();
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->Height(), 267);
  EXPECT_EQ(LinesOf(split->Lines()), (std::vector<std::string>{"t1800", " ", "t3311"}));
  EXPECT_FALSE(split->OkButton().IsEnabled()) << "no bundle picked yet";
  ClickBoxButton(split->OkButton());
  EXPECT_EQ(Top(), split);

  ui::GetUnmixGemList().SetSelectedLine(1);
  Frame();
  EXPECT_TRUE(split->OkButton().IsEnabled());
  ClickBoxButton(split->OkButton());
  auto* check = TopAs<ui::CNewUICommonMessageBox>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(LinesOf(check->Lines()), (std::vector<std::string>{"t3313 +2", "custo 1000000"}));
  ClickBoxButton(check->OkButton());
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), (std::vector<uint8_t>{kGemRequest, kCloseWindow}));
  ASSERT_GE(sent[0].data.size(), 4u);
  EXPECT_EQ(sent[0].data[1], 3) << "the kind: the bundle's jewel index / 2";
  EXPECT_EQ(sent[0].data[2], 1) << "the bundle's level";
  EXPECT_EQ(sent[0].data[3], 5 + 12) << "the split's bag position + 12";

  GemResult(0x01, 1);
  auto* result = TopAs<ui::CNewUICommonMessageBox>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(LinesOf(result->Lines()), std::vector<std::string>{"t1800t1816 t858"});
}

TEST_F(JewelMixerBoxesTest, TheCloseButtonsEndTheTalkAndAPendingRequestKeepsTheChoiceShut) {
  Talk(kGemMixerKind);
  ClickBoxButton(TopAs<ui::CGemIntegrationMsgBox>()->CloseButton());
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kCloseWindow});
  ui::GetGemMixState().sent = 1;
  Talk(kGemMixerKind);
  EXPECT_EQ(OpenBoxCount(), 0u);
}

// Escape on each of the NPCs' own boxes does what its close or cancel
// button does: the jeweller's boxes end the talk with one close request,
// the gem cutter's box closes without a word to the server.
TEST_F(JewelMixerBoxesTest, EscapeOnEachNpcBoxDoesWhatItsCloseButtonDoes) {
  struct Case {
    const char* box;
    std::function<void()> open;
    std::vector<uint8_t> sent;
  };
  const std::vector<Case> cases = {
      {"the jeweller's choice", [] { Talk(kGemMixerKind); }, {kCloseWindow}},
      {"the jeweller's combine box",
       [] {
         Talk(kGemMixerKind);
         ClickBoxButton(TopAs<ui::CGemIntegrationMsgBox>()->CombineButton());
       },
       {kCloseWindow}},
      {"the jeweller's split box",
       [] {
         const test::ItemBytes12 bundle = test::MakeItemBytes(world::GemBundleType(3), 1 << 3);
         Inventory()->InsertItem(5, bundle.data());
         Talk(kGemMixerKind);
         ClickBoxButton(TopAs<ui::CGemIntegrationMsgBox>()->SplitButton());
       },
       {kCloseWindow}},
      {"the gem cutter's box", [] { Talk(kRerollKind); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    c.open();
    ASSERT_EQ(OpenBoxCount(), 1u);
    Sent();
    PressKey(client::platform::VK_ESCAPE);
    EXPECT_EQ(OpenBoxCount(), 0u) << "Escape left the box open";
    EXPECT_EQ(Heads(Sent()), c.sent);
    DiscardBoxes();
    ui::ClearGemMixState();
  }
}

TEST_F(JewelMixerBoxesTest, TheRerollArrowsWrapOverFourAndOkSendsTheCommand) {
  Talk(kRerollKind);
  auto* box = TopAs<ui::CRerollTierMsgBoxLayout>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Width(), 230);
  EXPECT_EQ(box->Height(), 223);
  EXPECT_EQ(box->ChoiceIndex(), 0);
  const auto clickArrow = [&](int dx) {
    MoveMouse(static_cast<float>(box->SelectorX() + dx), static_cast<float>(box->SelectorY() + 9));
    for (bool down : {false, true, false, false}) MouseFrame(down);
  };
  clickArrow(-38);
  EXPECT_EQ(box->ChoiceIndex(), 3) << "left from 1/4 goes to 4/4";
  for (int i = 0; i < 4; ++i) clickArrow(38);
  EXPECT_EQ(box->ChoiceIndex(), 3) << "four steps right come back";
  clickArrow(38);
  clickArrow(38);
  EXPECT_EQ(box->ChoiceIndex(), 1);
  EXPECT_TRUE(Sent().empty());
  ClickBoxButton(box->OkButton());
  EXPECT_EQ(OpenBoxCount(), 0u);
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kChat});
  EXPECT_EQ(TextOf(sent[0]), "/rerolljewel 2");

  Talk(kRerollKind);
  ASSERT_NE(TopAs<ui::CRerollTierMsgBoxLayout>(), nullptr);
  ClickBoxButton(TopAs<ui::CRerollTierMsgBoxLayout>()->CancelButton());
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Sent().empty());
}

constexpr const char* kStar = "\xE2\x98\x85";

// The custom option record's flags byte decides: only a whole record with
// bit 0x40 turns the box to star counts; no record, a record with other
// bits, and a record too short to be taken leave the categories. Each
// choice shows its star text (the first one none) or its category, and OK
// sends the choice's number in either mode.
TEST_F(JewelMixerBoxesTest, TheRerollBoxOffersStarsOnlyWhenTheServersFeatureFlagsSaySo) {
  test::Bytes shortRecord = test::MakeCustomOptionConfigFrame(2, 0x40);
  shortRecord.pop_back();
  shortRecord[1] = static_cast<uint8_t>(shortRecord.size());
  const struct Case {
    const char* name;
    std::vector<test::Bytes> frames;
    bool stars;
  } cases[] = {
      {"no record: categories", {}, false},
      {"a record with the set-bonus bit only: categories", {test::MakeCustomOptionConfigFrame(2, 0x80)}, false},
      {"a record with bit 0x40: stars", {test::MakeCustomOptionConfigFrame(2, 0x40)}, true},
      {"bit 0x40 beside others, whatever the option mode: stars", {test::MakeCustomOptionConfigFrame(0, 0xC1)}, true},
      {"a record one byte short is not taken: categories", {shortRecord}, false},
  };
  const std::string category[] = {"T1", "T2", "T3", "T4"};
  const std::string stars[] = {"", kStar, std::string(kStar) + kStar, std::string(kStar) + kStar + kStar};
  text.advance = 4;  // every note fits the box on one line
  ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world::ResetCustomOptionConfig();
    network::ResetChatRequestState();  // the same line again is no flood here
    for (const test::Bytes& frame : c.frames) Dispatch(frame);
    const std::string opening = c.stars ? "[REROLL] box open by stars" : "[REROLL] box open by category";
    const size_t opened = test::ClientLogCount(folder_, opening);
    Talk(kRerollKind);
    auto* box = TopAs<ui::CRerollTierMsgBoxLayout>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test::ClientLogCount(folder_, opening), opened + 1) << "the log names the mode";
    for (int index = 0; index < ui::kRerollChoiceCount; ++index) {
      SCOPED_TRACE(index);
      std::map<int, std::string> texts = RerollTexts(*box);
      EXPECT_EQ(texts[35], "Jewel of Reroll");
      EXPECT_EQ(texts[96], c.stars ? "Escolha as estrelas da joia (setas)" : "Escolha a categoria da joia (setas)");
      EXPECT_EQ(texts[140], c.stars ? stars[index] : category[index]);
      EXPECT_EQ(texts[154], c.stars ? "A joia s\xC3\xB3 funciona em itens com as estrelas escolhidas."
                                    : "A joia s\xC3\xB3 funciona em itens da categoria escolhida.");
      // The selector's own caption counts the choices in both modes.
      EXPECT_EQ(texts[116 + 9], std::to_string(index + 1) + "/4");
      ClickRerollArrow(*box, 38);
    }
    ASSERT_EQ(box->ChoiceIndex(), 0) << "four steps right come back to the first";
    ClickRerollArrow(*box, 38);
    ClickBoxButton(box->OkButton());
    EXPECT_EQ(OpenBoxCount(), 0u);
    const std::vector<ChatRequest> sent = Sent();
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kChat});
    EXPECT_EQ(TextOf(sent[0]), "/rerolljewel 2") << "the second choice is number 2 in both modes";
  }
  ClientLogClose();
}

// A note wider than the box breaks at its last space that fits into two
// lines, each inside the 230 units. At the minimum font's line (14 units,
// taller than the box's own rows) the choice, the two lines and the buttons
// do not fit under the selector, so the lines take the choice's row and the
// note's, a line apart, and the choice stands beside the selector; no two
// texts cross and the note ends above the buttons. A note that fits stays
// one line at y + 154 under the choice at y + 140.
TEST_F(JewelMixerBoxesTest, ANoteWiderThanTheBoxBreaksIntoTwoLinesThatFit) {
  const struct Case {
    const char* name;
    bool stars;
    int advance;
    std::vector<std::string> lines;  // one: at 154; two: at 140 and 154
  } cases[] = {
      {"the star note fits at 4 a letter", true, 4, {"A joia s\xC3\xB3 funciona em itens com as estrelas escolhidas."}},
      {"the star note at 5 a letter: its last word goes down", true, 5,
       {"A joia s\xC3\xB3 funciona em itens com as estrelas", "escolhidas."}},
      {"the star note at 8 a letter", true, 8, {"A joia s\xC3\xB3 funciona em itens", "com as estrelas escolhidas."}},
      {"the category note at 5 a letter", false, 5,
       {"A joia s\xC3\xB3 funciona em itens da categoria", "escolhida."}},
  };
  constexpr int kLine = 14;
  text.lineHeight = kLine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world::ResetCustomOptionConfig();
    if (c.stars) Dispatch(test::MakeCustomOptionConfigFrame(2, 0x40));
    text.advance = c.advance;
    Talk(kRerollKind);
    auto* box = TopAs<ui::CRerollTierMsgBoxLayout>();
    ASSERT_NE(box, nullptr);
    ClickRerollArrow(*box, 38);  // the second choice, which shows a text in both modes
    text.calls.clear();
    box->Render();
    std::map<int, std::string> texts;
    for (const ui::kittest::TextCall& call : text.calls) texts[call.y - box->Y()] = call.text;
    const std::string choice = c.stars ? std::string(kStar) : "T2";
    if (c.lines.size() == 1) {
      EXPECT_EQ(texts[140], choice);
      EXPECT_EQ(texts[154], c.lines[0]);
    } else {
      EXPECT_EQ(texts[140], c.lines[0]);
      EXPECT_EQ(texts[154], c.lines[1]);
      EXPECT_EQ(texts[box->SelectorY() - box->Y() + 2], choice) << "beside the selector";
    }
    // No two texts cross as the layout check sees them.
    const auto cell = [&](const ui::kittest::TextCall& t) {
      const int width = static_cast<int>(t.text.size()) * c.advance;
      if (t.alignment == 9) return text::LayoutRect{t.x - width / 2, t.y - kLine / 2, width, kLine};
      return text::LayoutRect{t.alignment == 3 ? t.x + (t.w - width) / 2 : t.x, t.y, width, kLine};
    };
    for (size_t i = 0; i < text.calls.size(); ++i)
      for (size_t j = i + 1; j < text.calls.size(); ++j) {
        const ui::kittest::TextCall& a = text.calls[i];
        const ui::kittest::TextCall& b = text.calls[j];
        if (a.text.empty() || b.text.empty()) continue;
        EXPECT_FALSE(text::TextCellsCross(cell(a), cell(b))) << "\"" << a.text << "\" and \"" << b.text << "\"";
      }
    EXPECT_LE(box->Y() + 154 + kLine, static_cast<int>(box->OkButton().Y())) << "the note ends above the buttons";
    for (const std::string& line : c.lines)
      EXPECT_LE(static_cast<int>(line.size()) * c.advance, 230) << line;
    ClickBoxButton(box->CancelButton());
  }
}

TEST_F(JewelMixerBoxesTest, ARecipeLineWiderThanTheBoxGoesOnUnderItself) {
  const std::string first = "Receita: 5 Excellent +0 com as mesmas estrelas", second = "+ joias da receita + zen";
  const struct Case {
    const char* name;
    int advance;
    std::map<int, std::string> lines;  // by y below the box's top
  } cases[] = {
      {"fits at 5 a letter", 5, {{54, first}, {66, second}}},
      {"at 8 a letter its end goes down", 8,
       {{54, "Receita: 5 Excellent +0 com"}, {66, "as mesmas estrelas"}, {78, second}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text.advance = c.advance;
    Talk(kRerollKind);
    auto* box = TopAs<ui::CRerollTierMsgBoxLayout>();
    ASSERT_NE(box, nullptr);
    std::map<int, std::string> texts = RerollTexts(*box);
    for (int y : {54, 66, 78}) {
      EXPECT_EQ(texts.count(y) ? texts[y] : "", c.lines.count(y) ? c.lines.at(y) : "") << y;
      if (texts.count(y)) {
        EXPECT_LE(static_cast<int>(texts[y].size()) * c.advance, 230) << texts[y];
      }
    }
    ClickBoxButton(box->CancelButton());
  }
}

// The choice box's three lines end above its combine button, whose place
// is fixed, even where the text is as tall as the test's.
TEST_F(JewelMixerBoxesTest, TheChoiceBoxLinesEndAboveItsFirstButton) {
  Talk(kGemMixerKind);
  auto* choice = TopAs<ui::CGemIntegrationMsgBox>();
  ASSERT_NE(choice, nullptr);
  text.calls.clear();
  choice->Render();
  const int buttonTop = static_cast<int>(choice->CombineButton().Y());
  int lines = 0;
  for (const ui::kittest::TextCall& call : text.calls) {
    if (call.text != "t1801" && call.text != "t3307" && call.text != "t3308") continue;
    if (call.y >= buttonTop) continue;  // the combine button's own caption
    ++lines;
    EXPECT_LE(call.y + 12, buttonTop) << call.text << " at " << call.y - choice->Y();
    EXPECT_GE(call.y, choice->Y() + 6) << call.text;
  }
  EXPECT_EQ(lines, 3);
  ClickBoxButton(choice->CloseButton());
}

}  // namespace jewel_mixer_boxes_test
}  // namespace qx::game
