// The mix window over the window system with the recipe database loaded from
// a written recipe file, read back from the fake game link: the opening
// request, drops into the box with the mix type's storage code, the result
// carried out of the box into the bag, the refusals and their chat lines, the
// confirmation and the mix request, and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "tests/graphics/GLTestContext.h"
#include "tests/ui/SampleFolderPicture.h"
#include "ui/kit/PanelFrames.h"
#include "tools/writers/MixRecipeWriter.h"
#include "tools/writers/SampleTexts.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/CommonMessageBox.h"
#include "ui/mix/MixWindowHooks.h"
#include "ui/mix/NewUIMixInventory.h"
#include "ui/shop/ShopWindowServices.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui::kittest {
namespace mix_window_test {

// The types work out to 3076, 7181 and 7171. The loaded recipe takes the shield and the jewel; the
// third type serves as the item that it refuses.
constexpr int kShield = 6 * 512 + 4;
constexpr int kJewel = 14 * 512 + 13;
constexpr int kStranger = 14 * 512 + 3;
constexpr uint8_t kItemMove = 0x24, kMixRequest = 0x86, kMixExit = 0x87, kCloseWindow = 0x31, kMixOpened = 0xBD;

// The tax source is a plain function reading a global, so a test can change the percent after
// SetUp has installed it.
int g_mixTaxForTest = 0;
int MixTaxForTest() { return g_mixTaxForTest; }

class MixWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kShield, 2, 2);
    SetSize(kJewel, 1, 1);
    SetSize(kStranger, 1, 1);
    auto sets = test::SampleMixRecipes();
    sets[6] = sets[0];  // the same recipe for a type without the chaos menu
    sets[4] = sets[0];
    sets[12] = sets[13] = sets[0];  // the seed sphere mixes, for their socket list
    // The recipes pass through the written file form and the real loader instead of being placed
    // in the manager, so every test here also depends on the loader accepting that form.
    const std::vector<uint8_t> file = test::WriteMixRecipeFile(sets, test::TestXorMask3());
    ASSERT_TRUE(world::GetMixRecipeMgr().LoadRecipeBytes(file.data(), file.size()));
    // Gold and level lie well above what the recipe asks, so a refusal over either appears only
    // where a test lowers one or raises the demand.
    hero_.gold = 5'000'000;
    hero_.level = 50;
    // These lines are what the tests compare with the chat. Text 580 takes a name and 2347 a level
    // and a name, so the placeholders must keep their order.
    for (const auto& [id, line] : std::vector<std::pair<int, std::string>>{
             {593, "Esvazie a caixa"}, {596, "Zen insuficiente"}, {580, "Sem receita para %s"}, {591, "Misturar"},
             {2347, "Nivel %d para %s"}, {3420, "Escudo do Caos"}, {2652, "vazio"}, {2676, "escolha o encaixe"},
             {2677, "encaixe ocupado"}, {2678, "escolha a esfera"}, {2679, "encaixe vazio"}})
      text::SetGlobalText(id, line);
    SetMixTaxPercentSource(&MixTaxForTest);
    g_mixTaxForTest = 0;
  }
  // The recipe manager, the move wait flag and the tax source are shared by all tests in the
  // process. What is left in them would carry over into the next test, so each is put back before
  // the shop windows are torn down.
  void TearDown() override {
    network::g_bItemMoveWait = 0;
    SetMixTaxPercentSource(nullptr);
    DiscardBoxes();
    for (int t = 0; t < world::kMixTypes; ++t) world::GetMixRecipeMgr().Set(t).Clear();
    world::GetMixRecipeMgr().SetMixType(0);
    TearDownShopWindows();
  }
  static CNewUIMixInventory* Mix() { return GetMixInventory(); }
  // The mix type is set before the window is shown because opening depends on it: type 0 raises
  // the chaos menu and other types open straight into the window. Closing sets the type back to 0,
  // so each opening has to choose it again.
  void Open(int type) {
    world::GetMixRecipeMgr().SetMixType(type);
    System().Show(kMixInventoryWindowId);
  }
  // The server put the item into the box.
  static void BoxHolds(int cell, int type, int durability = 1) {
    // Places the item straight in the grid, as an answer would, with nothing sent. The durability
    // must fit in one byte. The recipe is matched only in the next frame, so callers that need it
    // run Frame() afterwards.
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, static_cast<uint8_t>(durability));
    Mix()->InsertItem(cell, bytes.data());
  }
  void DropOnCell(int cell) {
    const CNewUIInventoryCtrl& grid = *Mix()->GetInventoryCtrl();
    // Cells are 20 units wide and numbered row by row, eight to a row, and the click lands in the
    // middle. Cell 9 is column 1, row 1, which gives X + 30, Y + 30. With nothing held, the same
    // click lifts the item there.
    ClickAt(static_cast<float>(grid.X() + 20 * (cell % kMixColumns) + 10),
            static_cast<float>(grid.Y() + 20 * (cell / kMixColumns) + 10));
  }
};

TEST_F(MixWindowTest, OpeningSendsTheMixOpenedRequestAndShowsTheInventory) {
  // Discards what setting up put on the link, so that the opening request is the only one counted.
  // The same call does this job throughout the file.
  Sent();
  Open(6);
  EXPECT_TRUE(System().IsVisible(kMixInventoryWindowId));
  EXPECT_TRUE(System().IsVisible(kInventoryWindowId));
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kMixOpened});
  EXPECT_EQ(Mix()->GetMixState(), kMixWindowIdle);
}

// The target byte of a move depends on the mix type: 6 gives 8, 4 gives 5 and 0 gives 3.
TEST_F(MixWindowTest, DropsSendTheMixTypesStorageCode) {
  struct Case {
    int type;
    int storage;
  };
  for (const Case c : {Case{6, 8}, Case{4, 5}, Case{0, 3}}) {
    SCOPED_TRACE(c.type);
    Open(c.type);
    if (c.type == 0) {
      // The chaos mix asks which mix first: the first choice keeps type 0.
      ASSERT_EQ(OpenBoxCount(), 1u);
      // Posts the first choice to the menu instead of clicking its button. The frames that follow
      // let the menu act and go away, since it would otherwise stand over the box during the drop.
      CNewUIMessageBoxMng::GetInstance().PostMsg(CNewUIMessageBoxMng::GetInstance().GetTopBox(), 0x0F15);
      Frame();
      Frame();
      ASSERT_EQ(OpenBoxCount(), 0u);
    }
    Sent();
    ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(5, kJewel));
    DropOnCell(9);
    const std::vector<ChatRequest> sent = Sent();
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
    // Source kind 0, target kind storage, source 5 + 22 and cell 9, both high byte first.
    ASSERT_GE(sent[0].data.size(), 6u);
    EXPECT_EQ(sent[0].data[0], 0);
    EXPECT_EQ(sent[0].data[1], c.storage);
    // Bag cells travel with 22 added, so cell 5 is sent as 27, while box cells travel as they are.
    EXPECT_EQ((sent[0].data[2] << 8) | sent[0].data[3], 27);
    EXPECT_EQ((sent[0].data[4] << 8) | sent[0].data[5], 9);
    network::g_bItemMoveWait = 0;  // as the move's answer clears it
    DeletePickedItem();
    // Closing works here because the drop only sent a request and the box is still empty. The exit
    // request it sends is then discarded before the next type.
    System().Hide(kMixInventoryWindowId);
    Sent();
  }
}

TEST_F(MixWindowTest, AnItemNoRecipeNamesIsNotSent) {
  Open(6);
  Sent();
  // The same drop as with the jewel, so the missing request comes from the item's type and not
  // from the way it was held or let go.
  ASSERT_NO_FATAL_FAILURE(HoldInventoryItem(5, kStranger));
  DropOnCell(0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MixWindowTest, ClosingIsRefusedWhileItemsRemainElseTheExitGoesOut) {
  Open(6);
  BoxHolds(0, kJewel);
  Sent();
  System().Hide(kMixInventoryWindowId);
  EXPECT_TRUE(System().IsVisible(kMixInventoryWindowId));
  // The chat helper joins a line's text and its kind with a bar, so |4 marks the kind of all the
  // refusals in this file.
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"Esvazie a caixa|4"});
  EXPECT_TRUE(Sent().empty());
  Mix()->DeleteAllItems();
  System().Hide(kMixInventoryWindowId);
  EXPECT_FALSE(System().IsVisible(kMixInventoryWindowId));
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kMixExit});
  EXPECT_EQ(world::GetMixRecipeMgr().GetMixType(), 0) << "closing puts the mix type back";

  // Only the request's head differs by type: type 4 sends 0x31 where type 6 sent 0x87.
  Open(4);
  Sent();
  System().Hide(kMixInventoryWindowId);
  EXPECT_EQ(Heads(Sent()), std::vector<uint8_t>{kCloseWindow}) << "mix type 4 closes with the window request";
}

TEST_F(MixWindowTest, TheMixButtonsRefusalsAndTheConfirmedRequest) {
  Open(6);
  Sent();
  // No recipe: the box is empty.
  Frame();
  EXPECT_FALSE(Mix()->Mix());
  // The shield covers cells 0, 1, 8 and 9 and the jewel stands clear of it in cell 4. The frame
  // afterwards matches the box against the recipes, which is why the current recipe is checked
  // only then.
  BoxHolds(0, kShield, 40);
  BoxHolds(4, kJewel, 5);
  Frame();
  ASSERT_NE(world::GetMixRecipeMgr().Current().GetCurrentRecipe(), nullptr);
  // The recipe costs 100,000: one Zen less is refused for money, while the exact sum passes that
  // check and meets the level check instead, with level 1 against a required 10.
  hero_.gold = 99'999;
  EXPECT_FALSE(Mix()->Mix());
  hero_.gold = 100'000;
  hero_.level = 1;
  world::GetMixRecipeMgr().Current().recipes[0].required_level = 10;
  EXPECT_FALSE(Mix()->Mix());
  // One line for each refusal, in order. The first fills its placeholder with text 591, as no
  // recipe is matched yet; the last names the recipe's result.
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"Sem receita para Misturar|4", "Zen insuficiente|4",
                                                    "Nivel 10 para Escudo do Caos|4"}));
  EXPECT_EQ(OpenBoxCount(), 0u);
  EXPECT_TRUE(Sent().empty());

  hero_.level = 50;
  ASSERT_TRUE(Mix()->Mix());
  EXPECT_EQ(OpenBoxCount(), 1u) << "the confirmation box";
  EXPECT_TRUE(Sent().empty()) << "nothing goes out before the OK";
  // Confirms without the box's button; the test of the four answers goes through the box itself.
  // This step sends the request, locks the grid and starts the 50 effect frames.
  Mix()->ConfirmMix();
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kMixRequest});
  ASSERT_EQ(sent[0].data.size(), 5u);
  // The mix number has its low byte first, the reverse of the cell numbers in an item move.
  EXPECT_EQ(sent[0].data[1] | sent[0].data[2] << 8, 1) << "the recipe's mix number, low byte first";
  EXPECT_EQ(Mix()->GetMixState(), kMixWindowMixing);
  EXPECT_TRUE(Mix()->GetInventoryCtrl()->IsLocked());
  EXPECT_EQ(Mix()->EffectFrames(), 50);
}

// All four answers run against one open window, so each round first has to undo what a confirmed
// mix left behind.
TEST_F(MixWindowTest, EachAnswerOfTheConfirmationClosesItAndOnlyOkAndEnterSendTheMix) {
  struct Case {
    const char* name;
    void (*answer)();
    bool mixes;
  };
  const Case cases[] = {
      {"OK button", [] { ClickBoxButton(Top<CNewUICommonMessageBox>()->OkButton()); }, true},
      {"Enter", [] { Enter(); }, true},
      {"cancel button", [] { ClickBoxButton(Top<CNewUICommonMessageBox>()->CancelButton()); }, false},
      {"Escape", [] { Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }, false},
  };
  Open(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier OK or Enter leaves the window mixing with its grid locked, and no answer arrives
    // here to end that. Without these two lines, the next round would start from a locked box.
    Mix()->SetMixState(kMixWindowIdle);
    Mix()->GetInventoryCtrl()->UnlockInventory();
    BoxHolds(0, kShield, 40);
    BoxHolds(4, kJewel, 5);
    Frame();
    Sent();
    ASSERT_TRUE(Mix()->Mix());
    ASSERT_NE(Top<CNewUICommonMessageBox>(), nullptr);
    c.answer();
    // The answer does not have to close the box at once; it has three frames to do so before the
    // open boxes are counted.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(OpenBoxCount(), 0u) << "the box stays open and takes every later key";
    EXPECT_EQ(Heads(Sent()), c.mixes ? std::vector<uint8_t>{kMixRequest} : std::vector<uint8_t>{});
  }
}

TEST_F(MixWindowTest, TheCostCarriesTheMixTax) {
  Open(6);
  // Current() follows the mix type, so the cost is changed only after Open has set it.
  world::GetMixRecipeMgr().Current().recipes[0].cost = 1'000'000;
  BoxHolds(0, kShield, 40);
  BoxHolds(4, kJewel, 5);
  Frame();
  // The percent is set after the frame that matched the recipe and still counts. Three percent of
  // 1,000,000 makes 1,030,000 in all, so 1,029,999 is one Zen short.
  g_mixTaxForTest = 3;
  hero_.gold = 1'029'999;
  EXPECT_FALSE(Mix()->Mix());
  hero_.gold = 1'030'000;
  EXPECT_TRUE(Mix()->Mix());
}

// The window's texts are laid out for the bold font, whatever font the
// window drawn before it left set.
TEST_F(MixWindowTest, TheFrameDrawsItsTextsInTheBoldFont) {
  text::SetGlobalText(1622, "Custo: %s Zen (%s)");
  Open(0);
  BoxHolds(0, kShield, 40);
  BoxHolds(4, kJewel, 5);
  Frame();
  // Leaves another font set on purpose. Were the window to rely on the font it finds, its texts
  // would be recorded with the big one.
  text.SetFont(kKitFontBig);
  text.calls.clear();
  Mix()->Render();
  ASSERT_FALSE(text.calls.empty());
  bool cost = false;
  for (const TextCall& call : text.calls) {
    EXPECT_EQ(call.font, kKitFontBold) << call.text;
    // Checks that the cost line was drawn at all; without a matched recipe the font checks could
    // pass on the remaining texts alone.
    cost = cost || call.text.find("Zen") != std::string::npos;
  }
  EXPECT_TRUE(cost) << "the cost line is among them";
}

// The tax line's text is the shop's too: with the sample folder's table it
// must read as the tax percent the server set, not as a shop's label.
TEST_F(MixWindowTest, WithTheSampleFoldersTextsTheTaxLineIsThePercentTheServerSet) {
  // The mix texts are set after the shop's, so where both groups hold the same number the mix text
  // stands.
  for (const auto& group : {test::SampleShopTexts(), test::SampleMixTexts()})
    for (const test::TextTableRecord& record : group) text::SetGlobalText(static_cast<int>(record.number), record.text);
  g_mixTaxForTest = 3;
  Open(4);  // a mix type with a tax line and no menu before it
  Frame();
  text.calls.clear();
  Mix()->Render();
  // The tax line is found by its place, 25 units below the window's top, so a wrong text fails the
  // comparison below instead of not being found.
  const auto line = std::find_if(text.calls.begin(), text.calls.end(),
                                 [](const TextCall& call) { return call.y == Mix()->Y() + 25; });
  ASSERT_NE(line, text.calls.end());
  EXPECT_EQ(line->text, "Taxa: 3%");
}

TEST_F(MixWindowTest, TheAnswersLockAndFillTheBox) {
  ShopWindowServices services;
  Open(6);
  // Walks through the answers in order: the mixing state locks the grid, clearing empties it, the
  // result is inserted while it is still locked, and the result state unlocks it.
  services.MixSetState(kMixWindowMixing);
  EXPECT_TRUE(Mix()->GetInventoryCtrl()->IsLocked());
  BoxHolds(0, kShield);
  services.MixClearItems();
  EXPECT_EQ(Mix()->GetInventoryCtrl()->GetNumberOfItems(), 0);
  const test::ItemBytes12 result = test::MakeItemBytes(kShield, 0, 40);
  Inventory()->MixInsertItem(0, result.data());
  services.MixSetState(kMixWindowResult);
  EXPECT_EQ(Mix()->GetInventoryCtrl()->GetNumberOfItems(), 1);
  EXPECT_FALSE(Mix()->GetInventoryCtrl()->IsLocked());
  // The box has 32 cells, numbered 0 to 31, so 32 is the first number past its end.
  EXPECT_FALSE(Mix()->InsertItem(32, result.data())) << "outside the box";
}

TEST_F(MixWindowTest, WhileMixingEveryCoveredCellSparklesUntilTheEffectsFramesAreUsedUp) {
  Open(6);
  BoxHolds(0, kShield);  // two by two cells
  BoxHolds(4, kJewel);
  draw.calls.clear();
  Mix()->Render();
  EXPECT_TRUE(draw.OfKind("rotate").empty()) << "no sparkle before the mix";

  Mix()->SetMixState(kMixWindowMixing);
  draw.calls.clear();
  // Each drawing uses up one effect frame, so the first one while mixing leaves 49 of the 50.
  Mix()->Render();
  EXPECT_EQ(Mix()->EffectFrames(), 49);
  const std::vector<DrawCall> sprites = draw.OfKind("rotate");
  ASSERT_EQ(sprites.size(), 5u * 4u) << "four sprites on each of the five covered cells";
  const CNewUIInventoryCtrl& grid = *Mix()->GetInventoryCtrl();
  // The expected order is item by item and row by row within an item: the shield's four cells,
  // then the jewel in column 4. Sprites come in fours per cell, so cell c starts at index 4c.
  const std::vector<std::pair<int, int>> cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {4, 0}};
  for (size_t c = 0; c < cells.size(); ++c) {
    SCOPED_TRACE("cell " + std::to_string(c));
    const DrawCall* four = &sprites[c * 4];
    EXPECT_EQ(four[0].texture, 32113);
    EXPECT_EQ(four[1].texture, 32113);
    EXPECT_EQ(four[2].texture, 32114);
    EXPECT_EQ(four[3].texture, 32002);
    const float left = static_cast<float>(grid.X() + 20 * cells[c].first);
    const float top = static_cast<float>(grid.Y() + 20 * cells[c].second);
    // The four sprites share one random centre inside the cell and scale from one random size: a
    // first width of 10 gives 10, 10, 30 and 60.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(four[k].x, four[0].x);
      EXPECT_EQ(four[k].y, four[0].y);
    }
    EXPECT_GE(four[0].x, left);
    EXPECT_LT(four[0].x, left + 20);
    EXPECT_GE(four[0].y, top);
    EXPECT_LT(four[0].y, top + 20);
    EXPECT_GE(four[0].w, 5.0f);
    EXPECT_LE(four[0].w, 14.0f);
    EXPECT_EQ(four[1].w, four[0].w);
    EXPECT_EQ(four[2].w, 3 * four[0].w);
    EXPECT_EQ(four[3].w, 6 * four[0].w);
    EXPECT_EQ(four[0].a, 0.0f) << "the first sprite is not turned";
    EXPECT_EQ(four[2].a, four[1].a);
  }
  const std::vector<DrawCall>& calls = draw.calls;
  // Were the additive call missing, its iterator would be the end and the order check below would
  // fail, so no separate check for it is needed.
  const auto additive = std::find_if(calls.begin(), calls.end(), [](const DrawCall& d) { return d.kind == "additive"; });
  const auto firstSprite = std::find_if(calls.begin(), calls.end(), [](const DrawCall& d) { return d.kind == "rotate"; });
  EXPECT_LT(additive, firstSprite) << "the sparkles add to the picture";
  EXPECT_EQ(calls.back().kind, "opaque");

  // Drawing alone runs the count down to 0. The window is still in the mixing state afterwards, so
  // it is the used-up count that stops the sparkles.
  for (int frame = 0; frame < 49; ++frame) Mix()->Render();
  EXPECT_EQ(Mix()->EffectFrames(), 0);
  draw.calls.clear();
  Mix()->Render();
  EXPECT_TRUE(draw.OfKind("rotate").empty()) << "the effect's frames are used up";
}

TEST_F(MixWindowTest, ARightClickMovesAnAcceptedItemIntoTheBoxAndABoxItemBack) {
  struct Case {
    const char* name;
    int type;
    bool resultShown;
    bool moves;
  };
  for (const Case& c : {Case{"a jewel the recipe takes", kJewel, false, true},
                        Case{"an item no recipe names", kStranger, false, false},
                        Case{"while the result is shown", kJewel, true, false}}) {
    SCOPED_TRACE(c.name);
    Open(6);
    // The last case repeats the accepted jewel and changes only the state, so its refusal can come
    // from nothing but the result being shown.
    if (c.resultShown) Mix()->SetMixState(kMixWindowResult);
    const std::vector<ChatRequest> sent = RightClickInventoryItem(5, c.type);
    if (!c.moves) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
      ASSERT_GE(sent[0].data.size(), 6u);
      EXPECT_EQ(sent[0].data[0], 0);
      EXPECT_EQ(sent[0].data[1], 8) << "the storage code of mix type 6";
      EXPECT_EQ((sent[0].data[2] << 8) | sent[0].data[3], 27);
      EXPECT_EQ((sent[0].data[4] << 8) | sent[0].data[5], 0) << "the box's first free cell";
    }
    // No answer arrives to finish the move, so the item and the pending move are removed by hand;
    // otherwise bag cell 5 would be taken and the next round would be held up.
    Inventory()->DeleteItem(5);
    Inventory()->CancelPendingMove();  // as the move's answer ends it
    network::g_bItemMoveWait = 0;
    Mix()->SetMixState(kMixWindowIdle);
    System().Hide(kMixInventoryWindowId);
  }

  // A box item goes back to the inventory's first free cell.
  Open(6);
  BoxHolds(9, kJewel);
  Sent();
  const CNewUIInventoryCtrl& box = *Mix()->GetInventoryCtrl();
  RightClickAt(static_cast<float>(box.X() + 20 * 1 + 10), static_cast<float>(box.Y() + 20 * 1 + 10));
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
  ASSERT_GE(sent[0].data.size(), 6u);
  // The way back swaps the two kinds, box 8 to inventory 0. The target 22 is bag cell 0 with the
  // usual 22 added.
  EXPECT_EQ(sent[0].data[0], 8);
  EXPECT_EQ(sent[0].data[1], 0);
  EXPECT_EQ((sent[0].data[2] << 8) | sent[0].data[3], 9);
  EXPECT_EQ((sent[0].data[4] << 8) | sent[0].data[5], 22) << "the inventory's first free cell";
}

TEST_F(MixWindowTest, TheResultPickedFromTheBoxGoesToTheBagCellItIsLetGoOver) {
  for (const int state : {kMixWindowResult, kMixWindowIdle}) {
    SCOPED_TRACE(state);
    Open(6);
    Mix()->SetMixState(state);
    BoxHolds(0, kShield);  // what the mix answer put there
    Sent();
    // A click on the result's top right cell lifts it, once the box knows the pointer is over it.
    const CNewUIInventoryCtrl& box = *Mix()->GetInventoryCtrl();
    MoveMouse(static_cast<float>(box.X() + 30), static_cast<float>(box.Y() + 10));
    Frame();
    // Nothing is held yet, so this click lifts the shield. It is clicked on cell 1, yet the
    // request below must name cell 0, where the item begins.
    DropOnCell(1);
    ASSERT_NE(GetPickedItem(), nullptr);
    // The lifted item still names the box's grid as its owner, which is how the later drop can be
    // told from a move within the bag.
    ASSERT_EQ(GetPickedItem()->GetOwnerInventory(), Mix()->GetInventoryCtrl());
    // Held by its middle, the 2 x 2 shield let go half a cell right of and below cell 2 covers cells 2, 3, 10 and 11.
    const auto [x, y] = InventoryCellPoint(2);
    ClickAt(x + 10, y + 10);
    const std::vector<ChatRequest> sent = Sent();
    ASSERT_EQ(Heads(sent), std::vector<uint8_t>{kItemMove});
    ASSERT_GE(sent[0].data.size(), 6u);
    EXPECT_EQ(sent[0].data[0], 8) << "from the box of mix type 6";
    EXPECT_EQ(sent[0].data[1], 0) << "into the hero's own places";
    EXPECT_EQ((sent[0].data[2] << 8) | sent[0].data[3], 0) << "the result's cell";
    EXPECT_EQ((sent[0].data[4] << 8) | sent[0].data[5], 2 + 22);
    EXPECT_EQ(Mix()->GetInventoryCtrl()->GetNumberOfItems(), 0) << "the grids change on the answer alone";
    network::g_bItemMoveWait = 0;
    DeletePickedItem();  // as the move's answer does
    System().Hide(kMixInventoryWindowId);
    EXPECT_FALSE(System().IsVisible(kMixInventoryWindowId)) << "the emptied box closes";
  }
}

TEST_F(MixWindowTest, TheSeedSphereMixesListTheSocketsAndTheMixButtonTakesTheChosenOne) {
  struct Case {
    const char* name;
    int type;
    int selectedLine;  // 0: none; the lowest line is the newest
    int socketSlot;    // -1: refused
    const char* refusal;
  };
  const Case cases[] = {
      {"insert with no line chosen", 12, 0, -1, "escolha o encaixe|4"},
      {"insert into the empty third socket", 12, 1, 2, nullptr},
      {"insert into the filled second socket", 12, 2, -1, "encaixe ocupado|4"},
      {"remove with no line chosen", 13, 0, -1, "escolha a esfera|4"},
      {"remove from the filled second socket", 13, 2, 1, nullptr},
      {"remove from the empty first socket", 13, 3, -1, "encaixe vazio|4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.type);
    BoxHolds(0, kShield);
    // The pointer leads to the item inside the grid, so the sockets are filled in place. That has
    // to happen before Frame(), which builds the list from them.
    assets::ITEM* shield = Mix()->GetInventoryCtrl()->FindItemAtIndex(0);
    ASSERT_NE(shield, nullptr);
    shield->SocketCount = 3;
    // Option 255 marks an empty socket, so only the middle one, slot 1, is filled.
    const uint8_t options[3] = {255, 7, 255}, levels[3] = {0, 2, 0};
    for (int s = 0; s < 3; ++s) {
      shield->SocketOption[s] = options[s];
      shield->SocketLevel[s] = levels[s];
    }
    BoxHolds(5, kJewel, 2);
    Frame();
    CUISocketListBox& list = Mix()->SocketList();
    ASSERT_EQ(list.GetLineCount(), 3) << "a line per socket of the first condition's item";
    // The list selects its newest row when rows are added one by one, so the window has to clear
    // the selection after filling it; the cases with no chosen line depend on that.
    EXPECT_EQ(list.GetSelectedLine(), 0);
    list.SetSelectedLine(c.selectedLine);
    // Clears the slot and the chat left by the round before, so neither an old slot nor an old
    // refusal can satisfy the checks below.
    world::GetMixRecipeMgr().SetSocketSlot(-1);
    Log().Clear();
    EXPECT_EQ(Mix()->Mix(), c.socketSlot >= 0);
    if (c.socketSlot >= 0) {
      EXPECT_EQ(world::GetMixRecipeMgr().SocketSlot(), c.socketSlot);
      EXPECT_EQ(OpenBoxCount(), 1u) << "the confirmation";
    } else {
      EXPECT_EQ(ChatTexts().back(), c.refusal);
    }
    // Drops the confirmation without answering it. The box must then be emptied by hand, since the
    // window refuses to close while it holds items.
    DiscardBoxes();
    Mix()->DeleteAllItems();
    Frame();
    EXPECT_EQ(list.GetLineCount(), 0) << "an empty box empties the list";
    System().Hide(kMixInventoryWindowId);
  }
}

TEST_F(MixWindowTest, TheSkinnedLooksPlaceTheMixButtonTwoUnitsFurtherIn) {
  // A copy of the whole block, put back at the end because the custom data is shared with other
  // tests. Each round changes only the look byte in a fresh copy.
  const auto kept = client::GetClientCustomData().FeatureBlock();
  for (const auto& [look, offset] : std::vector<std::pair<int, int>>{{1, 75}, {2, 75}, {6, 73}, {0, 73}}) {
    SCOPED_TRACE(look);
    auto block = kept;
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
    // Setting the position places the button again with the look just set. From x = 100 it stands
    // at 175 for looks 1 and 2, and at 173 for 6 and 0.
    Mix()->SetPos(100, 0);
    EXPECT_FLOAT_EQ(Mix()->MixButton().GetX(), 100.0f + static_cast<float>(offset));
    EXPECT_FLOAT_EQ(Mix()->MixButton().GetY(), 380.0f);
  }
  client::GetClientCustomData().SetFeatureBlock(kept);
}

// The red recipe lines (the box's missing materials, the recipe's advice)
// start 15 units in from the window's side; drawn there with the sample
// folder's frame, their first glyph stands over the window's back, inside
// the thin side border, not on it.
TEST_F(MixWindowTest, TheRedRecipeLinesStartOverTheWindowsBackInsideItsSideBorder) {
  // With red in the lowest byte, this is red 255, green 50, blue 20.
  constexpr uint32_t kRed = 0xFF1432FFu;
  for (const test::TextTableRecord& record : test::SampleMixTexts())
    text::SetGlobalText(static_cast<int>(record.number), record.text);
  Open(0);
  // The shield alone leaves the recipe's jewel missing, which brings up the red lines this test
  // looks for.
  BoxHolds(0, kShield, 40);
  Frame();
  text.calls.clear();
  Mix()->Render();
  struct Line {
    std::string text;
    int left, top;  // from the window's top left
  };
  std::vector<Line> lines;
  for (const TextCall& call : text.calls) {
    if (call.textColor != kRed) continue;
    // The fixture's glyphs advance 8 units; a centred line starts where its text does.
    const int width = 8 * static_cast<int>(call.text.size());
    // A left-aligned line starts at its x; the others are treated as centred in their box. Ten
    // glyphs are 80 units wide and start 40 units into a box of 160, while a text wider than its
    // box starts at its x.
    const int left = call.alignment == 1 ? call.x : call.x + std::max(0, call.w - width) / 2;
    lines.push_back({call.text, left - Mix()->X(), call.y - Mix()->Y()});
  }
  ASSERT_FALSE(lines.empty()) << "the missing jewel is listed in red";

  constexpr int kFrameW = 190, kFrameH = 429;
  test::GLTestContext ctx(kFrameW, kFrameH);
  if (!ctx.Ready()) GTEST_FAIL() << "no OpenGL display available";
  const SamplePictures pieces = {{31330, "Data/Interface/newui_msgbox_back.OZJ"},
                                 {31361, "Data/Interface/newui_item_back01.OZT"},
                                 {31363, "Data/Interface/newui_item_back02-L.OZT"},
                                 {31364, "Data/Interface/newui_item_back02-R.OZT"},
                                 {31365, "Data/Interface/newui_item_back03.OZT"}};
  // The frame is drawn at 0, 0 at one pixel per unit, so positions measured from the window's
  // corner serve directly as pixel positions.
  const std::vector<uint8_t> frame =
      DrawWithSamplePictures(kFrameW, kFrameH, pieces, [] { RenderWindowBackground(0.0f, 0.0f, 0, 0.0f); }, &draw);
  ASSERT_FALSE(frame.empty()) << "the sample folder's frame pictures";
  const auto at = [&](int x, int y) {
    // The picture's rows run from the bottom up with four bytes a pixel, so y is turned over. The
    // top left pixel is in row 428 and begins at byte 428 x 190 x 4 = 325,280.
    const size_t i = (static_cast<size_t>(kFrameH - 1 - y) * kFrameW + static_cast<size_t>(x)) * 4;
    return std::array<int, 3>{frame[i], frame[i + 1], frame[i + 2]};
  };
  for (const Line& line : lines) {
    const int y = line.top + 5;
    // Keeps the samples inside the picture and left of its middle column. A negative position
    // would turn into a huge index in the conversion to size_t.
    ASSERT_TRUE(line.left >= 0 && line.left + 3 < kFrameW / 2 && y < kFrameH) << line.text;
    // The middle column of the same row shows the window's plain back. The three pixels under the
    // first glyph, 15 to 17 for a line starting at 15, may differ from it by at most 12 in each
    // channel.
    const std::array<int, 3> back = at(kFrameW / 2, y);
    for (int x = line.left; x < line.left + 3; ++x) {
      const std::array<int, 3> under = at(x, y);
      for (size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(under[c], back[c], 12) << "\"" << line.text << "\" starts on the frame at " << x << ", channel " << c;
    }
  }
}

}  // namespace mix_window_test
}  // namespace qx::ui::kittest
