// The inventory window's item actions: drops of the cursor item onto cells
// and items (moves, stack merges, jewel applications), the right click (use,
// quick equip, toggle, inspection, the confirmation boxes), the repair
// click with stack splitting, the drop onto the ground and the answers to
// a quick move. The grids change only through the server's answers.
#include <algorithm>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "assets/CharacterAttribute.h"
#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "ui/collections/CollectionStore.h"
#include "ui/inventory/NewUIInventoryJewel.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/WindowSystemNeighbours.h"
#include "ui/inventory/InventoryActionHooks.h"
#include "ui/inventory/ItemUseBoxes.h"
#include "ui/inventory/NewUIInvenExpansion.h"
#include "ui/inventory/ItemUseRules.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/itemwindows/PortalRecord.h"
#include "ui/inventory/StackSplitBox.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/MessageBoxHelpers.h"
#include "ui/kit/TextListBox.h"
#include "ui/mix/NewUILuckyItemWnd.h"
#include "ui/mix/NewUIMixInventory.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"
#include "world/items/CustomExcellentOptions.h"
#include "world/items/ItemStackTable.h"
#include "world/JewelOfAction.h"
#include "world/items/HeroItemOptions.h"
#include "world/items/ItemHandlingRules.h"
#include "world/character/CharacterActions.h"
#include "world/character/ItemAttributes.h"
#include "world/items/MixRecipeMgr.h"

namespace qx::ui {

// Turns mouse input over the inventory into network requests and holds a little state until the
// answer comes. InventoryProcess sends a left release to DropOnGrids, a right press to RightClick
// and, in repair mode, a left press to RepairClick; GroundDropProcess takes left presses outside
// the window. A quick move records itself in pendingMove_, which blocks the next one until
// ConfirmPendingMove or CancelPendingMove clears it. Actions that ask first leave the item's key
// in pendingKey_ for FindPendingItem. GetInventoryActionHooks hands out one shared set of optional
// callbacks, and each is tested for null here before it is called.
InventoryActionHooks& GetInventoryActionHooks() {
  static InventoryActionHooks hooks;
  return hooks;
}

// A null item or an unset hook counts as not in use.
bool IsInventoryItemInUse(const assets::ITEM* item) {
  const InventoryActionHooks& hooks = GetInventoryActionHooks();
  return item != nullptr && hooks.itemInUse != nullptr && hooks.itemInUse(item);
}

namespace {

constexpr int kRightMouse = 2;
constexpr int kQuickMoveSound = 29;
constexpr int kNoRoomLine = 3343;
// The line of an item the rules keep off the ground.
constexpr int kDropBanText = 1915;
// The mix and lucky-item windows' size.
constexpr int kBoxWindowWidth = 190, kBoxWindowHeight = 429;
// How long a requested split may stay unanswered; after that its pile is no longer picked up onto
// the cursor.
constexpr uint32_t kSplitAnswerMs = 4000;
constexpr uint32_t kInspectIntervalMs = 3000;
constexpr int kBlessJewelType = 7181, kSoulJewelType = 7182, kLifeJewelType = 7184, kHarmonyJewelType = 7210, kHornOfFenrir = 6693;

// Without a window system every window counts as closed.
bool WindowOpen(unsigned id) {
  const CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr && system->IsVisible(id);
}

bool AnyWindowOpen(std::initializer_list<unsigned> ids) {
  return std::any_of(ids.begin(), ids.end(), [](unsigned id) { return WindowOpen(id); });
}

// The line is dropped silently when there is no chat window.
void ActionChatLine(int text, int type) {
  if (CNewUIChatLogWindow* chat = GetChatLogWindow()) chat->AddText("", text::GetGlobalText(text), type, 0, nullptr);
}

// The level sits in bits 3 to 6 of the field, so the low three bits do not matter: 72 and 75 both
// give 9, and the largest result is 15.
int ActionLevelOf(const assets::ITEM& item) { return (item.Level >> 3) & 15; }

bool IsOptionJewellery(int type) {
  return type == 6664 || type == 6665 || type == 6668 || type == 6669 || (type >= 6677 && type <= 6684);
}

// DropOntoItem asks this before JewelApplies, so a type missing here is treated as an ordinary
// item and never applied to the target.
bool IsListedJewel(int type) {
  static constexpr int kJewels[] = {7181, 7182, 7184, 7210, 7211, 7212, 7328, 7329, 7448, 7457};
  return std::find(std::begin(kJewels), std::end(kJewels), type) != std::end(kJewels) ||
         world::IsOptionJewel(type) || world::CGMJewelOfAction::GetInstance().IsJewelOfAction(type);
}

// Whether jewel I may be applied to item T (the repair of 6693 is asked before).
bool JewelApplies(const assets::ITEM& jewel, const assets::ITEM& target) {
  const int i = jewel.Type;
  const int level = ActionLevelOf(target);
  const bool optionPiece = IsOptionJewellery(target.Type) || target.Kind == 77;
  bool applicable = true;
  // A target that is not a durability kind takes only the life jewel or 7457, and only when it is
  // an option piece. A durability kind starts out as accepted and is narrowed below.
  if (!target.IsDurabilityKind()) applicable = (i == kLifeJewelType || i == 7457) && optionPiece;
  if (i == kBlessJewelType) applicable = applicable && target.IsDurabilityKind() && level <= 5;
  if (i == kSoulJewelType) applicable = applicable && target.IsDurabilityKind() && level <= 8;
  if (i == 7457) applicable = optionPiece && level < 11 && target.Durability != 0;
  if (target.Type == 2055 || target.Type == 2063) applicable = false;
  if ((i == kSoulJewelType && level >= 9) || (i == kBlessJewelType && level >= 6)) applicable = false;
  // The harmony jewel needs a target without a harmony option, while 7211 and 7212 need one that
  // has it, so the two groups never accept the same item.
  if (i == kHarmonyJewelType && (target.Kind3 == 2 || target.HarmonyOption != 0)) applicable = false;
  if (i == 7211 || i == 7212) applicable = target.Kind3 != 2 && target.HarmonyOption != 0;
  world::CGMJewelOfAction& actions = world::CGMJewelOfAction::GetInstance();
  if (actions.IsJewelOfAction(i)) applicable = actions.CanApply(i, &target);
  // The option jewels of the server's level scheme raise one excellent option up to level 5.
  if (world::IsOptionJewel(i)) {
    // A negative bit means the jewel has no option on this target; it must be tested before it
    // indexes ExcellentGrade, which the order of the && chain ensures.
    const int bit = world::FindJewelOptionBit(i, target);
    applicable = bit >= 0 && target.ExcellentGrade[bit] < 5 && target.PeriodItem == 0;
  } else if (i == world::kTierJewelType) {
    applicable = world::CanUseTierJewelOn(jewel, target);
  }
  return applicable;
}

// Gathers a fresh snapshot of the hero for DecideItemUse on each use. Fields whose source is null,
// such as before the character is loaded, keep the defaults of ItemUseHero.
ItemUseHero CurrentUseHero() {
  ItemUseHero hero;
  if (const assets::CharacterAttribute* a = assets::CharacterAttr) {
    // Only the low four bits of the class code go into the base class.
    hero.baseClass = a->class_code & 0x0F;
    hero.level = a->level;
    hero.stats[0] = static_cast<int>(a->strength + a->add_strength);
    hero.stats[1] = static_cast<int>(a->dexterity + a->add_dexterity);
    hero.stats[2] = static_cast<int>(a->vitality + a->add_vitality);
    hero.stats[3] = static_cast<int>(a->energy + a->add_energy);
    hero.stats[4] = static_cast<int>(a->charisma + a->add_charisma);
    // One worn item in any of the 20 slots is enough to clear the flag; an empty slot has a
    // negative type.
    for (int slot = 0; slot < 20; ++slot)
      if (a->equipment[slot].Type >= 0) hero.equipmentEmpty = false;
  }
  if (world::Hero != nullptr) {
    hero.safeZone = world::Hero->SafeZone != 0;
  }
  for (int buff = 50; buff <= 54; ++buff)
    if (world::HeroHasBuff(buff)) hero.carriesBuff50To54 = true;
  hero.world = world::CurrentWorld();
  hero.shiftHeld = IsKeyRepeat(static_cast<int>(client::platform::VK_SHIFT));
  hero.cursorEmpty = GetPickedItem() == nullptr;
  const CPortalMgr& portal = GetPortalMgr();
  hero.reviveCharmUsable = portal.HasDeathPosition() && CPortalMgr::IsCharmWorld();
  hero.portalCharmUsable = CPortalMgr::IsCharmWorld();
  hero.portalSaved = portal.HasPortalPosition();
  // Runs last, so the hook sees the filled snapshot and can override any field of it.
  if (GetInventoryActionHooks().fillUseHero != nullptr) GetInventoryActionHooks().fillUseHero(hero);
  return hero;
}

uint16_t SwapPos(int position) { return network::SwapPositionBytes(position); }
// Grid positions are shifted on the wire, while equipment slots are sent under their own numbers,
// as QuickMoveItem does with its target slot. Leaving out the offset or adding it twice would
// address another place.
int WireOfPos(int inventoryPosition) { return inventoryPosition + kWirePositionOffset; }

}  // namespace

// ---- Answers and lookups ---------------------------------------------------------------

bool CNewUIMyInventory::IsSplittingStack() {
  // The signed difference keeps the comparison right when the tick counter wraps. With a split
  // requested at tick 10000 the deadline is 14000: the split is still pending at 14000 and expires
  // at 14001. Expiry happens only when somebody asks.
  if (pendingSplit_.active && static_cast<int32_t>(client::GetClientTickCount() - pendingSplit_.deadline) > 0)
    pendingSplit_.active = false;
  return pendingSplit_.active;
}

// Keeps two copies of the expectation: IsSplittingStack reports and expires one, and
// PickUpSplitStack consumes the other. The wire position is that of the stack being split, not of
// the new pile.
void CNewUIMyInventory::ExpectSplitPile(int type, int amount, int wirePosition) {
  pendingSplit_ = PendingSplit{true, type, amount, wirePosition, client::GetClientTickCount() + kSplitAnswerMs};
  splitPickUp_ = pendingSplit_;
}

// Puts the pile created by a split onto the cursor, once. Items that do not match leave the
// expectation standing, so a later item can still fulfil it until the deadline.
void CNewUIMyInventory::PickUpSplitStack(int wirePosition, int position) {
  if (!splitPickUp_.active) return;
  if (static_cast<int32_t>(client::GetClientTickCount() - splitPickUp_.deadline) > 0) {
    splitPickUp_ = PendingSplit{};
    return;
  }
  // An item at the split stack's own position is the remainder, not the new pile. While the cursor
  // holds something the pile stays in the grid.
  if (wirePosition == splitPickUp_.wirePosition || GetPickedItem() != nullptr) return;
  if (!IsVisible()) {
    splitPickUp_ = PendingSplit{};
    return;
  }
  const int grid = GetInventoryCtrlIndexOfPos(position);
  if (!IsGridActive(grid)) return;
  CNewUIInventoryCtrl& ctrl = *grids_[static_cast<size_t>(grid)];
  assets::ITEM* item = ctrl.FindItemAtIndex(GetCellOfPos(position));
  // Durability is the number of pieces in a stack, so type and amount together identify the
  // expected pile.
  if (item == nullptr || item->Type != splitPickUp_.type || item->Durability != splitPickUp_.amount) return;
  splitPickUp_ = PendingSplit{};
  // The split was asked for with a repair click, and repair mode forbids picking in the grids, so
  // it is switched off before the pile is picked up.
  SetRepairMode(false);
  ctrl.SetPickState(2);
  // The item is removed only after the cursor item has been created from it; if that fails it
  // stays in the grid and the pick state goes back to 0.
  if (CreatePickedItem(itemMng_, renderMng_, &ctrl, item))
    ctrl.RemoveItem(item);
  else
    ctrl.SetPickState(0);
}

// The flag and the no-picking mode of the active grids change together, so a click in repair mode
// does not also lift the item.
void CNewUIMyInventory::SetRepairMode(bool on) {
  repairMode_ = on;
  for (int n = 0; n < activeGrids_; ++n)
    if (grids_[static_cast<size_t>(n)]) grids_[static_cast<size_t>(n)]->SetNoPickingMode(on);
}

// Looks the item up by key rather than keeping a pointer, so an item that has moved is found again
// and one that has gone gives null. Key 0 means that nothing is pending.
assets::ITEM* CNewUIMyInventory::FindPendingItem() {
  if (pendingKey_ == 0u) return nullptr;
  for (int n = 0; n < activeGrids_; ++n)
    if (assets::ITEM* item = grids_[static_cast<size_t>(n)]->FindItemByKey(pendingKey_)) return item;
  return nullptr;
}

int CNewUIMyInventory::FindPendingItemPos() {
  const assets::ITEM* item = FindPendingItem();
  return item != nullptr ? InventoryIndexOf(item) : -1;
}

// Removes the moved item from the place it left. The place is found from the mouse point stored
// with the request, so the player may have moved the mouse since. A second call does nothing,
// because the record is cleared first.
void CNewUIMyInventory::ConfirmPendingMove() {
  if (!pendingMove_.active) return;
  const PendingMove move = pendingMove_;
  pendingMove_ = PendingMove{};
  // A stored grid means the item came out of another window's grid; null means it left one of the
  // inventory's own grids.
  if (move.grid != nullptr) {
    if (assets::ITEM* item = move.grid->FindItemAtPoint(move.mouseX, move.mouseY)) move.grid->RemoveItem(item);
    return;
  }
  for (int n = 0; n < activeGrids_; ++n) {
    const int cell = grids_[static_cast<size_t>(n)]->GetCellAtPoint(move.mouseX, move.mouseY);
    if (cell >= 0) {
      DeleteItem(ToInventoryPos(cell, n));
      return;
    }
  }
}

void CNewUIMyInventory::CancelPendingMove() { pendingMove_ = PendingMove{}; }

// Returns the first free position in grid order, or -1. It also tells the player when there is no
// room, so callers need no message of their own; HasRoomFor is the silent test.
int CNewUIMyInventory::FindEmptySlotForItem(const assets::ITEM& item, bool skipMainGrid) {
  const int first = skipMainGrid ? 1 : 0;
  for (int n = first; n < activeGrids_; ++n) {
    const int cell = grids_[static_cast<size_t>(n)]->FindEmptySlotForItem(item);
    if (cell >= 0) return ToInventoryPos(cell, n);
  }
  ActionChatLine(kNoRoomLine, TYPE_SYSTEM_MESSAGE);
  return -1;
}

bool CNewUIMyInventory::HasRoomFor(const assets::ITEM& item) const {
  for (int n = 0; n < activeGrids_; ++n)
    if (grids_[static_cast<size_t>(n)]->FindEmptySlotForItem(item) >= 0) return true;
  return false;
}

bool CNewUIMyInventory::CanOpenSideWindow() const { return !AnyWindowOpen({12, 7, 19, 20, 9, 76, 8}); }

// Finds the item under the mouse and its inventory position. The position stays -1 whenever null
// is returned, and locked extra grids are skipped.
assets::ITEM* CNewUIMyInventory::PointedGridItem(int& position) {
  position = -1;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  for (int n = 0; n < activeGrids_; ++n) {
    CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    if (n > 0 && grid.IsLocked()) continue;
    const int cell = grid.GetCellAtPoint(mx, my);
    if (cell < 0) continue;
    assets::ITEM* item = grid.FindItemAtIndex(cell);
    if (item == nullptr) return nullptr;
    // Uses the item's own corner, not the cell under the mouse, because an item can cover several
    // cells. In a grid of 8 columns an item at column 2, row 1 gives 1 * 8 + 2 = 10 wherever it is
    // clicked.
    position = ToInventoryPos(item->Y * grid.GetNumberOfColumn() + item->X, n);
    return item;
  }
  return nullptr;
}

// ---- Drops onto the grids ----------------------------------------------------------------

bool CNewUIMyInventory::PickedFromItemBox(int& storage, int& cell) {
  const CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr || picked->GetOwnerInventory() == nullptr) return false;
  CNewUIMixInventory* mix = GetMixInventory();
  CNewUILuckyItemWnd* lucky = GetLuckyItemWnd();
  if (mix != nullptr && picked->GetOwnerInventory() == mix->GetInventoryCtrl())
    storage = world::GetMixRecipeMgr().GetMixStorageCode();
  else if (lucky != nullptr && picked->GetOwnerInventory() == lucky->GetInventoryCtrl())
    storage = lucky->StorageCode();
  else
    return false;
  cell = picked->GetSourceLinearPos();
  return true;
}

// Returns true when the drop is settled by a merge, a jewel or the repair box; false lets
// DropOnGrids go on and try to place the item in the cell.
bool CNewUIMyInventory::DropOntoItem(const assets::ITEM& picked, int source, const assets::ITEM& target,
                                     int targetPosition) {
  // Merging is asked first, so a jewel dropped on a stack it can join is added to it and not
  // applied.
  if (world::ItemStackTable::CanMerge(&picked, &target)) {
    network::SendRequestItemMove(0, SwapPos(WireOfPos(source)), &picked, 0, SwapPos(WireOfPos(targetPosition)));
    return true;
  }
  if (!IsListedJewel(picked.Type)) return false;
  if (picked.Type == kBlessJewelType && target.Type == kHornOfFenrir && target.Durability != 255) {
    // The repair waits for the player's confirmation, so no request goes out here and the cursor
    // item is hidden while the box is up.
    RaiseFenrirRepairBox(source, WireOfPos(targetPosition));
    if (CNewUIPickedItem* cursor = GetPickedItem()) cursor->HidePickedItem();
    return true;
  }
  if (!JewelApplies(picked, target)) return false;
  // Remembers that pieces of the jewel stack remain after this use; JewelKeepProcess then lets the
  // next right press put the stack back.
  jewelKeep_ = world::ItemStackTable::IsStackable(&picked) && picked.Durability >= 2;
  // The jewel goes as a plain inventory position, but the target with the wire offset added.
  network::SendRequestUseItem(source, WireOfPos(targetPosition));
  audio::PlaySoundEffect(kQuickMoveSound);
  return true;
}

// Handles the release of the cursor item over the grids. The source is first sorted into own grid,
// equipment slot or item box, because each needs a different request.
bool CNewUIMyInventory::DropOnGrids() {
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const assets::ITEM& item = *picked->GetItem();
  int fromGrid = -1;
  for (int n = 0; n < activeGrids_; ++n)
    if (picked->GetOwnerInventory() == grids_[static_cast<size_t>(n)].get()) fromGrid = n;
  // An item taken from an equipment slot has no owner grid and carries Y == 1; its X is then the
  // slot number, as DropItemToGround reads it.
  const bool fromSlot = picked->GetOwnerInventory() == nullptr && item.Y == 1;
  int boxStorage = 0, boxCell = -1;
  const bool fromBox = PickedFromItemBox(boxStorage, boxCell);
  // Other windows handle their own items.
  if (fromGrid < 0 && !fromSlot && !fromBox) return TradeTakesBackDroppedOffer();
  for (int n = 0; n < activeGrids_; ++n) {
    CNewUIInventoryCtrl& grid = *grids_[static_cast<size_t>(n)];
    if (n > 0 && grid.IsLocked()) continue;
    const int cell = picked->GetTargetLinearPos(grid, mx, my);
    if (cell < 0) continue;
    const int columns = grid.GetNumberOfColumn();
    if (fromBox) {
      // Out of the mix or lucky-item box: the server answers where it lands.
      network::SendRequestItemMove(boxStorage, SwapPos(boxCell), &item, 0, SwapPos(WireOfPos(ToInventoryPos(cell, n))));
      return true;
    }
    // Only items from the inventory's own grids can merge or act as jewels; one from an equipment
    // slot goes straight to placement.
    if (fromGrid >= 0) {
      const int source = ToInventoryPos(picked->GetSourceLinearPos(), fromGrid);
      if (const assets::ITEM* target = grid.FindItemAtPoint(mx, my)) {
        const int targetPosition = ToInventoryPos(target->Y * columns + target->X, n);
        if (DropOntoItem(item, source, *target, targetPosition)) return true;
      }
    }
    // Splits the linear cell into column and row: with 8 columns, cell 19 is column 3, row 2.
    if (!grid.CanPlaceAt(cell % columns, cell / columns, item)) return false;
    // Dropped back on the cell it came from, the item is returned locally without asking the
    // server.
    if (picked->GetOwnerInventory() == &grid && picked->GetSourceLinearPos() == cell) {
      ui::ReturnPickedItem();
      return true;
    }
    const int source = PickedWirePosition();
    if (source < 0) return true;
    network::SendRequestItemMove(0, SwapPos(source), &item, 0, SwapPos(WireOfPos(ToInventoryPos(cell, n))));
    return true;
  }
  return false;
}

// ---- The right click -------------------------------------------------------------------

bool CNewUIMyInventory::InspectIntervalPassed() {
  const uint32_t now = client::GetClientTickCount();
  if (inspectArmed_ && now - inspectTick_ < kInspectIntervalMs) return false;
  const bool passed = inspectArmed_;
  inspectArmed_ = true;
  inspectTick_ = now;
  return passed;
}

// Carries out what DecideItemUse chose. For the confirmation boxes the item's key is stored before
// the box is raised, so that the answer can find the item through FindPendingItem even if it has
// moved.
bool CNewUIMyInventory::UseItemAt(assets::ITEM& item, int position) {
  const ItemUseDecision d = DecideItemUse(CurrentUseHero(), item);
  switch (d.action) {
    case ItemUseAction::kUse: network::SendRequestUseItem(position, 0); break;
    case ItemUseAction::kMessageBox: {
      std::string text = text::GetGlobalText(d.text);
      if (d.text2 != 0) text += " " + text::GetGlobalText(d.text2);
      CreateCommonMessageBox(text, d.color);
      break;
    }
    case ItemUseAction::kChatLine: ActionChatLine(d.text, TYPE_ERROR_MESSAGE); break;
    case ItemUseAction::kEventUse:
      if (d.rememberKey) pendingKey_ = item.Key;
      network::SendRequestUseTicket(static_cast<uint8_t>(d.eventKind), static_cast<uint8_t>(d.eventLevel));
      break;
    case ItemUseAction::kFruitBox:
      pendingKey_ = item.Key;
      RaiseItemUseBox<CUseFruitMsgBoxLayout>();
      break;
    case ItemUseAction::kPartChargeFruitBox:
      pendingKey_ = item.Key;
      RaiseItemUseBox<CUsePartChargeFruitMsgBoxLayout>();
      break;
    case ItemUseAction::kPortalCharmBox:
      pendingKey_ = item.Key;
      RaiseItemUseBox<CUsePortalCharmMsgBoxLayout>();
      break;
    case ItemUseAction::kReturnCharmBox:
      pendingKey_ = item.Key;
      RaiseItemUseBox<CReturnPortalCharmMsgBoxLayout>();
      break;
    case ItemUseAction::kReviveCharmBox:
      pendingKey_ = item.Key;
      RaiseItemUseBox<CUseReviveCharmMsgBoxLayout>();
      break;
    case ItemUseAction::kSantaInvitationBox:
      pendingKey_ = item.Key;
      RaiseItemUseBox<CUseSantaInvitationMsgBoxLayout>();
      break;
    case ItemUseAction::kToggle:
      network::SendRequestItemToggle(static_cast<uint8_t>(WireOfPos(position)), d.toggleState);
      break;
    case ItemUseAction::kInspect:
      if (InspectIntervalPassed()) network::SendRequestItemPosition(static_cast<uint8_t>(WireOfPos(position)));
      break;
    // The quick move brings its own result, so the decision's handled flag is not used for it.
    case ItemUseAction::kQuickMove: return QuickMoveItem();
    case ItemUseAction::kNotHandled: break;
  }
  return d.handled;
}

// Routes a right press by the windows that are open: trade and vault have their own handling,
// other item windows allow only a quick move with an empty cursor, and the item is used only when
// none of them is open.
bool CNewUIMyInventory::RightClick() {
  if (WindowOpen(92)) return QuickMoveItem();
  if (WindowOpen(7)) return TradeOffersPointedItem();  // the trade's own right click
  if (WindowOpen(8)) return VaultStoresPointedItem();  // the vault's own right click
  if (!IsVisible() || AnyWindowOpen({12, 7, 19, 20, 76, 9})) return GetPickedItem() == nullptr && QuickMoveItem();
  int position = -1;
  assets::ITEM* item = PointedGridItem(position);
  if (item == nullptr) return false;
  // Ctrl and a right click register the item in the open collections
  // window; without it they put a jewel the bank keeps into the bank.
  constexpr int kJewelDepositKey = 0x11;
  // Both states are tested, so Ctrl counts whether it goes down in this frame or is already held.
  if (IsKeyPress(kJewelDepositKey) || IsKeyRepeat(kJewelDepositKey)) {
    if (WindowOpen(collections::kCollectionsWindowId)) {
      collections::SendCollectionRegister(position + 22);
      return true;
    }
    CNewUIInventoryJewel* bank = GetInventoryJewelWindow();
    // When the bank does not take the item, the click falls through to the ordinary use below.
    if (bank != nullptr && bank->DepositFromInventory(item, position)) return true;
  }
  return UseItemAt(*item, position);
}

// With a mix or lucky-item window open the pointed item goes to or from that box; otherwise it is
// equipped in the first suitable free slot. Only one move may be waiting for its answer.
bool CNewUIMyInventory::QuickMoveItem() {
  if (GetPickedItem() != nullptr || WindowOpen(7) || WindowOpen(8)) return false;
  CNewUIMixInventory* mix = WindowOpen(kMixInventoryWindowId) ? GetMixInventory() : nullptr;
  if (mix != nullptr && mix->GetMixState() != kMixWindowResult)
    return QuickMoveWithBox(mix->GetInventoryCtrl(), world::GetMixRecipeMgr().GetMixStorageCode(), mix->X(), mix->Y(),
                            [](const assets::ITEM& item) { return world::GetMixRecipeMgr().IsMixSource(item); });
  if (CNewUILuckyItemWnd* lucky = WindowOpen(kLuckyItemWindowId) ? GetLuckyItemWnd() : nullptr)
    return QuickMoveWithBox(lucky->GetInventoryCtrl(), lucky->StorageCode(), lucky->X(), lucky->Y(),
                            [lucky](const assets::ITEM& item) { return lucky->IsAcceptedItem(item); });
  if (WindowOpen(12) || WindowOpen(92)) return false;  // their grids are those windows' own
  if (pendingMove_.active) return false;
  int position = -1;
  assets::ITEM* item = PointedGridItem(position);
  if (item == nullptr) return false;
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(item->Type);
  int d = attribute.Slot;
  // Slot 255 marks an item that cannot be worn.
  if (d == 255) return false;
  const bool twoHand = attribute.TwoHand != 0;
  // Slots from kVisualSlotFirst on belong to the second page, whose records are counted from 0
  // again, so the offset is taken off before the lookup.
  const auto occupied = [this](int slot) {
    const assets::ITEM* record = SlotRecord(slot >= kVisualSlotFirst ? slot - kVisualSlotFirst : slot,
                                            slot >= kVisualSlotFirst ? 1 : 0);
    return record != nullptr && record->Type >= 0;
  };
  if (page_ == 1) {
    if (d > 7) return false;
    d += kVisualSlotFirst;
    if (occupied(d)) {
      // On this page only a one-handed item for the first slot has an alternative, the slot next
      // to it, and only when that is free.
      if (d != kVisualSlotFirst || twoHand || occupied(d + 1)) return false;
      ++d;
    }
  } else {
    while (d < kEquipmentSlotCount && occupied(d)) {
      // Two slots have a twin: 0 for one-handed items and 10. If slot 0 is taken, slot 1 is tried;
      // if that is taken too, the move is refused, so the loop takes at most one step.
      if ((d == 0 && !twoHand) || d == 10) ++d;
      else return false;
    }
    // A slot this client does not lay out (the flag slot on the first page) takes nothing.
    if (d >= kEquipmentSlotCount || slots_[static_cast<size_t>(d)].slot < 0 ||
        slots_[static_cast<size_t>(d)].enabled == 0)
      return false;
  }
  if (!CanEquip(d, item)) return false;
  if (!network::SendRequestItemMove(0, SwapPos(WireOfPos(position)), item, 0, SwapPos(d))) return false;
  // Recorded only after the request was sent, since a failed send brings no answer that would
  // clear the record. The null grid tells ConfirmPendingMove to delete from the inventory.
  pendingMove_ = PendingMove{true, listinput::MouseX(), listinput::MouseY(), nullptr};
  return true;
}

// Takes the pointed item out of another window's grid into the first free place of the inventory.
bool CNewUIMyInventory::QuickMoveFromGrid(CNewUIInventoryCtrl* grid, int storage) {
  if (grid == nullptr || pendingMove_.active) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const int cell = grid->GetCellAtPoint(mx, my);
  assets::ITEM* item = grid->FindItemAtIndex(cell);
  if (item == nullptr) return false;
  const int room = FindEmptySlotForItem(*item, false);
  // The player has already been told, as FindEmptySlotForItem writes the line itself.
  if (room < 0) return false;
  const int itemCell = item->Y * grid->GetNumberOfColumn() + item->X;
  if (!network::SendRequestItemMove(storage, SwapPos(itemCell), item, 0, SwapPos(WireOfPos(room)))) return false;
  // The grid is stored so that ConfirmPendingMove removes the item from there and not from the
  // inventory.
  pendingMove_ = PendingMove{true, mx, my, grid};
  audio::PlaySoundEffect(kQuickMoveSound);
  return true;
}

// Moves the pointed inventory item into another window's grid. An empty accepts function admits
// every item.
bool CNewUIMyInventory::QuickMoveToGrid(CNewUIInventoryCtrl* grid, int storage,
                                        const std::function<bool(const assets::ITEM&)>& accepts) {
  if (grid == nullptr || pendingMove_.active) return false;
  int position = -1;
  assets::ITEM* item = PointedGridItem(position);
  if (item == nullptr || (accepts != nullptr && !accepts(*item))) return false;
  const int room = grid->FindEmptySlotForItem(*item);
  if (room < 0) {
    ActionChatLine(kNoRoomLine, TYPE_SYSTEM_MESSAGE);
    return false;
  }
  if (!network::SendRequestItemMove(0, SwapPos(WireOfPos(position)), item, storage, SwapPos(room))) return false;
  pendingMove_ = PendingMove{true, listinput::MouseX(), listinput::MouseY(), nullptr};
  audio::PlaySoundEffect(kQuickMoveSound);
  return true;
}

// The mouse position gives the direction: over the box window the item is taken out, elsewhere it
// is put in. The accepts test applies only to putting in.
bool CNewUIMyInventory::QuickMoveWithBox(CNewUIInventoryCtrl* grid, int storage, int x, int y,
                                         const std::function<bool(const assets::ITEM&)>& accepts) {
  const bool overBox = CheckMouseIn(static_cast<float>(x), static_cast<float>(y), kBoxWindowWidth, kBoxWindowHeight);
  const bool sent = overBox ? QuickMoveFromGrid(grid, storage) : QuickMoveToGrid(grid, storage, accepts);
  // The press is spent, so no other window takes it as well.
  if (sent) GetKeyStateTable()[client::platform::VK_RBUTTON] = kKeyNone;
  return sent;
}

// ---- Repair and split --------------------------------------------------------------------

bool CNewUIMyInventory::RepairClick() {
  int position = -1;
  assets::ITEM* item = PointedGridItem(position);
  if (item == nullptr) return false;
  const InventoryActionHooks& hooks = GetInventoryActionHooks();
  const bool atNpc = hooks.npcShopRepairMode != nullptr && hooks.npcShopRepairMode();
  if (world::ItemStackTable::CanSplit(item)) {
    if (atNpc) return true;
    // From three pieces on the player chooses the amount. Two can only be parted one and one, so
    // that request goes out at once.
    if (item->Durability >= 3) {
      OpenStackSplitBox(*item, WireOfPos(position));
    } else {
      network::SendRequestSplitItem(static_cast<uint8_t>(WireOfPos(position)), 1);
      ExpectSplitPile(item->Type, 1, WireOfPos(position));
    }
    return true;
  }
  // The last argument tells the two ways of repair apart: 0 at the NPC, 1 for the hero's own
  // repair, which also needs repairAllowed_.
  if (atNpc) network::SendRequestRepair(static_cast<uint8_t>(WireOfPos(position)), 0);
  else if (repairAllowed_) network::SendRequestRepair(static_cast<uint8_t>(WireOfPos(position)), 1);
  return true;
}

// ---- The ground ------------------------------------------------------------------------

void CNewUIMyInventory::DropItemToGround() {
  CNewUIPickedItem* picked = GetPickedItem();
  if (picked == nullptr) return;
  if (AnyWindowOpen({12, 7, 19, 20, 9, 8, 14, 76, 15, 83, 90, 92, 122})) return;
  const assets::ITEM& item = *picked->GetItem();
  if (item.HarmonyOption != 0) {
    ActionChatLine(2217, TYPE_ERROR_MESSAGE);
    return;
  }
  if (item.Type == 7196 && world::CurrentWorld() >= 45 && world::CurrentWorld() <= 50) return;
  if (world::IsDropBan(&item)) {
    ActionChatLine(kDropBanText, TYPE_ERROR_MESSAGE);
    return;
  }
  int source = -1;
  // The main grid fills positions 0 to 63 and each further grid 32 more, so cell 5 of grid 1 is 5
  // + 64 = 69 and of grid 2 is 101, before the wire offset. This must agree with ToInventoryPos.
  for (int n = 0; n < activeGrids_; ++n)
    if (picked->GetOwnerInventory() == grids_[static_cast<size_t>(n)].get())
      source = n == 0 ? picked->GetSourceLinearPos() + kWirePositionOffset
                      : picked->GetSourceLinearPos() + 32 * (n + 1) + kWirePositionOffset;
  if (picked->GetOwnerInventory() == nullptr && item.Y == 1) source = item.X;
  if (source < 0) return;
  const InventoryActionHooks& hooks = GetInventoryActionHooks();
  float point[3] = {};
  if (hooks.pickGround == nullptr || !hooks.pickGround(point)) return;
  // The point is in world units, 100 to a tile, and the fraction is cut off: 12345 gives tile 123.
  // Each tile coordinate travels in one byte.
  network::SendRequestDropItem(SwapPos(source), static_cast<uint8_t>(point[0] / 100.0f),
                               static_cast<uint8_t>(point[1] / 100.0f));
  if (hooks.afterGroundDrop != nullptr) hooks.afterGroundDrop();
}

// ---- The mouse over the grids ----------------------------------------------------------------

bool CNewUIMyInventory::InventoryProcess() {
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kInventoryWindowWidth, kInventoryWindowHeight))
    return false;
  // The item on the cursor goes down on the release of a press that began
  // over the window.
  const bool dropped = dropArm_.Update(GetPickedItem() != nullptr);
  // A release whose press did not arm the drop is swallowed and the item stays on the cursor;
  // otherwise DropOnGrids decides.
  if (GetPickedItem() != nullptr && IsKeyRelease(kKeyLeftButton)) return !dropped || DropOnGrids();
  if (IsKeyPress(kRightMouse) && !repairMode_) return RightClick();
  if (IsKeyPress(kKeyLeftButton) && repairMode_) return RepairClick();
  return false;
}

// Returns true for any press within the game view while an item is held, so the press is not
// passed on; the drop itself happens only outside the inventory and the expansion window.
bool CNewUIMyInventory::GroundDropProcess() {
  if (GetPickedItem() == nullptr || !IsKeyPress(kKeyLeftButton)) return false;
  // While a shop, trade or other item window is open the press is that window's.
  if (AnyWindowOpen({12, 7, 19, 20, 9, 8, 14, 76, 15, 83, 90, 92, 122})) return false;
  const float mx = listinput::MouseX(), my = listinput::MouseY();
  const float right = static_cast<float>(WindowNeighbours().GameViewRight());
  // The strip of 52 units at the bottom of the screen is left out, so a press there is not taken
  // as a drop.
  const float bottom = client::GetScreenHeight() - 52.0f;
  if (mx < 0 || my < 0 || mx >= right || my >= bottom) return false;
  const CNewUIInvenExpansion* expansion = GetInvenExpansion();
  const bool overExpansion = expansion != nullptr && expansion->IsMouseInWindow();
  if (!overExpansion &&
      !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kInventoryWindowWidth, kInventoryWindowHeight))
    DropItemToGround();
  return true;
}

// After a use from a larger jewel stack, the next right press puts the cursor item back. The flag
// is spent by that press even if the cursor is already empty, in which case the click remains free
// for others.
bool CNewUIMyInventory::JewelKeepProcess() {
  if (!jewelKeep_ || !IsKeyPress(kRightMouse)) return false;
  jewelKeep_ = false;
  if (GetPickedItem() == nullptr) return false;
  ui::ReturnPickedItem();
  return true;
}

}  // namespace qx::ui
