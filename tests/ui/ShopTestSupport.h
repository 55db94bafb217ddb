// The shop and trade windows over the window system: the test deployment's
// packet keys (so enciphered requests read back from the fake game link), a
// hero record with money, item sizes, and clicks and drags as the player
// makes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/ShellHooks.h"
#include "assets/CharacterAttribute.h"
#include "net/DeploymentNetworkKeys.h"
#include "net/PacketKeyFiles.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/ui/ChatTestSupport.h"
#include "ui/MessageBoxButton.h"
#include "ui/MessageBoxManager.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/shop/ShopItemServices.h"
#include "world/character/ItemAttributes.h"
#include "tests/support/MouseButtonEvents.h"

namespace qx::ui::kittest {

class ShopWindowFixture : public ChatFixture {
 protected:
  // Loads the keys and the main scene's windows; the item table is cleared.
  void SetUpShopWindows() {
    test::WriteMinimalGameFolder(folder_.Path(), test::MinimalFolderAssets::kNone);
    std::string error;
    client::ShellHooks& hooks = client::GetShellHooks();
    const auto keptApply = hooks.applyNetworkKeys;
    hooks.applyNetworkKeys = &network::ApplyDeploymentNetworkKeys;
    const bool loaded = client::LoadDeploymentSettings(error);
    hooks.applyNetworkKeys = keptApply;
    ASSERT_TRUE(loaded) << error;
    ASSERT_TRUE(network::LoadPacketKeys());
    world::CGMItemMng::GetInstance().Clear();
    hero_.Init();
    assets::CharacterAttr = &hero_;
    network::g_iBuyWait = 0;
    network::g_bItemMoveWait = 0;
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NE(Inventory(), nullptr);
  }
  void TearDownShopWindows() {
    DeletePickedItem();
    SetShopItemServices(nullptr);
    assets::CharacterAttr = nullptr;
    network::g_iBuyWait = 0;
    network::g_bItemMoveWait = 0;
    world::CGMItemMng::GetInstance().Clear();
  }
  static void SetSize(int type, int width, int height) {
    world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(type);
    a.CellWidth = static_cast<uint8_t>(width);
    a.CellHeight = static_cast<uint8_t>(height);
  }
  static CNewUIMyInventory* Inventory() { return GetMyInventory(); }
  // One frame of the window system with the left button as given.
  static void MouseFrame(bool leftDown) {
    qx::test::HoldMouseKey(1, leftDown);
    Frame();
  }
  // A whole click at the point: a frame up, one down, one released, one after.
  static void ClickAt(float x, float y) {
    MoveMouse(x, y);
    for (bool down : {false, true, false, false}) MouseFrame(down);
  }
  // A whole click in the middle of a message-box button (the box manager
  // follows the button's held state), then the pass that removes a closed box.
  static void ClickBoxButton(const CNewUIMessageBoxButton& b) {
    MoveMouse(b.X() + b.Width() / 2, b.Y() + b.Height() / 2);
    for (bool down : {false, true, false, false}) MouseFrame(down);
    Frame();
  }
  // A whole right click at the point.
  static void RightClickAt(float x, float y) {
    MoveMouse(x, y);
    for (bool down : {false, true, false, false}) {
      qx::test::HoldMouseKey(2, down);
      Frame();
    }
  }
  // The middle of a cell of the inventory's main grid.
  static std::pair<float, float> InventoryCellPoint(int cell) {
    const CNewUIInventoryCtrl& main = *Inventory()->GetInventoryCtrl(0);
    return {static_cast<float>(main.X() + 20 * (cell % 8) + 10), static_cast<float>(main.Y() + 20 * (cell / 8) + 10)};
  }
  // Puts an item of the type into the main grid's cell and right-clicks it; what the click sent.
  std::vector<ChatRequest> RightClickInventoryItem(int cell, int type) {
    const test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, 1);
    Inventory()->InsertItem(cell, bytes.data());
    Sent();
    const auto [x, y] = InventoryCellPoint(cell);
    RightClickAt(x, y);
    return Sent();
  }
  // Puts an inventory item on the cursor as a drag from its cell would.
  void HoldInventoryItem(int position, int type, uint8_t harmonyByte = 0) {
    test::ItemBytes12 bytes = test::MakeItemBytes(type, 0, 10);
    bytes[6] = harmonyByte;
    Inventory()->InsertItem(position, bytes.data());
    assets::ITEM* item = Inventory()->FindItem(position);
    ASSERT_NE(item, nullptr);
    CNewUIInventoryCtrl* grid = Inventory()->GetInventoryCtrl(0);
    ASSERT_TRUE(CreatePickedItem(System().GetItemMng(), nullptr, grid, item));
    grid->RemoveItem(item);
  }
  static void DiscardBoxes() {
    CNewUIMessageBoxMng& boxes = CNewUIMessageBoxMng::GetInstance();
    while (!boxes.OpenBoxes().empty()) boxes.DiscardMsgBox(boxes.OpenBoxes().front());
  }
  static size_t OpenBoxCount() { return CNewUIMessageBoxMng::GetInstance().OpenBoxes().size(); }
  // The top box when it is of that class.
  template <typename TBox>
  static TBox* Top() {
    return dynamic_cast<TBox*>(CNewUIMessageBoxMng::GetInstance().GetTopBox());
  }
  static std::vector<uint8_t> Heads(const std::vector<ChatRequest>& requests) {
    std::vector<uint8_t> heads;
    for (const ChatRequest& r : requests) heads.push_back(r.head);
    return heads;
  }
  std::vector<std::string> ChatTexts() const {
    std::vector<std::string> texts;
    for (const ChatLine& line : Log().Lines()) texts.push_back(line.text + "|" + std::to_string(line.type));
    return texts;
  }

  test::TempGameFolder folder_;
  assets::CharacterAttribute hero_;
};

}  // namespace qx::ui::kittest
