/*
 * Gives the old-style windows their frame, title bar buttons, dragging, resizing and maximising.
 * DoMouseAction finds what lies under the pointer, starts or continues a drag, and posts button
 * clicks to the window manager as messages instead of acting on them itself. A drag lives across
 * calls in state_, the drag anchor and the global CapturedControlId, which keeps two controls from
 * dragging at once. Render draws background, content, title bar and overlay in that order, and its
 * button positions must match the hit tests in DoMouseAction.
 */
#include "ui/kit/UIBaseWindow.h"

#include <algorithm>
#include <string>

#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsFeatureWindows.h"
#include "assets/BitmapLoading.h"
#include "assets/GlobalBitmap.h"
#include "ui/UIWindowMgr.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitNeighbours.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

namespace {

// Red goes in the lowest byte: (235, 205, 142, 255) packs to 0xFF8ECDEB. Each part must be at most
// 255 or it spills into the next one.
constexpr uint32_t BaseWindowRgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}

// The shared frame image of the old windows, loaded once on first use.
bool BaseWindowFrameImageReady() {
  static bool attempted = false;
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  if (!attempted && bitmaps.FindTexture(assets::BITMAP_COLLECTIONS_UI) == nullptr) {
    // Set before loading, so a missing or broken file is tried once and not again on every frame.
    // The windows then fall back to plain boxes.
    attempted = true;
    assets::LoadBitmap("Interface\\Collections\\collections_ui.tga", assets::BITMAP_COLLECTIONS_UI, kKitFilterLinear,
                       kKitWrapClampToEdge, false);
  }
  const assets::BitmapEntry* entry = bitmaps.FindTexture(assets::BITMAP_COLLECTIONS_UI);
  return entry != nullptr && entry->GlTexture != 0;
}

int BaseWindowMouseX() { return static_cast<int>(client::PointerX); }
int BaseWindowMouseY() { return static_cast<int>(client::PointerY); }

bool BaseWindowMouseIn(int x, int y, int w, int h) { return CheckMouseInRectEx(x, y, w, h, 1) == 1; }

// The text cut to the width in UI units, with "..." when it was cut.
std::string BaseWindowCutTitle(const std::string& title, int width) {
  IKitTextRenderer& text = KitText();
  // The measured extent is in pixels and the width in UI units, hence the division; the fallback
  // to 1 avoids dividing by zero.
  const float scale = KitScaleX() > 0.0f ? KitScaleX() : 1.0f;
  const auto fits = [&](const std::string& s) { return static_cast<float>(text.GetTextExtentPoint(s.c_str()).cx) / scale <= static_cast<float>(width); };
  if (fits(title)) return title;
  std::string cut = title;
  while (!cut.empty()) {
    cut.pop_back();
    // Never end inside a multi-byte character.
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    if (fits(cut + "...")) break;
  }
  // When no shortened title fits, the result is just "...", even if that is itself wider than the
  // limit.
  return cut + "...";
}

}  // namespace

void RenderFilledBox(float x, float y, float w, float h, int r, int g, int b, int alpha) {
  IKitDrawLayer& draw = KitDraw();
  SetKitColorBytes(r, g, b, alpha);
  draw.ColorRect(x, y, w, h, 0.0f, 0, true);
  // The colour is shared draw state; back to white, it does not tint whatever is drawn next.
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
}

CUIBaseWindow::CUIBaseWindow() = default;

void CUIBaseWindow::Init(const char* title, uint32_t parentId) {
  SetTitle(title);
  parentId_ = parentId;
  SetPosition(50, 50);
  SetSize(213, 170);
}

void CUIBaseWindow::SetTitle(const char* title) {
  // Null keeps the current title. hasTitle_ tells a title that was never set from one set to an
  // empty string.
  if (title == nullptr) return;
  if (hasTitle_ && title_ == title) return;
  title_ = title;
  hasTitle_ = true;
}

void CUIBaseWindow::SetLimitSize(int minWidth, int minHeight, int maxWidth, int maxHeight) {
  // The limits are only stored; the present size is not adjusted here. A maximum of 0 means no
  // upper limit when dragging the bottom-right corner.
  minWidth_ = minWidth;
  minHeight_ = minHeight;
  maxWidth_ = maxWidth;
  maxHeight_ = maxHeight;
}

void CUIBaseWindow::RestoreMaximised(bool maximised, int savedY, int savedHeight) {
  // Only the state is restored, without moving or sizing the window. The saved values are used
  // when ToggleMaximise next leaves the maximised state.
  maximised_ = maximised;
  savedY_ = savedY;
  savedHeight_ = savedHeight;
}

void CUIBaseWindow::ToggleMaximise() {
  if (!maximised_) {
    // Only the vertical extent is saved, because maximising leaves x and width alone. The window
    // goes to the top and asks for the screen height less 48, so a height of 480 gives 432.
    savedY_ = y_;
    savedHeight_ = height_;
    y_ = 0;
    SetSize(width_, static_cast<int>(client::GetScreenHeight()) - 48);
    Relayout();
    maximised_ = true;
  } else {
    y_ = savedY_;
    SetSize(width_, savedHeight_);
    Relayout();
    maximised_ = false;
  }
}

void CUIBaseWindow::PostToManager(int message) {
  if (CUIWindowMgr* manager = CUIWindowMgr::GetInstance()) manager->SendUIMessage(message, static_cast<int>(id_), 0);
}

int CUIBaseWindow::DoMouseAction() {
  // A drag lasts only while this window holds the capture. If another control took or cleared it,
  // the drag ends here before the pointer is examined.
  if ((state_ == kWindowStateMoving || state_ == kWindowStateResizing) && CapturedControlId != id_) state_ = kWindowStateNormal;
  hoveredButton_ = kTitleButtonNone;

  const int mx = BaseWindowMouseX();
  const int my = BaseWindowMouseY();
  // A click on a title button counts only when no window in front took the
  // mouse and the press began on that same button.
  const bool pressed = client::LeftButtonPressed != 0;
  const bool released = client::LeftButtonReleased != 0;
  const bool click = released && (MouseOwnerControlId == 0 || MouseOwnerControlId == id_);
  const bool held = client::LeftButtonDown != 0;
  if (BaseWindowMouseIn(x_, y_, width_, height_)) {
    if (client::LeftButtonPressed != 0 || client::LeftButtonReleased != 0) HoldClassicInput();
    const int buttonY = y_ + 8;
    // Without a maximise button, the minimise button takes its place: in a window 213 wide it
    // starts at 186 instead of 175. Render repeats this choice, so change both together.
    const int minimiseX = (options_ & kWindowMaximiseButton) != 0 ? x_ + width_ - 38 : x_ + width_ - 27;
    // The order of these tests is their priority. The top-left grip shares its corner with the
    // title bar, so it must come before the title drag or it could not be reached there.
    if ((options_ & kWindowTitleBar) != 0 && BaseWindowMouseIn(x_ + width_ - 16, buttonY, 9, 9)) {
      hoveredButton_ = kTitleButtonClose;
      if (click) {
        if (pressedButton_ == kTitleButtonClose && CanClose()) PostToManager(kManagerMessageClose);
        // The release is used up even when the press began elsewhere, so later code does not take
        // it for a click. The local copy in released still ends the press below.
        client::LeftButtonReleased = 0;
      }
    } else if ((options_ & kWindowMaximiseButton) != 0 && BaseWindowMouseIn(x_ + width_ - 27, buttonY, 9, 9)) {
      hoveredButton_ = kTitleButtonMaximise;
      if (click) {
        if (pressedButton_ == kTitleButtonMaximise) PostToManager(kManagerMessageMaximise);
        client::LeftButtonReleased = 0;
      }
    } else if ((options_ & kWindowMinimiseButton) != 0 && BaseWindowMouseIn(minimiseX, buttonY, 9, 9)) {
      hoveredButton_ = kTitleButtonMinimise;
      if (click) {
        if (pressedButton_ == kTitleButtonMinimise) PostToManager(kManagerMessageMinimise);
        client::LeftButtonReleased = 0;
      }
    } else if ((options_ & kWindowResizeGrips) != 0 && BaseWindowMouseIn(x_, y_, 7, 7)) {
      // This tests the held button, not the moment of the press; the free capture is what stops it
      // from taking over a drag begun by another control.
      if (held && state_ != kWindowStateResizing && CapturedControlId == 0) {
        CapturedControlId = id_;
        state_ = kWindowStateResizing;
        resizeCorner_ = kResizeCornerTopLeft;
        // The anchor is the pointer position from which the next movement is measured.
        dragX_ = mx;
        dragY_ = my;
      }
    } else if ((options_ & (kWindowTitleBar | kWindowDragByTitle)) == (kWindowTitleBar | kWindowDragByTitle) &&
               BaseWindowMouseIn(x_, y_, width_, kWindowTitleBarHeight)) {
      if (held && state_ != kWindowStateMoving && CapturedControlId == 0) {
        CapturedControlId = id_;
        state_ = kWindowStateMoving;
        dragX_ = mx;
        dragY_ = my;
      }
    } else if ((options_ & kWindowResizeGrips) != 0 && BaseWindowMouseIn(x_ + width_ - 10, y_ + height_ - 10, 10, 10)) {
      if (held && state_ != kWindowStateResizing && CapturedControlId == 0) {
        CapturedControlId = id_;
        state_ = kWindowStateResizing;
        resizeCorner_ = kResizeCornerBottomRight;
        dragX_ = mx;
        dragY_ = my;
      }
    } else if (CapturedControlId == id_ && state_ != kWindowStateMoving && state_ != kWindowStateResizing) {
      // The window holds the capture without dragging, so the press is withheld from code that
      // reads the button afterwards.
      client::LeftButtonDown = 0;
      client::LeftButtonPressed = 0;
    }
    MouseOverInterface = 1;
  }

  const int screenWidth = static_cast<int>(client::GetScreenWidth());
  const int screenHeight = static_cast<int>(client::GetScreenHeight());
  if (state_ == kWindowStateMoving) {
    if (client::LeftButtonDown != 0) {
      if (MouseOwnerControlId == 0) MouseOwnerControlId = id_;
      const int fromX = x_, fromY = y_;
      // On a screen 640 wide, a window 213 wide can move from 0 to 427. The inner max keeps the
      // upper bound from going negative when the window is larger than the screen, since
      // std::clamp needs ordered bounds.
      x_ = std::clamp(x_ + mx - dragX_, 0, std::max(0, screenWidth - width_));
      y_ = std::clamp(y_ + my - dragY_, 0, std::max(0, screenHeight - height_));
      // Compared after clamping, so holding the title bar still or pushing against a screen edge
      // does not count as a move.
      if (x_ != fromX || y_ != fromY) movedByPlayer_ = true;
      // The anchor follows the pointer even when the window is stopped at an edge, so the window
      // moves back as soon as the pointer turns round.
      dragX_ = mx;
      dragY_ = my;
    } else {
      state_ = kWindowStateNormal;
      if (CapturedControlId == id_) CapturedControlId = 0;
    }
  } else if (state_ == kWindowStateResizing) {
    if (client::LeftButtonDown != 0) {
      const int oldWidth = width_;
      const int oldHeight = height_;
      if (resizeCorner_ == kResizeCornerBottomRight) {
        ResizeFromBottomRight(screenWidth, screenHeight);
      } else {
        ResizeFromTopLeft();
      }
      if (width_ != oldWidth || height_ != oldHeight) Relayout();
    } else {
      state_ = kWindowStateNormal;
      if (CapturedControlId == id_) CapturedControlId = 0;
    }
  }

  // The title button the left press began on (none when it began elsewhere);
  // any release ends that press.
  if (pressed) pressedButton_ = hoveredButton_;
  if (released) pressedButton_ = kTitleButtonNone;
  // Runs last, so the derived window sees the position and size already settled for this call.
  DoMouseActionSub();
  return 1;
}

void CUIBaseWindow::ResizeFromBottomRight(int screenWidth, int screenHeight) {
  const int mx = BaseWindowMouseX();
  const int my = BaseWindowMouseY();
  // The right edge stops at the screen's edge, but the minimum width is tested afterwards and wins
  // if the two conflict.
  int width = std::min(width_ + mx - dragX_, screenWidth - x_);
  if (width < minWidth_) {
    width = minWidth_;
  } else if (maxWidth_ != 0 && width > maxWidth_) {
    width = maxWidth_;
  } else {
    // At a size limit the anchor stays where it was, so the width changes again only once the
    // pointer has come back past it. Height works the same way.
    dragX_ = mx;
  }
  int height = std::min(height_ + my - dragY_, screenHeight - y_);
  if (height < minHeight_) {
    height = minHeight_;
  } else if (maxHeight_ != 0 && height > maxHeight_) {
    height = maxHeight_;
  } else {
    dragY_ = my;
  }
  SetSize(width, height);
}

void CUIBaseWindow::ResizeFromTopLeft() {
  const int mx = BaseWindowMouseX();
  const int my = BaseWindowMouseY();
  int width = width_;
  int height = height_;
  const int dx = dragX_ - mx;
  // Position and width change by opposite amounts, which fixes the right edge: at x = 50 and width
  // 213, a move 10 to the left gives x = 40 and width 223, still ending at 263. A step that would
  // break the minimum or leave the screen is refused whole, not shortened.
  if (width_ + dx >= minWidth_ && x_ - dx >= 0) {
    x_ -= dx;
    width += dx;
  }
  dragX_ = mx;
  const int dy = dragY_ - my;
  if (height_ + dy >= minHeight_ && y_ - dy >= 0) {
    y_ -= dy;
    height += dy;
  }
  dragY_ = my;
  SetSize(width, height);
}

void CUIBaseWindow::Render() {
  // Counts nested window renders, so it must be matched by the decrement at the end; an early
  // return in between would leave it too high.
  ++BaseWindowRenderDepth;
  IKitDrawLayer& draw = KitDraw();
  draw.EnableAlphaTest(true);
  const float x = static_cast<float>(x_);
  const float y = static_cast<float>(y_);
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  const bool frameImage = BaseWindowFrameImageReady();
  // A filled box leaves texturing off and a textured quad does not turn it
  // back on: each picture after a box selects the window's blend again, or
  // it is drawn as a white square.
  const auto textured = [&draw] {
    draw.EnableAlphaTest(true);
    draw.SetColor(1, 1, 1, 1);
  };
  if ((options_ & kWindowDarkPanel) != 0) {
    RenderFilledBox(x, y, w, h, 7, 13, 21, 249);
    if (frameImage) {
      textured();
      RenderImageScaled(assets::BITMAP_COLLECTIONS_UI, x, y, w, h, 0, 0, 1104, 944);
    }
  } else if (options_ != 0) {
    RenderFilledBox(x, y + 5, w, h - 5, 8, 16, 26, static_cast<int>(0.97f * 255.0f));
  }

  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetTextColor(BaseWindowRgba(241, 237, 228, 255));
  text.SetBgColor(0);
  // Content is drawn over the background but under the title bar. Font and colours are set
  // beforehand as its defaults and set again for the title, as the content may change them.
  RenderSub();

  if ((options_ & kWindowTitleBar) != 0) {
    text.SetFont(kKitFontBold);
    text.SetTextColor(BaseWindowRgba(235, 205, 142, 255));
    text.SetBgColor(0);
    // At width 213 the title may take 163 units from its inset of 12, so it ends at 175, exactly
    // where the leftmost button can start.
    if (hasTitle_) text.RenderText(x_ + 12, y_ + 8, BaseWindowCutTitle(title_, width_ - 50).c_str(), 0, 0, 0);
    const auto buttonBack = [&](int bx) {
      if (frameImage) {
        textured();
        RenderImageScaled(assets::BITMAP_COLLECTIONS_UI, static_cast<float>(bx), y + 8, 9, 9, 1110, 260, 154, 38);
      } else {
        RenderFilledBox(static_cast<float>(bx), y + 8, 9, 9, 12, 27, 43, 255);
      }
    };
    if ((options_ & kWindowMinimiseButton) != 0) {
      const int bx = (options_ & kWindowMaximiseButton) != 0 ? x_ + width_ - 38 : x_ + width_ - 27;
      buttonBack(bx);
      RenderFilledBox(static_cast<float>(bx + 2), y + 14, 5, 1, 235, 205, 142, 255);
    }
    if ((options_ & kWindowMaximiseButton) != 0) {
      buttonBack(x_ + width_ - 27);
      RenderFilledBox(static_cast<float>(x_ + width_ - 25), y + 10, 5, 1, 235, 205, 142, 255);
    }
    buttonBack(x_ + width_ - 16);
    // The cross exists only in the frame image; without it, the close button is a plain box that
    // still works.
    if (frameImage) {
      textured();
      RenderImageScaled(assets::BITMAP_COLLECTIONS_UI, static_cast<float>(x_ + width_ - 16), y + 8, 9, 9, 1270, 180, 28, 28);
    }
  }

  // Drawn last, so it lies above the title bar and its buttons.
  RenderOver();
  draw.SetColor(1, 1, 1, 1);
  draw.DisableAlphaBlend();
  --BaseWindowRenderDepth;
}

}  // namespace qx::ui
