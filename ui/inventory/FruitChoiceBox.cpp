/*
 * Runs the box that asks whether a stat fruit adds or removes points. RaiseFruitChoiceBox starts
 * the factory, and the layout's SetLayout initializes the box from the inventory's pending item. A
 * left click is translated into an add, remove or cancel event posted back to the box; the
 * callback of that event sends the use request if one is due and then posts the close. The box
 * also registers itself for the 3D pass, which draws the fruit's model apart from Render, and
 * takes itself out on release.
 */
#include "ui/inventory/FruitChoiceBox.h"

#include <memory>

#include "audio/AudioService.h"
#include "net/requests/ItemRequests.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ItemMessageBoxes.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/inventory/NewUIMyInventory.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {

namespace {

constexpr int kFruitChoiceSound = 25;
constexpr int kFruitChoiceWidth = 230, kFruitChoiceHeight = 132;
constexpr int32_t kFruitChoiceButtonImage = 31335;
constexpr int kFruitChoiceCaptions[3] = {1412, 1903, 229};
constexpr uint32_t kFruitChoiceYellow = 0xFF00FFFFu;
constexpr uint8_t kFruitChoiceBold = 1;
constexpr int kStatFruitType = 13 * 512 + 15;

// Null while there is no UI system, so callers test the result before they use it.
CNewUI3DRenderMng* FruitChoiceRenderMng() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->Get3DRenderMng() : nullptr;
}

// The common end of all three choices. It only posts the close event and does not delete the box,
// whose callback is still running.
int FruitChoiceClose(CNewUIMessageBoxBase* box) {
  audio::PlaySoundEffect(kFruitChoiceSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

int FruitChoiceOnClick(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CUseFruitCheckMsgBox*>(base);
  if (box == nullptr) return kMsgBoxHandled;
  // The order must match the buttons and kFruitChoiceCaptions: index 0 adds, 1 removes, 2 cancels.
  constexpr uint32_t kEvents[3] = {kFruitChoiceEventAdd, kFruitChoiceEventRemove, kMsgBoxEventCancel};
  for (int i = 0; i < 3; ++i) {
    // A click outside the three buttons posts nothing and leaves the box open.
    if (!box->Button(i).IsMouseIn()) continue;
    CNewUIMessageBoxMng::GetInstance().PostMsg(box, kEvents[i]);
    break;
  }
  return kMsgBoxHandled;
}

// The callback's parameters have no room for the choice, so each option gets its own instance: 0
// for add, 1 for remove.
template <uint8_t kOption>
int FruitChoiceUse(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // Set before the request goes out, since the option is not among the arguments of
  // SendRequestUseItem.
  network::g_byUseItemOption = kOption;
  if (CNewUIMyInventory* inventory = GetMyInventory()) {
    // The position is looked up at the click, not when the box opened; if the item is gone by
    // then, nothing is sent and the box still closes.
    const int position = inventory->FindPendingItemPos();
    if (position >= 0) network::SendRequestUseItem(position, 0);
  }
  return FruitChoiceClose(box);
}

int FruitChoiceOnCancel(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) { return FruitChoiceClose(box); }

}  // namespace

int FruitChoiceKindText(int itemType, int level) {
  if (itemType != kStatFruitType) return -1;
  // Dividing by 8 drops the three low bits and % 16 keeps the next four: a level of 24 gives 3,
  // hence text 166.
  switch ((level / 8) % 16) {
    case 0: return 168;
    case 1: return 169;
    case 2: return 167;
    case 3: return 166;
    case 4: return 1900;
    default: return -1;
  }
}

CUseFruitCheckMsgBox::~CUseFruitCheckMsgBox() { ReleaseFruitBox(); }

// Called by both Release and the destructor, so one box can pass through it twice.
void CUseFruitCheckMsgBox::ReleaseFruitBox() {
  if (CNewUI3DRenderMng* manager = FruitChoiceRenderMng()) manager->Delete3DRenderObj(this);
  lines_.clear();
}

void CUseFruitCheckMsgBox::Release() {
  CNewUIMessageBoxBase::Release();
  ReleaseFruitBox();
}

bool CUseFruitCheckMsgBox::Initialize(float depth) {
  AddCallback(FruitChoiceOnClick, kMsgBoxEventLeftClick);
  AddCallback(FruitChoiceUse<0>, kFruitChoiceEventAdd);
  AddCallback(FruitChoiceUse<1>, kFruitChoiceEventRemove);
  AddCallback(FruitChoiceOnCancel, kMsgBoxEventCancel);
  Create(205, 100, kFruitChoiceWidth, kFruitChoiceHeight, depth);
  // Has to follow Create, because the buttons are placed from the box's position and size.
  SetButtonInfo();
  if (CNewUI3DRenderMng* manager = FruitChoiceRenderMng()) manager->Add3DRenderObj(this, kItemBoxRenderDepth);
  CNewUIMyInventory* inventory = GetMyInventory();
  const assets::ITEM* pending = inventory != nullptr ? inventory->FindPendingItem() : nullptr;
  // By now the box is already registered for the 3D pass, so a failed start still depends on
  // ReleaseFruitBox to take it out.
  if (pending == nullptr) return false;
  // A copy, so the model and the kind stay as they were even if the inventory's record changes
  // while the box is open.
  item_ = *pending;
  const int kind = FruitChoiceKindText(item_.Type, item_.Level);
  // Without a known kind the name is empty and the brackets hold text 1901 alone.
  const std::string kindName = kind >= 0 ? text::GetGlobalText(kind) : std::string();
  AddMsg(text::FormatTextArgs("( %s%s )", {kindName, text::GetGlobalText(1901)}), kFruitChoiceYellow, kFruitChoiceBold);
  AddMsg(text::GetGlobalText(1902), kFruitChoiceYellow, kFruitChoiceBold);
  return true;
}

void CUseFruitCheckMsgBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  lines_.push_back(MsgBoxTextLine{text, color, font});
}

void CUseFruitCheckMsgBox::SetButtonInfo() {
  const bool compact = IsCompactBoxSkin();
  // Each 64-wide button is centred in a third of the box: at width 230 a third is 76.67, so the
  // buttons start about 6.3, 83 and 159.7 from the left edge.
  const float third = static_cast<float>(Width()) / 3, half = third / 2;
  const float x = static_cast<float>(X());
  const float top = static_cast<float>(Y() + Height() - (compact ? 46 : 49));
  for (int i = 0; i < 3; ++i) {
    CNewUIMessageBoxButton& button = buttons_[static_cast<size_t>(i)];
    button.SetInfo(kFruitChoiceButtonImage, x + static_cast<float>(i) * third + half - 32, top, 64,
                   compact ? 26.0f : 29.0f, 3, false);
    button.SetCaption(text::GetGlobalText(kFruitChoiceCaptions[i]));
  }
}

bool CUseFruitCheckMsgBox::Update() {
  for (CNewUIMessageBoxButton& button : buttons_) button.Update();
  return true;
}

bool CUseFruitCheckMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, 1);
  const int x = X(), w = Width();
  RenderMsgBoxLines(lines_, Y() + 35, [x, w](int width) { return x + 60 + (w - 60) / 2 - width / 2; }, 1);
  for (CNewUIMessageBoxButton& button : buttons_) button.Render();
  layer.DisableAlphaBlend();
  return true;
}

void CUseFruitCheckMsgBox::Render3D() {
  RenderItem3D(static_cast<float>(X() + 30), static_cast<float>(Y() + 30), 40, 40, item_.Type, item_.Level,
               item_.ExcellentOption, item_.AncientOption, false);
}

// False when there is no box or no pending item.
bool CUseFruitCheckMsgBoxLayout::SetLayout() {
  CUseFruitCheckMsgBox* box = GetMsgBox();
  return box != nullptr && box->Initialize(3.0f);
}

bool RaiseFruitChoiceBox() {
  std::unique_ptr<CUseFruitCheckMsgBoxLayout> layout;
  return CreateMessageBox(layout);
}

}  // namespace qx::ui
