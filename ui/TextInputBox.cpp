/*
 * Runs a text box whose edit control holds the text while its picture is taken from an off-screen
 * mirror bitmap. Init picks the style, creates the edit and, through SetSize, the mirror;
 * PaintMirror then paints the edit into the mirror, and ColouriseStrip turns a part of that into
 * texels in the box's colours, with the caret. DoMouseAction handles focus, scrolling and thumb
 * dragging, and shares the capture id and the mouse-over flag with the other controls. Positions
 * and sizes are kept in UI units and scaled to pixels for the edit, the mirror and the IME.
 */
#include "ui/TextInputBox.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/ClientWindowContext.h"
#include "app/FontHandle.h"
#include "app/Preferences.h"
#include "platform/NativeWindowTypes.h"
#include "ui/TextInputEditControl.h"
#include "platform/PlatformServices.h"
#include "platform/ServiceShortcuts.h"
#include "platform/TextConversion.h"
#include "platform/TextEditModel.h"
#include "app/InputState.h"
#include "audio/AudioService.h"
#include "text/LanguageService.h"
#include "ui/kit/UIControl.h"
#include "ui/TextInputBoxStrips.h"

namespace qx::ui {


namespace {

constexpr int kTextBufferLength = 256;
// Wide characters the narrow read takes from the control.
constexpr int kNarrowReadLength = 260;
// With its terminator, a text of this length exactly fills the kTextBufferLength buffers that read
// it back.
constexpr std::size_t kMaxSetTextLength = 255;
constexpr unsigned kSingleLineStyle = qx::ui::kEditStyleAutoHScroll;
constexpr unsigned kMultiLineStyle = qx::ui::kEditStyleVScroll | qx::ui::kEditStyleAutoVScroll |
                                     qx::ui::kEditStyleMultiLine;

// The cast drops the fraction: 15 units at a scale of 1.25 give 18 pixels, not 19. The scale is
// read at the call, so stored pixel values stay as they were until they are computed again.
int ScaledX(int units) { return static_cast<int>(static_cast<float>(units) * qx::client::UiScaleX); }
int ScaledY(int units) { return static_cast<int>(static_cast<float>(units) * qx::client::UiScaleY); }

uint32_t PackColour(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  // Red goes into the lowest byte and blue above green: a=255, r=1, g=2, b=3 gives 0xFF030201.
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(b) << 16 | static_cast<uint32_t>(g) << 8 | r;
}

// Decimal text to a signed 64-bit number: leading blanks, an optional sign,
// digits up to the first other character; saturates on overflow; 0 without digits.
long long ParseDecimal(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  unsigned long long magnitude = 0;
  // The negative range reaches one further than the positive one, so the magnitude of LLONG_MIN
  // must still count as in range.
  const unsigned long long limit = negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    const unsigned digit = text[i] - u'0';
    // Tested before multiplying, so the magnitude never passes the limit. With 922337203685477580
    // read so far and a digit 8, (LLONG_MAX - 8) / 10 is 922337203685477579, which is smaller, so
    // the result saturates.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  // The limit itself does not fit a positive long long, so it is mapped straight to LLONG_MIN
  // instead of being cast and negated.
  if (negative) return magnitude == limit ? LLONG_MIN : -static_cast<long long>(magnitude);
  return static_cast<long long>(magnitude);
}

// Shared by all boxes; each hook may be null and is tested before it is called.
TextInputBoxMouseHooks g_mouseHooks;

constexpr float kScrollBarWidth = 13.0f;
constexpr int kScrollSound = 25;
constexpr int kRepeatDelay = 15;

}  // namespace

void SetTextInputBoxMouseHooks(const TextInputBoxMouseHooks& hooks) { g_mouseHooks = hooks; }

CUITextInputBox::CUITextInputBox()
    : control_(qx::ui::CreateTextInputEditControl()), id_(++ControlIdCounter) {}

CUITextInputBox::~CUITextInputBox() {
  if (control_) control_->Destroy();
  // Runs in the destructor body because releasing the mirror still needs control_, which goes away
  // with the members.
  FreeMirror();
}

// ---- Creation -------------------------------------------------------------------------

void CUITextInputBox::Init(qx::client::platform::NativeWindowHandle parent, int width, int height, int maxLength,
                           int passwordFlag) {
  // multiLine_ is read only here, so it has to be set before Init for the edit to get the
  // multi-line style.
  unsigned style = multiLine_ == 1 ? kMultiLineStyle : kSingleLineStyle;
  if (passwordFlag == 1) style |= qx::ui::kEditStylePassword;
  maxLength_ = maxLength;
  passwordFlag_ = passwordFlag;
  x0_ = ScaledX(x_);
  y0_ = ScaledY(y_);
  // An edit from an earlier Init is destroyed first, so Init can be repeated. With a null parent
  // no new edit is made, yet the size, the mirror and the flags below are still set.
  if (control_) {
    control_->Destroy();
    if (parent != nullptr) {
      qx::ui::TextInputEditDesc desc;
      desc.parent = parent;
      desc.owner = this;
      desc.controlId = 1;
      // The edit is placed at the negated position: a box at (100, 50) with a scale of 1.5 gets
      // its edit at (-150, -75) in the parent. Mouse tests therefore use x_ and y_, not the place
      // of the edit.
      desc.x = -x0_;
      desc.y = -y0_;
      desc.width = ScaledX(width);
      desc.height = ScaledY(height);
      desc.textLimit = maxLength;
      desc.style = style;
      control_->Create(desc);
    }
  }
  SetSize(width, height);
  initialised_ = 1;
  scrollBarFlag_ = 1;
}

void CUITextInputBox::InitOnMainWindow(int width, int height, int maxLength, int passwordFlag) {
  Init(qx::client::platform::GetMainWindowHandle(), width, height, maxLength, passwordFlag);
}

bool CUITextInputBox::IsCreated() const { return control_ && control_->IsCreated(); }

qx::client::platform::NativeWindowHandle CUITextInputBox::GetHandle() const {
  return control_ ? control_->EditHandle() : nullptr;
}

// ---- State and geometry -------------------------------------------------------------------

void CUITextInputBox::SetState(int state) {
  // Before the edit exists the request is dropped and state_ keeps its old value, so a state has
  // to be set after Init.
  if (!IsCreated()) return;
  state_ = state;
  control_->SetVisible(state != kTextBoxStateHidden);
}

void CUITextInputBox::SetSize(int width, int height) {
  // Only an unchanged size with a zero side returns early. Setting the same non-zero size again
  // goes on, which recomputes the pixel size under the current UI scale and rebuilds the mirror.
  if ((width == 0 || height == 0) && width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  pixelWidth_ = ScaledX(width);
  pixelHeight_ = ScaledY(height);
  FreeMirror();
  if (control_ && pixelWidth_ > 0 && pixelHeight_ > 0) {
    if (!control_->CreateDibSurface(pixelWidth_, pixelHeight_, mirrorContext_, mirrorBitmap_, mirrorBits_)) {
      // Null pointers mark a missing mirror; PaintMirror and ColouriseStrip then do nothing.
      mirrorContext_ = mirrorBitmap_ = mirrorBits_ = nullptr;
    }
  }
}

void CUITextInputBox::FreeMirror() {
  // The pointers are null after the first call, so calling this again releases nothing twice.
  if (control_ && (mirrorContext_ != nullptr || mirrorBitmap_ != nullptr)) {
    control_->DestroyDibSurface(mirrorContext_, mirrorBitmap_);
  }
  mirrorContext_ = mirrorBitmap_ = mirrorBits_ = nullptr;
}

// ---- Mirror -----------------------------------------------------------------------------------

void CUITextInputBox::PaintMirror() {
  if (IsCreated() && mirrorContext_ != nullptr) control_->PaintTo(mirrorContext_);
}

float CUITextInputBox::LineHeight() {
  // Zero means not measured yet. The height of one letter is cached, and a missing font or a
  // failed measurement leaves zero, so the next call tries again.
  if (lineHeight_ == 0.0f && font_ != nullptr) {
    int width = 0;
    int height = 0;
    if (qx::client::GetFontTextExtentEx(static_cast<const qx::client::UiFont*>(font_), u"Q", 1, nullptr, width,
                                        height)) {
      lineHeight_ = static_cast<float>(height);
    }
  }
  return lineHeight_;
}

void CUITextInputBox::MirrorTextSize(int& width, int& height) {
  width = height = 0;
  const auto* font = static_cast<const qx::client::UiFont*>(font_);
  if (font == nullptr) return;
  char16_t buffer[kTextBufferLength] = {};
  GetTextW(buffer, kTextBufferLength);
  std::u16string shown(buffer);
  // The masked text is measured, not the real one, since the two can differ in width.
  if (passwordFlag_ == 1) shown.assign(shown.size(), u'*');
  int measuredWidth = 0;
  int measuredHeight = 0;
  if (!shown.empty() && !qx::client::GetFontTextExtentEx(font, shown.data(), static_cast<int>(shown.size()), nullptr,
                                                         measuredWidth, measuredHeight)) {
    measuredWidth = measuredHeight = 0;
  }
  // Room for a caret behind the last letter is added before the cap: a text 99 pixels wide with a
  // caret of 2 in a box of 100 gives 100. The height is at least one line, so an empty box still
  // has a strip for its caret.
  width = std::min(static_cast<int>(static_cast<float>(measuredWidth) + caretWidth_), pixelWidth_);
  height = std::min(static_cast<int>(std::max(static_cast<float>(measuredHeight), LineHeight())), pixelHeight_);
}

void CUITextInputBox::ColouriseStrip(std::size_t offset, int width, int height, uint32_t* texels) {
  if (mirrorBits_ == nullptr || texels == nullptr) return;
  InputStripCaret caret;
  caret.shown = InputCaretShown(HaveFocus(), blinkCounter_) && control_->GetCaretPos(caret.x, caret.y);
  caret.width = caretWidth_;
  caret.lineHeight = LineHeight();
  const int stride = InputMirrorStride(pixelWidth_);
  // Stride times pixel height describes the whole mirror, so pixelWidth_ and pixelHeight_ must
  // still be the values the bitmap was created with; SetSize changes them together.
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(pixelHeight_);
  ColouriseInputStrip(static_cast<const uint8_t*>(mirrorBits_), bytes, stride, offset, width, height, caret,
                      {textColor_, backColor_, selectBackColor_}, texels);
}

// ---- Mouse ------------------------------------------------------------------------------------

void CUITextInputBox::UpdateScrollBarGeometry() {
  const float height = static_cast<float>(pixelHeight_);
  // LineHeight() fills lineHeight_ as a side effect, so the division is reached only with a
  // positive height. A box 60 pixels high with lines of 14 shows 4 lines.
  if (LineHeight() > 0.0f) visibleLines_ = static_cast<int>(height / lineHeight_);
  const int lines = std::max(1, IsCreated() ? control_->GetLineCount() : 1);
  const int first = IsCreated() ? control_->GetScrollPos() : 0;
  // The arrows are 13 units high and start 4 above the box or 9 above its bottom edge, so the
  // track between them begins and ends 9 units inside the box.
  trackTop_ = static_cast<float>(y_ + 9);
  trackBottom_ = static_cast<float>(y_ + height_ - 9);
  const float track = trackBottom_ - trackTop_;
  thumbHeight_ = std::min(1.0f, static_cast<float>(visibleLines_) / static_cast<float>(lines)) * track;
  thumbTop_ = trackTop_ + std::min(1.0f, static_cast<float>(first) / static_cast<float>(lines)) * track;
}

bool CUITextInputBox::RepeatStep(int& counter) {
  // The first call fires at once and sets the counter to 1. The next 15 counted calls return false
  // while it climbs to 16, and from then on every call fires. A counter still at 1 after a true
  // result thus marks the first step, which is the one that plays the sound.
  if (counter == 0) {
    counter = 1;
    return true;
  }
  if (counter > kRepeatDelay) return true;
  // With a parent window the delay advances only on calls where the tick hook says so; without
  // one, every call counts.
  if (parentWindowId_ == 0 || (g_mouseHooks.oldWindowRepeatTick != nullptr && g_mouseHooks.oldWindowRepeatTick())) {
    ++counter;
  }
  return false;
}

int CUITextInputBox::DoMouseAction() {
  if (!IsCreated()) return 0;
  // A press is one click, however many updates it is held over the box.
  if (qx::client::LeftButtonDown == 0 || qx::client::LeftButtonPressed != 0) pressFocused_ = false;
  int result = 0;
  const int barX = x_ + width_ - 15;
  const int trackX = x_ + width_ - 14;
  // Widened by 4 units above and below so that the parts of the arrows lying outside the box are
  // still hit.
  if (CheckMouseInRectEx(x_, y_ - 4, width_, height_ + 8, 1) == 1) {
    // Dragging is excluded here, so a held thumb passing over an arrow or the track does not
    // scroll as well; the else branch clears the repeat counters instead.
    if (qx::client::LeftButtonDown != 0 && state_ == kTextBoxStateNormal) {
      UpdateScrollBarGeometry();
      const int width = static_cast<int>(kScrollBarWidth);
      if (CheckMouseInRectEx(barX, y_ - 4, width, width, 1) == 1) {
        if (RepeatStep(arrowRepeat_)) {
          control_->ScrollLineUp();
          if (arrowRepeat_ == 1) qx::audio::PlaySoundEffect(kScrollSound);
        }
      } else if (CheckMouseInRectEx(barX, y_ + height_ - 9, width, width, 1) == 1) {
        if (RepeatStep(arrowRepeat_)) {
          control_->ScrollLineDown();
          if (arrowRepeat_ == 1) qx::audio::PlaySoundEffect(kScrollSound);
        }
      } else if (control_->GetLineCount() >= visibleLines_) {
        const int thumbTop = static_cast<int>(thumbTop_);
        const int thumbBottom = static_cast<int>(thumbTop_ + thumbHeight_);
        if (CheckMouseInRectEx(trackX, thumbTop, width, static_cast<int>(thumbHeight_), 1) == 1) {
          // Zero means no control holds the mouse. The distance from the pointer to the thumb's
          // top is kept, so the thumb does not jump to the pointer when the drag starts.
          if (CapturedControlId == 0) {
            CapturedControlId = id_;
            SetState(kTextBoxStateDragging);
            dragOffset_ = qx::client::PointerY - thumbTop_;
          }
        } else if (CheckMouseInRectEx(trackX, static_cast<int>(trackTop_), width,
                                      static_cast<int>(thumbTop_ - trackTop_), 1) == 1) {
          if (RepeatStep(pageRepeat_)) control_->ScrollPageUp();
        } else if (CheckMouseInRectEx(trackX, thumbBottom, width,
                                      static_cast<int>(trackBottom_ - thumbTop_ - thumbHeight_), 1) == 1) {
          if (RepeatStep(pageRepeat_)) control_->ScrollPageDown();
        }
      }
    } else {
      arrowRepeat_ = pageRepeat_ = 0;
    }
    MouseOverInterface = 1;
    if (qx::client::LeftButtonDown != 0) {
      // Focused and selected once per press: letters typed while it is held stay typed.
      if (!pressFocused_) GiveFocus(true);
      pressFocused_ = true;
      if (g_mouseHooks.swallowWorldClick != nullptr) g_mouseHooks.swallowWorldClick();
    }
    result = 1;
  }
  // Stands outside the rectangle test so that a drag goes on after the pointer leaves the box; the
  // function then returns 0 although the drag is handled.
  if (state_ == kTextBoxStateDragging) {
    if (qx::client::LeftButtonDown != 0) {
      MouseOverInterface = 1;
      thumbTop_ = qx::client::PointerY - dragOffset_;
      const float track = trackBottom_ - trackTop_;
      const int lines = control_->GetLineCount();
      const int position =
          track > 0.0f ? static_cast<int>((thumbTop_ - trackTop_ + 0.5f) / track * static_cast<float>(lines)) : 0;
      control_->SetScrollPos(position, true);
      // LineScroll moves by a relative amount, so the text first goes back to the top and then
      // down by the wanted position. A thumb dragged above the track gives a negative position,
      // which the maximum turns into 0.
      control_->LineScroll(0, -10000);
      control_->LineScroll(0, std::max(0, position));
    } else {
      SetState(kTextBoxStateNormal);
      // Only the box's own capture is released.
      if (CapturedControlId == id_) CapturedControlId = 0;
    }
  }
  return result;
}

// ---- Keyboard -------------------------------------------------------------------------------

void CUITextInputBox::GiveFocus(bool selectAll) {
  if (!IsCreated()) return;
  control_->Focus();
  // The IME conversion comes back only for boxes taking free text; digit-only and upper-case
  // alphanumeric boxes leave it as it is.
  if (qx::client::NativeTextInputMode == 1 && qx::client::platform::MainWindowHasFocus() &&
      (optionFlags_ & (kTextBoxDigitsOnly | kTextBoxUpperAlnum)) == 0) {
    qx::client::platform::RestoreImeConversion();
  }
  control_->SetSelection(selectAll ? 0 : -2, -1);
}

bool CUITextInputBox::HaveFocus() const { return control_ && control_->HasFocus(); }

bool CUITextInputBox::HasSelectedText() const {
  // A selection left in a box without the focus does not count.
  if (!HaveFocus()) return false;
  const qx::client::platform::TextEditModel* model = control_->EditModel();
  return model != nullptr && model->HasSelection();
}

void CUITextInputBox::SetFont(void* font) {
  font_ = font;
  // A new font (a rebuilt set after a size change) has its own line height.
  lineHeight_ = 0.0f;
  if (IsCreated() && font != nullptr) control_->SetFont(font);
}

void CUITextInputBox::SetTextLimit(int characters) {
  if (control_) control_->SetTextLimit(characters);
}

void CUITextInputBox::UpdateIMEPosition() {
  if (initialised_ != 1 || !IsCreated()) return;
  // The control has no place on screen: the composition window goes to the
  // box's own position in the main window, at the caret when it is known.
  int x = ScaledX(x_);
  int y = ScaledY(y_);
  int caretX = 0;
  int caretY = 0;
  // The caret is in pixels relative to the box: x_ = 100 at a scale of 1.5 and a caret at 12 put
  // the composition window at 162.
  if (control_->GetCaretPos(caretX, caretY)) {
    x += caretX;
    y += caretY;
  }
  qx::client::platform::GetImeService().SetCompositionPosition(control_->ParentHandle(), x, y);
}

void CUITextInputBox::ApplyNumberRange() {
  // Both flags must be set; a box with only one of them is not clamped here.
  if ((optionFlags_ & (kTextBoxDigitsOnly | kTextBoxSigned)) != (kTextBoxDigitsOnly | kTextBoxSigned)) return;
  char16_t buffer[kTextBufferLength] = {};
  GetTextW(buffer, kTextBufferLength);
  const std::u16string_view text(buffer);
  // An empty box or a lone minus is left alone, so that a negative number can be begun.
  if (text.empty() || text == u"-") return;
  // numberLow_ must not exceed numberHigh_, as std::clamp requires. With a range of -100 to 100,
  // "250" becomes "100".
  const long long value = std::clamp(ParseDecimal(text), numberLow_, numberHigh_);
  char printed[32];
  std::snprintf(printed, sizeof(printed), "%lld", value);
  const std::u16string wide(printed, printed + std::char_traits<char>::length(printed));
  // Written back only when the text differs, which also tidies forms such as "007" or "+7" to "7".
  if (wide != text) SetTextW(wide.c_str());
}

// ---- Text -------------------------------------------------------------------------------------

int CUITextInputBox::GetTextW(char16_t* out, int count) const {
  if (out == nullptr) return 0;
  if (control_) return control_->GetText(out, count);
  // Without a control the caller still gets an empty, terminated string if there is room for one.
  if (count > 0) out[0] = 0;
  return 0;
}

void CUITextInputBox::SetTextW(const char16_t* text) {
  if (control_) control_->SetText(text != nullptr ? text : u"");
}

void CUITextInputBox::SetText(const char* text) {
  if (text == nullptr) {
    SetTextW(u"");
    return;
  }
  std::u16string wide;
  if (const auto* language = qx::text::CLanguageService::Global()) {
    language->ToWide(wide, text);
  } else {
    // Before the boot makes the service every narrow text is UTF-8.
    wide = qx::client::platform::Utf8ToWide(text);
  }
  // A longer text is not cut but ignored, and the box keeps what it had. SetTextW has no such
  // check.
  if (wide.size() <= kMaxSetTextLength) SetTextW(wide.c_str());
}

void CUITextInputBox::GetText(char* out, int count) const {
  if (out == nullptr || count <= 0) return;
  out[0] = 0;
  char16_t buffer[kNarrowReadLength + 1] = {};
  GetTextW(buffer, kNarrowReadLength + 1);
  std::u16string wide(buffer);
  if (wide.empty()) return;
  // Full-width forms are mapped to half width before the conversion, so they reach the code page
  // as the plain characters.
  for (char16_t& c : wide) c = qx::text::CLanguageService::ToHalfWidthChar(c);
  const auto* language = qx::text::CLanguageService::Global();
  const int codePage = language != nullptr ? language->GetCodePage() : qx::text::kDefaultCodePage;
  std::string narrow;
  qx::text::CLanguageService::ToMultiByte(narrow, wide, codePage);
  // count is in bytes and includes the terminator: a count of 5 copies at most 4 bytes.
  const std::size_t length = std::min(narrow.size(), static_cast<std::size_t>(count - 1));
  narrow.copy(out, length);
  out[length] = 0;
}

int CUITextInputBox::GetTextAsInt() const {
  char buffer[kTextBufferLength];
  GetText(buffer, kTextBufferLength);
  const std::string_view narrow(buffer);
  // Widening byte by byte is enough here: the digits, signs and blanks ParseDecimal reads are
  // ASCII, and other bytes do not turn into digits.
  const std::u16string wide(narrow.begin(), narrow.end());
  // Out-of-range numbers saturate: "3000000000" gives 2147483647. "12abc" gives 12, and an empty
  // box gives 0.
  return static_cast<int>(std::clamp<long long>(ParseDecimal(wide), INT_MIN, INT_MAX));
}

// ---- Colours ------------------------------------------------------------------------------------

void CUITextInputBox::SetTextColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b) { textColor_ = PackColour(a, r, g, b); }
void CUITextInputBox::SetBackColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b) { backColor_ = PackColour(a, r, g, b); }
void CUITextInputBox::SetSelectBackColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  selectBackColor_ = PackColour(a, r, g, b);
}

// The counterpart of the restore in GiveFocus; ReturnKeyboardToGame calls it when a classic box
// gives up the keyboard.
void SaveIMEStatus() { qx::client::platform::SaveAndDisableImeConversion(); }

}  // namespace qx::ui
