/*
 * Drives a mix window that has two views: a recipe list while nothing is chosen, and the chosen
 * recipe's details over a box of items afterwards. data_ holds the recipes, materials, box
 * contents and state. ReceiveAnswer fills it from server frames, the mouse handlers send requests,
 * and drawing reads it back. Nothing moves locally on a drop: the request goes out and the box
 * changes when the answer or PlaceItem arrives. RenderBoxList also works out which row is hovered
 * and selected, so the right-click take-out in UpdateBoxMouse relies on what the last drawn frame
 * left behind.
 */
#include "ui/mix/NewUIMixExpansion.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/InventoryItem.h"
#include "audio/AudioService.h"
#include "net/requests/FeatureRequests.h"
#include "net/requests/ItemRequests.h"
#include "net/requests/NpcTradeRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/VirtualKeys.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLine.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/InventoryPositions.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kMixExpansionListTexture = 31809;
constexpr int kMixExpansionButtonTexture = 31335;  // "Interface\newui_btn_empty_small.tga"
// The storage number that stands for this box in item move requests; the character's own side is 0
// in the same requests.
constexpr int kMixExpansionBoxStorage = 23;
constexpr int kMixExpansionClickSound = 25;
// The scroll position runs from 0 to 1, so ten wheel events cross the whole list whatever its
// length.
constexpr float kMixExpansionWheelStep = 0.1f;
// The recipe list's (and the box's) frame, units down from the window's top.
constexpr int kMixExpansionBoxTop = 210;
// The room above a new tip where the window has it.
constexpr int kMixExpansionTipGap = 5;
// The body under the title band of the window's picture, units down from its top.
constexpr int kMixExpansionBodyTop = 65;

// Packed colours, alpha in the top byte and red in the lowest.
constexpr uint32_t MixRgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (b << 16) | (g << 8) | r; }
constexpr uint32_t kMixExWhite = MixRgb(255, 255, 255);
// Packs to 0xFF0080FF: alpha FF, blue 00, green 80, red FF.
constexpr uint32_t kMixExOrange = MixRgb(255, 128, 0);
constexpr uint32_t kMixExGreen = MixRgb(33, 194, 28);
constexpr uint32_t kMixExRed = MixRgb(252, 60, 60);
constexpr uint32_t kMixExYellow = MixRgb(255, 204, 25);
constexpr uint32_t kMixExBlue = MixRgb(2, 184, 252);
constexpr uint32_t kMixExPurple = MixRgb(153, 102, 204);
constexpr uint32_t kMixExHighlight = MixRgb(252, 119, 2);
// Must not be 0, because rejectColour_ uses 0 for "nothing refused".
constexpr uint32_t kMixExReject = MixRgb(255, 0, 0);

std::string MixExText(int number) { return text::GetGlobalText(number); }

// Without a language service the code is "Por", so RenderTexts then picks the Portuguese header.
std::string MixExLanguage() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->LanguageCode() : std::string("Por");
}

void MixExLine(const std::string& line, int x, int y, uint32_t colour, int width = 0, int align = 1) {
  RenderTextWithColors(line.c_str(), x, y, width, 0, colour, 0, align);
}

// A line that must stay inside the window, whose inner edge lies `right`
// units from its left: drawn in the bold font where it fits and in the
// normal one where the bold would run over the inventory beside it; its box
// reaches the edge, so the layout check sees a line that still does not fit.
void MixExLineInside(const std::string& line, int x, int y, int right, uint32_t colour) {
  // Both sides are in window units: the text extent comes in pixels and is divided by the kit's
  // scale. It is measured in the current font, so the caller must have the bold one set.
  const float room = static_cast<float>(right - x);
  const bool fits = static_cast<float>(KitText().GetTextExtentPoint(line.c_str()).cx) / KitScaleX() <= room;
  if (!fits) KitText().SetFont(kKitFontNormal);
  MixExLine(line, x, y, colour, static_cast<int>(room));
  if (!fits) KitText().SetFont(kKitFontBold);
}

// Measures in whichever font is set at the moment, so the same line gives another width after a
// SetFont.
float MixExWidth(const std::string& line) {
  return static_cast<float>(KitText().GetTextExtentPoint(line.c_str()).cx) / KitScaleX();
}

// A tip of the recipe list: drawn as MixExLineInside draws, and where even
// the normal font runs over the edge, cut between words onto further rows a
// step apart (each row's top rounded from the exact step, so a step of 14.06
// units does not grow to 15 a row), each row 5 units in from the tip's own
// start. The rows used; with `draw` false only counted.
int MixExTipRows(const std::string& line, int x, float y, int right, float step, uint32_t colour, bool draw = true) {
  // With y 65 and a step of 14.06 the rows start at 65, 79, 93 and 107; rounding each step up
  // first would put the fourth at 110.
  const auto rowY = [&](int row) { return static_cast<int>(std::lround(y + static_cast<float>(row) * step)); };
  const float room = static_cast<float>(right - x);
  // The bold font is expected on entry, so this asks whether the bold line fits; the word loop
  // below measures in the normal font.
  if (MixExWidth(line) <= room) {
    if (draw) MixExLineInside(line, x, rowY(0), right, colour);
    return 1;
  }
  KitText().SetFont(kKitFontNormal);
  int rows = 0;
  std::string row;
  size_t at = 0;
  while (at < line.size()) {
    const size_t space = line.find(' ', at);
    const size_t end = space == std::string::npos ? line.size() : space;
    const std::string word = line.substr(at, end - at);
    const std::string longer = row.empty() ? word : row + " " + word;
    // Later rows start 5 units further in and so have 5 units less room, which the width test
    // below takes into account.
    const int rowX = rows == 0 ? x : x + 5;
    // A row is closed only when it already holds something, so a single word wider than the room
    // gets a row of its own and runs over the edge instead of leaving an empty row.
    if (!row.empty() && MixExWidth(longer) > static_cast<float>(right - rowX)) {
      if (draw) MixExLine(row, rowX, rowY(rows), colour, right - rowX);
      ++rows;
      row = word;
    } else {
      row = longer;
    }
    // Steps over the space. After the last word this lies past the end and stops the loop, and a
    // trailing space in the text adds no word.
    at = end + 1;
  }
  // The loop draws a row when the next word overflows it, so the last row is still waiting here.
  if (draw && !row.empty()) MixExLine(row, rows == 0 ? x : x + 5, rowY(rows), colour, right - (rows == 0 ? x : x + 5));
  KitText().SetFont(kKitFontBold);
  // The breaks depend on x, right and the font but not on y or step, so a counting call and a
  // drawing call with the same x and right agree on the rows.
  return rows + (row.empty() ? 0 : 1);
}

}  // namespace

// Null when there is no window system, and also when the cast finds no window of this type under
// the id, so callers must test the result.
CNewUIMixExpansion* GetMixExpansion() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? dynamic_cast<CNewUIMixExpansion*>(system->GetWindow(kMixExpansionWindowId)) : nullptr;
}

// The manager was given this object's bare address in Create and must drop it before the object
// goes. manager_ is null if Create never got past its guard.
CNewUIMixExpansion::~CNewUIMixExpansion() {
  data_.ClearBox();
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
}

// Refuses a missing manager and a second call, changing nothing in either case. itemMng may be
// null, as the maker at the end of the file passes null when no window system exists.
bool CNewUIMixExpansion::Create(CNewUIObjManager* manager, world::CNewUIItemMng* itemMng, int x, int y) {
  if (manager == nullptr || created_) return false;
  manager_ = manager;
  manager_->AddUIObj(kMixExpansionWindowId, this);
  data_.SetItemManager(itemMng);
  // The offsets here and for the scroll bar below are repeated in SetPos; change them in both
  // places or the controls jump at the first move.
  recipeList_.Create(x + 41, y + 216, 5, kMixExpansionListTexture, 108, 29, 8);
  recipeList_.SetSelected(data_.selectedRecipe);
  mixButton_.ChangeButtonImgState(true, kMixExpansionButtonTexture, false, false, false, 0, 0, 0, 0);
  mixButton_.SetSize(64, 29);
  mixButton_.SetName(MixExText(228));
  boxScroll_.Create(x + 155, y + 216, 150);
  boxScroll_.SetPercent(0.0f);
  // The mix button has been given no position until this call.
  SetPos(x, y);
  Show(false);
  created_ = true;
  return true;
}

// Moves the three controls that keep a position of their own; texts, frames and box rows are
// worked out from x_ and y_ at each drawing.
void CNewUIMixExpansion::SetPos(int x, int y) {
  x_ = x;
  y_ = y;
  recipeList_.SetPos(x + 41, y + 216);
  mixButton_.SetPos(static_cast<float>(x + 63), static_cast<float>(y + 382));
  boxScroll_.SetPos(x + 155, y + 216);
}

// Handles sub-codes 2, 4 and 5 and ignores others. The frame is passed on with its size, and the
// parsing is left to data_.
void CNewUIMixExpansion::ReceiveAnswer(int subCode, const uint8_t* frame, int size) {
  switch (subCode) {
    case 0x02:
      data_.ReceiveRecipeList(frame, size);
      recipeList_.Clear();
      // Captions go in the order of data_.recipes, which lets the list's selected index be used
      // directly as an index into that vector.
      for (const MixRecipe& recipe : data_.recipes) recipeList_.AddCaption(recipe.name);
      ClientLogWrite("[MIX] recipe list: %d recipe(s)\r\n", static_cast<int>(data_.recipes.size()));
      LogPlaces();
      break;
    case 0x04:
      data_.ReceiveRecipeDetails(frame, size);
      ClientLogWrite("[MIX] recipe details: %d material(s), rate %d\r\n", static_cast<int>(data_.materials.size()),
                     data_.ShownRate());
      break;
    case 0x05:
      data_.ReceiveBoxContents(frame, size);
      ClientLogWrite("[MIX] box contents: %d item(s)\r\n", data_.boxCount);
      break;
    default: break;
  }
}

// Does nothing while the window is hidden.
void CNewUIMixExpansion::CancelTakeOut() {
  if (IsVisible()) data_.CancelTakeOut();
}

// With mix set the index is ignored. Otherwise the state goes back to idle, which drops into the
// box require, even if the index is out of range and no request is sent.
void CNewUIMixExpansion::SelectRecipe(int index, bool mix) {
  if (mix) {
    StartMix();
    return;
  }
  data_.state = kMixExpansionIdle;
  // The server is sent the recipe's own id, not its place in the list.
  if (index >= 0 && index < static_cast<int>(data_.recipes.size()))
    network::SendRequestMixExpansion(data_.recipes[static_cast<size_t>(index)].id);
}

// The mixing state makes ClosingProcess refuse and keeps UpdateBoxMouse from sending drops. It
// does not check the materials itself; the button handler does that before calling.
void CNewUIMixExpansion::StartMix() {
  data_.state = kMixExpansionMixing;
  network::SendRequestMixExpansion2(1);
  ClientLogWrite("[MIX] mix started\r\n");
}

void CNewUIMixExpansion::OpeningProcess() {}

void CNewUIMixExpansion::LogPlaces() const {
  // Window pixels, for a person (or a run) reading the log.
  const auto place = [](const char* what, int x, int y) {
    ClientLogWrite("[MIX] expansion %s on screen at %d,%d\r\n", what,
                   static_cast<int>(static_cast<float>(x) * client::UiScaleX),
                   static_cast<int>(static_cast<float>(y) * client::UiScaleY));
  };
  // The points lie inside the controls so that a click there hits them: the first recipe row
  // starts at 41, 216 and is 108 by 29, so 95, 230 is its middle, and the 64 by 29 button at 63,
  // 382 has its middle at 95, 396.
  place("recipe row 0", x_ + 95, y_ + 230);
  place("box", x_ + 80, y_ + 222);
  place("mix button", x_ + 95, y_ + 396);
  if (CNewUIMyInventory* inventory = GetMyInventory())
    if (const CNewUIInventoryCtrl* main = inventory->GetInventoryCtrl(0)) {
      place("inventory cell 0", main->X() + 10, main->Y() + 10);
      place("inventory cell 1", main->X() + 30, main->Y() + 10);
    }
}

bool CNewUIMixExpansion::ClosingProcess() {
  // Refuses without a chat line while a mix runs; the message is kept for items that the player
  // still has to put away.
  if (data_.state == kMixExpansionMixing) return false;
  if (data_.boxCount > 0 || GetPickedItem() != nullptr) {
    if (CNewUIChatLogWindow* log = GetChatLogWindow())
      log->AddText("", MixExText(593), TYPE_ERROR_MESSAGE, 0, nullptr);
    return false;
  }
  // Both the data and the list widget forget the choice, so the next opening starts at the recipe
  // list and no old row stays marked. data_.state is left as it is; SelectRecipe sets it.
  data_.selectedRecipe = -1;
  recipeList_.SetSelected(-1);
  network::SendRequestCloseWindow();
  return true;
}

bool CNewUIMixExpansion::MouseInBox() const {
  return CheckMouseIn(static_cast<float>(x_ + 25), static_cast<float>(y_ + 215), 160, 160);
}

// True only when a take-out request was sent. A drop that sends its request still returns false,
// so UpdateMouseEvent goes on to the wheel, the button and the scroll bar.
bool CNewUIMixExpansion::UpdateBoxMouse() {
  CNewUIMyInventory* inventory = GetMyInventory();
  if (!MouseInBox() || (inventory != nullptr && inventory->IsRepairMode())) return false;
  if (CNewUIPickedItem* picked = GetPickedItem()) {
    const assets::ITEM* item = picked->GetItem();
    if (item == nullptr) return false;
    if (!data_.CanAcceptItem(*item)) {
      // Lasts until the next UpdateMouseEvent clears it. Until then the box is tinted and
      // RenderBoxList neither hovers nor selects rows.
      rejectColour_ = kMixExReject;
      return false;
    }
    if (!IsKeyPress(kKeyLeftButton) || data_.state != kMixExpansionIdle) return false;
    // The item goes to the first free slot, wherever in the box the cursor is.
    const int target = data_.FirstFreeSlot();
    if (target < 0) return false;
    const int grid = inventory != nullptr ? inventory->GetInventoryCtrlIndex(picked->GetOwnerInventory()) : -1;
    int source = -1;
    // Grid cells are turned into inventory positions and shifted by the wire offset. An equipment
    // slot number is sent without that shift, so the two cases must stay apart.
    if (grid >= 0)
      source = ToInventoryPos(picked->GetSourceLinearPos(), grid) + kWirePositionOffset;
    else if (picked->GetOwnerInventory() == nullptr && item->Y == 1)
      source = item->X;  // taken from an equipment slot
    // An item held from any other place, such as another window's grid, has no source number here
    // and is not sent.
    if (source < 0) return false;
    network::SendRequestItemMove(0, network::SwapPositionBytes(source), item, kMixExpansionBoxStorage,
                                 network::SwapPositionBytes(target));
    return false;
  }
  if (!IsKeyPress(static_cast<int>(client::platform::VK_RBUTTON))) return false;
  // A right click counts only on the row that is both selected and under the cursor, so a left
  // click has to choose it first. takeOutPending keeps a second request from going out while one
  // is open.
  if (selectedRow_ < 0 || selectedRow_ >= kMixBoxSlots || selectedRow_ != hoveredRow_ || data_.takeOutPending)
    return false;
  const assets::ITEM* boxed = data_.boxItems[static_cast<size_t>(selectedRow_)].item;
  if (boxed == nullptr || inventory == nullptr) return false;
  // Room is looked up before asking, and the position found is the target named in the request.
  const int position = inventory->FindEmptySlotForItem(*boxed, false);
  if (position < 0) return false;
  const int slot = selectedRow_;
  if (!network::SendRequestItemMove(kMixExpansionBoxStorage, network::SwapPositionBytes(slot), boxed, 0,
                                    network::SwapPositionBytes(position + kWirePositionOffset)))
    return false;
  // Marked only after the request really went out; a failed send leaves no take-out pending.
  data_.BeginTakeOut(slot);
  return true;
}

// True when the cursor is outside the window, false on every path inside it.
bool CNewUIMixExpansion::UpdateMouseEvent() {
  // Cleared before the bounds test, so the tint also disappears when the cursor leaves with the
  // refused item.
  rejectColour_ = 0;
  if (!CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), kMixExpansionWidth, kMixExpansionHeight))
    return true;
  if (!data_.HasSelection()) {
    if (mixButton_.UpdateMouseEvent()) {
      const int chosen = recipeList_.GetSelected();
      if (chosen != data_.selectedRecipe && chosen >= 0) {
        data_.selectedRecipe = chosen;
        SelectRecipe(chosen, false);
      }
      audio::PlaySoundEffect(kMixExpansionClickSound);
      return false;
    }
    if (recipeList_.UpdateMouseEvent()) {
      const int chosen = recipeList_.GetSelected();
      // The list reports its own index, which is checked against the recipes before it is stored
      // and requested.
      if (chosen >= 0 && chosen < static_cast<int>(data_.recipes.size())) {
        data_.selectedRecipe = chosen;
        SelectRecipe(chosen, false);
      }
    }
    return false;
  }
  if (UpdateBoxMouse()) return false;
  // The wheel matters only when more items are boxed than the ten rows can show.
  if (MouseInBox() && data_.boxCount > kMixExpansionBoxRows && client::WheelSteps != 0) {
    float position = boxScroll_.GetPercent() + (client::WheelSteps > 0 ? -kMixExpansionWheelStep : kMixExpansionWheelStep);
    // Keeps the position in 0 to 1: scrolling up from 0.05 would give -0.05 and becomes 0.
    position = position < 0.0f ? 0.0f : (position > 1.0f ? 1.0f : position);
    boxScroll_.SetPercent(position);
    // Uses up the wheel movement so that nothing handled later scrolls by it as well.
    client::WheelSteps = 0;
  }
  // In this state Render leaves the mix button out, so it must not take clicks either.
  if (data_.state == kMixExpansionBoxShown) {
    boxScroll_.UpdateMouseEvent();
  } else if (mixButton_.UpdateMouseEvent()) {
    // A press with materials still unmet is taken but starts nothing.
    if (data_.AllMaterialsMet()) StartMix();
  } else {
    boxScroll_.UpdateMouseEvent();
  }
  return false;
}

// Returns true when the window is hidden or the key is not Escape, and false once it has acted on
// Escape. Window 13 is hidden along with this one if it is open.
bool CNewUIMixExpansion::UpdateKeyEvent() {
  if (!IsVisible()) return true;
  if (!IsKeyPress(static_cast<int>(client::platform::VK_ESCAPE))) return true;
  if (CNewUISystem* system = CNewUISystem::GetInstance()) {
    system->Hide(kMixExpansionWindowId);
    if (system->IsVisible(13)) system->Hide(13);
  }
  return false;
}

bool CNewUIMixExpansion::Render() {
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  RenderWindowBackground(static_cast<float>(x_), static_cast<float>(y_), 0, 0.0f);
  RenderTexts();
  // With a recipe chosen RenderTexts has already drawn the box frame and its rows; the list view
  // has its frame drawn here, before the list that stands on it.
  if (data_.HasSelection()) {
    if (data_.state != kMixExpansionBoxShown) mixButton_.Render();
    boxScroll_.Render();
  } else {
    draw.SetColor(1, 1, 1, 1);
    RenderBorderedBox(static_cast<float>(x_ + 15), static_cast<float>(y_ + kMixExpansionBoxTop), 160, 164);
    recipeList_.Render();
  }
  draw.DisableAlphaBlend();
  return true;
}

void CNewUIMixExpansion::RenderTexts() {
  KitText().SetFont(kKitFontBold);
  // Lines a step apart: 10 units, or the font's line when the minimum font size makes it taller.
  const int step = static_cast<int>(std::ceil(KitLineStep(10, kKitFontBold)));
  // A hex escape takes in every hex digit that follows it. The letters after the escapes here and
  // in the tips are not hex digits; a text with a to f or a digit there needs the literal split.
  MixExLine("Expans\xC3\xA3o de Mix", x_, y_ + 15, kMixExWhite, kMixExpansionWidth, 3);
  if (!data_.HasSelection()) {
    MixExLine(MixExText(734), x_, y_ + 15 + step, kMixExOrange, kMixExpansionWidth, 3);
    // The tips, a line apart with a gap of up to 5 units before each new
    // one; a tip too long for the window takes a further row and moves the
    // rest down. They stand in the body, between the title band's foot and
    // the recipe box: where their rows and gaps do not fit, the gaps narrow,
    // and where the rows alone do not, they close up.
    struct Tip {
      const char* text;
      int dx, gap;
    };
    static constexpr Tip kTips[] = {{"- Lembre-se de liberar espa\xC3\xA7o no invent\xC3\xA1rio", 20, 0},
                                    {"para receber o item resultante", 25, 0},
                                    {"- O espa\xC3\xA7o recomendado \xC3\xA9 4x4", 20, 5},
                                    {"- Lembre-se: se a combina\xC3\xA7\xC3\xA3o falhar, ", 20, 5},
                                    {"os itens podem ser perdidos.", 25, 0},
                                    {"- A chance de sucesso pode aumentar ", 20, 5},
                                    {"se usar os itens apropriados", 25, 0}};
    const int right = x_ + kMixExpansionWidth - 5;
    const float line = KitLineStep(10, kKitFontBold);
    // The first pass only counts rows, because the step and the gaps depend on the total.
    int rows = 0, gaps = 0;
    for (const Tip& tip : kTips) {
      rows += MixExTipRows(tip.text, x_ + tip.dx, 0.0f, right, line, kMixExGreen, false);
      // A tip's gap serves as a yes or no; its height is worked out below.
      gaps += tip.gap != 0 ? 1 : 0;
    }
    // 210 - 1 - 65 leaves 144 units. With a line of 14.06, ten rows take 140.6 and the three gaps
    // share 3.4, about 1.1 each; eleven rows would take 154.7, so the step shrinks to 13.09 and
    // the gaps to 0.
    const float room = static_cast<float>(kMixExpansionBoxTop - 1 - kMixExpansionBodyTop);
    const float rowStep = rows > 0 ? std::min(line, room / static_cast<float>(rows)) : line;
    const float gap =
        gaps > 0 ? std::clamp((room - rowStep * static_cast<float>(rows)) / static_cast<float>(gaps), 0.0f,
                              static_cast<float>(kMixExpansionTipGap))
                 : 0.0f;
    float tipY = static_cast<float>(y_ + kMixExpansionBodyTop);
    for (const Tip& tip : kTips) {
      if (tip.gap != 0) tipY += gap;
      tipY += rowStep * static_cast<float>(MixExTipRows(tip.text, x_ + tip.dx, tipY, right, rowStep, kMixExGreen));
    }
    return;
  }
  int row = y_ + 15 + step;
  const int recipeId = data_.SelectedRecipeId();
  if (recipeId >= 0) {
    // The vector is indexed without a check here, so SelectedRecipeId must be negative whenever
    // selectedRecipe is not a valid index.
    MixExLine(data_.recipes[static_cast<size_t>(data_.selectedRecipe)].name, x_, row, kMixExOrange,
              kMixExpansionWidth, 3);
    row = y_ + 50;
  }
  const int left = x_ + 20;
  // Recipe ids 240 to 248 get a white header in one of three languages; other ids get the red text
  // 601.
  if (recipeId >= 240 && recipeId <= 248) {
    const std::string code = MixExLanguage();
    const char* header = code == "Por"   ? "Confira os ingredientes abaixo"
                         : code == "Spn" ? "Revisa los ingredientes abajo"
                                         : "Check the ingredients below";
    MixExLine(header, left, row, kMixExWhite);
  } else {
    MixExLine(MixExText(601), left, row, kMixExRed);
  }
  MixExLine(text::FormatTextArgs(MixExText(584), {MixExText(591), data_.ShownRate()}), left, row + step, kMixExYellow);
  std::string cost;
  switch (data_.currencyKind) {
    case 1: cost = text::FormatTextArgs("%s VCoin: (%d)", {MixExText(1372), data_.cost}); break;
    case 2: cost = text::FormatTextArgs("%s VAdera: (%d)", {MixExText(1372), data_.cost}); break;
    case 3: cost = text::FormatTextArgs("%s RUduv: (%d)", {MixExText(1372), data_.cost}); break;
    default: cost = text::FormatTextArgs("%s %s: (%d)", {MixExText(1372), MixExText(224), data_.cost}); break;
  }
  MixExLine(cost, left, row + 2 * step, kMixExYellow);
  // With a step of 10 and a recipe name shown, the header stands at 50, the rate at 60, the cost
  // at 70, this line at 90 and the materials from 100 down, above the item count at 195.
  MixExLine(MixExText(2809), left, row + 4 * step, kMixExGreen);
  for (size_t i = 0; i < data_.materials.size(); ++i) {
    const MixMaterial& material = data_.materials[i];
    const uint32_t colour = material.state == kMaterialMet          ? kMixExBlue
                            : material.state == kMaterialWrongCount ? kMixExWhite
                                                                    : kMixExRed;
    MixExLineInside(material.text, x_ + 30, row + 5 * step + step * static_cast<int>(i), x_ + kMixExpansionWidth - 5,
                    colour);
  }
  KitDraw().SetColor(1, 1, 1, 1);
  RenderBorderedBox(static_cast<float>(x_ + 15), static_cast<float>(y_ + kMixExpansionBoxTop), 160, 164);
  RenderBoxList();
  // Drawn last so that the tint lies over the rows; its fill is faint enough to read them through.
  if (rejectColour_ != 0)
    RenderHighlightBox(static_cast<float>(x_ + 15), static_cast<float>(y_ + kMixExpansionBoxTop), 158, 160, rejectColour_);
}

void CNewUIMixExpansion::RenderBoxList() {
  MixExLine(text::FormatTextArgs(MixExText(69), {data_.boxCount}), x_ + 25, y_ + 195, kMixExWhite);
  // With 25 items and the bar at 0.5 this is 15 * 0.5 = 7.5, cut to 7: seven filled slots are
  // skipped and the next ten shown. At 1.0 the last ten are shown.
  const int first = data_.boxCount > kMixExpansionBoxRows
                        ? static_cast<int>(static_cast<float>(data_.boxCount - kMixExpansionBoxRows) *
                                           boxScroll_.GetPercent())
                        : 0;
  hoveredRow_ = -1;
  int ordinal = 0;
  int drawn = 0;
  for (int slot = 0; slot < kMixBoxSlots && drawn < kMixExpansionBoxRows; ++slot) {
    const MixBoxSlot& boxed = data_.boxItems[static_cast<size_t>(slot)];
    if (boxed.item == nullptr) continue;
    // ordinal counts filled slots, not slot numbers, so holes in the box neither take a row nor
    // upset the scrolling.
    if (ordinal++ < first) continue;
    // Ten rows fill the 160-unit box.
    const int top = y_ + 215 + 15 * drawn++;
    const bool over = CheckMouseIn(static_cast<float>(x_ + 19), static_cast<float>(top), 130, 15);
    // selectedRow_ and hoveredRow_ hold slot numbers, not screen rows, so the choice stays with
    // its slot while the list scrolls.
    uint32_t colour = slot == selectedRow_ ? kMixExWhite : kMixExPurple;
    if (rejectColour_ == 0 && over) {
      // A held button chooses the row, and so does a click whose press and
      // release fell into one frame: its press is this frame's.
      if (slot == selectedRow_)
        hoveredRow_ = slot;
      else if (client::LeftButtonDown != 0 || IsKeyPress(kKeyLeftButton))
        selectedRow_ = slot;
      colour = kMixExWhite;
    }
    RenderTextWithColors(boxed.name.c_str(), x_ + 25, top, 0, 15, colour, 0, 1);
    if (rejectColour_ == 0 && (slot == selectedRow_ || CheckMouseIn(static_cast<float>(x_ + 19),
                                                                     static_cast<float>(top), 126, 15)))
      RenderHighlightBox(static_cast<float>(x_ + 20), static_cast<float>(top), 126, 15, kMixExHighlight);
  }
}

// Takes the colour bytes apart as MixRgb packs them and ignores the alpha byte: the fill is drawn
// at 30/255 and the edges fully opaque.
void CNewUIMixExpansion::RenderHighlightBox(float x, float y, float w, float h, uint32_t colour) {
  IKitDrawLayer& draw = KitDraw();
  const float r = static_cast<float>(colour & 0xFF) / 255.0f;
  const float g = static_cast<float>((colour >> 8) & 0xFF) / 255.0f;
  const float b = static_cast<float>((colour >> 16) & 0xFF) / 255.0f;
  draw.EnableAlphaTest(true);
  draw.SetColor(r, g, b, 30.0f / 255.0f);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
  draw.SetColor(r, g, b, 1.0f);
  draw.ColorRect(x, y, w, 1, 0.0f, 0, true);
  draw.ColorRect(x, y + h, w, 1, 0.0f, 0, true);
  // The sides begin one unit down and are one unit shorter, so they meet the top and bottom edges
  // without drawing the corners twice. The bottom edge lies at y + h, just below the filled area.
  draw.ColorRect(x, y + 1, 1, h - 1, 0.0f, 0, true);
  draw.ColorRect(x + w - 1, y + 1, 1, h - 1, 0.0f, 0, true);
  // The draw colour is shared state; left as it was, it would tint whatever is drawn next.
  draw.SetColor(1, 1, 1, 1);
}

}  // namespace qx::ui

namespace qx::ui {

// Stores a maker that builds the window when it is called. Whether Create succeeded is reported
// through created, and the object is returned in either case.
void RegisterMixExpansionWindow() {
  SetWindowMaker(kMixExpansionWindowId, [](CNewUIObjManager* manager, bool& created) {
    auto window = std::make_unique<CNewUIMixExpansion>();
    CNewUISystem* system = CNewUISystem::GetInstance();
    created = window->Create(manager, system != nullptr ? system->GetItemMng() : nullptr,
                             static_cast<int>(client::GetScreenWidth()) - 2 * kMixExpansionWidth, 0);
    return std::unique_ptr<CNewUIObj>(std::move(window));
  });
}

}  // namespace qx::ui
