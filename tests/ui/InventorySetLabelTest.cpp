// The inventory's set label over the window system: it is lit while a set
// bonus of the worn items is active and grey otherwise, only on the
// equipment page and over either drawing (the classic one and the HTML
// document's), and the hero's active set options show beside it while the
// mouse rests on it. The socket label beside it does the same for the
// socket set options of the worn socket items.
#include <gtest/gtest.h>

#include <string>

#include "app/ClientCustomData.h"
#include "tests/ui/ShopTestSupport.h"
#include "text/GlobalText.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemTableWriter.h"
#include "ui/HelpWindow.h"
#include "ui/inventory/InventoryDocuments.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/tooltip/TooltipLineStore.h"
#include "world/items/SetItemOptions.h"
#include "world/items/SocketItemMgr.h"
#include "app/DataFileHelpers.h"

namespace qx::ui::kittest {
namespace inventory_set_label_test {

constexpr uint32_t kLit = 0xFF19CCFFu, kDim = 0xFF646464u;
constexpr int kSetIndex = 60;
constexpr int kHelm = 7 * 512 + 40, kArmour = 8 * 512 + 40;

class InventorySetLabelTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    text::SetGlobalText(989, "Conjunto");
    // A set of two pieces whose first row gives strength.
    world::SetRecord& set = world::GetSetItemOption().MutableSet(kSetIndex);
    keptSet_ = set;
    set.name = "Vale";
    set.optionId[0][0] = 0;
    set.optionValue[0][0] = 10;
    set.count = 2;
    for (int i = 0; i < 2; ++i) {
      const int type = i == 0 ? kHelm : kArmour;
      world::GetSetItemOption().SetSetBytes(type, kSetIndex, 255);
      world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
      a.Slot = static_cast<uint8_t>(2 + i);
      for (uint8_t& c : a.RequireClass) c = 1;
    }
    world::GetSetItemOption().RebuildMemberLists();
    System().Show(kInventoryWindowId);
    ClearDeferredDraws();
  }
  void TearDown() override {
    world::CSItemOption& sets = world::GetSetItemOption();
    for (int type : {kHelm, kArmour}) sets.SetSetBytes(type, 255, 255);
    sets.MutableSet(kSetIndex) = keptSet_;
    sets.RebuildMemberLists();
    for (assets::ITEM& e : hero_.equipment) e = assets::ITEM{};
    sets.CalculateSetOptions(hero_.equipment, assets::kHeroEquipmentSlots);
    ClearDeferredDraws();
    TearDownShopWindows();
  }
  void Wear(bool both) {
    for (int i = 0; i < 2; ++i) {
      assets::ITEM& e = hero_.equipment[2 + i];
      e = assets::ITEM{};
      if (i == 1 && !both) continue;
      e.Type = static_cast<int16_t>(i == 0 ? kHelm : kArmour);
      e.Durability = 5;
      e.AncientOption = 1;
      e.SlotIndex = static_cast<uint8_t>(2 + i);
    }
    world::GetSetItemOption().CalculateSetOptions(hero_.equipment, assets::kHeroEquipmentSlots);
  }
  // The colour the label was drawn in this frame; 0 when it was not drawn.
  uint32_t LabelColour() {
    text.calls.clear();
    Inventory()->Render();
    for (const auto& call : text.calls)
      if (call.text == "[Conjunto]") return call.textColor;
    return 0;
  }
  void RestOnLabel(bool on) {
    const float x = static_cast<float>(Inventory()->GetPosX()), y = static_cast<float>(Inventory()->GetPosY());
    MoveMouse(on ? x + 40 : x + 120, y + 27);
    UpdateKeyStates();
    Inventory()->UpdateMouseEvent();
  }

  world::SetRecord keptSet_;
};

TEST_F(InventorySetLabelTest, TheLabelIsLitOnlyWhileASetBonusIsActive) {
  Wear(false);
  EXPECT_EQ(LabelColour(), kDim) << "one piece gives no bonus";
  Wear(true);
  EXPECT_EQ(LabelColour(), kLit);
  Inventory()->SetEquipmentPage(1);
  EXPECT_EQ(LabelColour(), 0u) << "the cosmetic page has no set label";
}

// Where the equipment page shows its set label, the cosmetic page names
// itself, centred over the window's width.
TEST_F(InventorySetLabelTest, TheCosmeticPageNamesItselfWhereTheSetLabelStands) {
  const auto heading = [this]() -> const TextCall* {
    text.calls.clear();
    Inventory()->Render();
    for (const TextCall& call : text.calls)
      if (call.text == "Visual (Cosm\xC3\xA9tico)") return &call;
    return nullptr;
  };
  EXPECT_EQ(heading(), nullptr) << "the equipment page has its set label there";
  Inventory()->SetEquipmentPage(1);
  const TextCall* shown = heading();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->textColor, 0xFF6ED2FFu) << "(255, 210, 110)";
  EXPECT_EQ(shown->x, Inventory()->GetPosX());
  EXPECT_EQ(shown->y, Inventory()->GetPosY() + 25);
  EXPECT_EQ(shown->w, 190);
  EXPECT_EQ(shown->alignment, 3) << "centred";
}

// A document layer that always draws the window.
struct DrawingDocuments final : IInventoryDocuments {
  bool UpdateWindow(const InventoryWindowValues&) override {
    ++windows;
    return true;
  }
  int windows = 0;
};

TEST_F(InventorySetLabelTest, TheLabelStandsOverTheDocumentDrawingToo) {
  const auto savedFeatures = client::GetClientCustomData().FeatureBlock();
  auto features = savedFeatures;
  features[client::ClientCustomData::kFeatureByteOffset + 16] = 6;
  client::GetClientCustomData().SetFeatureBlock(features);
  DrawingDocuments documents;
  SetInventoryDocuments(&documents);
  Wear(true);
  const uint32_t lit = LabelColour();
  Wear(false);
  const uint32_t dim = LabelColour();
  SetInventoryDocuments(nullptr);
  client::GetClientCustomData().SetFeatureBlock(savedFeatures);
  EXPECT_GT(documents.windows, 0) << "the document drew the window";
  EXPECT_EQ(lit, kLit);
  EXPECT_EQ(dim, kDim);
}

std::vector<TooltipLine> g_socketTooltip;

TEST_F(InventorySetLabelTest, TheSocketLabelIsLitWhileASocketSetOptionIsActiveAndListsIt) {
  text::SetGlobalText(2651, "Soquete");
  text::SetGlobalText(2657, "Opcoes de soquete");
  client::SetXorMask3(test::TestXorMask3());
  constexpr int kSocketSword = 26;
  world::CGMItemMng::GetInstance().GetItemAttribute(kSocketSword).Kind3 = 2;
  // Option 0 of the first element, and the set option that two of that
  // element's options give (naming itself as the option it shows).
  const std::vector<test::SocketOptionRow> rows = {
      {0, 0, 0, 1, "Dano", 1, {10, 15, 20, 25, 30}, {}},
      {2, 0, 0, 0, "Fogo duplo", 1, {5, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}},
  };
  world::CSocketItemMgr& sockets = world::GetSocketItemMgr();
  const std::vector<uint8_t> file = test::WriteSocketItemTable(rows);
  ASSERT_TRUE(sockets.ParseSocketOptionFile(file.data(), file.size()));
  const auto label = [this]() -> const TextCall* {
    text.calls.clear();
    Inventory()->Render();
    for (const TextCall& call : text.calls)
      if (call.text == "[Soquete]") return &call;
    return nullptr;
  };
  const TextCall* dim = label();
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->textColor, kDim);
  EXPECT_EQ(dim->x, Inventory()->GetPosX() + 94);
  EXPECT_EQ(dim->y, Inventory()->GetPosY() + 25);

  assets::ITEM sword;
  sword.Type = kSocketSword;
  sword.SocketCount = 2;
  sword.SocketOption[0] = sword.SocketOption[1] = 0;
  sword.SocketLevel[0] = sword.SocketLevel[1] = 1;
  sword.SocketBonus = 255;
  sockets.RunSummarySteps(&sword, 1);
  const float x = static_cast<float>(Inventory()->GetPosX()), y = static_cast<float>(Inventory()->GetPosY());
  MoveMouse(x + 40, y + 27);  // over the set label, not the socket label
  EXPECT_EQ(label()->textColor, kLit);
  EXPECT_EQ(DeferredDrawCount(), 0u);
  MoveMouse(x + 120, y + 27);
  label();
  ASSERT_EQ(DeferredDrawCount(), 1u) << "resting on the lit socket label lists its options";
  g_socketTooltip.clear();
  SetTooltipTextRenderer([](const TooltipTextRequest& request, const std::vector<TooltipLine>& lines) {
    g_socketTooltip = lines;
    EXPECT_EQ(request.halfWidth, 70);
  });
  RunDeferredDraws();
  SetTooltipTextRenderer(nullptr);
  sockets.Clear();
  bool named = false;
  for (const TooltipLine& line : g_socketTooltip) named = named || line.text.find("Fogo duplo") != std::string::npos;
  EXPECT_TRUE(named) << "the list names the active socket set option";
}

TEST_F(InventorySetLabelTest, RestingOnTheLabelShowsTheActiveOptionsBesideIt) {
  Wear(true);
  RestOnLabel(false);
  EXPECT_FALSE(Inventory()->SetListShown());
  LabelColour();
  EXPECT_EQ(DeferredDrawCount(), 0u);

  RestOnLabel(true);
  EXPECT_TRUE(Inventory()->SetListShown());
  LabelColour();
  ASSERT_EQ(DeferredDrawCount(), 1u);
  TooltipLines().Clear();
  RunDeferredDraws();
  bool named = false;
  for (int i = 0; i < 8; ++i) named = named || TooltipLines().Get(i).text.find("Vale") != std::string::npos;
  EXPECT_TRUE(named) << "the list names the active set";

  Inventory()->SetEquipmentPage(1);
  RestOnLabel(true);
  EXPECT_FALSE(Inventory()->SetListShown()) << "only on the equipment page";
}

}  // namespace inventory_set_label_test
}  // namespace qx::ui::kittest
