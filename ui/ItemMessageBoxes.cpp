/*
 * Implements three message boxes: text beside a 3D item model, an item with text input fields, and
 * a timed progress bar. The two item boxes share helpers that place, move, update and draw their
 * buttons by type: 0 has OK alone, 1 has OK and cancel. Both join the 3D render pass when
 * initialised and leave it when released, and their models are drawn by Render3D, apart from the
 * flat Render. Clicks do not act on a box directly: the mouse callback posts an OK or cancel event
 * to the message box manager, and the callback registered for that event does the work.
 */
#include "ui/ItemMessageBoxes.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "app/UiFonts.h"
#include "audio/AudioService.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ServiceShortcuts.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/kit/PanelFrames.h"
#include "ui/kit/UI3DRenderMng.h"

namespace qx::ui {

namespace {

constexpr int kItemBoxClickSound = 25;
constexpr int kItemBoxWidth = 230;
constexpr int kItemBoxHeight = 132;
constexpr int kItemBoxWrapWidth = 120;
constexpr int kItemBoxBaseLines = 3;
constexpr int kInputBoxWidth = 190;
constexpr int kInputBoxHeight = 230;
constexpr int kInputBoxWrapWidth = 180;
constexpr int kInputBoxBaseLines = 1;
constexpr int kProgressWrapWidth = 180;
constexpr int kProgressBaseLines = 2;
constexpr int32_t kInputPanelPicture = 31815;
constexpr int32_t kItemSlotPicture = 31803;
constexpr int32_t kCyclePicture = 31683;
constexpr int32_t kInputButtonPicture = 31812;

// Null while there is no UI system. Joining and leaving the pass then do nothing, which matters
// because the box destructors come through here too.
CNewUI3DRenderMng* RenderManager() {
  CNewUISystem* system = CNewUISystem::GetInstance();
  return system != nullptr ? system->Get3DRenderMng() : nullptr;
}

void JoinRenderPass(INewUI3DRenderObj* object) {
  if (CNewUI3DRenderMng* manager = RenderManager()) manager->Add3DRenderObj(object, kItemBoxRenderDepth);
}

void LeaveRenderPass(INewUI3DRenderObj* object) {
  if (CNewUI3DRenderMng* manager = RenderManager()) manager->Delete3DRenderObj(object);
}

// The OK and cancel buttons shared by the item box and the common box.
void PlaceStandardButtons(int type, int x, int y, int w, int h, CNewUIMessageBoxButton& ok,
                          CNewUIMessageBoxButton& cancel) {
  const int bw = CommonButtonWidth();
  const int bh = CommonButtonHeight();
  // The buttons end 20 units above the box's bottom edge, whatever their height.
  const float top = static_cast<float>(y + h - 20 - bh);
  if (type == 0) {
    ok.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + w / 2 - (IsCompactBoxSkin() ? 25 : 27)), top,
               static_cast<float>(bw), static_cast<float>(bh), 1, false);
  } else if (type == 1) {
    // Each button is centred in its own half of the box. With a width of 230 and a 54-unit button
    // the margin is (115 - 54) / 2 = 30, so OK stands at x + 30 and cancel at x + 145.
    ok.SetInfo(kMsgBoxPictureOk, static_cast<float>(x + (w / 2 - bw) / 2), top, static_cast<float>(bw),
               static_cast<float>(bh), 1, false);
    cancel.SetInfo(kMsgBoxPictureCancel, static_cast<float>(x + w / 2 + (w / 2 - bw) / 2), top,
                   static_cast<float>(bw), static_cast<float>(bh), 1, false);
  }
}

// Growing a box moves only its bottom edge, so the buttons must go down by the same amount to keep
// their distance from it. Types other than 0 and 1 have no buttons to move.
void MoveButtonsDown(int type, int by, CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel) {
  if (type == 0 || type == 1) ok.SetPos(ok.X(), ok.Y() + static_cast<float>(by));
  if (type == 1) cancel.SetPos(cancel.X(), cancel.Y() + static_cast<float>(by));
}

void UpdateButtons(int type, CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel) {
  if (type == 0 || type == 1) ok.Update();
  if (type == 1) cancel.Update();
}

void RenderButtons(int type, CNewUIMessageBoxButton& ok, CNewUIMessageBoxButton& cancel) {
  if (type == 0 || type == 1) ok.Render();
  if (type == 1) cancel.Render();
}

// OK over the enabled OK button, else cancel over the enabled cancel button.
int PostButtonUnderMouse(CNewUIMessageBoxBase* box, int type, const CNewUIMessageBoxButton& ok,
                         const CNewUIMessageBoxButton& cancel) {
  CNewUIMessageBoxMng& manager = CNewUIMessageBoxMng::GetInstance();
  if ((type == 0 || type == 1) && ok.IsMouseIn()) {
    manager.PostMsg(box, kMsgBoxEventOk);
    return kMsgBoxHandled;
  }
  if (type == 1 && cancel.IsMouseIn()) {
    manager.PostMsg(box, kMsgBoxEventCancel);
    return kMsgBoxHandled;
  }
  return kMsgBoxGoOn;
}

// Wraps and returns how many units the box must grow.
int AddGrowingLines(std::vector<MsgBoxTextLine>& lines, const std::string& text, uint32_t color, uint8_t font,
                    int width, int baseLines) {
  // Must be read before the wrap, which appends to the same vector; afterwards the old count could
  // not be told from the new one.
  const int before = static_cast<int>(lines.size());
  const int added = AppendWrappedLines(lines, text, color, font, width);
  return kMsgBoxLineRow * ExtraMsgBoxLines(before, added, baseLines);
}

int ItemInputCancelCallback(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kItemBoxClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventCancel);
  return kMsgBoxHandled;
}

}  // namespace

// One set of hooks for all the boxes. A hook may be left unset, so each use tests it for null
// before the call.
ItemBoxHooks& GetItemBoxHooks() {
  static ItemBoxHooks hooks;
  return hooks;
}

// ---- The 3D item box -----------------------------------------------------------------------

CNewUI3DItemCommonMsgBox::~CNewUI3DItemCommonMsgBox() { ReleaseItemBox(); }

// The order matters: the callbacks and the buttons are chosen by type_, and PlaceButtons reads the
// position and size that Create sets.
bool CNewUI3DItemCommonMsgBox::InitializeBox(int type, float depth) {
  type_ = type;
  AddDefaultCallbacks();
  CNewUIMessageBoxBase::Create(0, 0, kItemBoxWidth, kItemBoxHeight, depth);
  PlaceButtons();
  return true;
}

bool CNewUI3DItemCommonMsgBox::Initialize(int type, const std::string& text, uint32_t color, uint8_t font,
                                          float depth) {
  // Comes before AddMsg, which adds to the existing height and moves buttons that must already be
  // placed.
  InitializeBox(type, depth);
  AddMsg(text, color, font);
  JoinRenderPass(this);
  return true;
}

bool CNewUI3DItemCommonMsgBox::Initialize(int type, float depth) {
  InitializeBox(type, depth);
  JoinRenderPass(this);
  return true;
}

void CNewUI3DItemCommonMsgBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  // A result of 0 means the text still fits, and the box keeps its size and its buttons their
  // place.
  const int grow = AddGrowingLines(lines_, text, color, font, kItemBoxWrapWidth, kItemBoxBaseLines);
  if (grow == 0) return;
  SetSize(Width(), Height() + grow);
  MoveButtonsDown(type_, grow, ok_, cancel_);
}

void CNewUI3DItemCommonMsgBox::AddDefaultCallbacks() {
  if (type_ == 0) {
    AddCallback(ItemMsgBoxOnMouseRelease, kMsgBoxEventLeftClick);
    AddCallback(MsgBoxCloseCallback, kMsgBoxEventOk);
    AddCallback(MsgBoxCloseCallback, kMsgBoxEventEscape);
    AddCallback(CommonMsgBoxOnEnter, kMsgBoxEventEnter);
  } else if (type_ == 1) {
    AddCallback(ItemMsgBoxOnMouseRelease, kMsgBoxEventLeftClick);
    AddCallback(MsgBoxCloseCallback, kMsgBoxEventOk);
    AddCallback(MsgBoxCloseCallback, kMsgBoxEventCancel);
    AddCallback(CommonMsgBoxOnEnter, kMsgBoxEventEnter);
    // With two buttons Escape posts the cancel event instead of closing the box itself, so the key
    // and the cancel button end in the same callback. The one-button box has no cancel and closes
    // on Escape directly.
    AddCallback(ItemMsgBoxOnEscape, kMsgBoxEventEscape);
  }
}

void CNewUI3DItemCommonMsgBox::PlaceButtons() { PlaceStandardButtons(type_, X(), Y(), Width(), Height(), ok_, cancel_); }

// Called by Release and by the destructor, so it can run twice for one box. The destructor's call
// takes the box out of the render pass even when Release was never called, so that the pass is not
// left with a pointer to a destroyed box.
void CNewUI3DItemCommonMsgBox::ReleaseItemBox() {
  LeaveRenderPass(this);
  lines_.clear();
}

void CNewUI3DItemCommonMsgBox::Release() {
  CNewUIMessageBoxBase::Release();
  ReleaseItemBox();
}

bool CNewUI3DItemCommonMsgBox::Update() {
  UpdateButtons(type_, ok_, cancel_);
  return true;
}

bool CNewUI3DItemCommonMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()},
                         std::max(static_cast<int>(lines_.size()) - 2, 0));
  const int x = X();
  const int w = Width();
  // Centres each line in the part of the box right of the first 60 units. At width 230 the centre
  // is x + 145, so a line of 120 units, the wrap width, runs from x + 85 to x + 205 and keeps
  // clear of the model at x + 30 to x + 70.
  RenderMsgBoxLines(lines_, Y() + 35, [x, w](int width) { return x + 60 + (w - 60) / 2 - width / 2; }, 1);
  RenderButtons(type_, ok_, cancel_);
  layer.DisableAlphaBlend();
  return true;
}

void CNewUI3DItemCommonMsgBox::Render3D() {
  RenderItem3D(static_cast<float>(X() + 30), static_cast<float>(Y() + 30), 40, 40, item_.Type, item_.Level,
               item_.ExcellentOption, item_.AncientOption, false);
}

int ItemMsgBoxOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CNewUI3DItemCommonMsgBox*>(base);
  // A null pointer or a box of another class fails the cast, and the event is passed on unhandled.
  if (box == nullptr) return kMsgBoxGoOn;
  return PostButtonUnderMouse(box, box->GetType(), box->OkButton(), box->CancelButton());
}

int ItemMsgBoxOnEscape(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventCancel);
  return kMsgBoxHandled;
}

// ---- The item box with four inputs ------------------------------------------------------------

CNewUIItem3DInputMsgBox::~CNewUIItem3DInputMsgBox() { ReleaseInputBox(); }

bool CNewUIItem3DInputMsgBox::Initialize(int type, int32_t value, int inputWidth, int inputHeight, int inputLength,
                                         int passwordFlag) {
  type_ = type;
  value_ = value;
  if (!CNewUIMessageBoxBase::Create(0, 0, kInputBoxWidth, kInputBoxHeight, 3.0f)) return false;
  for (int i = 0; i < kItemInputCount; ++i) {
    auto input = std::make_unique<CUITextInputBox>();
    input->InitOnMainWindow(inputWidth, inputHeight, inputLength, passwordFlag);
    // Centres the field across the box and stacks the fields 15 units apart: Y + 110, Y + 125, Y +
    // 140 and so on.
    input->SetPosition(X() + (kInputBoxWidth - inputWidth) / 2, Y() + 110 + 15 * i);
    input->SetTextColor(255, 255, 230, 210);
    input->SetFont(client::UiFontNormal);
    input->SetState(0);
    inputs_[static_cast<size_t>(i)] = std::move(input);
  }
  inputs_[0]->GiveFocus(false);
  // Links the fields in a ring for the Tab key, the last one leading back to the first. This needs
  // a loop of its own because a field's target must already exist. The targets are plain pointers;
  // inputs_ keeps the ownership.
  for (int i = 0; i < kItemInputCount; ++i)
    inputs_[static_cast<size_t>(i)]->SetTabTarget(inputs_[static_cast<size_t>((i + 1) % kItemInputCount)].get());
  PlaceButtons();
  LeaveRenderPass(this);  // a second Initialize registers the model once
  JoinRenderPass(this);
  AddCallback(ItemInputMsgBoxOnMouseRelease, kMsgBoxEventLeftClick);
  AddCallback(ItemInputCancelCallback, kMsgBoxEventOk);
  AddCallback(ItemInputCancelCallback, kMsgBoxEventEscape);
  return true;
}

void CNewUIItem3DInputMsgBox::PlaceButtons() {
  const bool compact = IsCompactBoxSkin();
  const float bw = compact ? 50.0f : 54.0f;
  const int x = X();
  const int y = Y();
  const int w = Width();
  const int h = Height();
  if (type_ == 0) {
    // 25 and 27 are half of the two button widths, 50 and 54, which puts the single button in the
    // middle. At the starting height of 230 its top is at y + 187 and its bottom at y + 210.
    ok_.SetInfo(kInputButtonPicture, static_cast<float>(x + w / 2 - (compact ? 25 : 27)), static_cast<float>(y + h - 43),
                bw, 23, 0, false);
    ok_.SetCaption(text::GetGlobalText(228));
  } else if (type_ == 1) {
    const float top = static_cast<float>(y + h - 49 + (compact ? 9 : 0));
    // Each button is centred in its half. At width 190 a 54-unit button gets a margin of (95 - 54)
    // / 2 = 20 after integer division, so OK is at x + 20 and cancel at x + 115.
    const int half = w / 2;
    ok_.SetInfo(kInputButtonPicture, static_cast<float>(x + (half - static_cast<int>(bw)) / 2), top, bw, 23, 0, false);
    cancel_.SetInfo(kInputButtonPicture, static_cast<float>(x + half + (half - static_cast<int>(bw)) / 2), top, bw, 23,
                    0, false);
    ok_.SetCaption(text::GetGlobalText(228));
    cancel_.SetCaption(text::GetGlobalText(229));
  }
}

void CNewUIItem3DInputMsgBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  const int before = Height();
  const int grow = AddGrowingLines(lines_, text, color, font, kInputBoxWrapWidth, kInputBoxBaseLines);
  if (grow == 0) return;
  // This box grows only past the height it already has.
  const int wanted = kInputBoxHeight + kMsgBoxLineRow * std::max(static_cast<int>(lines_.size()) - kInputBoxBaseLines, 0);
  if (wanted <= before) return;
  const int by = wanted - before;
  SetSize(Width(), wanted);
  MoveButtonsDown(type_, by, ok_, cancel_);
  // The text starts at Y + 95 and the first field at Y + 110, so the fields must go down with the
  // buttons to make room for added rows.
  for (auto& input : inputs_)
    if (input) input->SetPosition(input->GetX(), input->GetY() + by);
}

bool CNewUIItem3DInputMsgBox::IsCycleIconClicked() const {
  const CUITextInputBox* first = inputs_[0].get();
  if (first == nullptr) return false;
  // This rectangle must stay equal to the one where Render draws the cycle picture, or clicks
  // would miss the icon.
  return press_.ReleasedIn(static_cast<float>(first->GetX() + first->GetWidth() + 30),
                           static_cast<float>(first->GetY() - 3), 13, 14);
}

bool CNewUIItem3DInputMsgBox::Update() {
  // Brings the press state up to date, which IsCycleIconClicked reads when a click is handled.
  press_.Update();
  UpdateButtons(type_, ok_, cancel_);
  // The main window is the default, so the keyboard goes back to it when no field holds the focus;
  // otherwise the focused field's handle replaces it.
  client::platform::NativeWindowHandle focus = client::platform::GetMainWindowHandle();
  for (auto& input : inputs_) {
    if (!input) continue;
    input->DoMouseAction();
    if (input->HaveFocus()) focus = input->GetHandle();
  }
  CNewUIMessageBoxMng::GetInstance().SetFocusWindow(focus);
  return true;
}

bool CNewUIItem3DInputMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const float x = static_cast<float>(X());
  const float y = static_cast<float>(Y());
  const float w = static_cast<float>(Width());
  RenderImageScaled(kInputPanelPicture, x, y, w, 230, 0, 0, 250, 250);
  const float slotX = (w - 40) / 2 + x;
  RenderImageScaled(kItemSlotPicture, slotX, y + 20, 40, 40, 529, 231, 53, 53);
  // The fields exist only between Initialize and ReleaseInputBox, so everything placed relative to
  // the first one is skipped without it.
  const CUITextInputBox* first = inputs_[0].get();
  if (first != nullptr) {
    const float fx = static_cast<float>(first->GetX());
    const float fy = static_cast<float>(first->GetY());
    const float fw = static_cast<float>(first->GetWidth());
    RenderImageScaled(kItemSlotPicture, fx - 20, fy, 10, 54, 20, 0, 18, 96);
    RenderImageScaled(kCyclePicture, fx + fw + 30, fy - 3, 13, 14, 0, 0, 17, 18);
  }
  const int cx = X() + 95;
  // Every line gets the same x, half of the box's 190 units, whatever its own width.
  RenderMsgBoxLines(lines_, Y() + 95, [cx](int) { return cx; }, 8);
  if (first != nullptr) {
    // Label 0 shows text 100, labels 1 to 3 show texts 58 to 60 and label 4 shows text 101; label
    // 2, for example, gives 57 + 2 = 59. Any other value leaves the label empty.
    std::string label;
    if (label_ == 0)
      label = text::GetGlobalText(100);
    else if (label_ >= 1 && label_ <= 3)
      label = text::GetGlobalText(text::GlobalTextTable(), 57 + label_);
    else if (label_ == 4)
      label = text::GetGlobalText(101);
    KitText().SetFont(kKitFontNormal);
    KitText().RenderText(first->GetX() + first->GetWidth() + 4, first->GetY(), label.c_str(), 0, 0, 1);
  }
  for (auto& input : inputs_)
    if (input) input->Render();
  RenderImageScaled(kItemSlotPicture, slotX, y + 20, 40, 40, 527, 229, 55, 55);
  RenderButtons(type_, ok_, cancel_);
  layer.DisableAlphaBlend();
  return true;
}

void CNewUIItem3DInputMsgBox::Render3D() {
  int cellW = 0;
  int cellH = 0;
  const ItemBoxHooks& hooks = GetItemBoxHooks();
  if (hooks.itemCellSize != nullptr && hooks.itemCellSize(item_.Type, cellW, cellH)) {
    // A cell is 20 units, and the model is centred on the 40-unit slot. An item of 2 by 3 cells is
    // 40 by 60, so it starts at X + 75 and Y + 10 and reaches 10 units past the slot above and
    // below.
    const float width = static_cast<float>(cellW * 20);
    const float height = static_cast<float>(cellH * 20);
    RenderItem3D(static_cast<float>(X()) + (kInputBoxWidth - width) / 2, static_cast<float>(Y() + 20) + (40 - height) / 2,
                 width, height, item_.Type, item_.Level, item_.ExcellentOption, item_.AncientOption, false);
    return;
  }
  // Without the hook, or when it knows no size for the item, the model fills the slot.
  RenderItem3D(static_cast<float>(X() + (Width() - 40) / 2), static_cast<float>(Y() + 20), 40, 40, item_.Type,
               item_.Level, item_.ExcellentOption, item_.AncientOption, false);
}

void CNewUIItem3DInputMsgBox::ReleaseInputBox() {
  LeaveRenderPass(this);
  lines_.clear();
  for (auto& input : inputs_) input.reset();
  // The fields are gone by now, so the manager must not keep the handle of one as its focus
  // window, and the keyboard focus is handed back to the main window.
  CNewUIMessageBoxMng::GetInstance().SetFocusWindow(client::platform::GetMainWindowHandle());
  client::platform::FocusMainWindow();
}

void CNewUIItem3DInputMsgBox::Release() {
  CNewUIMessageBoxBase::Release();
  ReleaseInputBox();
}

int ItemInputMsgBoxOnMouseRelease(CNewUIMessageBoxBase* base, const sprig::xstreambuf*) {
  auto* box = dynamic_cast<CNewUIItem3DInputMsgBox*>(base);
  if (box == nullptr) return kMsgBoxGoOn;
  // Stepping the label does not end the handling: the buttons are still tested, and a click on the
  // icon alone returns as not handled.
  if (box->IsCycleIconClicked()) box->CycleLabel();
  return PostButtonUnderMouse(box, box->GetType(), box->OkButton(), box->CancelButton());
}

// ---- The progress box -------------------------------------------------------------------------

void CProgressMsgBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  const int grow = AddGrowingLines(lines_, text, color, font, kProgressWrapWidth, kProgressBaseLines);
  // This box has no buttons to move; its bar is placed from the bottom edge at each draw and
  // follows the new height by itself.
  if (grow != 0) SetSize(Width(), Height() + grow);
}

float CProgressMsgBox::Progress(uint32_t now) const {
  // A zero duration counts as finished, which also keeps it out of the division below.
  if (duration_ == 0) return 1.0f;
  // Unsigned subtraction stays right when the tick counter wraps: from 4294967000 to 200 it gives
  // 496. With a duration of 1984 that is a quarter of the bar.
  const uint32_t elapsed = now - start_;
  if (elapsed >= duration_) return 1.0f;
  return static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(duration_));
}

// Compares distances from the start, not now with end_, because end_ may have wrapped. With a
// start of 4294967000 and an end of 704, a tick of 4294967100 gives 100 against 1000, not
// complete, although the tick is larger than the end.
bool CProgressMsgBox::IsComplete(uint32_t now) const { return now - start_ >= end_ - start_; }

bool CProgressMsgBox::Update() {
  if (GetItemBoxHooks().updateItemHotKeys != nullptr) GetItemBoxHooks().updateItemHotKeys();
  // The test is repeated on each update, so the end event may be posted more than once while the
  // box is still up.
  if (IsComplete(client::GetClientTickCount()))
    CNewUIMessageBoxMng::GetInstance().PostMsg(this, kMsgBoxEventProgressEnd);
  return true;
}

bool CProgressMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()},
                         std::max(static_cast<int>(lines_.size()) - 2, 0));
  const int x = X();
  RenderMsgBoxLines(lines_, Y() + 35, [x](int width) { return x - width / 2 + 115; }, 1);
  const float p = Progress(client::GetClientTickCount());
  const float bx = static_cast<float>(X());
  const float by = static_cast<float>(Y() + Height());
  RenderImage(kMsgBoxPictureBarBack, bx + 35, by - 50, 160, 18);
  // The fill sits 5 units inside the 160-unit back on either side, so a full bar is 150 wide and a
  // progress of 0.5 draws 75.
  RenderImage(kMsgBoxPictureBarFill, bx + 40, by - 45, 150 * p, 8);
  layer.DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
