#include "scenes/winkit/Win.h"

#include "graphics/CompatFront.h"
#include "graphics/CompatPipelines.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "world/Input.h"

namespace qx::scenes {

namespace {
constexpr int kTitleBarHeight = 26;
constexpr int kCompatRecordingOrder = 1;

bool CursorInWinRect(int left, int top, int right, int bottom) {
  const world::CInput& input = world::CInput::GetInstance();
  return input.x >= left && input.x < right && input.y >= top && input.y < bottom;
}
}  // namespace

CWin::~CWin() {
  // The buttons are members of the derived window, already gone here; only the list nodes remain.
  buttons_.RemoveAll();
}

void CWin::Create(int width, int height, int backgroundTexture, bool tile) {
  Release();
  if (backgroundTexture >= kWinVeil) {
    auto sprite = std::make_unique<CSprite>();
    sprite->Create(width, height, backgroundTexture, 0, nullptr, 0, 0, tile, 0, 1.0f, 1.0f);
    if (backgroundTexture == kWinVeil) {
      sprite->SetAlpha(128);
      sprite->SetColor(0, 0, 0);
    }
    background_.push_back(std::move(sprite));
  }
  ResetPlacement();
  width_ = width;
  height_ = height;
}

void CWin::ResetPlacement() {
  x_ = y_ = 0;
  dragX_ = dragY_ = 0;
  lastCursorX_ = lastCursorY_ = 0;
  shown_ = active_ = locked_ = 0;
  state_ = kWinIdle;
}

void CWin::Release() { ReleaseWin(); }

void CWin::ReleaseWin() {
  PreRelease();
  while (buttons_.GetCount() > 0) {
    auto* button = static_cast<CButton*>(buttons_.RemoveHead());
    if (button != nullptr) button->ReleaseText();
  }
  background_.clear();
}

void CWin::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  if (!background_.empty()) background_[0]->SetPosition(x, y);
}

bool CWin::CursorInWin(int area) { return CursorInWinBase(area); }

bool CWin::CursorInWinBase(int area) {
  if (shown_ == 0) return false;
  switch (area) {
    case kWinAreaWhole:
      return CursorInWinRect(x_, y_, x_ + width_, y_ + height_);
    case kWinAreaTitle:
      return CursorInWinRect(x_, y_, x_ + width_, y_ + kTitleBarHeight);
    case kWinAreaButtons: {
      world::CNodeList::Position pos = buttons_.Head;
      while (pos != nullptr) {
        const auto* button = static_cast<const CButton*>(buttons_.GetNext(pos));
        if (button != nullptr && button->CursorInButton()) return true;
      }
      return CursorInExtra();
    }
    default:
      return false;
  }
}

void CWin::Show(bool show) {
  if (!background_.empty()) background_[0]->Show(show);
  SetShown(show);
  if (!show) active_ = 0;
}

void CWin::Active(bool active) { active_ = active ? 1 : 0; }

void CWin::Render() {
  if (shown_ == 0) return;
  if (!background_.empty()) background_[0]->Render();
  RenderControls();
}

int CWin::SetLine(int /*lines*/) { return 0; }

void CWin::Update(double dt) {
  if (shown_ == 0) return;
  const world::CInput& input = world::CInput::GetInstance();
  if (input.left.released != 0) state_ = kWinIdle;
  if (state_ == kWinIdle) {
    world::CNodeList::Position pos = buttons_.Head;
    while (pos != nullptr) {
      auto* button = static_cast<CButton*>(buttons_.GetNext(pos));
      if (button != nullptr) button->Update();
    }
  }
  UpdateWhileShow(dt);
  if (active_ == 0) return;
  if (input.left.pressed != 0 && CursorInWin(kWinAreaTitle)) {
    lastCursorX_ = input.x;
    lastCursorY_ = input.y;
    dragX_ = x_;
    dragY_ = y_;
    state_ = kWinTitleDrag;
  }
  if (state_ == kWinTitleDrag) {
    dragX_ += input.x - lastCursorX_;
    dragY_ += input.y - lastCursorY_;
    if (locked_ == 0) SetPosition(dragX_, dragY_);
    lastCursorX_ = input.x;
    lastCursorY_ = input.y;
  }
  CheckAdditionalState();
  UpdateWhileActive(dt);
}

void CWin::SetSize(int width, int height, int flags) {
  if ((flags & 1) != 0) width_ = width;
  if ((flags & 2) != 0) height_ = height;
  if (!background_.empty()) background_[0]->SetSize(width, height, flags);
}

void CWin::AddButton(CButton* button) {
  buttons_.AddTail(button);
  buttonsCleared_ = false;
  buttonsSet_ = false;
}

void CWin::SetButtonsActive(bool active) {
  // Once a hidden window's buttons are cleared no one reads them until it
  // shows again, so the clearing at each frame's start passes it by.
  if (!active && shown_ == 0 && buttonsCleared_) return;
  // Only this and making a button (which sets it active) change what the
  // buttons hold: while no button was made since, buttons all set as asked
  // are not walked again (a shown window's, cleared at each frame's start).
  if ((active ? buttonsSet_ : buttonsCleared_) && markedAtMade_ == CButton::MadeCount()) return;
  MarkButtons(active);
  buttonsCleared_ = !active;
  buttonsSet_ = active;
  markedAtMade_ = CButton::MadeCount();
}

void CWin::MarkButtons(bool active) {
  world::CNodeList::Position pos = buttons_.Head;
  while (pos != nullptr) {
    auto* button = static_cast<CButton*>(buttons_.GetNext(pos));
    if (button != nullptr) button->active = active ? 1 : 0;
  }
}

void CWin::SetShown(bool show) {
  // A window whose buttons were cleared while hidden shows with all of them
  // inactive, those made again meanwhile too, as at any frame's start.
  if (show && shown_ == 0 && buttonsCleared_) MarkButtons(false);
  shown_ = show ? 1 : 0;
}

void CWin::RenderButtons() {
  namespace gfx = client::graphics;
  gfx::IGLCompatibility& batch = gfx::GetCompatPipeline(gfx::CompatPass::k2DUI);
  gfx::IGLCompatibility* previous = &gfx::GetGLCompatibility();
  gfx::SetGLCompatibility(&batch);
  gfx::CompatSetSubmitOrder(kCompatRecordingOrder);
  gfx::CompatSetDepthTest(false);
  gfx::CompatEnableAlphaTest(true);
  world::CNodeList::Position pos = buttons_.Head;
  while (pos != nullptr) {
    auto* button = static_cast<CButton*>(buttons_.GetNext(pos));
    if (button != nullptr) button->Render();
  }
  gfx::CompatFlush();
  gfx::CompatReset();
  gfx::SetGLCompatibility(previous == &batch ? nullptr : previous);
}

}  // namespace qx::scenes
