/*
 * Lists the jewel kinds kept for the player and turns mouse input into withdrawal and deposit
 * requests. The entry list is filled from outside through AddEntry, and sending a request does not
 * change it, so a shown count moves only when the list is filled again. UpdateMouseEvent works out
 * which entry the pointer is on and pairs presses with releases, and Render then draws from that
 * same hover and press state. That state holds indices into entries_, not screen rows, because
 * both steps map rows to entries through JewelBankDisplayOrder. Deposits and withdrawals share one
 * click timer, and a request that comes too soon is dropped, not queued.
 */
#include "ui/inventory/NewUIInventoryJewel.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/JewelBankAtlas.h"
#include "ui/inventory/JewelBankBox.h"
#include "ui/items/PlayAreaWidth.h"
#include "ui/kit/DeferredDraws.h"
#include "ui/kit/GroupedNumbers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/ItemAttributes.h"

namespace qx::ui {

namespace {

constexpr int kJewelBankSound = 25;
constexpr int kJewelKeyEscape = 27;
constexpr int kJewelKeyShift = 0x10;
constexpr int kJewelKeyControl = 0x11;
constexpr unsigned kJewelInventoryWindowId = 13;
constexpr uint8_t kJewelDepositOneOfKind = 6;
constexpr uint8_t kJewelDepositInventoryItem = 1;
constexpr int kJewelFirstInventorySlot = 22;

// Accepts either key state, so a modifier counts both when it has just gone down and while it
// stays held.
bool JewelKeyHeld(int vk) { return IsKeyPress(vk) || IsKeyRepeat(vk); }

// Red sits in the lowest byte and alpha is full: (255, 150, 60) becomes 0xFF3C96FF. Channels must
// lie in 0 to 255, or their bits run into the neighbouring channel.
uint32_t JewelColour(int r, int g, int b) {
  return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 | 0xFF000000u;
}

// The one place where a negative count becomes 0, so the texts, the button pictures and the
// withdrawal rule agree on what an empty row is.
int64_t JewelShownCount(int64_t count) { return count < 0 ? 0 : count; }

std::string JewelName(int itemType) {
  const world::ITEM_ATTRIBUTE& attribute = world::CGMItemMng::GetInstance().GetItemAttribute(itemType);
  // strnlen stops at the end of the array, so a name that fills the whole field without a
  // terminator is still read within bounds.
  std::string name(attribute.Name, strnlen(attribute.Name, sizeof(attribute.Name)));
  return name.empty() ? "Jewel" : name;
}

// A box in UI units in the current colour at alpha.
void JewelBox(float x, float y, float w, float h, float r, float g, float b, float a) {
  IKitDrawLayer& draw = KitDraw();
  draw.SetColor(r, g, b, a);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
}

// Expects a count already passed through JewelShownCount: the unsigned cast would turn -1 into
// 18446744073709551615.
std::string JewelCountText(int64_t kept) {
  std::string count = std::to_string(static_cast<unsigned long long>(kept));
  AddThousandsSeparators(count);
  return count;
}

}  // namespace

// The button is asked first because hovering a button marks its row as hovered too; the other
// order would hide the withdrawal hint.
const char* JewelBankTooltip(bool overButton, bool overRow) {
  if (overButton) return "Sacar: clique = 1 | Shift = 10 | Ctrl = pacote x10";
  if (overRow) return "Clique: sacar / guardar | Direito: guardar 1";
  return nullptr;
}

// Ctrl wins when both keys are held. With 7 kept, Ctrl is refused, Shift gives 7 and a plain click
// gives 1; with 25 kept, Ctrl gives one bundle and Shift gives 10.
JewelWithdrawal JewelWithdrawalFor(int64_t count, bool ctrl, bool shift) {
  const int64_t kept = JewelShownCount(count);
  JewelWithdrawal out;
  if (ctrl) {
    out.allowed = kept >= 10;
    out.bundle = true;
    // With bundle set the amount counts bundles, not jewels, which is why it is 1 although ten
    // jewels must be there.
    out.amount = 1;
  } else if (shift) {
    out.allowed = kept > 0;
    out.amount = static_cast<uint32_t>(std::min<int64_t>(kept, 10));
  } else {
    out.allowed = kept > 0;
    out.amount = 1;
  }
  // A refusal returns the default record, so the bundle flag and amount set above cannot be taken
  // for a real order.
  if (!out.allowed) out = JewelWithdrawal{};
  return out;
}

// Entries of types 7182, 6200, 7181, 7182 give the order 2, 0, 1. The second 7182 gets no row,
// since the first loop takes one entry per preferred type and the second loop skips preferred
// types altogether.
std::vector<size_t> JewelBankDisplayOrder(const std::vector<JewelBankEntry>& entries) {
  std::vector<size_t> order;
  for (int type : kJewelBankPreferredOrder) {
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [type](const JewelBankEntry& e) { return e.itemType == type; });
    if (first != entries.end()) order.push_back(static_cast<size_t>(first - entries.begin()));
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const int type = entries[i].itemType;
    if (std::find(kJewelBankPreferredOrder.begin(), kJewelBankPreferredOrder.end(), type) ==
        kJewelBankPreferredOrder.end())
      order.push_back(i);
  }
  // The cut comes last, so when there are too many kinds it is the types outside the preferred
  // list that drop off.
  if (order.size() > kJewelBankRowsShown) order.resize(kJewelBankRowsShown);
  return order;
}

// The manager was given a plain pointer to this window, so the window has to leave it before it
// dies. manager_ is null when Create never succeeded.
CNewUIInventoryJewel::~CNewUIInventoryJewel() {
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

bool CNewUIInventoryJewel::Create(CNewUIObjManager* manager, int x, int y) {
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kJewelBankWindowId, this);
  x_ = x;
  y_ = y;
  Show(false);
  return true;
}

void CNewUIInventoryJewel::OnShow() {
  hoveredRow_ = hoveredButton_ = pressedButton_ = pressedRow_ = -1;
  closeHovered_ = false;
  // Only the first opening places the window, replacing the position given to Create; later
  // openings leave it where it is. With the view's right edge at 640, x is 640 - 231.12 - 6 =
  // 402.88, cut to 402; a narrow view stops at 4.
  if (placed_) return;
  y_ = 30;
  // Beside the play area: left of the side windows open at the time.
  x_ = static_cast<int>(std::max(4.0f, static_cast<float>(GetGameViewRight()) - kJewelBankWidth - 6.0f));
  placed_ = true;
}

// Appends without looking for the same index, so a fresh list needs ClearEntries first. Otherwise
// the older entry stays in front and is the one that lookups find.
void CNewUIInventoryJewel::AddEntry(int jewelIndex, int itemType, int level, int64_t count) {
  if (itemType < kJewelBankFirstItemType || itemType > kJewelBankLastItemType) {
    ClientLogWrite("[JewelBank] item type %d outside the jewels: not listed\r\n", itemType);
    return;
  }
  entries_.push_back({jewelIndex, itemType, level, count});
}

// Returns the count as stored, which may be negative; only the display and withdrawal paths clamp
// it.
int64_t CNewUIInventoryJewel::GetCountByIndex(int jewelIndex) const {
  for (const JewelBankEntry& e : entries_)
    if (e.jewelIndex == jewelIndex) return e.count;
  return 0;
}

bool CNewUIInventoryJewel::TakeClickTime() {
  const uint32_t now = client::GetClientTickCount();
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
  // ms. clickTaken_ lets the first request through whatever the counter reads. A refused call
  // leaves lastClick_ alone, so hasty clicking does not lengthen the wait.
  if (clickTaken_ && now - lastClick_ < kJewelBankClickGapMs) return false;
  clickTaken_ = true;
  lastClick_ = now;
  return true;
}

bool CNewUIInventoryJewel::DepositFromInventory(const assets::ITEM* item, int slot) {
  if (item == nullptr || item->Type < 0 || slot < kJewelFirstInventorySlot) return false;
  // The item level sits in bits 3 to 6 of the packed field: 72 >> 3 is 9. RenderItemModels shifts
  // the other way.
  const int level = (item->Level >> 3) & 15;
  const JewelBankEntry* match = nullptr;
  const auto bundle = std::find_if(kJewelBankBundles.begin(), kJewelBankBundles.end(),
                                   [item](const JewelBundle& b) { return b.bundleType == item->Type; });
  // A bundle is booked on the entry of the jewel it is made of, so 6174 looks for 7181. Only its
  // own level is limited, to 0 to 2; the entry's level is not compared.
  if (bundle != kJewelBankBundles.end()) {
    if (level > 2) return false;
    for (const JewelBankEntry& e : entries_)
      if (e.itemType == bundle->jewelType) {
        match = &e;
        break;
      }
  } else {
    for (const JewelBankEntry& e : entries_) {
      // An entry level below 0 matches items of level 0, and one above 15 matches any item level.
      // The rest need an exact match, so a level 1 item does not go to a level 0 entry.
      const int kept = e.level < 0 ? 0 : e.level;
      if (e.itemType == item->Type && (kept == level || kept > 15)) {
        match = &e;
        break;
      }
    }
  }
  if (match == nullptr) return false;
  // The answer stays true when the timer holds the request back, so the caller still treats the
  // click as used.
  if (TakeClickTime()) {
    audio::PlaySoundEffect(kJewelBankSound);
    network::SendRequestJewelBankDeposit(static_cast<uint8_t>(match->jewelIndex), kJewelDepositInventoryItem,
                                         static_cast<uint32_t>(slot));
  }
  return true;
}

bool CNewUIInventoryJewel::IsMouseOver() const {
  return IsVisible() && manager_ != nullptr && manager_->GetActiveMouseUIObj() == this;
}

// The result is in atlas units and must be multiplied by kJewelAtlasScale before the window's y is
// added. Row 2 starts at 87 + 86 = 173.
float CNewUIInventoryJewel::RowTop(size_t row) const { return 87.0f + 43.0f * static_cast<float>(row); }

// Returns false when the window has used the mouse or the pointer rests on it, and true when
// others may handle it.
bool CNewUIInventoryJewel::UpdateMouseEvent() {
  if (!IsVisible()) return true;
  const std::vector<size_t> order = JewelBankDisplayOrder(entries_);
  hoveredRow_ = hoveredButton_ = -1;
  const float fx = static_cast<float>(x_);
  const float fy = static_cast<float>(y_);
  closeHovered_ = CheckMouseIn(static_cast<float>(static_cast<int>(fx + 194.4f)),
                               static_cast<float>(static_cast<int>(fy + 30.24f)), 15, 14);
  for (size_t i = 0; i < order.size(); ++i) {
    const float t = RowTop(i);
    const int entry = static_cast<int>(order[i]);
    if (CheckMouseIn(fx + 199.44f, (t + 9) * kJewelAtlasScale + fy, 13, 13)) {
      hoveredButton_ = hoveredRow_ = entry;
    } else if (CheckMouseIn(fx + 19.44f, t * kJewelAtlasScale + fy, 176, 26)) {
      hoveredRow_ = entry;
    }
  }
  // The press remembers a button or a row, not both, so a press on a button that is released over
  // its row does not open the box.
  if (client::LeftButtonPressed) {
    pressedButton_ = hoveredButton_;
    pressedRow_ = hoveredButton_ < 0 ? hoveredRow_ : -1;
    pressedClose_ = closeHovered_;
  }
  if (client::LeftButtonReleased) {
    if (closeHovered_ && pressedClose_) {
      audio::PlaySoundEffect(kJewelBankSound);
      if (CNewUISystem* system = CNewUISystem::GetInstance()) system->Hide(kJewelBankWindowId);
      pressedButton_ = pressedRow_ = -1;
      pressedClose_ = false;
      return false;
    }
    // A click counts only when the release falls on the entry where the press began; sliding off
    // before letting go cancels it.
    if (hoveredButton_ >= 0 && hoveredButton_ == pressedButton_) {
      const JewelBankEntry& e = entries_[static_cast<size_t>(hoveredButton_)];
      const JewelWithdrawal take =
          JewelWithdrawalFor(e.count, JewelKeyHeld(kJewelKeyControl), JewelKeyHeld(kJewelKeyShift));
      // allowed is tested before the timer, so clicking an empty row does not use up the time slot
      // of a real request.
      if (take.allowed && TakeClickTime()) {
        audio::PlaySoundEffect(kJewelBankSound);
        network::SendRequestJewelBankWithdraw(static_cast<uint8_t>(e.jewelIndex), take.bundle ? 1 : 0, take.amount);
      }
    } else if (hoveredButton_ < 0 && hoveredRow_ >= 0 && hoveredRow_ == pressedRow_) {
      const JewelBankEntry& e = entries_[static_cast<size_t>(hoveredRow_)];
      audio::PlaySoundEffect(kJewelBankSound);
      // A level outside 0 to 15 is handed over as -1. Opening the box sends nothing from here, so
      // the click timer is not touched.
      OpenJewelBankBox(static_cast<uint8_t>(e.jewelIndex), e.itemType, e.level >= 0 && e.level <= 15 ? e.level : -1,
                       JewelShownCount(e.count), JewelName(e.itemType));
    }
    pressedButton_ = pressedRow_ = -1;
    pressedClose_ = false;
  }
  // Drops a stale press when the button is up although no release was seen here, so a later
  // release cannot complete an old click.
  if (!client::LeftButtonDown && !client::LeftButtonPressed) {
    pressedButton_ = pressedRow_ = -1;
    pressedClose_ = false;
  }
  if (client::RightButtonPressed && hoveredRow_ >= 0) {
    const JewelBankEntry& e = entries_[static_cast<size_t>(hoveredRow_)];
    if (TakeClickTime()) {
      audio::PlaySoundEffect(kJewelBankSound);
      network::SendRequestJewelBankDeposit(static_cast<uint8_t>(e.jewelIndex), kJewelDepositOneOfKind, 1);
    }
    // The button states are shared by the whole client; zeroing them keeps later handlers from
    // acting on the same right click, even when the timer refused the deposit.
    client::LeftButtonDown = client::LeftButtonPressed = client::LeftButtonReleased = 0;
    client::RightButtonDown = client::RightButtonPressed = client::RightButtonReleased = 0;
    return false;
  }
  if (CheckMouseIn(fx, fy, 231, 383)) {
    // Wheel steps over the window are discarded, so nothing behind it scrolls.
    client::WheelSteps = 0;
    return false;
  }
  return true;
}

bool CNewUIInventoryJewel::UpdateKeyEvent() {
  if (!IsVisible() || !IsKeyPress(kJewelKeyEscape)) return true;
  CNewUISystem* system = CNewUISystem::GetInstance();
  // While the inventory is open, Escape is passed on and the bank stays; it closes on a press made
  // without the inventory.
  if (system != nullptr && system->IsVisible(kJewelInventoryWindowId)) return true;
  if (system != nullptr) system->Hide(kJewelBankWindowId);
  audio::PlaySoundEffect(kJewelBankSound);
  return false;
}

bool CNewUIInventoryJewel::Render() {
  IKitDrawLayer& draw = KitDraw();
  const float fx = static_cast<float>(x_);
  const float fy = static_cast<float>(y_);
  const bool atlas = LoadJewelBankAtlas();
  const std::vector<size_t> order = JewelBankDisplayOrder(entries_);
  if (atlas) {
    draw.EnableAlphaTestWhite();
    RenderAtlasFrame(fx, fy);
    for (size_t i = 0; i < order.size(); ++i) RenderAtlasRow(i, order[i], fx, fy);
  } else {
    // The plain boxes use the same offsets as the hit areas in UpdateMouseEvent, so clicks land
    // correctly without the atlas too.
    draw.EnableAlphaTest(false);
    JewelBox(fx, fy, kJewelBankWidth, kJewelBankHeight, 0.05f, 0.05f, 0.06f, 0.92f);
    JewelBox(fx + 12.96f, fy + 27.36f, 205.2f, 20.16f, 0.35f, 0.04f, 0.03f, 1.0f);
    for (size_t i = 0; i < order.size(); ++i) {
      const float t = RowTop(i) * kJewelAtlasScale;
      if (hoveredRow_ == static_cast<int>(order[i]))
        JewelBox(fx + 19.44f, fy + t, 176.4f, 25.92f, 0.45f, 0.36f, 0.12f, 0.85f);
      else
        JewelBox(fx + 19.44f, fy + t, 176.4f, 25.92f, 0.08f, 0.07f, 0.06f, 0.85f);
      JewelBox(fx + 199.44f, fy + (RowTop(i) + 9) * kJewelAtlasScale, 12.96f, 12.96f, 0.6f, 0.15f, 0.05f, 1.0f);
    }
  }
  draw.SetColor(1, 1, 1, 1);
  draw.EnableAlphaTest(false);

  IKitTextRenderer& text = KitText();
  // The text renderer is shared, so its colours are saved here and put back once the rows are
  // written.
  const uint32_t savedText = text.GetTextColor();
  const uint32_t savedBg = text.GetBgColor();
  text.SetBgColor(0);
  text.SetFont(kKitFontBold);
  if (!atlas) {
    text.SetTextColor(JewelColour(255, 150, 60));
    text.RenderText(static_cast<int>(fx + 194.4f), static_cast<int>(fy + 30.24f), "X", 15, 14, 3);
  }
  text.SetTextColor(JewelColour(244, 214, 142));
  text.RenderText(static_cast<int>(fx + 28.8f), static_cast<int>(fy + 28.8f), "Banco de Joias", 173, 17, 3);
  text.SetFont(kKitFontNormal);
  // Built on each drawing but logged only when it differs. loggedRows_ starts as "-", which no
  // list can produce, so even an empty bank is logged once.
  std::string shown;
  for (size_t i = 0; i < order.size(); ++i) {
    const JewelBankEntry& e = entries_[order[i]];
    shown += (i == 0 ? "" : ", ") + std::to_string(e.itemType) + " x " + JewelCountText(JewelShownCount(e.count));
  }
  if (shown != loggedRows_) {
    // The rows as the player reads them, each time they change.
    ClientLogWrite("[JewelBank] window shows %s\r\n", shown.empty() ? "no jewel" : shown.c_str());
    loggedRows_ = shown;
  }
  for (size_t i = 0; i < order.size(); ++i) {
    const JewelBankEntry& e = entries_[order[i]];
    const float t = RowTop(i) * kJewelAtlasScale;
    const bool hovered = hoveredRow_ == static_cast<int>(order[i]);
    const int64_t kept = JewelShownCount(e.count);
    text.SetTextColor(hovered ? JewelColour(255, 236, 164)
                              : kept > 0 ? JewelColour(232, 220, 192) : JewelColour(148, 154, 168));
    text.RenderText(static_cast<int>(fx + 54.72f), static_cast<int>(fy + t), JewelName(e.itemType).c_str(), 107, 25, 1);
    text.RenderText(static_cast<int>(fx + 147.6f), static_cast<int>(fy + t), JewelCountText(kept).c_str(), 43, 25, 4);
  }
  text.SetTextColor(savedText);
  text.SetBgColor(savedBg);
  draw.DisableAlphaBlend();
  RenderItemModels(order, fx, fy);
  if (const char* tip = JewelBankTooltip(hoveredButton_ >= 0, hoveredRow_ >= 0))
    RenderTooltipBox(static_cast<int>(client::PointerX) + 14, static_cast<int>(client::PointerY) + 10, tip);
  return true;
}

void CNewUIInventoryJewel::RenderAtlasFrame(float fx, float fy) const {
  using namespace jewel_atlas;
  // The title band starts 2.16 units above the lower edge of the top piece and overlaps it. The
  // other pieces meet exactly, at 93.6 and 324.72, and end at the window height of 383.04.
  RenderJewelAtlas(kTop, fx, fy, kJewelBankWidth, 52.56f);
  RenderJewelAtlas(kTitleBand, fx, fy + 50.4f, kJewelBankWidth, 43.2f);
  RenderJewelAtlas(kBody, fx, fy + 93.6f, kJewelBankWidth, 231.12f);
  RenderJewelAtlas(kBottom, fx, fy + 324.72f, kJewelBankWidth, 58.32f);
  RenderJewelAtlas(closeHovered_ ? kCloseHovered : kClose, fx + 194.4f, fy + 30.24f, 15.12f, 14.4f);
}

void CNewUIInventoryJewel::RenderAtlasRow(size_t row, size_t entry, float fx, float fy) const {
  using namespace jewel_atlas;
  const float t = RowTop(row);
  const int index = static_cast<int>(entry);
  const bool hovered = hoveredRow_ == index;
  const bool pressed = pressedButton_ == index || pressedRow_ == index;
  // The pressed look needs the pointer to be on the row still, so dragging off shows the plain row
  // while the press is remembered.
  const JewelAtlasRect& back = !hovered ? kRow : pressed ? kRowPressed : kRowHovered;
  RenderJewelAtlasNineSlice(back, kRowCorner, fx + 27 * kJewelAtlasScale, fy + t * kJewelAtlasScale,
                            245 * kJewelAtlasScale, 36 * kJewelAtlasScale);
  // Empty outranks hovered: a button with nothing to withdraw does not light up.
  const JewelAtlasRect& button = JewelShownCount(entries_[entry].count) == 0 ? kWithdrawEmpty
                                 : hoveredButton_ == index                   ? kWithdrawHovered
                                                                             : kWithdraw;
  RenderJewelAtlas(button, fx + 199.44f, fy + (t + 9) * kJewelAtlasScale, 12.96f, 12.96f);
}

void CNewUIInventoryJewel::RenderItemModels(const std::vector<size_t>& order, float fx, float fy) const {
  if (order.empty()) return;
  BeginItem3DRender();
  for (size_t i = 0; i < order.size(); ++i) {
    const JewelBankEntry& e = entries_[order[i]];
    // 18 is half the row's height of 36 and 7.2 half the model's 14.4, which centres the model in
    // the row.
    const float top = (RowTop(i) + 18) * kJewelAtlasScale - 7.2f;
    RenderItemCentered(fx + 26.64f, fy + top, 14.4f, 14.4f, e.itemType, (e.level < 0 ? 0 : e.level) << 3, 0, 0, false);
  }
  EndItem3DRender();
}

// The system keeps ownership. The cast also gives null when the window under this id is of another
// class.
CNewUIInventoryJewel* GetInventoryJewelWindow() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIInventoryJewel*>(system->GetWindow(kJewelBankWindowId)) : nullptr;
}

void RegisterInventoryJewelWindow() {
  // created carries the result of Create, while the window object is returned in either case.
  SetWindowMaker(kJewelBankWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIInventoryJewel>();
    created = window->Create(manager, static_cast<int>(client::GetScreenWidth()) - 380, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
