/*
 * Builds a message box with a single OK button, where the layout rather than the box registers the
 * callbacks and places the button. ShowDialogMessageBox creates the pair and then adds the text,
 * so a long text grows a box whose button already has its place. A left click on the button posts
 * the box's own OK event, whose handler plays the click sound and posts the close.
 */
#include "ui/DialogMessageBox.h"

#include <algorithm>
#include <memory>

#include "audio/AudioService.h"
#include "text/GlobalText.h"
#include "ui/CommonMessageBox.h"
#include "ui/MessageBoxManager.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"

namespace qx::ui {

namespace {

constexpr int kDialogBoxClickSound = 25;
constexpr int kDialogBoxBaseLines = 2;
constexpr int kDialogButtonWidth = 64;
constexpr int kDialogButtonKind = 3;

int DialogBoxOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  // The static_cast relies on SetLayout registering this callback on a CDialogMsgBox; on another
  // box type it would be undefined behaviour.
  if (!static_cast<CDialogMsgBox*>(box)->OkButton().IsMouseIn()) return kMsgBoxGoOn;
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kDialogBoxEventOk);
  return kMsgBoxHandled;
}

int DialogBoxOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kDialogBoxClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

}  // namespace

int CDialogMsgBox::AddTextLine(const std::string& text, uint32_t color, uint8_t font) {
  return AppendWrappedLines(lines_, text, color, font, kCommonBoxWrapWidth);
}

int CDialogMsgBox::AddMsg(const std::string& text, uint32_t color, uint8_t font) {
  const int before = static_cast<int>(lines_.size());
  const int added = AddTextLine(text, color, font);
  const int extra = ExtraMsgBoxLines(before, added, kDialogBoxBaseLines);
  // Only lines beyond the base two grow the box. The button moves by the same amount and so keeps
  // its distance from the bottom edge.
  if (extra > 0) {
    const int grow = MsgBoxLinesGrowth(lines_, extra);
    SetSize(Width(), Height() + grow);
    ok_.SetPos(ok_.X(), ok_.Y() + static_cast<float>(grow));
  }
  return added;
}

bool CDialogMsgBox::Update() {
  ok_.Update();
  return true;
}

bool CDialogMsgBox::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  const int extraRows = std::max(static_cast<int>(lines_.size()) - kDialogBoxBaseLines, 0);
  RenderMsgBoxBackground(MsgBoxRect{X(), Y(), Width(), Height()}, extraRows);
  const int x = X();
  RenderMsgBoxLines(lines_, Y() + 35, [x](int lineWidth) { return x + 115 - lineWidth / 2; }, 1);
  ok_.Render();
  layer.DisableAlphaBlend();
  return true;
}

bool CDialogMsgBoxLayout::SetLayout() {
  CDialogMsgBox* box = GetMsgBox();
  if (box == nullptr) return false;
  box->AddCallback(DialogBoxOnClick, kMsgBoxEventLeftClick);
  box->AddCallback(DialogBoxOnOk, kDialogBoxEventOk);
  // Must run before the button is placed, since the lines below read the box's position and size.
  box->Create(205, 100, kCommonBoxWidth, kCommonBoxHeight, 3.0f);
  const bool compact = IsCompactBoxSkin();
  // 32 is half of the 64-unit button: x 205 and width 230 give 205 + 115 - 32 = 288.
  const float left = static_cast<float>(box->X()) + static_cast<float>(box->Width()) * 0.5f - 32.0f;
  // Both skins leave 20 units under the button: 46 less its height 26, or 49 less 29.
  const float top = static_cast<float>(box->Y() + box->Height() - (compact ? 46 : 49));
  box->OkButton().SetInfo(kDialogBoxButtonPicture, left, top, kDialogButtonWidth, compact ? 26.0f : 29.0f,
                          kDialogButtonKind, false);
  box->OkButton().SetCaption(text::GetGlobalText(kDialogBoxOkCaptionText));
  return true;
}

bool ShowDialogMessageBox(const std::string& text) {
  std::unique_ptr<CDialogMsgBoxLayout> layout;
  CDialogMsgBox* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return false;
  // White text in font 0, added after the layout has placed the button that AddMsg may shift.
  box->AddMsg(text, 0xFFFFFFFFu, 0);
  return true;
}

}  // namespace qx::ui
