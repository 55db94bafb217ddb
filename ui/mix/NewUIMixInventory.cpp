/*
 * Runs the mix window: a grid of items, the recipe they match and the button that asks for the
 * mix. While the window is visible, Update hands the grid's items to the shared recipe manager,
 * which finds the matching recipe; RenderFrame and Mix then read the result from there. Mix only
 * checks and raises a question box, while ConfirmMix locks the window and sends the request.
 * mixState_ runs through idle, mixing and result, and decides what is locked, drawn and clickable.
 * The mix type also lives in the manager and must be set before the window opens, since
 * OpeningProcess already uses it.
 */
#include "ui/mix/NewUIMixInventory.h"

#include <algorithm>
#include <array>
#include <memory>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/FrameClock.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapLoading.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/Random.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/TextListBox.h"
#include "ui/mix/MixMenuMsgBoxes.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/mix/MixWindowBoxes.h"
#include "ui/mix/MixWindowHooks.h"
#include "world/items/MixRecipeMgr.h"
#include "world/items/SocketItemMgr.h"

namespace qx::ui {

namespace {

// The skinned HUD looks (1 and 2) place the button, the texts and their rows a little apart.
bool MixSkinnedLook() {
  const int look = client::GetClientCustomData().Mode16();
  return look == 1 || look == 2;
}

constexpr int kMixClickSound = 25;
constexpr int kMixButtonImage = 31437;
constexpr int kMixButtonTip = 591;
constexpr int kMixCloseRefusedText = 593;
constexpr int kMixNoMoneyText = 596;
constexpr int kMixNoRecipeText = 580;
constexpr int kMixLevelText = 2347;
constexpr int kMixNoRoomText = 581;
constexpr int kMixEmptySocketText = 2652;
constexpr int kMixSameSeedText = 2683, kMixNoSocketChosenText = 2676, kMixSocketTakenText = 2677;
constexpr int kMixNoSeedChosenText = 2678, kMixSocketEmptyText = 2679;
constexpr int kMixTaxText = 1623;
constexpr int kMixRateText = 584;
constexpr int kMixCostText = 1622;
constexpr int kMixCostTextC = 1636;
constexpr int kMixLikelyText = 2334;
constexpr int kMixEmptyText = 2346;
constexpr int kMixOtherText = 601;
// Counted in drawn frames, not in time, so the sparkle is shorter at a higher frame rate.
constexpr int kMixEffectFrames = 50;
// The box's cell size.
constexpr int kCell = CNewUIInventoryCtrl::kCellSize;

// ABGR colours of the texts.
constexpr uint32_t kMixTextGrey = 0xFFDCDCDCu;
constexpr uint32_t kMixMatched = 0xFF30FFFFu;    // (255, 255, 48)
constexpr uint32_t kMixUnmatched = 0xFF3030FFu;  // (255, 48, 48)
constexpr uint32_t kMixNameBack = 0x80282828u;   // (40, 40, 40, 128)
constexpr uint32_t kMixPaleBlue = 0xFFFFE6D2u;   // (210, 230, 255)
constexpr uint32_t kMixHintRed = 0xFF1432FFu;    // (255, 50, 20)
constexpr uint32_t kMixWhite = 0xFFFFFFFFu;
constexpr uint32_t kMixHelpGrey = 0xFFC8C8C8u;

constexpr GridColor kMixDropNormal{0.1f, 0.4f, 0.8f, 0.4f};
constexpr GridColor kMixDropWarning{1.0f, 0.2f, 0.2f, 0.4f};

// Text numbers and switches for one mix type. Row 4, for example, has title 1205, a tax line, a
// rate line named by text 1212, a cost line and tool tip 1212.
struct MixTypeTexts {
  int title;
  bool tax;
  int rateName;  // 0: no rate line
  bool cost;
  int tip;
};

// Titles and lines by mix type 0-13; any other type takes the last row.
constexpr std::array<MixTypeTexts, 15> kMixTypeTexts = {{
    {735, true, 591, true, 591},    {736, true, 591, true, 591},   {2193, true, 591, true, 591},
    {1640, false, 0, true, 591},    {1205, true, 1212, true, 1212}, {2061, false, 2061, false, 2061},
    {2062, false, 0, true, 2062},   {2063, false, 2063, false, 2063}, {2265, false, 0, false, 591},
    {2563, false, 0, false, 591},   {2660, false, 591, true, 2660}, {2661, false, 591, true, 2661},
    {2662, false, 0, true, 2662},   {2663, false, 0, true, 2663},  {583, false, 0, false, 591},
}};

// Type -1 or 20 gives the last row, with title 583 and neither tax, rate nor cost. The table
// therefore has to keep exactly one row more than kMixTypes.
const MixTypeTexts& MixTexts(int type) {
  return kMixTypeTexts[static_cast<size_t>(type >= 0 && type < world::kMixTypes ? type : world::kMixTypes)];
}

struct MixTextureFile {
  int index;
  const char* file;
};

// Create loads from this table and Release deletes by it, so a picture added here is covered at
// both ends.
constexpr MixTextureFile kMixTextures[] = {
    {31330, "Interface\\newui_msgbox_back.jpg"},    {31362, "Interface\\newui_item_back04.tga"},
    {31363, "Interface\\newui_item_back02-L.tga"},  {31364, "Interface\\newui_item_back02-R.tga"},
    {31365, "Interface\\newui_item_back03.tga"},    {31437, "Interface\\newui_bt_mix.tga"},
};

// Without a chat log window the line is dropped, and the refusal it explains still stands.
void MixChatLine(const std::string& line) {
  if (CNewUIChatLogWindow* log = GetChatLogWindow()) log->AddText("", line, TYPE_ERROR_MESSAGE, 0, nullptr);
}

// By default centred in a box 160 units wide, so x is the left edge of that box and not the start
// of the text.
void MixText(const std::string& line, int x, int y, uint32_t colour, uint32_t back = 0, int width = 160, int align = 3) {
  RenderTextWithColors(line.c_str(), x, y, width, 0, colour, back, align);
}

}  // namespace

// Null without a window system or when no window of this type stands under the id.
CNewUIMixInventory* GetMixInventory() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIMixInventory*>(system->GetWindow(kMixInventoryWindowId)) : nullptr;
}

CNewUIMixInventory::~CNewUIMixInventory() { Release(); }

// Nothing after AddUIObj can return false, so a window known to the manager always gets created_
// set, and Release will take it out again.
bool CNewUIMixInventory::Create(CNewUIObjManager* manager, CNewUI3DRenderMng* renderMng, world::CNewUIItemMng* itemMng,
                                int x, int y) {
  if (manager == nullptr || itemMng == nullptr || created_) return false;
  // The grid comes first: if it fails, the window has not been registered and no picture has been
  // loaded, so there is nothing to undo.
  if (!grid_.Create(renderMng, itemMng, this, x + 15, y + 110, kMixColumns, kMixRows)) return false;
  manager_ = manager;
  manager_->AddUIObj(kMixInventoryWindowId, this);
  SetPos(x, y);
  for (const MixTextureFile& t : kMixTextures)
    assets::LoadBitmap(t.file, t.index, kKitFilterLinear, kKitWrapClampToEdge, true, false);
  mixButton_.ChangeButtonImgState(true, kMixButtonImage, true, false, false, 0, 0, 0, 0);
  mixButton_.SetSize(44, MixSkinnedLook() ? 32 : 35);
  mixButton_.SetToolTipText(text::GetGlobalText(kMixButtonTip), true);
  normalColour_ = kMixDropNormal;
  warningColour_ = kMixDropWarning;
  Show(false);
  created_ = true;
  return true;
}

// created_ is cleared at once, so a second call, such as the destructor's after an explicit
// Release, does nothing.
void CNewUIMixInventory::Release() {
  if (!created_) return;
  created_ = false;
  grid_.Release();
  for (const MixTextureFile& t : kMixTextures) assets::DeleteBitmap(t.index);
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

// Moves the button and the socket list but not the grid. Create places the grid itself and Rescale
// moves it, so a caller that shifts the window by SetPos alone leaves the grid behind.
void CNewUIMixInventory::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  mixButton_.SetPos(static_cast<float>(x + (MixSkinnedLook() ? 75 : 73)), static_cast<float>(y + 380));
  socketList_.SetPosition(x + 15, y + 360);
}

// The scale factors are not used: the stored position is applied again, which also sets the
// look-dependent button offset anew.
void CNewUIMixInventory::Rescale(double, double) {
  SetPos(x_, y_);
  grid_.SetPos(x_ + 15, y_ + 110);
}

// cell is a linear index counted row by row, valid from 0 to columns * rows - 1; null bytes or a
// cell outside that range give false.
bool CNewUIMixInventory::InsertItem(int cell, const uint8_t* itemBytes) {
  if (itemBytes == nullptr || cell < 0 || cell >= kMixColumns * kMixRows) return false;
  return grid_.AddItem(cell, itemBytes);
}

void CNewUIMixInventory::SetMixState(int state) {
  mixState_ = state;
  CNewUIMyInventory* inventory = GetMyInventory();
  // While mixing, the box, the inventory and the button are all locked so that the items cannot
  // change under the running request. Any other state, the result included, releases all three.
  if (state == kMixWindowMixing) {
    effectFrames_ = kMixEffectFrames;
    grid_.LockInventory();
    if (inventory != nullptr) inventory->LockInventory(5);
    mixButton_.Lock(true);
  } else {
    grid_.UnlockInventory();
    // Must name the same 5 that LockInventory was given above.
    if (inventory != nullptr) inventory->UnlockInventory(5);
    mixButton_.Lock(false);
  }
}

namespace {

// A point of the window in window pixels, for a person reading the log.
void LogMixPlace(const char* what, int x, int y) {
  ClientLogWrite("[MIX] %s on screen at %d,%d\r\n", what, static_cast<int>(static_cast<float>(x) * client::UiScaleX),
                 static_cast<int>(static_cast<float>(y) * client::UiScaleY));
}

}  // namespace

// Brings the window to a known start: the bonus goes to 0, a reset request is sent and the idle
// state releases locks left from an earlier mix.
void CNewUIMixInventory::OpeningProcess() {
  RecordWindowStep(kMixInventoryWindowId, true);
  LogMixPlace("box cell 0", grid_.X() + 10, grid_.Y() + 10);
  LogMixPlace("box cell 1", grid_.X() + 30, grid_.Y() + 10);
  LogMixPlace("mix button", static_cast<int>(mixButton_.GetX()) + 22, static_cast<int>(mixButton_.GetY()) + 17);
  if (CNewUIMyInventory* inventory = GetMyInventory())
    if (const CNewUIInventoryCtrl* main = inventory->GetInventoryCtrl(0))
      LogMixPlace("inventory cell 0", main->X() + 10, main->Y() + 10);
  world::GetMixRecipeMgr().SetMixBonus(0);
  network::SendRequestMixReset();
  SetMixState(kMixWindowIdle);
  // Create set a general tip; here it is replaced by the one for the current mix type, as the
  // window object is kept from one opening to the next.
  mixButton_.SetToolTipText(text::GetGlobalText(MixTexts(world::GetMixRecipeMgr().GetMixType()).tip), true);
  if (world::GetMixRecipeMgr().GetMixType() == 0) RaiseMixMenuBox(MixMenu::kChaosMix);
}

// False keeps the window open: items in the box or on the cursor must be put back first. The step
// is recorded before that test, so a refused close is recorded too.
bool CNewUIMixInventory::ClosingProcess() {
  RecordWindowStep(kMixInventoryWindowId, false);
  if (grid_.GetNumberOfItems() > 0 || GetPickedItem() != nullptr) {
    MixChatLine(text::GetGlobalText(kMixCloseRefusedText));
    return false;
  }
  world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
  // Read before SetMixType(0) below, because the socket list and the kind of closing request
  // depend on it.
  const int type = mgr.GetMixType();
  if (type == 12 || type == 13) socketList_.Clear();
  // Type 4 ends with the general close request, the other types from 0 to 13 with the mix exit; a
  // type outside that range sends neither.
  if (type == 4) network::SendRequestCloseWindow();
  else if (type >= 0 && type <= 13) network::SendRequestMixExit();
  grid_.RemoveAllItems();
  // Done while the type is still the one being closed; the type goes back to 0 only afterwards.
  mgr.Current().ResetState();
  mgr.SetMixType(0);
  return true;
}

// Rebuilds the recipe manager's item list from the grid each time, so no insert or move has to
// report to it. A hidden window leaves the manager alone.
bool CNewUIMixInventory::Update() {
  if (!grid_.Update()) return false;
  if (!IsVisible()) return true;
  world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
  // Without this the same items would be added again at every update and the counts would grow.
  mgr.ClearItems();
  for (int i = 0; i < grid_.GetNumberOfItems(); ++i) mgr.AddItem(*grid_.GetItem(i));
  mgr.CheckRecipe();
  if (mgr.GetMixType() == 12 || mgr.GetMixType() == 13) UpdateSocketList();
  return true;
}

// The list is filled only while it is empty and cleared when the target has no sockets. Refilling
// it at each update would throw away the player's selection.
void CNewUIMixInventory::UpdateSocketList() {
  const world::CMixRecipes& set = world::GetMixRecipeMgr().Current();
  // Held to the bounds of the socket arrays read below.
  const int sockets = std::clamp(set.first_socket_count, 0, world::kMixSockets);
  if (socketList_.GetLineCount() == 0 && sockets > 0) {
    for (int i = 0; i < sockets; ++i) {
      const int option = set.first_socket_option[i];
      // Option 255 marks an empty socket.
      const std::string what = option == 255 ? text::GetGlobalText(kMixEmptySocketText)
                                             : world::GetSocketItemMgr().FormatSocketOptionText(option, set.first_socket_level[i]);
      // Sockets are numbered from 0 in the data and from 1 on screen.
      socketList_.AddText(i, text::FormatTextArgs("%d: %s", {i + 1, what}).c_str());
    }
    socketList_.SetSelectedLine(0);
  } else if (socketList_.GetLineCount() > 0 && sockets == 0) {
    socketList_.Clear();
  }
  socketList_.DoAction(0);
}

// Turns the selected line into a socket number for ConfirmMix. Type 12 needs an empty socket and a
// seed not yet present, type 13 a filled socket. A refusal puts a line in the chat and leaves the
// stored slot as it was.
bool CNewUIMixInventory::ChooseSocket(int type) {
  world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
  const world::CMixRecipes& set = mgr.Current();
  const int lines = socketList_.GetLineCount(), selected = socketList_.GetSelectedLine();
  const int sockets = set.first_socket_count;
  // The newest line is the lowest, so line s from the top is socket lines - s.
  const int chosen = lines - selected;
  if (type == 12) {
    // A socket holding the box's seed sphere already; an empty socket is no such socket.
    const int seed = mgr.GetSeedSphereOption(0);
    for (int i = 0; i < lines && i < sockets && i < world::kMixSockets && seed != 255; ++i)
      if (set.first_socket_option[i] == seed) {
        MixChatLine(text::GetGlobalText(kMixSameSeedText));
        return false;
      }
    if (selected == 0) {
      MixChatLine(text::GetGlobalText(kMixNoSocketChosenText));
      return false;
    }
    // The bound is tested first, so the seed is not asked for with a number past the last socket.
    if (chosen >= sockets || mgr.GetTargetSocketSeed(chosen) != 255) {
      MixChatLine(text::GetGlobalText(kMixSocketTakenText));
      return false;
    }
  } else {
    if (selected == 0) {
      MixChatLine(text::GetGlobalText(kMixNoSeedChosenText));
      return false;
    }
    if (chosen >= sockets || mgr.GetTargetSocketSeed(chosen) == 255) {
      MixChatLine(text::GetGlobalText(kMixSocketEmptyText));
      return false;
    }
  }
  mgr.SetSocketSlot(chosen);
  return true;
}

// Handles the held item over the box and returns true when an inventory move or quick move went
// through, which makes UpdateMouseEvent stop. A drop sends a request and does not place the item
// itself.
bool CNewUIMixInventory::InventoryProcess() {
  CNewUIPickedItem* picked = GetPickedItem();
  CNewUIMyInventory* inventory = GetMyInventory();
  // With nothing held a right press is the inventory's quick move into or out of the box.
  if (picked == nullptr)
    return inventory != nullptr && IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON)) && inventory->QuickMoveItem();
  const world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
  const int storage = mgr.GetMixStorageCode();
  const assets::ITEM& item = *picked->GetItem();
  const int sourceGrid = inventory != nullptr ? inventory->GetInventoryCtrlIndex(picked->GetOwnerInventory()) : -1;
  // Items from outside are taken only in the idle state and only if the recipe manager knows them
  // as mix material.
  const bool accepted = mixState_ == kMixWindowIdle && world::GetMixRecipeMgr().IsMixSource(item);
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  // The cell under the cursor, or -1 when the cursor is off the grid or the item's full size does
  // not fit there.
  auto targetCell = [&]() {
    const int cell = picked->GetTargetLinearPos(grid_, mx, my);
    return cell >= 0 && grid_.CanPlaceAt(cell % kMixColumns, cell / kMixColumns, item) ? cell : -1;
  };
  if (accepted && sourceGrid >= 0) {
    // The tint is set on every call with a held item, so the player sees before clicking whether
    // the box would take it.
    grid_.SetDropTint(normalColour_.r, normalColour_.g, normalColour_.b);
    if (!IsKeyPress(kKeyLeftButton)) return false;
    const int cell = targetCell();
    if (cell < 0) return false;
    // An inventory cell needs the wire offset; the box's own cells, here and below, are sent as
    // plain indices.
    const int source = ToInventoryPos(picked->GetSourceLinearPos(), sourceGrid) + kWirePositionOffset;
    return network::SendRequestItemMove(0, network::SwapPositionBytes(source), &item, storage,
                                        network::SwapPositionBytes(cell));
  }
  // An item lifted from the box may be put down on another cell of it without the accepted test,
  // so it can always be returned. Both ends of the move name the box's storage.
  if (picked->GetOwnerInventory() == &grid_) {
    grid_.SetDropTint(normalColour_.r, normalColour_.g, normalColour_.b);
    if (!IsKeyPress(kKeyLeftButton)) return false;
    const int cell = targetCell();
    if (cell < 0) return false;
    network::SendRequestItemMove(storage, network::SwapPositionBytes(picked->GetSourceLinearPos()), &item, storage,
                                 network::SwapPositionBytes(cell));
    return false;
  }
  // No owner grid together with Y equal to 1 marks an item from an equipment slot, with the slot
  // number in X.
  if (accepted && picked->GetOwnerInventory() == nullptr && item.Y == 1) {
    // Taken from an equipment slot: its source is the slot number itself.
    grid_.SetDropTint(normalColour_.r, normalColour_.g, normalColour_.b);
    if (!IsKeyPress(kKeyLeftButton)) return false;
    const int cell = targetCell();
    if (cell < 0) return false;
    return network::SendRequestItemMove(0, network::SwapPositionBytes(item.X), &item, storage,
                                        network::SwapPositionBytes(cell));
  }
  // Reached when the item cannot go in: wrong kind, not idle, or from an unknown place. The
  // warning tint shows it and clicks are not acted on.
  grid_.SetDropTint(warningColour_.r, warningColour_.g, warningColour_.b);
  return false;
}

// The order decides who gets a click: first the grid and the held item, then the closing cross,
// then the mix button. What is left inside the window is held back from whatever lies behind it.
bool CNewUIMixInventory::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  if (!grid_.UpdateMouseEvent() || InventoryProcess()) return false;
  if (IsKeyPress(kKeyLeftButton) &&
      CheckMouseIn(static_cast<float>(x_ + 169), static_cast<float>(y_ + 7), 13, 12)) {
    if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kMixInventoryWindowId);
    return false;
  }
  // RenderFrame leaves the button out in the result state, so it takes no clicks then; during the
  // mix it is locked instead.
  if (mixState_ != kMixWindowResult && mixButton_.UpdateMouseEvent()) {
    Mix();
    return false;
  }
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kMixWindowWidth, kMixWindowHeight)) return true;
  if (IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) {
    // The press is wiped from the key table so that nothing asked later in the same frame sees it.
    GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
    return false;
  }
  // Inside the window the answer is true only with the left button at rest or just released; a
  // press or a hold is kept here.
  return IsKeyNone(kKeyLeftButton) || IsKeyRelease(kKeyLeftButton);
}

// Goes through the conditions in turn and stops at the first that fails, mostly with a chat line.
// Nothing is sent from here: the last step raises the question box, and the request itself goes
// out from ConfirmMix.
bool CNewUIMixInventory::Mix() {
  audio::PlaySoundEffect(kMixClickSound);
  world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
  world::CMixRecipes& set = mgr.Current();
  uint64_t cost = set.cost;
  const int tax = MixTaxPercent();
  // A cost of 1,000,000 at 3 percent becomes 1,030,000. The division drops fractions, so 150 at 3
  // percent adds 4.
  if (tax != 0) cost += static_cast<uint64_t>(static_cast<int64_t>(cost) * tax / 100);
  // Without character data the money is 0, so any cost above 0 is refused.
  const uint64_t money = assets::CharacterAttr != nullptr ? assets::CharacterAttr->gold : 0;
  if (cost > money) {
    MixChatLine(text::GetGlobalText(kMixNoMoneyText));
    return false;
  }
  // This is the match from the last Update, which checks the recipe anew while the window is
  // visible.
  const world::MixRecipe* recipe = set.GetCurrentRecipe();
  if (recipe == nullptr) {
    MixChatLine(text::FormatTextArgs(text::GetGlobalText(kMixNoRecipeText), {text::GetGlobalText(kMixButtonTip)}));
    return false;
  }
  const int level = assets::CharacterAttr != nullptr ? assets::CharacterAttr->level : 0;
  if (level < recipe->required_level) {
    std::string name;
    set.GetRecipeName(name, 1);
    MixChatLine(text::FormatTextArgs(text::GetGlobalText(kMixLevelText), {recipe->required_level, name}));
    return false;
  }
  // A width of -1 skips the room test. Otherwise the inventory must have a free place of the
  // result's size before the mix may start.
  if (recipe->result_width != -1) {
    CNewUIMyInventory* inventory = GetMyInventory();
    if (inventory == nullptr || inventory->FindEmptySlot(recipe->result_width, recipe->result_height) < 0) {
      MixChatLine(text::GetGlobalText(kMixNoRoomText));
      return false;
    }
  }
  const int type = mgr.GetMixType();
  // Asked late because it stores the chosen slot; by then money, recipe, level and room have
  // passed.
  if ((type == 12 || type == 13) && !ChooseSocket(type)) return false;
  if (GetPickedItem() != nullptr) return false;
  return RaiseMixCheckBox();
}

// Repeats none of Mix's checks. The state change comes first so that the box is locked before the
// request leaves.
void CNewUIMixInventory::ConfirmMix() {
  SetMixState(kMixWindowMixing);
  world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
  // The slot is what ChooseSocket stored for types 12 and 13; it is sent along for the other types
  // as well.
  network::SendRequestMix(mgr.Current().GetCurrentMixNumber(), mgr.SocketSlot());
  audio::PlaySoundEffect(kMixClickSound);
}

bool CNewUIMixInventory::Render() {
  KitDraw().EnableAlphaTestWhite();
  RenderFrame();
  // RenderFrame draws texts and pictures that may change the draw state, so it is set again before
  // the grid.
  KitDraw().EnableAlphaTestWhite();
  grid_.Render(true);
  if (mixState_ > kMixWindowIdle) RenderMixEffect();
  KitDraw().DisableAlphaBlend();
  return true;
}

void CNewUIMixInventory::RenderFrame() {
  const world::CMixRecipeMgr& mgr = world::GetMixRecipeMgr();
  world::CMixRecipes& set = world::GetMixRecipeMgr().Current();
  const int type = mgr.GetMixType();
  const MixTypeTexts& texts = MixTexts(type);
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  KitText().SetFont(kKitFontBold);
  const int tx = x_ + (MixSkinnedLook() ? 20 : 15);
  // The rows from the recipe name down, one unit lower in the skinned looks.
  const int ry = y_ + (MixSkinnedLook() ? 1 : 0);
  // These are the types whose table row has a tax line at 25; their title moves up from 18 to 13
  // to make room. A change to the tax column must be matched here.
  const bool topTitle = type == 0 || type == 1 || type == 2 || type == 4;
  MixText(text::GetGlobalText(texts.title), tx, y_ + (topTitle ? 13 : 18), kMixTextGrey);
  if (texts.tax)
    MixText(text::FormatTextArgs(text::GetGlobalText(kMixTaxText), {MixTaxPercent()}), tx, y_ + 25, kMixTextGrey);
  // After a mix only the background, the title and any tax line remain; the recipe texts, the
  // socket list and the button are left out.
  if (mixState_ == kMixWindowResult) return;

  const bool matched = set.GetCurrentRecipe() != nullptr;
  const uint32_t nameColour = matched ? kMixMatched : kMixUnmatched;
  std::string line;
  if (set.GetRecipeName(line, 1)) MixText(line, tx, ry + 49, nameColour, kMixNameBack);
  if (set.GetRecipeName(line, 2)) MixText(line, tx, ry + 59, nameColour, kMixNameBack);
  // Without a rate line the cost moves up to its row at 69 and takes the name's colour; with one
  // it stands at 89 in pale blue.
  int costY = ry + 69;
  uint32_t costColour = nameColour;
  if (texts.rateName != 0) {
    const world::MixRecipe* recipe = set.GetCurrentRecipe();
    // The bonus is shown for rule 'F' alone and stays apart from the rate: a rate of 60 with a
    // bonus of 5 ends in "+ 5%" and is not added up to 65.
    if (matched && mgr.MixBonus() > 0 && recipe->rule == 'F') {
      const std::string rate = text::FormatTextArgs(text::GetGlobalText(kMixRateText),
                                                    {text::GetGlobalText(kMixButtonTip), set.rate});
      MixText(text::FormatTextArgs("%s + %d%%", {rate, static_cast<int>(mgr.MixBonus())}), tx, ry + 69, kMixMatched);
    } else {
      MixText(text::FormatTextArgs(text::GetGlobalText(kMixRateText), {text::GetGlobalText(texts.rateName), set.rate}),
              tx, ry + 69, kMixPaleBlue);
    }
    costY = ry + 89;
    costColour = kMixPaleBlue;
  }
  if (texts.cost) {
    const world::MixRecipe* recipe = set.GetCurrentRecipe();
    const uint32_t base = static_cast<uint32_t>(set.cost);
    const int costText = recipe != nullptr && recipe->cost_type == 'C' ? kMixCostTextC : kMixCostText;
    MixText(text::FormatTextArgs(text::GetGlobalText(costText), {FormatMixPrice(base), FormatGroupedNumber(base)}), tx,
            costY, costColour);
  }
  // Counts the text rows from 203 down so that the hints below can start clear of them.
  int rows = 1;
  if (set.GetMostLikelyRecipe() != nullptr) {
    rows = 0;
    int rowY = ry + 203;
    if (!matched && set.GetMostLikelyRecipeName(line, 1)) {
      MixText(text::FormatTextArgs(text::GetGlobalText(kMixLikelyText), {line}), tx, rowY, kMixTextGrey);
      rowY += 15;
      ++rows;
    }
    for (int c = 0; c < world::kMixConditions; ++c) {
      const int colourClass = set.GetConditionText(c, line, mgr.Box().Count());
      // Class 0 ends the list, so conditions are expected without holes. Class 1 is drawn red, 2
      // pale blue and others yellow.
      if (colourClass == 0) break;
      const uint32_t colour = colourClass == 1 ? kMixHintRed : colourClass == 2 ? kMixPaleBlue : kMixMatched;
      MixText(line, tx, rowY, colour, 0, 156, 1);
      rowY += 15;
      ++rows;
    }
  } else if (mgr.IsEmptyBox()) {
    MixText(text::GetGlobalText(kMixEmptyText), tx, ry + 203, kMixHintRed);
  } else {
    MixText(text::FormatTextArgs(text::GetGlobalText(kMixLikelyText), {" "}), tx, ry + 203, kMixHintRed);
    MixText(text::FormatTextArgs(text::GetGlobalText(kMixOtherText), {""}), tx, ry + 218, kMixHintRed);
  }
  // Two rows of space follow the text: with two condition rows the hints start at 203 + 15 * 4 =
  // 263, and with the empty-box line, where rows is 1, at 248.
  int hintY = ry + 203 + 15 * (rows + 2);
  for (int n = 1; n <= 3; ++n) {
    // A matched recipe shows its description, an unmatched box the advice towards one. A missing
    // text is skipped without leaving a blank row.
    const bool have = matched ? set.GetRecipeDescription(line, n) : set.GetRecipeAdvice(line, n);
    if (!have) continue;
    MixText(line, tx, hintY, kMixHintRed, kMixNameBack);
    hintY += 15;
  }
  RenderMixDescriptions(tx);
  if (type == 12 || type == 13) socketList_.Render();
  mixButton_.Render();
}

// Draws the fixed help lines of a mix type, mostly 13 units apart; types without a case have none.
void CNewUIMixInventory::RenderMixDescriptions(int textX) const {
  const int type = world::GetMixRecipeMgr().GetMixType();
  const int b = y_ + 250;
  auto centred = [&](int id, int y, uint32_t colour) { MixText(text::GetGlobalText(id), textX, y, colour); };
  switch (type) {
    case 3: {
      const int ys[] = {270, 283, 296, 309, 322, 335};
      // Texts 1644 to 1649, one for each height in the array, so the two counts must stay equal.
      for (int i = 0; i < 6; ++i) centred(1644 + i, y_ + ys[i], kMixHelpGrey);
      break;
    }
    case 5:
      centred(2220, b, kMixWhite);
      centred(2221, b + 13, kMixWhite);
      // Text 2084 is a pattern that takes two other texts as its arguments.
      MixText(text::FormatTextArgs(text::GetGlobalText(2084), {text::GetGlobalText(2061), text::GetGlobalText(2082)}),
              textX, b + 26, kMixWhite);
      centred(2098, b + 39, kMixWhite);
      centred(2222, b + 52, 0xFF0000FFu);
      break;
    case 6: {
      const int ids[] = {2102, 2103, 2104, 2088, 2100, 2101};
      for (int i = 0; i < 6; ++i) centred(ids[i], b + 13 * i, kMixWhite);
      break;
    }
    case 7:
      // Gives texts 2071, 2095 and 2096: the first is out of sequence, the others follow from 2094
      // + i.
      for (int i = 0; i < 3; ++i) centred(i == 0 ? 2071 : 2094 + i, b + 13 * i, kMixWhite);
      break;
    case 8:
      centred(2223, b + 52, 0xFF1428FFu);
      // These longer lines start 10 units further left in a wider box and are not centred.
      MixText(text::GetGlobalText(2262), textX - 10, b + 78, kMixWhite, 0, 200, 1);
      MixText(text::GetGlobalText(2306), textX - 10, b + 91, kMixWhite, 0, 200, 1);
      MixText(text::GetGlobalText(2261), textX - 10, b + 104, kMixWhite, 0, 200, 1);
      break;
    case 9:
      centred(2223, b, 0xFF1428FFu);
      MixText(text::GetGlobalText(2565), textX - 10, b + 26, kMixWhite, 0, 160, 1);
      MixText(text::GetGlobalText(2540), textX - 10, b + 39, kMixWhite, 0, 180, 1);
      MixText(text::GetGlobalText(2306), textX - 10, b + 52, kMixWhite, 0, 200, 1);
      break;
    case 12: case 13:
      centred(type == 12 ? 2674 : 2675, y_ + 280, kMixHelpGrey);
      break;
    default:
      break;
  }
}

void CNewUIMixInventory::RenderMixEffect() {
  // The sparkle over the box's items: four sprites at a random spot of every
  // cell an item covers, while the effect's frames last (one per drawn frame).
  if (effectFrames_ <= 0) return;
  --effectFrames_;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableBlendAdditive();
  // An angle that repeats every 100 ms: a clock of 12345 gives 45 * 20 = 900. The cast to an
  // integer comes before the remainder.
  const float turn = static_cast<float>(static_cast<int64_t>(client::WorldTimeMs) % 100 * 20);
  for (int n = 0; n < grid_.GetNumberOfItems(); ++n) {
    const assets::ITEM* item = grid_.GetItem(n);
    if (item == nullptr) continue;
    const int w = CNewUIInventoryCtrl::CellWidthOf(*item), h = CNewUIInventoryCtrl::CellHeightOf(*item);
    for (int i = 0; i < h; ++i)
      for (int j = 0; j < w; ++j) {
        // r sets both size and tint while r1 and r2 set the place. With r = 7 the size is 12 and
        // red and green are both 0.7; sizes run from 5 to 14.
        const int r = client::Rand(), r1 = client::Rand(), r2 = client::Rand();
        // Item X and Y count cells, so cell and grid origin give the corner, and the remainder
        // keeps the spot's anchor inside that cell.
        const float x = static_cast<float>(grid_.X() + (item->X + j) * kCell + r1 % kCell);
        const float y = static_cast<float>(grid_.Y() + (item->Y + i) * kCell + r2 % kCell);
        const float v = static_cast<float>(r % 10 + 5);
        draw.SetColor(0.1f * static_cast<float>(r % 6 + 6), 0.1f * static_cast<float>(r % 4 + 4), 0.2f, 1.0f);
        // The first sprite stands still and the same one turns over it; the larger two, three and
        // six times the size, turn by the same angle.
        draw.BitmapRotate(assets::BITMAP_SHINY, x, y, v, v, 0.0f, 0, 0, 1, 1, true);
        draw.BitmapRotate(assets::BITMAP_SHINY, x, y, v, v, -turn, 0, 0, 1, 1, true);
        draw.BitmapRotate(assets::BITMAP_SHINY + 1, x, y, 3 * v, 3 * v, -turn, 0, 0, 1, 1, true);
        draw.BitmapRotate(assets::BITMAP_LIGHT, x, y, 6 * v, 6 * v, -turn, 0, 0, 1, 1, true);
      }
  }
  // Puts the shared draw colour back to white; the additive blending is ended by Render.
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace qx::ui
