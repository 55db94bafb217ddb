// The cash shop window (65) over the window system with the demo catalogue:
// its opening step, no other window while it shows, Esc sending the close
// request, the classic click table from a zone tab, a sub-category and a
// card to "Comprar" opening the buy dialog with that option's values, the
// wheel's clamp, the storage tab's requests and pages, and the classic
// drawing's cards, badge and storage lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/ShopTestSupport.h"
#include "tests/ui/ingameshop/ShopTestCatalogue.h"
#include "text/GlobalText.h"
#include "ui/NewUISystem.h"
#include "ui/ingameshop/MsgBoxIGSBuyConfirm.h"
#include "ui/ingameshop/NewUIInGameShop.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"
#include "world/items/ItemSystemServices.h"

namespace qx::ui::kittest {
namespace in_game_shop_window_test {

// Runs the shop window inside the window system on the sample catalogue and checks what it draws,
// selects and sends after scripted clicks, keys and direct calls. Set-up registers the window's
// maker, builds the system, then loads the catalogue and the balances; tear-down undoes this.
// Clicks are offsets from the window's top left corner, so they hold wherever the window stands.
// Reading the sent requests also empties them, so a check sees just what came after the previous
// reading. The server's storage answers are played by calling the window's own methods.
class InGameShopWindowTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    RegisterInGameShopWindow();
    // A fatal assertion returns only from the function it stands in. The wrapper makes a failure
    // inside the helper stop this set-up as well, before shop_ is read.
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    ASSERT_NO_FATAL_FAILURE(LoadDemoShopCatalogue(folder_));
    // The storage test expects the period "30 dias", which ends in this word.
    text::SetGlobalText(2298, "dias");
    SetShopBalances(1000, 500, 0);
    shop_ = GetInGameShop();
    ASSERT_NE(shop_, nullptr);
    ASSERT_EQ(System().GetWindow(kInGameShopWindowId), shop_);
    // Drops whatever set-up sent, so that a test counts its requests from zero.
    Sent();
  }
  // Open boxes go first, while the window system still stands. The maker is cleared last, so a
  // later fixture in the same process does not inherit it.
  void TearDown() override {
    DiscardBoxes();
    UnloadShopCatalogue();
    TearDownShopWindows();
    SetWindowMaker(kInGameShopWindowId, nullptr);
  }
  // Requests made by opening are read and dropped here, so they do not appear in a test's counts.
  // The assertion ends only this method, which is why callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  void Open() {
    System().Show(kInGameShopWindowId);
    ASSERT_TRUE(shop_->IsVisible());
    Sent();
  }
  void Click(float left, float top) {
    ClickAt(static_cast<float>(shop_->X()) + left, static_cast<float>(shop_->Y()) + top);
  }
  // Renders the window once into an emptied recorder, so the texts belong to exactly this drawing
  // and not to an earlier frame. Each call draws again, and so does each Drew.
  std::vector<std::string> DrawnTexts() {
    text.calls.clear();
    shop_->Render();
    std::vector<std::string> texts;
    for (const TextCall& t : text.calls) texts.push_back(t.text);
    return texts;
  }
  bool Drew(const std::string& s) {
    const std::vector<std::string> texts = DrawnTexts();
    return std::find(texts.begin(), texts.end(), s) != texts.end();
  }
  static uint32_t U32(const ChatBytes& d, size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
  }
  // One storage line of the demo's sword.
  static ShopStorageLineInput SwordLine(uint32_t key) {
    ShopStorageLineInput line;
    // Both keys get the same number, so StorageKey1 alone tells later which of the otherwise equal
    // lines is meant.
    line.key1 = line.key2 = key;
    line.productId = 501;
    line.priceId = 5011;
    line.typeLetter = 'P';
    return line;
  }

  // The window system's own instance, as SetUp checks; it must not be used after the windows are
  // torn down.
  CNewUIInGameShop* shop_ = nullptr;
};

TEST_F(InGameShopWindowTest, OpeningShowsTheFirstZoneAndNothingElseOpensWhileItShows) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(shop_->Catalogue().ZoneNames(), (std::vector<std::string>{"Destaques", "Equipamentos"}));
  EXPECT_EQ(shop_->Catalogue().SubCategoryNames(), (std::vector<std::string>{"Novidades", "Pacotes"}));
  EXPECT_EQ(shop_->Zone(), 0);
  ASSERT_EQ(shop_->Catalogue().ListedPackageCount(), 1);
  EXPECT_EQ(shop_->Catalogue().ListedPackage(0)->Name, "Espada Curta");
  EXPECT_TRUE(Drew("Destaques (1)"));
  EXPECT_TRUE(Drew("300 Cash")) << "the card's price";
  System().Show(13);
  EXPECT_FALSE(System().IsVisible(13)) << "no other window opens over the shop";

  // Cleared so that the one sound expected below can only come from Esc.
  sounds.Clear();
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(shop_->IsVisible());
  const std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].head, 0xD2);
  EXPECT_EQ(sent[0].data, (ChatBytes{0x02, 1})) << "the close request";
  EXPECT_EQ(sounds.Ids(), std::vector<int>{25});
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(Sent().empty()) << "Esc while hidden is left to the others";
}

// All cases run in one open window, so the selection carries over: the second case starts in the
// zone the first one left, and the third changes zone with its first click.
TEST_F(InGameShopWindowTest, TheClickTableLeadsFromTabsAndCardsToTheBuyDialog) {
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> clicks;  // relative to the window
    int packageId;
    int categoryId;
    // Zero when the package is bought without choosing an option. In the second case the third
    // click picks the second option, whose id is 5022.
    int priceId;
    // 508 goes with prices written in "Cash", 509 with those in "Prata".
    int currency;
    const char* itemName;
    const char* priceText;
  } cases[] = {
      {"the first card of the first zone, no options", {{40, 140}}, 1001, 11, 0, 508, "Espada Curta", "300 Cash"},
      {"the second sub-category's hot card, its second option",
       {{100, 112}, {40, 140}, {300, 262}},
       1002,
       12,
       5022,
       508,
       "30 Poções x30",
       "330 Cash"},
      {"the second zone's card pays in 509", {{150, 90}, {40, 120}}, 1003, 21, 0, 509, "Machado do Ferreiro", "450 Prata"},
  };
  for (const Case& c : cases) {
    for (const auto& [left, top] : c.clicks) Click(left, top);
    // The same button ends every case; it buys whatever the clicks before it selected.
    Click(300, 330);
    CMsgBoxIGSBuyConfirm* box = Top<CMsgBoxIGSBuyConfirm>();
    ASSERT_NE(box, nullptr) << c.name;
    EXPECT_EQ(box->PackageId(), c.packageId) << c.name;
    EXPECT_EQ(box->CategoryId(), c.categoryId) << c.name;
    EXPECT_EQ(box->PriceId(), c.priceId) << c.name;
    EXPECT_EQ(box->CurrencyCode(), c.currency) << c.name;
    EXPECT_EQ(box->ItemName(), c.itemName) << c.name;
    EXPECT_EQ(box->PriceText(), c.priceText) << c.name;
    // The dialog is dropped and a frame run before the next case, so its clicks reach the shop and
    // Top finds the dialog that case opened, not this one.
    DiscardBoxes();
    Frame();
  }
  EXPECT_TRUE(Sent().empty()) << "browsing sends nothing";
}

TEST_F(InGameShopWindowTest, TheHotPackageShowsItsBadgeAndOptions) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Click(100, 112);
  // Indices start at zero: 0 is "Novidades", 1 is "Pacotes".
  EXPECT_EQ(shop_->SubCategory(), 1);
  Click(40, 140);
  const std::vector<ShopOptionRow>& rows = shop_->OptionRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, "10 Poções x10");
  EXPECT_EQ(rows[0].PriceText, "120 Cash");
  // An option without a period shows a dash, not an empty text.
  EXPECT_EQ(rows[0].PeriodText, "-");
  EXPECT_EQ(rows[1].PriceId, 5022);
  const std::vector<std::string> texts = DrawnTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "HOT"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Escolha a opção"), texts.end());
  // The position must stay at 0 and the step must still be used up. If the window left the step
  // alone when it has nothing to scroll, something else could scroll by it.
  client::WheelSteps = -1;
  MoveMouse(static_cast<float>(shop_->X() + 100), static_cast<float>(shop_->Y() + 200));
  Frame();
  EXPECT_EQ(shop_->CardPosition(), 0) << "one row of cards does not scroll";
  EXPECT_EQ(client::WheelSteps, 0) << "the wheel step was taken";
}

TEST_F(InGameShopWindowTest, TheStorageTabAsksForItsPagesAndSelectsTheBottomLine) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Click(560, 90);
  ASSERT_TRUE(shop_->InStorageView());
  std::vector<ChatRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The page request: 0x06, the page number in four bytes with the lowest first, the list's letter
  // ('S' for the storage, 'G' for the gifts) and a zero. Page 2 of the storage is therefore 0x06,
  // 2, 0, 0, 0, 'S', 0.
  EXPECT_EQ(sent[0].data, (ChatBytes{0x06, 1, 0, 0, 0, 'S', 0}));
  EXPECT_TRUE(Drew("Nenhum item comprado guardado."));

  // The numbers are the total of lines, the lines on this page, the number of pages and the
  // current page. Twelve lines at nine a page make two pages, drawn as "Meu Baú (12)" and "1 / 2",
  // and leave three for the second.
  shop_->SetStoragePageInfo(12, 9, 2, 1);
  for (uint32_t key = 1; key <= 9; ++key) shop_->AddStorageItem(SwordLine(key));
  ASSERT_EQ(shop_->StorageLines().size(), 9u);
  EXPECT_EQ(shop_->StorageSelected(), 9) << "the line the server sent first";
  EXPECT_EQ(shop_->SelectedStorageItem()->StorageKey1, 1u);
  EXPECT_EQ(shop_->SelectedStorageItem()->Name, "Espada Curta");
  EXPECT_EQ(shop_->SelectedStorageItem()->PeriodText, "30 dias");
  EXPECT_TRUE(Drew("Meu Baú (12)"));
  EXPECT_TRUE(Drew("1 / 2"));

  // The back button on page 1 must send nothing; the next button, clicked after it, asks for page
  // 2.
  Click(70, 365);
  EXPECT_TRUE(Sent().empty()) << "no page before the first";
  Click(190, 365);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, (ChatBytes{0x06, 2, 0, 0, 0, 'S', 0}));
  shop_->SetStoragePageInfo(12, 3, 2, 2);
  for (uint32_t key = 10; key <= 12; ++key) shop_->AddStorageItem(SwordLine(key));
  EXPECT_EQ(shop_->StorageSelected(), 3) << "paging selects the bottom line of the new page";
  // The first line of the list. It moves the selection away from the bottom line that paging
  // chose.
  Click(30, 150);
  EXPECT_EQ(shop_->StorageSelected(), 1);

  // Three lines are on page 2, so the page still has something to show after one is used and is
  // asked for again.
  shop_->RefreshStorageAfterUse();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, (ChatBytes{0x06, 2, 0, 0, 0, 'S', 0})) << "after a use the page again";
  // Now page 2 holds a single line. Using it empties the page, so the refresh has to ask for page
  // 1 instead.
  shop_->SetStoragePageInfo(10, 1, 2, 2);
  shop_->AddStorageItem(SwordLine(13));
  shop_->RefreshStorageAfterUse();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, (ChatBytes{0x06, 1, 0, 0, 0, 'S', 0})) << "the last page's only line used: the page before";
  shop_->SetStoragePageInfo(9, 9, 1, 1);
  for (uint32_t key = 1; key <= 9; ++key) shop_->AddStorageItem(SwordLine(key));
  EXPECT_EQ(shop_->StorageSelected(), 1) << "the line the window asked to select";

  Click(150, 115);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, (ChatBytes{0x06, 1, 0, 0, 0, 'G', 0})) << "the gifts tab";
  // With zero pages the current page given, 1, is not kept: the window reports page 0.
  shop_->SetStoragePageInfo(0, 0, 0, 1);
  EXPECT_EQ(shop_->StoragePage(), 0) << "no page without pages";
  EXPECT_TRUE(Drew("Nenhum presente recebido."));
}

// The previewed item's record follows the selection: the sword of the first
// card, a potion option with its quantity as durability, a storage line.
TEST_F(InGameShopWindowTest, ThePreviewItemFollowsTheSelection) {
  // The item table is one instance shared by the whole process. The test's durability has to be in
  // place before the shop opens, and the earlier value is put back at the end.
  world::ITEM_ATTRIBUTE& sword = world::CGMItemMng::GetInstance().GetItemAttribute(1);
  const uint8_t keptDurability = sword.Durability;
  sword.Durability = 30;
  ASSERT_NO_FATAL_FAILURE(Open());
  shop_->Render();
  ASSERT_NE(shop_->PreviewItem(), nullptr);
  EXPECT_EQ(shop_->PreviewItemType(), 1) << "the sample folder's sword";
  EXPECT_EQ(shop_->PreviewItem()->Durability, 30) << "the item table's full durability, never above its maximum";
  EXPECT_EQ(world::GetItemTextHelpers().GetItemMaxDurability(*shop_->PreviewItem()), 30);
  Click(100, 112);  // the "Pacotes" sub-category and its potions
  shop_->Render();
  ASSERT_NE(shop_->PreviewItem(), nullptr);
  // No card was clicked: choosing the sub-category already selects its first card and that card's
  // first option, the one with ten potions.
  EXPECT_EQ(shop_->PreviewItemType(), 7168) << "the sample folder's healing potion";
  EXPECT_EQ(shop_->PreviewItem()->Durability, 10) << "the option's quantity";
  Click(300, 262);  // its second option
  shop_->Render();
  EXPECT_EQ(shop_->PreviewItem()->Durability, 30);
  Click(560, 90);
  shop_->Render();
  EXPECT_EQ(shop_->PreviewItem(), nullptr) << "an empty storage page previews nothing";
  EXPECT_EQ(shop_->PreviewItemType(), -1);
  // One line on one page; its arrival selects it, so the preview goes from nothing back to the
  // sword without a click.
  shop_->SetStoragePageInfo(1, 1, 1, 1);
  shop_->AddStorageItem(SwordLine(4));
  shop_->Render();
  EXPECT_EQ(shop_->PreviewItemType(), 1) << "the selected line's item";
  sword.Durability = keptDurability;
}

// The item models drawn over the shop: the placement in a box by the item's
// cells (raised for tall items, lowered for 6180), the scale by type, the
// shop's area only while it shows, and the cards and preview of the classic
// look going through the item renderer in those places.
TEST_F(InGameShopWindowTest, ModelsOverTheShopSitInTheirBoxesByTheItemsCells) {
  // Gives each type its width and height in cells; a cell is 20 units, so 1 by 3 becomes 20 x 60.
  // Type 4000 is left without a size and gets a 0 x 0 placement at the box's centre, 31, 24.
  SetSize(1, 1, 3);
  SetSize(6180, 2, 2);
  SetSize(2570, 1, 1);
  SetSize(6774, 1, 1);
  SetSize(3000, 2, 4);
  const struct {
    int type;
    float boxW, boxH;
    // Left, top, width and height, centred in the box and cut to whole numbers: type 1 in 62 x 48
    // gives (62 - 20) / 2 = 21 and (48 - 60) / 2 = -6. Type 2570 in 63 x 49 gives 21.5 and 14.5,
    // kept as 21 and 14. Type 6180 would be at top 4 and is lowered by 5 to 9; type 3000, four
    // cells tall, would be at -16 and is raised by 10 to -26.
    int placement[4];
    // Follows the type and not the box: type 1 has the same scale in both of its boxes.
    float scale;
  } cases[] = {
      {1, 62, 48, {21, -6, 20, 60}, 0.703f},     {1, 150, 112, {65, 26, 20, 60}, 0.703f},
      {6180, 62, 48, {11, 9, 40, 40}, 0.4921f},  {2570, 63, 49, {21, 14, 20, 20}, 0.4921f},
      {6774, 62, 48, {21, 14, 20, 20}, 1.1248f}, {3000, 62, 48, {11, -26, 40, 80}, 0.4921f},
      {4000, 62, 48, {31, 24, 0, 0}, 0.703f},
  };
  for (const auto& c : cases) {
    shop_->SetPreviewPlacement(c.type, c.boxW, c.boxH);
    shop_->SetPreviewScale(c.type);
    const int* p = shop_->PreviewPlacement();
    // The four numbers are copied into vectors because comparing the arrays themselves would
    // compare addresses.
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}),
              (std::vector<int>{c.placement[0], c.placement[1], c.placement[2], c.placement[3]}))
        << c.type << " in " << c.boxW << " x " << c.boxH;
    EXPECT_FLOAT_EQ(shop_->PreviewScale(), c.scale) << c.type;
  }

  const float x = static_cast<float>(shop_->X()), y = static_cast<float>(shop_->Y());
  EXPECT_FALSE(shop_->IsPointInShop(x, y)) << "hidden";
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(shop_->IsPointInShop(x, y));
  // The area is 640 by 429 with its right and bottom edges left out: 639, 428 is the last point
  // inside, while 640 across or 429 down is outside.
  EXPECT_TRUE(shop_->IsPointInShop(x + 639, y + 428));
  EXPECT_FALSE(shop_->IsPointInShop(x + 640, y));
  EXPECT_FALSE(shop_->IsPointInShop(x, y + 429));
  EXPECT_FALSE(shop_->IsPointInShop(x - 1, y));

  struct Drawn {
    int type;
    std::vector<float> rect;
  };
  std::vector<Drawn> drawn;
  // Records each model instead of drawing it, relative to the shop's corner. The hook refers to
  // local variables, so it has to be reset before the test ends.
  GetItem3DHooks().renderItemClipped = [&](float dx, float dy, float w, float h, int type, int, int, int, bool) {
    drawn.push_back({type, {dx - x, dy - y, w, h}});
  };
  shop_->Render3D();
  ResetItem3DHooks();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front().type, 1);
  // The card's box starts at 23, 143; the sword's placement for 62 x 48 is added to it. The
  // preview below adds the placement for 150 x 112 to its box at 276, 110.
  EXPECT_EQ(drawn.front().rect, (std::vector<float>{23 + 21, 143 - 6, 20, 60})) << "the first card's sword";
  EXPECT_EQ(drawn.back().type, 1);
  EXPECT_EQ(drawn.back().rect, (std::vector<float>{276 + 65, 110 + 26, 20, 60})) << "the preview's sword";

  // Closed, the models drawn where the shop was keep their own rectangles.
  System().Hide(kInGameShopWindowId);
  drawn.clear();
  GetItem3DHooks().renderItemClipped = [&](float dx, float dy, float w, float h, int type, int, int, int, bool) {
    drawn.push_back({type, {dx - x, dy - y, w, h}});
  };
  // With the shop's placement applied, this sword would come out at 31, 4 with 20 x 60. The
  // rectangle must arrive as it was given.
  RenderItem3DModel(x + 10, y + 10, 62, 48, 1, 0, 0, 0, true);
  ResetItem3DHooks();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn.front().rect, (std::vector<float>{10, 10, 62, 48}));
}

// The banner of an announced banner set: its picture is loaded and its link
// kept; a missing picture or a null path keeps none.
TEST_F(InGameShopWindowTest, TheBannerPictureIsLoadedAndItsLinkKept) {
  const std::vector<uint8_t> picture = test::DemoShopBannerPicture();
  folder_.WriteFile("Data/InGameShopBanner/001.0000.000/demo-banner.jpg", picture);
  const std::string path = folder_.PathOf("Data/InGameShopBanner/001.0000.000/demo-banner.jpg");
  shop_->SetBanner(path.c_str(), "http://127.0.0.1/promo");
  EXPECT_TRUE(shop_->BannerLoaded());
  EXPECT_EQ(shop_->BannerLink(), "http://127.0.0.1/promo");
  // Loading leaves an OZJ file beside the jpg.
  EXPECT_TRUE(folder_.Exists("Data/InGameShopBanner/001.0000.000/demo-banner.OZJ"));
  shop_->SetBanner(folder_.PathOf("Data/missing.jpg").c_str(), "x");
  EXPECT_FALSE(shop_->BannerLoaded());
  // Loaded once more so that the null path has a banner to drop; after the missing picture there
  // was none, and the last check would pass without proving anything.
  shop_->SetBanner(path.c_str(), "http://127.0.0.1/promo");
  shop_->SetBanner(nullptr, nullptr);
  EXPECT_FALSE(shop_->BannerLoaded()) << "a null path only drops the old one";
}

TEST_F(InGameShopWindowTest, TheMouseOverTheShopNeverReachesTheWorld) {
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    const char* name;
    float left, top;
    bool taken;
  } cases[] = {
      {"a right press over the window is cleared", 320, 200, true},
      {"the bottom row is still the window", 320, 428, true},
      {"below the window the mouse goes on", 320, 430, false},
  };
  for (const Case& c : cases) {
    MoveMouse(static_cast<float>(shop_->X()) + c.left, static_cast<float>(shop_->Y()) + c.top);
    // Set again for each case, because a case that takes the mouse clears the press.
    client::RightButtonDown = client::RightButtonPressed = 1;
    // UpdateMouseEvent returns true when the mouse goes on to whatever lies below, so a taken
    // event is false.
    EXPECT_EQ(shop_->UpdateMouseEvent(), !c.taken) << c.name;
    EXPECT_EQ(client::RightButtonPressed, c.taken ? 0 : 1) << c.name;
  }
  // These flags are global; they are reset so that the press does not outlive the table.
  client::RightButtonDown = client::RightButtonPressed = 0;
  System().Hide(kInGameShopWindowId);
  EXPECT_TRUE(shop_->UpdateMouseEvent()) << "a hidden shop takes nothing";
}

TEST_F(InGameShopWindowTest, StorageLinesTakeTheirTextsFromTheCatalogue) {
  // The amount is put in as formatted text such as "1.500", which "%s" can take and "%d" cannot.
  // The cash line must come out readable with both.
  text::SetGlobalText(3050, "%s Cash");
  text::SetGlobalText(3043, "%d");
  struct Case {
    const char* name;
    // In the table's order the fourth value is the product, the fifth the price id, the sixth the
    // cash amount and the last the line's letter.
    ShopStorageLineInput in;
    bool added;
    std::string itemName;
    std::string quantity;
    // 0xFFFF marks a line that has no item to show: a cash amount or a product the catalogue does
    // not know.
    uint16_t itemType;
  } cases[] = {
      {"a product line with its price id", {1, 1, 0, 502, 5022, 0, 'P'}, true, "30 Poções", "30 unidades", 7168},
      {"a product line without a price id takes the first row", {1, 1, 0, 503, 0, 0, 'p'}, true,
       "Machado do Ferreiro", "-", 1024},
      {"an unknown product with a price id is named generically", {1, 1, 0, 999, 7, 0, 'P'}, true,
       "Item da Cash Shop", "-", 0xFFFF},
      {"an unknown product without a price id is dropped", {1, 1, 0, 999, 0, 0, 'P'}, false, "", "", 0},
      {"a cash line names its amount; a text not taking it gives the built-in", {1, 1, 0, 0, 0, 1500, 'C'}, true,
       "1.500 Cash", "1.500", 0xFFFF},
      {"another letter is dropped", {1, 1, 0, 501, 5011, 0, 'X'}, false, "", "", 0},
  };
  for (const Case& c : cases) {
    IGS_StorageItem item;
    ASSERT_EQ(MakeStorageItem(c.in, item), c.added) << c.name;
    // A dropped line leaves nothing to compare, so its expected texts in the table are blank.
    if (!c.added) continue;
    EXPECT_EQ(item.Name, c.itemName) << c.name;
    EXPECT_EQ(item.QuantityText, c.quantity) << c.name;
    EXPECT_EQ(item.ItemType, c.itemType) << c.name;
  }
}

}  // namespace in_game_shop_window_test
}  // namespace qx::ui::kittest
