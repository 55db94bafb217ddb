// The classic text input box: a box of the classic windows that owns an
// invisible text-edit control of the main window, keeps it focused and mirrors
// it into the game picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qx::client::platform {
struct NativeWindow;
}

namespace qx::ui {
class ITextInputEditControl;
}

namespace qx::text {
class GlobalRenderText;
}

namespace qx::ui {

// Option flag bits of a box (written directly by the owning window).
inline constexpr unsigned kTextBoxDigitsOnly = 0x01;
inline constexpr unsigned kTextBoxUpperAlnum = 0x02;
inline constexpr unsigned kTextBoxFramed = 0x08;
inline constexpr unsigned kTextBoxRestricted = 0x10;
inline constexpr unsigned kTextBoxSigned = 0x20;

// Control states.
inline constexpr int kTextBoxStateNormal = 0;
inline constexpr int kTextBoxStateDragging = 2;
inline constexpr int kTextBoxStateHidden = 3;

class CUITextInputBox {
 public:
  CUITextInputBox();
  virtual ~CUITextInputBox();
  CUITextInputBox(const CUITextInputBox&) = delete;
  CUITextInputBox& operator=(const CUITextInputBox&) = delete;

  // ---- Creation -------------------------------------------------------------------
  // Creates the edit control on the parent (sizes in UI units); passwordFlag 1
  // makes it a password box. The control starts hidden.
  void Init(qx::client::platform::NativeWindow* parent, int width, int height, int maxLength, int passwordFlag);
  // Init on the main window.
  void InitOnMainWindow(int width, int height, int maxLength, int passwordFlag);
  // True once the edit control exists.
  bool IsCreated() const;

  // ---- Control state and geometry --------------------------------------------------
  // Only once created: 3 hides the control (giving its focus back), any other state shows it.
  void SetState(int state);
  int GetState() const { return state_; }
  void SetPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  // Stores the size (UI units) and rebuilds the mirror surface at the UI scale.
  void SetSize(int width, int height);
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetOptionFlags(unsigned flags) { optionFlags_ = flags; }
  unsigned GetOptionFlags() const { return optionFlags_; }
  // 1 makes the next Init create a multi-line control.
  void SetOption(int multiLine) { multiLine_ = multiLine; }
  // A multi-line box takes Enter as a line break.
  bool IsMultiLine() const { return multiLine_ == 1; }

  // ---- Keyboard --------------------------------------------------------------------
  // Focuses the control; selectAll selects the text, otherwise the caret goes to the end.
  void GiveFocus(bool selectAll);
  bool HaveFocus() const;
  // The box has the focus and part of its text is selected (the next letter replaces it).
  bool HasSelectedText() const;
  void SetFont(void* font);
  void* Font() const { return font_; }
  void SetTextLimit(int characters);
  // The box Tab moves to (not owned).
  void SetTabTarget(CUITextInputBox* box) { tabTarget_ = box; }
  CUITextInputBox* GetTabTarget() const { return tabTarget_; }
  // 1: Enter goes into the control instead of submitting.
  void SetSubmitBlocked(int flag) { submitBlocked_ = flag; }
  int IsSubmitBlocked() const { return submitBlocked_; }
  // The old social window (a chat room) the box types into; 0 for none.
  void SetParentWindowId(int windowId) { parentWindowId_ = windowId; }
  int GetParentWindowId() const { return parentWindowId_; }
  // Ticks the box was drawn since the last key; the caret shows while counter mod 24 < 12.
  int GetBlinkCounter() const { return blinkCounter_; }
  void SetBlinkCounter(int counter) { blinkCounter_ = counter; }
  // Places the IME composition window at the caret.
  void UpdateIMEPosition();
  // The commit of a signed numeric box (options 0x01 and 0x20): the text as a
  // number limited to the box's range, written back as "%lld" when it differs.
  void ApplyNumberRange();

  // ---- Text --------------------------------------------------------------------------
  // At most count − 1 characters and a terminator; returns the count copied.
  int GetTextW(char16_t* out, int count) const;
  // Null sets the empty text.
  void SetTextW(const char16_t* text);
  // A narrow text of the language code page; null sets the empty text, and a
  // text longer than 255 wide characters is ignored.
  void SetText(const char* text);
  // The text with full-width forms folded, in the language code page, cut to
  // count − 1 bytes; nothing for a null out or count ≤ 0.
  void GetText(char* out, int count) const;
  // The text as a decimal number (leading blanks, optional sign); 0 without one.
  int GetTextAsInt() const;
  // The grey hint an empty, unfocused box shows.
  void SetPlaceholderText(const char* text) { placeholder_ = text != nullptr ? text : ""; }
  const std::string& PlaceholderText() const { return placeholder_; }
  // Stored only: nothing enforces it.
  void SetByteLimit(int limit) { byteLimit_ = static_cast<uint8_t>(limit); }
  uint8_t GetByteLimit() const { return byteLimit_; }
  // Whether the mouse (UI units) is over the box.
  bool IsMouseOver(int mouseX, int mouseY) const {
    return x_ <= mouseX && mouseX < x_ + width_ && y_ <= mouseY && mouseY < y_ + height_;
  }

  // ---- Colours (a, r, g, b bytes stored as 0xAABBGGRR) ----------------------------------
  void SetTextColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void SetBackColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  void SetSelectBackColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
  uint32_t TextColor() const { return textColor_; }
  uint32_t BackColor() const { return backColor_; }
  uint32_t SelectBackColor() const { return selectBackColor_; }

  // ---- The edit control ----------------------------------------------------------------
  qx::ui::ITextInputEditControl* GetNativeControl() const { return control_.get(); }
  // The control's window handle; null before Init.
  qx::client::platform::NativeWindow* GetHandle() const;
  // The mirror surface of the box size in window pixels; null before one is built.
  void* MirrorPixels() const { return mirrorBits_; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // Has the edit control paint itself (white on black) into the mirror.
  void PaintMirror();
  // Turns the mirror tile at byte offset (width × height pixels) into texels
  // (0xAABBGGRR) of a 256 × 32 buffer in the box colours, with the caret.
  void ColouriseStrip(std::size_t offset, int width, int height, uint32_t* texels);
  // Window pixels of the line, measured once as the height of "Q" in the box font.
  float LineHeight();
  float CaretWidth() const { return caretWidth_; }
  // Window pixels of the single-line mirror that hold text: the width of the
  // text as painted plus the caret, and the line's height, both within the
  // box. A password box measures its stars, any other box its own text.
  void MirrorTextSize(int& width, int& height);

  // ---- Drawing -------------------------------------------------------------------------
  // Shows the edit control in the game picture through its mirror, tile by
  // tile through the shared strip texture; the caret blinks on logic ticks.
  void Render();
  // Uploads the strip texture's buffer and draws its top-left w × h texels at
  // (x, y) window pixels, clipped to the window.
  void DrawStrip(int x, int y, int width, int height);
  // A single-line box's text through the glyph atlas of its font, with its own
  // sideways scroll, selection and caret, in the box (x, y, w, h window
  // pixels). False (nothing drawn) without the [FONT] UIGlobalFont setting, an
  // atlas for the font, or a glyph for every character.
  bool DrawWithGlobalText(int x, int y, int width, int height);
  // Window pixels of the first n characters of the shown text as the atlas
  // measures them: 0 for n = 0 or an empty text, the whole text for an n past its end.
  static int MeasurePrefix(text::GlobalRenderText& atlas, std::u16string_view shown, std::size_t n);
  // Pixels the atlas path shifts the text left; kept between draws.
  int HorizontalScroll() const { return horizontalScroll_; }
  // The grey hint of an empty box without the focus.
  void DrawPlaceholder();
  // A multi-line box's arrows, track and thumb (UI units).
  void DrawScrollBar();

  // ---- Mouse -------------------------------------------------------------------------
  // A click in the box (4 units of slack above and below) focuses it and
  // selects its text, once per press however long it is held, whether the
  // box had the focus or not; a multi-line box's arrows and track scroll, held ones
  // repeating after 16 updates, and its thumb drags. 1 while the mouse is over it.
  int DoMouseAction();
  uint32_t GetId() const { return id_; }
  // The scroll bar from the control's line count and scroll position (UI units).
  void UpdateScrollBarGeometry();
  float ThumbTop() const { return thumbTop_; }
  float ThumbHeight() const { return thumbHeight_; }
  float TrackTop() const { return trackTop_; }
  float TrackBottom() const { return trackBottom_; }
  int VisibleLines() const { return visibleLines_; }

 private:
  void FreeMirror();
  // A colour rectangle over [left, right) of the span's row, cut to the span.
  struct PixelSpan {
    int x = 0, y = 0, width = 0, height = 0;
  };
  static void FillSpan(const PixelSpan& span, int left, int right, uint32_t colour);

  int blinkCounter_ = 0;
  std::unique_ptr<qx::ui::ITextInputEditControl> control_;
  void* mirrorContext_ = nullptr;
  void* mirrorBitmap_ = nullptr;
  void* mirrorBits_ = nullptr;
  CUITextInputBox* tabTarget_ = nullptr;
  uint32_t textColor_ = 0xFFFFFFFFu;
  uint32_t backColor_ = 0xFF000000u;
  uint32_t selectBackColor_ = 0xFF969696u;
  int submitBlocked_ = 0;
  int initialised_ = 0;
  int x0_ = 0;
  int y0_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  int multiLine_ = 0;
  int parentWindowId_ = 0;
  long long numberLow_ = 0;
  long long numberHigh_ = 2147483647;

  int x_ = 193;
  int y_ = 422;
  int width_ = 100;
  int height_ = 100;
  int maxLength_ = 0;
  int passwordFlag_ = 0;
  unsigned optionFlags_ = 0;
  int state_ = kTextBoxStateNormal;
  void* font_ = nullptr;
  std::string placeholder_;
  uint8_t byteLimit_ = 255;
  float caretWidth_ = 2.0f;
  // Whether a held scroll button acts on this update (first press, then after 16 counted updates).
  bool RepeatStep(int& counter);
  uint32_t id_ = 0;
  int arrowRepeat_ = 0;
  int pageRepeat_ = 0;
  int visibleLines_ = 0;
  float trackTop_ = 0.0f;
  float trackBottom_ = 0.0f;
  float thumbHeight_ = 0.0f;
  float thumbTop_ = 0.0f;
  float dragOffset_ = 0.0f;
  float lineHeight_ = 0.0f;
  int horizontalScroll_ = 0;
  // The press held now already focused the box and selected its text.
  bool pressFocused_ = false;
  // Set by Init: a multi-line box draws its scroll bar.
  int scrollBarFlag_ = 0;
};

// What a box's mouse handling reaches outside the kit; each may be null.
struct TextInputBoxMouseHooks {
  // True on the updates the old window manager lets held buttons repeat.
  bool (*oldWindowRepeatTick)() = nullptr;
  // Keeps a click on a box from also acting in the world (the hero's click repeat).
  void (*swallowWorldClick)() = nullptr;
};
void SetTextInputBoxMouseHooks(const TextInputBoxMouseHooks& hooks);

// Saves the main window's IME conversion status and switches the IME off.
void SaveIMEStatus();

}  // namespace qx::ui
