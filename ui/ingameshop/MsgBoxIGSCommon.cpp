/*
 * Shows a title, a wrapped message and an OK button, and sizes the box to the number of rows.
 * ShowShopCommonDialog creates the box at its base height, and SetText then wraps the message,
 * resizes the box and places the button again. A click on OK posts the OK event, whose callback
 * plays the sound and posts the close; Enter runs that callback too. The box holds the classic
 * dialog textures from Initialize until Release or the destructor, with a flag that pairs one load
 * with one release.
 */
#include "ui/ingameshop/MsgBoxIGSCommon.h"

#include <memory>

#include "audio/AudioService.h"
#include "graphics/VirtualScreen.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "ui/MessageBoxManager.h"
#include "ui/TextRowWrap.h"
#include "ui/ingameshop/ShopDialogFamily.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

// Bytes in one row buffer, with the terminating zero that SetText relies on when it copies a row.
constexpr int kShopCommonRowSize = 255;
constexpr int kShopTextCentred = 3;

int ShopCommonOnClick(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  if (!static_cast<CMsgBoxIGSCommon*>(box)->OkButton().IsMouseIn()) return kMsgBoxGoOn;
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventOk);
  return kMsgBoxHandled;
}

int ShopCommonOnOk(CNewUIMessageBoxBase* box, const sprig::xstreambuf*) {
  audio::PlaySoundEffect(kShopDialogClickSound);
  CNewUIMessageBoxMng::GetInstance().PostMsg(box, kMsgBoxEventClose);
  return kMsgBoxHandled;
}

}  // namespace

// Covers a box destroyed without Release. When Release ran first it cleared the flag, so the
// textures are not released twice.
CMsgBoxIGSCommon::~CMsgBoxIGSCommon() {
  if (texturesLoaded_) ReleaseClassicShopDialogTextures();
}

void CMsgBoxIGSCommon::Initialize(float depth) {
  LoadClassicShopDialogTextures();
  texturesLoaded_ = true;
  AddCallback(ShopCommonOnClick, kMsgBoxEventLeftClick);
  AddCallback(ShopCommonOnOk, kMsgBoxEventOk);
  AddCallback(ShopCommonOnOk, kMsgBoxEventEnter);
  Create(0, 0, kShopCommonWidth, kShopCommonHeight + 10 * extraRows_, depth);
  PlaceOkButton();
  SetBackAlpha(0.5f);
}

void CMsgBoxIGSCommon::Release() {
  CNewUIMessageBoxBase::Release();
  if (texturesLoaded_) ReleaseClassicShopDialogTextures();
  texturesLoaded_ = false;
}

// Reads Height(), so it has to run again after a resize. At the base height of 109 the button's
// top is at 78, at 129 it is at 98. Offset 69 plus half of the width 52 gives 95, the middle of
// the 190 units.
void CMsgBoxIGSCommon::PlaceOkButton() {
  ok_.SetInfo(kShopDialogButtonSheet, static_cast<float>(X() + 69), static_cast<float>(Y() + Height() - 31), 52, 26, 0,
              true);
  ok_.SetTextOffset(0, -1);
  ok_.SetCaption(text::GetGlobalText(kShopCommonOkText));
}

void CMsgBoxIGSCommon::SetText(const std::string& title, const std::string& message) {
  title_ = title.substr(0, 254);
  // One contiguous block that the wrapper receives as a flat pointer with the row count and row
  // size; row i starts at byte 255 * i.
  char rows[kShopCommonMaxRows][kShopCommonRowSize] = {};
  const int count = WrapTextToRows(message.c_str(), &rows[0][0], kShopCommonMaxRows, kShopCommonRowSize,
                                   kShopCommonRowWidth, true, '#');
  rows_.clear();
  // The second limit keeps the loop inside the array even if the returned count were above the
  // maximum.
  for (int i = 0; i < count && i < kShopCommonMaxRows; ++i) rows_.emplace_back(rows[i]);
  if (static_cast<int>(rows_.size()) > 3) extraRows_ = static_cast<int>(rows_.size()) - 3;
  // With two extra rows the height becomes 109 + 20 = 129.
  SetSize(kShopCommonWidth, kShopCommonHeight + 10 * extraRows_);
  PlaceOkButton();
}

bool CMsgBoxIGSCommon::Update() {
  ok_.Update();
  return true;
}

bool CMsgBoxIGSCommon::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  layer.SetColor(1, 1, 1, 1);
  RenderClassicShopBackground(static_cast<float>(X()), static_cast<float>(Y()), extraRows_);
  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  text.SetTextColor(0xFFFFFFFFu);
  text.SetFont(kKitFontBold);
  text.RenderText(X(), Y() + 10, title_.c_str(), kShopCommonWidth, 0, kShopTextCentred);
  text.SetFont(kKitFontNormal);
  const int count = static_cast<int>(rows_.size());
  // Up to three rows the block moves up 5 units a row, so it stays roughly centred: one row starts
  // at 50, two at 45, three at 40. Beyond that the start stays at 40 and the taller box makes the
  // room.
  const int top = count > 3 ? 40 : 55 - 5 * count;
  for (int i = 0; i < count; ++i)
    text.RenderText(X() + 10, Y() + top + 12 * i, rows_[static_cast<size_t>(i)].c_str(), kShopCommonRowWidth, 0,
                    kShopTextCentred);
  ok_.Render();
  layer.DisableAlphaBlend();
  return true;
}

bool CMsgBoxIGSCommonLayout::SetLayout() {
  CMsgBoxIGSCommon* box = GetMsgBox();
  if (box == nullptr) return false;
  box->Initialize(kShopDialogDepth);
  return true;
}

bool ShowShopCommonDialog(const std::string& title, const std::string& message) {
  std::unique_ptr<CMsgBoxIGSCommonLayout> layout;
  CMsgBoxIGSCommon* box = nullptr;
  if (!CreateMessageBox(layout, &box) || box == nullptr) return false;
  // Must come before the log line, which would otherwise report the size from before the message
  // was wrapped.
  box->SetText(title, message);
  // Where the box stands, in window pixels (the end-to-end runs look at it).
  ClientLogWrite("[InGameShop] result box \"%s\" at %d,%d size %d,%d\r\n", title.c_str(),
                 static_cast<int>(client::graphics::ScaleToWindowX(static_cast<float>(box->X()))),
                 static_cast<int>(client::graphics::ScaleToWindowY(static_cast<float>(box->Y()))),
                 static_cast<int>(client::graphics::ScaleToWindowX(static_cast<float>(box->Width()))),
                 static_cast<int>(client::graphics::ScaleToWindowY(static_cast<float>(box->Height()))));
  return true;
}

}  // namespace qx::ui
