// The hit zones of the shop, trade, inventory, vault, options and reset
// windows, clicked as a person's mouse clicks them: one press and release
// over a zone is one action, whether the two come inside one frame or the
// button is held a quarter of a second; a press that began elsewhere (the
// world, another window) and is released over the zone, or a press on the
// zone dragged away before its release, is none. Before each gesture the
// pointer rests over the zone with the button up, as it does when a person
// moves across it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "tests/support/ClickGestures.h"
#include "tests/support/MouseButtonEvents.h"
#include "tests/ui/ShopTestSupport.h"
#include "ui/GMResetManager.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/WindowMenu.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/shop/NpcShopWindow.h"
#include "ui/shop/PurchaseShopWindow.h"
#include "ui/shop/ShopWindowServices.h"
#include "ui/shop/TradeWindow.h"
#include "ui/vault/StorageInventory.h"

namespace qx::ui::kittest {
namespace window_zones_one_click_test {

constexpr int kPotion = 14 * 512 + 3;  // 1 × 1
constexpr uint8_t kBuy = 0x32, kTradeOk = 0x3C;
// A point of the world, on no window.
constexpr float kAwayX = 20, kAwayY = 200;

using test::Gesture;
using test::Step;

using Zone = test::ClickZone;

class WindowZonesOneClickTest : public ShopWindowFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SetUpShopWindows());
    SetSize(kPotion, 1, 1);
    GetWindowMenuHooks().resetPanelOption = [] { return true; };
    GetResetPanelHooks().sendChat = [this](const std::string& line) { resetChat_.push_back(line); };
    ResetPanelRecord reset;
    reset.loaded = true;
    reset.max = 100;
    CGMResetManager::GetInstance().Reset();
    CGMResetManager::GetInstance().SetResetRecord(reset);
  }
  void TearDown() override {
    CGMResetManager::GetInstance().Reset();
    GetResetPanelHooks() = ResetPanelHooks{};
    GetWindowMenuHooks() = WindowMenuHooks{};
    TearDownShopWindows();
  }

  // Requests of the head sent since the zone opened.
  int SentWith(uint8_t head) {
    for (const ChatRequest& r : Sent()) sent_ += r.head == head ? 1 : 0;
    return sent_;
  }
  static int Hidden(unsigned id) { return System().IsVisible(id) ? 0 : 1; }
  static std::pair<float, float> Cross(int x, int y) { return {static_cast<float>(x + 169 + 6), static_cast<float>(y + 7 + 6)}; }

  std::vector<Zone> Zones() {
    return {
        {"NPC shop ware",
         [] {
           network::g_iBuyWait = 0;  // the last purchase was answered
           System().Show(kNpcShopWindowId);
           GetNpcShopWindow()->SetItemList(0, 1);
           const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
           GetNpcShopWindow()->AddItem(0, potion.data());
         },
         [] {
           const CNewUINPCShop& shop = *GetNpcShopWindow();
           return std::pair<float, float>(static_cast<float>(shop.X() + 15 + 10), static_cast<float>(shop.Y() + 50 + 10));
         },
         [this] { return SentWith(kBuy); }, [] { System().Hide(kNpcShopWindowId); }},
        {"trade accept",
         [this] {
           System().Show(kTradeWindowId);
           services_.TradeOpen("Bia", 120, 0xFFFFFFFFu);
         },
         [] {
           return std::pair<float, float>(static_cast<float>(GetTradeWindow()->X() + 144 + 18),
                                          static_cast<float>(GetTradeWindow()->Y() + 390 + 14));
         },
         [this] { return SentWith(kTradeOk); }, [] { System().Hide(kTradeWindowId); }},
        {"inventory cross", [] { System().Show(kInventoryWindowId); },
         [] { return Cross(Inventory()->X(), Inventory()->Y()); }, [] { return Hidden(kInventoryWindowId); },
         [] { System().Hide(kInventoryWindowId); }},
        {"inventory item pick-up",
         [] {
           System().Show(kInventoryWindowId);
           const test::ItemBytes12 potion = test::MakeItemBytes(kPotion, 0, 1);
           Inventory()->InsertItem(0, potion.data());
         },
         [] { return InventoryCellPoint(0); }, [] { return GetPickedItem() != nullptr ? 1 : 0; },
         [] {
           DeletePickedItem();
           Inventory()->ClearInventoryGrids();
           System().Hide(kInventoryWindowId);
         }},
        {"inventory extension button (the bag's extension window shown)",
         [this] {
           kept_ = client::GetClientCustomData().FeatureBlock();
           auto block = kept_;
           block[client::ClientCustomData::kFeatureByteOffset + 20] = 1;
           client::GetClientCustomData().SetFeatureBlock(block);
           System().Show(kInventoryWindowId);
         },
         [] {
           return std::pair<float, float>(static_cast<float>(Inventory()->X() + 7 + 4 * 36 + 18),
                                          static_cast<float>(Inventory()->Y() + 391 + 14));
         },
         [] { return System().IsVisible(kInvenExpansionWindowId) ? 1 : 0; },
         [this] {
           System().Hide(kInvenExpansionWindowId);
           System().Hide(kInventoryWindowId);
           client::GetClientCustomData().SetFeatureBlock(kept_);
         }},
        {"vault cross", [] { System().Show(kStorageWindowId); },
         [] { return Cross(GetStorageWindow()->X(), GetStorageWindow()->Y()); }, [] { return Hidden(kStorageWindowId); },
         [] { System().Hide(kStorageWindowId); }},
        {"personal shop cross", [] { System().Show(kPurchaseShopWindowId); },
         [] { return Cross(GetPurchaseShopWindow()->X(), GetPurchaseShopWindow()->Y()); },
         [] { return Hidden(kPurchaseShopWindowId); }, [] { System().Hide(kPurchaseShopWindowId); }},
        {"inventory expansion cross", [] { System().Show(kInvenExpansionWindowId); },
         [] { return Cross(GetInvenExpansion()->X(), GetInvenExpansion()->Y()); },
         [] { return Hidden(kInvenExpansionWindowId); }, [] { System().Hide(kInvenExpansionWindowId); }},
        {"options tab \"Vídeo\"", [] { System().Show(kOptionWindowId); },
         [] {
           const CNewUIOptionWindow& options = *System().GetOptionWindow();
           return std::pair<float, float>(static_cast<float>(options.X() + 10 + 36),
                                          static_cast<float>(options.Y() + 36 + 26 + 11));
         },
         [] { return System().GetOptionWindow()->CurrentPage() == 1 ? 1 : 0; },
         [] { System().Hide(kOptionWindowId); }},
        {"reset panel action", [] { CGMResetManager::GetInstance().ToggleResetPage(); },
         [] { return std::pair<float, float>(93 + 32, CGMResetManager::kY + 200 + 14); },
         [this] { return static_cast<int>(resetChat_.size()); },
         [this] {
           if (CGMResetManager::GetInstance().IsPanelOpen()) CGMResetManager::GetInstance().ToggleResetPage();
           resetChat_.clear();
         }},
    };
  }

  // One frame: the key table and the windows, then the reset panel's mouse
  // step (the HUD runs it in the client).
  static void StepFrame() {
    Frame();
    CGMResetManager::GetInstance().UpdateMouseEvent();
  }
  static void Play(const std::vector<Step>& steps, std::pair<float, float> over) {
    const auto place = [&](bool onZone) { onZone ? MoveMouse(over.first, over.second) : MoveMouse(kAwayX, kAwayY); };
    test::PlayGesture(steps, place, [] { StepFrame(); });
  }

  ShopWindowServices services_;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> kept_{};  // the feature bytes a zone changed
  int sent_ = 0;
  std::vector<std::string> resetChat_;
};

TEST_F(WindowZonesOneClickTest, EachZoneActsOncePerClickAndNeverOnAPressThatBeganElsewhere) {
  for (const Zone& zone : Zones()) {
    for (const Gesture& g : test::PersonGestures()) {
      SCOPED_TRACE(zone.name + ": " + g.why);
      zone.open();
      Sent();
      sent_ = 0;
      const int before = zone.actions();
      ASSERT_EQ(before, 0) << "the zone's window is open and untouched";
      Play(g.steps, zone.point());
      EXPECT_EQ(zone.actions() - before, g.actions);
      zone.close();
      Sent();
    }
  }
}

}  // namespace window_zones_one_click_test
}  // namespace qx::ui::kittest
