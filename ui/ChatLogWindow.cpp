// The window side of the chat log: placement and line count, scrolling,
// the classic frame with its scroll bar and resize band, the line drawing
// of both layouts and the mouse of the classic layout.
#include "ui/ChatLogWindow.h"

#include <algorithm>
#include <cmath>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "platform/ServiceShortcuts.h"
#include "ui/ChatDrawing.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatNeighbours.h"
#include "ui/TextInputBox.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"

namespace qx::ui {

using chat::Layout;
using chat::NarrowLayout;
using chat::Rgba;

// Gives the fallback colour by message type. Alpha is the top byte, which RenderLog splits off to
// fade a line; a matching entry in styles_ replaces this colour in the classic and narrow layouts.
uint32_t ChatLogLineColor(int type) {
  switch (type) {
    case TYPE_WHISPER_MESSAGE: return 0xFF96FFFFu;
    case TYPE_SYSTEM_MESSAGE: return 0xFFFFC864u;
    case TYPE_ERROR_MESSAGE: return 0xFF3C3CFFu;
    case TYPE_PARTY_MESSAGE: return 0xFFFFC8C8u;
    case TYPE_GUILD_MESSAGE: return 0xFF96FF96u;
    case TYPE_UNION_MESSAGE: return 0xFF64FFC8u;
    case TYPE_GM_MESSAGE: return 0xFF00C8FFu;
    case TYPE_GENS_MESSAGE: return 0xFF64C8FFu;
    case TYPE_POST_MESSAGE: return 0xFF347AF2u;
    default: return 0xFFFFFFFFu;
  }
}

bool CNewUIChatLogWindow::IsWideLayout() const { return Layout() == 6; }

// ---- Line count, height and scrolling ----------------------------------------------

void CNewUIChatLogWindow::UpdateHeight() {
  // Must agree with the row pitch in RenderLog. Narrow rows are 13 high plus one extra for each
  // group of three, so 6 lines give 2 * 40 + 10 = 90; elsewhere 6 lines give 100.
  height_ = NarrowLayout() ? shownLines_ / 3 * 40 + 10 : shownLines_ * 15 + 10;
}

// Resizes the log and keeps a full page in view. shownLines_ is set before ClampScrollIndex reads
// it, and the height is renewed before the thumb is placed from it.
void CNewUIChatLogWindow::SetShownLineCount(int n, int* outWidth, int* outHeight) {
  // Rounds down to a multiple of three, then falls back to 3 when out of range: 8 becomes 6, 17
  // becomes 15, but 18 becomes 3.
  n -= n % 3;
  if (n < 3 || n > 15) n = 3;
  shownLines_ = n;
  if (scrollIndex_ < n) scrollIndex_ = ClampScrollIndex(n - 1);
  UpdateHeight();
  UpdateScrollThumb();
  if (outWidth != nullptr) *outWidth = width_;
  if (outHeight != nullptr) *outHeight = height_;
}

// Takes the line count as given, without the rounding of SetShownLineCount, because Render borrows
// this for a system box of 4 lines. Scroll index and thumb are left alone.
void CNewUIChatLogWindow::SetPositionAndLines(int x, int y, int n) {
  x_ = x;
  y_ = y;
  shownLines_ = n;
  UpdateHeight();
}

void CNewUIChatLogWindow::ShowFrame() {
  frameShown_ = 1;
  // Keeps the framed log at a fixed place inside a centred 640-wide area: a screen width of 800
  // gives 80 + 186 = 266.
  if (NarrowLayout()) x_ = static_cast<int>((client::GetScreenWidth() - 640.0f) * 0.5f + 186.0f);
}

void CNewUIChatLogWindow::HideFrame() {
  frameShown_ = 0;
  if (NarrowLayout()) x_ = 0;
}

void CNewUIChatLogWindow::SetBackgroundAlpha(float alpha) {
  backgroundAlpha_ = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 0.9f : alpha;
}

void CNewUIChatLogWindow::CycleBackgroundAlpha() {
  backgroundAlpha_ += 0.2f;
  // The small tolerance lets a sum that should be exactly 0.9 survive float rounding. From 0.2 the
  // steps are 0.4, 0.6, 0.8 and back to 0.2.
  if (backgroundAlpha_ > 0.9f + 1e-4f) backgroundAlpha_ = 0.2f;
}

void CNewUIChatLogWindow::ShowAllTypes() { std::fill(std::begin(typeShown_), std::end(typeShown_), uint8_t{1}); }
void CNewUIChatLogWindow::HideAllTypes() { std::fill(std::begin(typeShown_), std::end(typeShown_), uint8_t{0}); }

void CNewUIChatLogWindow::SetTypeShown(int type, bool shown) {
  if (!IsChatMessageType(type)) return;
  typeShown_[type] = shown ? 1 : 0;
  // Jumps to the newest line. With no lines this is -1, which RenderLog takes as nothing to draw.
  scrollIndex_ = GetLineCount(shownType_) - 1;
}

void CNewUIChatLogWindow::ToggleModeMenu() {
  modeMenuOpen_ = !modeMenuOpen_;
  settingsMenuOpen_ = false;
  audio::PlaySoundEffect(kChatClickSound);
}

// The scroll index names the bottom visible line, not the top one, so its lowest useful value is
// shownLines_ - 1. With 20 lines and 6 shown, 2 becomes 5, 12 stays and 25 becomes 19.
int CNewUIChatLogWindow::ClampScrollIndex(int a) const {
  const int n = GetLineCount(shownType_);
  const int l = shownLines_;
  if (l < n) {
    if (a < l) return l - 1;
    if (a < n) return a;
    return n - 1;
  }
  // Everything fits, so the newest line is always at the bottom; an empty log gives -1.
  return n - 1;
}

void CNewUIChatLogWindow::UpdateScrollThumb() {
  const int n = GetLineCount(shownType_);
  const int l = shownLines_;
  float p = 1.0f;
  // Share of the scroll range above the view: with 20 lines, 6 shown and index 12, (12 - 6 + 1) /
  // 14 = 0.5. Index 5 gives 0 and index 19 gives 1.
  if (n > l) p = scrollIndex_ < l ? 0.0f : static_cast<float>(scrollIndex_ - l + 1) / static_cast<float>(n - l);
  // During a thumb drag UpdateClassicMouse sets the thumb from the pointer. Since Update calls
  // this method too, writing here would pull the thumb away from the hand.
  if (mouseState_ == 2) return;
  thumbX_ = x_ + width_ - 15;
  // The thumb is 30 high, so it travels height_ - 34, from y_ - height_ + 2 down to y_ - 32. The
  // drag code uses the same two ends.
  thumbY_ = static_cast<int>(static_cast<float>(y_ - height_ + 2) + static_cast<float>(height_ - 34) * p);
}

int CNewUIChatLogWindow::RestingY() const {
  const float screenHeight = client::GetScreenHeight();
  if (NarrowLayout()) return static_cast<int>(screenHeight) - 480 + 410;
  int lift = 0;
  if (Layout() == 6) {
    const float s = hud::CurrentHudMetrics().scale;
    // Room left at each side of a centred span 1224 * s wide. Below 290 the log is raised: at
    // scale 0.5 on a 640 by 480 screen the margin is 14, the lift 68 and the result 315.
    const float margin = (640.0f - 1224.0f * s) * 0.5f + (client::GetScreenWidth() - 640.0f) * 0.5f;
    if (margin < 290.0f) lift = std::max(static_cast<int>(180.0f * s + 4 + 8 + 16 - 50), 0);
  }
  return static_cast<int>(screenHeight) - 480 + 383 - lift;
}

void CNewUIChatLogWindow::Rescale(double, double) {
  x_ = 0;
  y_ = RestingY();
  UpdateScrollThumb();
}

// ---- Window slots ---------------------------------------------------------------------

bool CNewUIChatLogWindow::Update() {
  if (Layout() == 6) {
    // The wide resting place depends on the HUD scale as well as the screen, so it is compared on
    // each update instead of waiting for Rescale.
    const int y = RestingY();
    if (y != y_) {
      x_ = 0;
      y_ = y;
    }
  }
  if (tabDialogOpen_ && tabNameBox_ && tabNameBox_->HaveFocus())
    owner_ = tabNameBox_->GetHandle();
  else
    owner_ = nullptr;
  UpdateScrollThumb();
  return true;
}

// Acts only while the tab dialog is open: 13 is Enter and applies it, 27 is Escape and closes it.
// Both return false once handled.
bool CNewUIChatLogWindow::UpdateKeyEvent() {
  if (!tabDialogOpen_) return true;
  if (IsKeyPress(13)) {
    ApplyTabDialog();
    return false;
  }
  if (IsKeyPress(27)) {
    CloseTabDialog();
    return false;
  }
  return true;
}

bool CNewUIChatLogWindow::Render() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  const int layout = Layout();
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  // An HTML panel can stand in for the drawn log in the wide layout; then the line, frame and tab
  // bar drawing is skipped, but the menus and tab dialog are still drawn.
  const bool html = layout == 6 && hooks.htmlChatPanel && hooks.htmlChatPanel();
  bool ok = true;
  if (!html) {
    if (frameShown_ != 0 && layout != 6) {
      chat::Fill(static_cast<float>(x_), static_cast<float>(y_ - height_), static_cast<float>(width_),
                 static_cast<float>(height_ + (NarrowLayout() ? 22 : 0)), 0, 0, 0, backgroundAlpha_);
    }
    if (logShown_) {
      if (layout == 6) RenderWideFrame();
      const CNewUIChatInputBox* input = GetChatInputBox();
      // System messages get a box of their own when the input box asks for it and the main log
      // hides that type. The box is drawn by RenderLog too, so the window's own state is lent to
      // it and put back before the main pass.
      if (input != nullptr && input->IsSystemLogSeparate() && !typeShown_[TYPE_SYSTEM_MESSAGE]) {
        const int sx = x_, sy = y_, sl = shownLines_, st = shownType_, si = scrollIndex_;
        const uint8_t systemShown = typeShown_[TYPE_SYSTEM_MESSAGE], errorShown = typeShown_[TYPE_ERROR_MESSAGE];
        const bool trade = tradeOnly_;
        int boxY = 128, boxLines = 4, boxX = 0;
        if (NarrowLayout()) {
          // LineTextLeft adds 10 with the frame and 5 without, so -5 and 0 both put the box text
          // at 5.
          boxX = frameShown_ != 0 ? -5 : 0;
          boxY = 95;
          boxLines = 6;
        } else if (client::GetClientCustomData().FeatureByte(56) != 0 &&
                   client::GetClientCustomData().FeatureByte(57) != 2) {
          boxY = 150;
        }
        SetPositionAndLines(boxX, boxY, boxLines);
        shownType_ = TYPE_SYSTEM_MESSAGE;
        scrollIndex_ = GetLineCount(TYPE_SYSTEM_MESSAGE) - 1;
        typeShown_[TYPE_SYSTEM_MESSAGE] = typeShown_[TYPE_ERROR_MESSAGE] = 1;
        // Tells RenderLog to leave the slide animation, hover state and clicks to the main pass
        // that follows in the same frame.
        drawingSystemBox_ = true;
        RenderLog();
        drawingSystemBox_ = false;
        // This also recomputes height_ from the restored line count, which is why the height is
        // not among the saved values.
        SetPositionAndLines(sx, sy, sl);
        shownType_ = st;
        scrollIndex_ = si;
        typeShown_[TYPE_SYSTEM_MESSAGE] = systemShown;
        // Errors have just been drawn in the system box, so the main pass is run with them
        // switched off.
        typeShown_[TYPE_ERROR_MESSAGE] = 0;
        (void)errorShown;
        tradeOnly_ = trade;
      } else if (layout == 6 && activeTab_ >= 0 && activeTab_ < static_cast<int>(tabs_.size())) {
        // Bit 4 of the active tab's mask decides whether errors show: a mask of 0x10 gives 1, 0x0F
        // gives 0.
        typeShown_[TYPE_ERROR_MESSAGE] = (tabs_[static_cast<size_t>(activeTab_)].mask >> 4) & 1u;
      } else {
        typeShown_[TYPE_ERROR_MESSAGE] = 1;
      }
      ok = RenderLog();
    }
    // Drawn after the lines so the scroll bar lies on top. A failed RenderLog, meaning no message
    // list, skips both the frame and the tab bar.
    if (ok && frameShown_ != 0 && layout != 6) ok = RenderFrame();
    if (ok && layout == 6 && logShown_) RenderTabBar();
  }
  if (html && logShown_ && hooks.updateHtmlChatPanel) hooks.updateHtmlChatPanel(*this);
  if (layout == 6 || html) {
    RenderModeMenu();
    RenderSettingsMenu();
    RenderTabDialog();
  }
  layer.DisableAlphaBlend();
  return ok;
}

// ---- Line area ---------------------------------------------------------------------------

int CNewUIChatLogWindow::LineTextLeft() const {
  if (NarrowLayout()) return frameShown_ != 0 ? x_ + 10 : x_ + 5;
  return x_ + 4;
}

// Collects lines backwards from the scroll index, then draws them oldest first. It also does the
// hover test and the whisper click, because only here are the row positions known.
bool CNewUIChatLogWindow::RenderLog() {
  const ChatLineList* list = GetMessageList(shownType_);
  if (list == nullptr) return false;
  const bool narrow = NarrowLayout();
  const bool wide = Layout() == 6;
  const int lineHeight = narrow ? 13 : 15;
  const int textX = LineTextLeft();
  const int top = narrow ? y_ - height_ + 5 : y_ - height_ + 3;
  // The lines to draw, newest last.
  std::vector<int> drawn;
  for (int i = std::min(scrollIndex_, static_cast<int>(list->size()) - 1);
       i >= 0 && static_cast<int>(drawn.size()) < shownLines_; --i)
    if (PassesTabFilter(*(*list)[static_cast<size_t>(i)])) drawn.push_back(i);
  std::reverse(drawn.begin(), drawn.end());
  // Pushes a short log to the bottom: two lines in six rows take rows 4 and 5.
  const int missing = shownLines_ - static_cast<int>(drawn.size());

  const uint32_t now = client::GetClientTickCount();
  int offset = 0;
  if (!drawingSystemBox_) {
    const uint32_t since = now - slideTick_;
    // After a pause over 250 ms a single 16 ms step is used, so the slide continues rather than
    // ending in one jump. The exponential makes the speed independent of frame rate; 16 ms keeps
    // about 84 percent of the offset.
    const float dt = since <= 250 ? static_cast<float>(since) / 1000.0f : 0.016f;
    slideOffset_ *= std::exp(-11.0f * dt);
    // Exponential decay never quite reaches zero, so the remainder is cut off once it is under
    // half a unit.
    if (slideOffset_ < 0.5f) slideOffset_ = 0.0f;
    slideTick_ = now;
    offset = static_cast<int>(std::lround(slideOffset_));
  }

  IKitTextRenderer& text = KitText();
  text.SetBgColor(0);
  bool hoverFound = false;
  int gaps = 0;
  for (size_t row = 0; row < drawn.size(); ++row) {
    const ChatLine& line = *(*list)[static_cast<size_t>(drawn[row])];
    // Adds space before each new message but not inside a wrapped one. The sum carries on, so the
    // third message sits 8 lower than plain row spacing would put it.
    if (wide && row > 0 && line.continuation == 0) gaps += 4;
    const int rowIndex = static_cast<int>(row) + missing;
    int lineY = narrow ? top + 4 + rowIndex * 13 + shownLines_ / 3 : top + 4 + rowIndex * lineHeight;
    lineY += offset + gaps - (wide ? 4 * static_cast<int>(drawn.size() > 0 ? 0 : 0) : 0);
    float alphaK = 1.0f;
    float slideX = 0.0f;
    // A new post slides in from 160 to the left while fading in, fast at first. Halfway, at 225
    // ms, alphaK is 0.875 and the line is 20 from its place.
    if (line.type == TYPE_POST_MESSAGE && now - line.created < 450) {
      const float age = static_cast<float>(now - line.created) / 450.0f;
      alphaK = 1.0f - std::pow(1.0f - age, 3.0f);
      slideX = 160.0f * (1.0f - alphaK);
    }
    const std::string shown = line.name.empty() ? line.text : line.name + " : " + line.text;
    const float scale = KitScaleX() > 0 ? KitScaleX() : 1.0f;
    const KitTextExtent extent = text.GetTextExtentPoint(shown.c_str());
    const int textWidth = static_cast<int>(static_cast<float>(extent.cx) / scale);
    const int textHeight = std::max(1, static_cast<int>(static_cast<float>(extent.cy) / scale));
    // Lines without a sender name are never hovered, so they can't be picked as a whisper target.
    // The hit width follows the text but stops at the window width.
    const bool over = !line.name.empty() &&
                      CheckMouseIn(static_cast<float>(textX), static_cast<float>(lineY),
                                   static_cast<float>(std::min(width_, textWidth + 10)), static_cast<float>(textHeight));
    const ChatNeighbourHooks& chatHooks = GetChatNeighbourHooks();
    bool clickTaken = false;
    // The item link hook goes first; if it takes the click, the whisper target below stays
    // unchanged.
    if (over && !drawingSystemBox_ && chatHooks.itemLinkHover) clickTaken = chatHooks.itemLinkHover(line.name, line.text);
    if (over && !drawingSystemBox_) {
      hoverFound = true;
      hoveredLine_ = drawn[row];
      if (!clickTaken && IsKeyRelease(kKeyLeftButton) &&
          press_.BeganIn(static_cast<float>(textX), static_cast<float>(lineY),
                         static_cast<float>(std::min(width_, textWidth + 10)), static_cast<float>(textHeight))) {
        if (CNewUIChatInputBox* input = GetChatInputBox()) input->SetWhisperTarget(line.name);
      }
    }
    const int x = textX - static_cast<int>(slideX);
    if (wide) {
      RenderChatLine(static_cast<float>(x), static_cast<float>(lineY), line, alphaK, over);
      continue;
    }
    uint32_t colour = ChatLogLineColor(line.type);
    uint32_t background = 0;
    bool bold = false;
    // Colours are settled in rising priority: type default, style entry, item link, then hover.
    // Keep this order, since each later step overwrites the earlier one.
    if (const auto style = styles_.find(line.type); style != styles_.end()) {
      const ChatStyle& s = style->second;
      colour = Rgba(s.text[0], s.text[1], s.text[2], s.text[3]);
      background = Rgba(s.background[0], s.background[1], s.background[2], s.background[3]);
      bold = s.bold;
    }
    uint8_t linkRgb[3] = {};
    if (!line.name.empty() && chatHooks.itemLinkColour && chatHooks.itemLinkColour(line.name, line.text, linkRgb))
      colour = Rgba(linkRgb[0], linkRgb[1], linkRgb[2], 255);
    if (over) {
      background = Rgba(30, 30, 30, 180);
      colour = Rgba(255, 128, 255, 255);
    }
    const uint32_t alpha = static_cast<uint32_t>(static_cast<float>(colour >> 24) * alphaK);
    text.SetFont(bold ? kKitFontBold : kKitFontNormal);
    text.SetTextColor((colour & 0x00FFFFFFu) | (alpha << 24));
    text.SetBgColor(background);
    text.RenderText(x, lineY, shown.c_str(), 0, 0, 1);
  }
  // hoveredLine_ keeps its last value when nothing is under the pointer, so it is meaningful only
  // while hovered_ is true.
  if (!drawingSystemBox_) hovered_ = hoverFound;
  text.SetBgColor(0);
  text.SetFont(kKitFontNormal);
  return true;
}

bool CNewUIChatLogWindow::RenderFrame() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTestWhite();
  const float x = static_cast<float>(x_), y = static_cast<float>(y_), h = static_cast<float>(height_);
  const float w = static_cast<float>(width_);
  const float resizeTint = mouseState_ == 4 ? 0.7f : 1.0f;
  layer.SetColor(resizeTint, resizeTint, resizeTint, 1);
  RenderImage(31274, x, y - h - 10, w, 10);
  layer.SetColor(1, 1, 1, 1);
  const float trackX = x + w - 11;
  RenderImage(31269, trackX, y - h + 2, 7, 3);
  // One 15-high piece per line fills the track exactly between its end caps: 6 lines give a height
  // of 100, and the pieces run from y - 95 to y - 5.
  for (int i = 0; i < shownLines_; ++i)
    RenderImage(31270, trackX, y - h + 5 + 15.0f * static_cast<float>(i), 7, 15);
  RenderImage(31271, trackX, y - 5, 7, 3);
  const float thumbTint = mouseState_ == 2 ? 0.7f : 1.0f;
  layer.SetColor(thumbTint, thumbTint, thumbTint, 1);
  RenderImage(31272, static_cast<float>(thumbX_), static_cast<float>(thumbY_), 15, 30);
  layer.SetColor(1, 1, 1, 1);
  return true;
}

// ---- Mouse of the classic layout ------------------------------------------------------------

bool CNewUIChatLogWindow::UpdateClassicMouse() {
  // mouseState_ is 0 idle, 1 over the lines, 2 dragging the thumb, 3 over the resize band, 4
  // dragging the band. The hover states are entered only with the button up, so a press begun
  // elsewhere can't turn into a drag.
  const bool held = IsKeyPress(kKeyLeftButton) || IsKeyRepeat(kKeyLeftButton);
  const bool none = !held;
  const float x = static_cast<float>(x_), y = static_cast<float>(y_), h = static_cast<float>(height_);
  const bool overLines = CheckMouseIn(x, y - h, static_cast<float>(width_), h);
  if (mouseState_ == 0 && none && overLines) {
    mouseState_ = 1;
    return false;
  }
  if (mouseState_ == 1 && none && !overLines) {
    mouseState_ = 0;
    return true;
  }
  if (mouseState_ == 1) {
    const int wheel = client::WheelSteps;
    if (wheel != 0) {
      scrollIndex_ = ClampScrollIndex(scrollIndex_ + (wheel > 0 ? -1 : 1));
      client::WheelSteps = 0;
      UpdateScrollThumb();
    }
  }
  if (frameShown_ == 0) return true;
  const int n = GetLineCount(shownType_);
  const int l = shownLines_;
  if (mouseState_ == 1 && held &&
      CheckMouseIn(static_cast<float>(thumbX_), static_cast<float>(thumbY_), 15, 30)) {
    mouseState_ = 2;
    // Remembers where the thumb was gripped so it doesn't jump: gripped 5 below its top, it stays
    // 5 above the pointer.
    grabOffset_ = static_cast<int>(client::PointerY) - thumbY_;
  }
  if (mouseState_ == 2) {
    if (!held) {
      // The state must be cleared before UpdateScrollThumb, which returns without moving the thumb
      // while it is 2.
      mouseState_ = 0;
      UpdateScrollThumb();
      return true;
    }
    if (n > l) {
      const int d = static_cast<int>(client::PointerY) - grabOffset_;
      const int topY = y_ - height_ + 2;
      if (d < topY) {
        scrollIndex_ = l - 1;
        thumbY_ = topY;
      } else if (d > y_ - 32) {
        scrollIndex_ = n - 1;
        thumbY_ = y_ - 32;
      } else {
        // Maps thumb travel to the bottom line's index: 20 lines, 6 shown, height 100 and a travel
        // of 33 give 14 * 33 / 66 + 6 = 13. Full travel gives 20, which the next line cuts to 19.
        scrollIndex_ = (n - l) * (d - topY) / std::max(1, height_ - 34) + l;
        scrollIndex_ = std::min(scrollIndex_, n - 1);
        thumbY_ = d;
      }
    }
    return false;
  }
  const bool overEdge = CheckMouseIn(x, y - h - 10, 280, 10);
  if (mouseState_ == 0 && none && overEdge) {
    mouseState_ = 3;
    return false;
  }
  if (mouseState_ == 3 && none && !overEdge) {
    mouseState_ = 0;
    return true;
  }
  if (mouseState_ == 3 && held && overEdge) mouseState_ = 4;
  if (mouseState_ == 4) {
    if (!held) {
      mouseState_ = 0;
      return true;
    }
    const float my = client::PointerY;
    const float edge = y - h - 10;
    int count = shownLines_;
    if (my < y - 241) {
      count = 15;
    } else if (my >= y - 51 && my < y) {
      count = 3;
    } else {
      // Growing goes in steps of three by pointer bands above the edge. With 6 lines the edge is y
      // - 110, and a pointer from y - 210 up to y - 155 gives 9; outside the bands the count
      // holds, so the size doesn't flicker.
      for (int i = 0; i < (15 - shownLines_) / 3; ++i) {
        const float bandTop = edge - 100 - 90.0f * static_cast<float>(i);
        if (my >= bandTop && my < bandTop + 55) count = shownLines_ + 3 * (i + 1);
      }
      for (int i = 0; i < (shownLines_ - 3) / 3; ++i) {
        const float bandTop = edge + 55 + 45.0f * static_cast<float>(i);
        if (my >= bandTop && my < bandTop + 45) count = shownLines_ - 3 * (i + 1);
      }
    }
    if (count != shownLines_) SetShownLineCount(count);
    return false;
  }
  if (mouseState_ == 1 || mouseState_ == 3) return false;
  mouseState_ = 0;
  return true;
}

bool CNewUIChatLogWindow::UpdateMouseEvent() {
  // Runs before any early return because RenderLog later asks press_ where the click began.
  press_.Update();
  const int layout = Layout();
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  if (layout == 6) {
    const bool html = hooks.htmlChatPanel && hooks.htmlChatPanel();
    if (html) {
      const CNewUIChatInputBox* input = GetChatInputBox();
      // Over the HTML panel the frame gets the mouse only while a menu is open, a resize is
      // running or the input box is visible; otherwise the panel is offered it.
      if ((modeMenuOpen_ || settingsMenuOpen_ || resizing_ || (input != nullptr && input->IsVisible())) &&
          HandleWideFrameMouse())
        return false;
      if (tabDialogOpen_ && HandleTabMouse()) return false;
      if (hooks.feedHtmlChatMouse && hooks.feedHtmlChatMouse()) return false;
      return true;
    }
    if (HandleWideFrameMouse()) return false;
    if (HandleTabMouse()) return false;
    const float x = static_cast<float>(x_), y = static_cast<float>(y_), h = static_cast<float>(height_);
    if (client::WheelSteps != 0 && CheckMouseIn(x, y - h, static_cast<float>(width_), h)) {
      scrollIndex_ = ClampScrollIndex(scrollIndex_ + (client::WheelSteps > 0 ? -1 : 1));
      // Clearing the steps makes one wheel turn scroll once and keeps later readers from using it
      // again.
      client::WheelSteps = 0;
      return false;
    }
    return true;
  }
  return UpdateClassicMouse();
}

}  // namespace qx::ui
