/*
 * Gives each classic text box an edit field that is not a platform window: the control's own
 * address serves as its handle. Messages come in through RouteMessageToTextInput, meet the box's
 * keyboard rules in WindowProc and HandleCharacter, and what passes changes the text model in
 * EditProc. The controls share one focus pointer, one set of live controls and one set of hooks,
 * with no lock around them. Create has to succeed first, since a field that is not created ignores
 * messages and edits. PaintTo draws the model's text and selection into a memory surface made by
 * CreateDibSurface.
 */
#include "ui/TextInputEditControl.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

#include "app/FontHandle.h"
#include "app/InputState.h"
#include "platform/Clipboard.h"
#include "platform/MessageQueue.h"
#include "platform/NativeWindowTypes.h"
#include "platform/ServiceShortcuts.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowDispatch.h"
#include "ui/ScriptWindowManager.h"
#include "ui/TextInputBox.h"

namespace qx::ui {

namespace {

using client::platform::NativeWindowHandle;

// Goes to the sendToSocialWindow hook when Enter is pressed in a box whose parent window id is not
// 0.
constexpr int kChatRoomSendMessage = 7;
// What the edit field answers to WM_GETDLGCODE: characters, selection, arrows.
constexpr intptr_t kEditDialogCode = 0x0080 | 0x0008 | DLGC_WANTARROWS;

// All members are null until SetTextInputEditHooks copies a set in, so each use tests its member
// first.
TextInputEditHooks g_hooks;
// Controls owned by other static objects are destroyed at process exit in an
// order no file decides, so the registries they leave are never destroyed.
std::set<const TextInputEditControl*>& LiveControls() {
  // Holds the addresses of created controls. FromHandle looks a handle up here before anything is
  // read through it.
  static auto* controls = new std::set<const TextInputEditControl*>;
  return *controls;
}
// Written only by MoveFocus. Destroy and hiding go through MoveFocus too, so that the old holder
// still gets its WM_KILLFOCUS.
TextInputEditControl* g_focused = nullptr;
// Above 0 while a control hands a message to its parent.
int g_parentSendDepth = 0;

// A pixel surface made by CreateDibSurface; the context handle points at its
// own record so that each of the two handles can be freed on its own.
struct MirrorBitmap {
  // Three bytes per pixel, with rows padded to 4 bytes. The caller of CreateDibSurface holds a
  // pointer into this vector, so it must not be resized while the surface lives.
  std::vector<uint8_t> pixels;
  int width = 0;
  int height = 0;
};
// The mirror's shade of selected pixels that are not text: neither white nor
// black, so the box shows them in its selection colour.
constexpr uint8_t kMirrorSelectionShade = 128;
struct MirrorContext {
  // Not owned. The bitmap can be freed before the context, which is why PaintTo looks this pointer
  // up in MirrorBitmaps before using it.
  MirrorBitmap* bitmap = nullptr;
};
std::set<void*>& MirrorBitmaps() {
  static auto* bitmaps = new std::set<void*>;
  return *bitmaps;
}
std::set<void*>& MirrorContexts() {
  static auto* contexts = new std::set<void*>;
  return *contexts;
}

bool IsKeyMessage(unsigned message) {
  // WM_CHAR is not among them: the game's key state is fed with keys going down and up, not with
  // the characters they produce.
  return message == client::platform::WM_KEYDOWN || message == client::platform::WM_KEYUP || message == client::platform::WM_SYSKEYDOWN ||
         message == client::platform::WM_SYSKEYUP;
}

// What the focus window of the parent receives instead of the parent.
bool IsFocusWindowMessage(unsigned message) {
  // Used both to route the parent's messages and to decide when posted selections must be applied
  // first. EM_SETSEL has to stay out: while one selection was being delivered, newer ones still in
  // the queue would be applied before it, and the older one would win.
  switch (message) {
    case client::platform::WM_KEYDOWN:
    case client::platform::WM_KEYUP:
    case client::platform::WM_SYSKEYDOWN:
    case client::platform::WM_SYSKEYUP:
    case client::platform::WM_CHAR:
    case client::platform::WM_DEADCHAR:
    case client::platform::WM_SYSCHAR:
    case client::platform::WM_IME_STARTCOMPOSITION:
    case client::platform::WM_IME_ENDCOMPOSITION:
    case client::platform::WM_IME_COMPOSITION:
    case client::platform::WM_IME_NOTIFY:
    case client::platform::WM_IME_CHAR:
    case client::platform::WM_CUT:
    case client::platform::WM_COPY:
    case client::platform::WM_PASTE:
    case client::platform::WM_CLEAR:
    case client::platform::WM_UNDO:
      return true;
    default:
      return false;
  }
}

bool ArrowKeyPressed(const client::InputState& input) {
  return input.WasKeyPressed(client::platform::VK_UP) != 0 || input.WasKeyPressed(client::platform::VK_DOWN) != 0 ||
         input.WasKeyPressed(client::platform::VK_LEFT) != 0 || input.WasKeyPressed(client::platform::VK_RIGHT) != 0;
}

bool IsFocusedEditHandle(NativeWindowHandle window) {
  return g_focused != nullptr && window != nullptr && g_focused->EditHandle() == window;
}

}  // namespace

void SetTextInputEditHooks(const TextInputEditHooks& hooks) { g_hooks = hooks; }
const TextInputEditHooks& GetTextInputEditHooks() { return g_hooks; }

std::unique_ptr<ITextInputEditControl> CreateTextInputEditControl() { return std::make_unique<TextInputEditControl>(); }

bool RouteMessageToTextInput(NativeWindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam,
                             intptr_t& result) {
  // The handle is tried first, whatever the send depth, so a message addressed to a field reaches
  // it even while another message is being handed to the parent.
  if (TextInputEditControl* control = TextInputEditControl::FromHandle(window)) {
    result = control->WindowProc(message, wParam, lParam);
    return true;
  }
  // A message handed to the parent can arrive here again with the parent as its window. Without
  // the depth test it would go back to the focused field, which would send it to the parent once
  // more, without end.
  if (g_parentSendDepth > 0 || !IsFocusWindowMessage(message)) return false;
  TextInputEditControl* focused = TextInputEditControl::Focused();
  if (focused == nullptr || window == nullptr || focused->ParentHandle() != window) return false;
  result = focused->WindowProc(message, wParam, lParam);
  return true;
}

// ---- Lifetime ---------------------------------------------------------------------------

TextInputEditControl::~TextInputEditControl() { Destroy(); }

TextInputEditControl* TextInputEditControl::FromHandle(NativeWindowHandle handle) {
  // The cast value is only compared as an address. It may be a real window's handle or a destroyed
  // control's, so it must not be dereferenced before the lookup succeeds.
  auto* control = reinterpret_cast<TextInputEditControl*>(handle);
  return LiveControls().count(control) != 0 ? control : nullptr;
}

TextInputEditControl* TextInputEditControl::Focused() { return g_focused; }

void TextInputEditControl::ReleaseFocus() { MoveFocus(nullptr); }

bool TextInputEditControl::Create(const TextInputEditDesc& desc) {
  // Lets one object be created again: the old field's focus, registration and queued messages are
  // gone before the new values are stored.
  Destroy();
  parent_ = desc.parent;
  owner_ = desc.owner;
  if (parent_ == nullptr || owner_ == nullptr) return false;
  model_ = client::platform::TextEditModel();
  model_.SetMaxLength(desc.textLimit > 0 ? static_cast<std::size_t>(desc.textLimit) : 0);
  model_.SetPassword((desc.style & kEditStylePassword) != 0);
  model_.SetMultiLine((desc.style & kEditStyleMultiLine) != 0);
  width_ = desc.width;
  horizontalScroll_ = 0;
  created_ = true;
  // Needs the multi-line flag and width_ set above. Neither Create nor Destroy resets font_, so a
  // font given to an earlier field still measures the lines until SetFont replaces it.
  ApplyWrapWidth();
  visible_ = false;
  LiveControls().insert(this);
  // The fields are no windows of the platform: their messages and the
  // focus questions about them come through these slots, and focusing the
  // main window takes the focus from them.
  client::platform::SetKeyboardFocusQuery(&IsFocusedEditHandle);
  // These slots belong to the whole process, and each Create stores the same functions again.
  // Destroy leaves them in place; with no live or focused control they find nothing and answer
  // false.
  client::platform::SetWindowMessageRouter(&RouteMessageToTextInput);
  client::platform::SetChildFocusRelease(&TextInputEditControl::ReleaseFocus);
  return true;
}

void TextInputEditControl::Destroy() {
  if (created_) {
    // Must come while created_ and owner_ are still set: WindowProc returns at once without them,
    // and the box's number range would not be applied on losing the focus.
    if (g_focused == this) MoveFocus(nullptr);
    LiveControls().erase(this);
    // Messages posted to the field (a pending selection) die with it.
    client::platform::MainMessageQueue().DiscardWindow(EditHandle());
    // Cleared only after the queue has been emptied, because EditHandle returns null from here on
    // and the posted messages could no longer be found.
    created_ = false;
    visible_ = false;
    model_ = client::platform::TextEditModel();
  }
  // Outside the test above, since a Create that failed may have stored one of the two pointers
  // without setting created_.
  owner_ = nullptr;
  parent_ = nullptr;
}

NativeWindowHandle TextInputEditControl::EditHandle() const {
  // The address stays a valid handle for the field's whole life because the control can be neither
  // copied nor moved.
  return created_ ? reinterpret_cast<NativeWindowHandle>(const_cast<TextInputEditControl*>(this)) : nullptr;
}

void TextInputEditControl::SetVisible(bool visible) {
  if (!created_) return;
  // The focus goes before the flag changes. Showing a field does not give it the focus; that takes
  // a call to Focus.
  if (!visible && g_focused == this) MoveFocus(nullptr);
  visible_ = visible;
}

// ---- Focus ------------------------------------------------------------------------------

void TextInputEditControl::MoveFocus(TextInputEditControl* to) {
  if (g_focused == to) return;
  TextInputEditControl* from = g_focused;
  // Changed before either message is sent, so code run by WM_KILLFOCUS already sees the new holder
  // when it asks for the focus.
  g_focused = to;
  // One field holds the keyboard: a script window's field lets it go.
  if (to != nullptr) ui::ReleaseScriptTextFocus();
  if (from != nullptr) from->WindowProc(client::platform::WM_KILLFOCUS, reinterpret_cast<uintptr_t>(to), 0);
  // WM_KILLFOCUS runs code of the box, which may move the focus again. That later move has then
  // sent its own messages, and a WM_SETFOCUS from this one would reach a field that no longer
  // holds the focus.
  if (to != nullptr && g_focused == to) {
    to->WindowProc(client::platform::WM_SETFOCUS, reinterpret_cast<uintptr_t>(from), 0);
  }
}

void TextInputEditControl::Focus() {
  if (created_) MoveFocus(this);
}

bool TextInputEditControl::HasFocus() const { return created_ && g_focused == this; }

// ---- Text -------------------------------------------------------------------------------

int TextInputEditControl::GetText(char16_t* buffer, int capacity) const {
  if (buffer == nullptr || capacity <= 0) return 0;
  // Written before the test for a field, so the caller gets an empty string and not old buffer
  // contents when nothing is created.
  buffer[0] = 0;
  if (!created_) return 0;
  const std::u16string& text = model_.Text();
  std::size_t count = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
  // A cut between the halves of a pair keeps neither.
  if (count > 0 && count < text.size() && text[count - 1] >= 0xD800 && text[count - 1] <= 0xDBFF &&
      text[count] >= 0xDC00 && text[count] <= 0xDFFF) {
    // With capacity 3 and a text of "a", a high half, a low half and "b", count starts at 2 and
    // text[1] is the high half. It drops to 1, and only "a" is copied.
    --count;
  }
  std::copy_n(text.data(), count, buffer);
  buffer[count] = 0;
  return static_cast<int>(count);
}

void TextInputEditControl::SetText(const char16_t* text) {
  if (created_) model_.SetText(text != nullptr ? std::u16string_view(text) : std::u16string_view());
}

void TextInputEditControl::SetTextLimit(int count) {
  if (created_) model_.SetMaxLength(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void TextInputEditControl::SetFont(void* font) {
  if (!created_ || font == nullptr) return;
  // The pointer is kept but not owned. It is read again at each measuring and painting, so the
  // font must outlive its use here.
  font_ = font;
  ApplyWrapWidth();
}

// A multi-line field wraps its lines at its own width in its font, less the
// vertical scroll bar its style asks for (17 pixels, as the system draws it).
void TextInputEditControl::ApplyWrapWidth() {
  if (!model_.IsMultiLine()) return;
  constexpr int kVerticalScrollBarPixels = 17;
  // A width of 200 wraps at 183 pixels, and a width of 10 at 1 instead of −7. The measuring
  // function reads font_ at the time it is called, so lines wrapped earlier need this call again
  // after a font change.
  model_.SetWrapWidth(std::max(1, width_ - kVerticalScrollBarPixels),
                      [this](std::u16string_view text) { return Measure(text).width; });
}

void TextInputEditControl::SetSelection(int start, int end) {
  if (!created_) return;
  // The casts keep the sign: a start of −1 becomes a value with all bits set, whose low 32 bits
  // are the UINT32_MAX that ApplySelection tests for.
  client::platform::PostWindowMessage(EditHandle(), EM_SETSEL, static_cast<uintptr_t>(static_cast<intptr_t>(start)),
                              static_cast<intptr_t>(end));
}

void TextInputEditControl::ApplySelection(uintptr_t start, intptr_t end) {
  // As the edit field reads them: unsigned, so negative values are past the end.
  const auto first = static_cast<uint32_t>(start);
  const auto last = static_cast<uint32_t>(end);
  if (first == UINT32_MAX) {
    // Only the start has this meaning. The end is ignored, and a selection from the caret to
    // itself is empty.
    model_.Select(model_.Caret(), model_.Caret());
    return;
  }
  // The pair (0, −1) arrives as 0 and 4294967295, so selecting everything depends on Select
  // bringing a bound past the text back to its end.
  model_.Select(first, last);
}

void TextInputEditControl::ApplyPostedSelections() {
  client::platform::WindowMessage posted;
  // A message taken here leaves the queue, so the same selection is not applied a second time when
  // the queue is dispatched.
  while (created_ && client::platform::MainMessageQueue().TakeAddressed(EditHandle(), EM_SETSEL, posted))
    ApplySelection(posted.wParam, posted.lParam);
}

bool TextInputEditControl::GetCaretPos(int& x, int& y) const {
  // A measuring hook can answer without a font; with neither hook nor font there is no width to
  // report.
  if (!created_ || (g_hooks.measureText == nullptr && font_ == nullptr)) return false;
  // The displayed text is measured, as a password field may show other characters than it holds.
  // The caret and line starts index into it, so it must match the real text unit for unit.
  const std::u16string shown = model_.DisplayText();
  const std::size_t caret = model_.Caret();
  const std::size_t lineStart = model_.LineStarts()[static_cast<std::size_t>(model_.LineOfIndex(caret))];
  const std::u16string_view prefix = std::u16string_view(shown).substr(lineStart, caret - lineStart);
  x = Measure(prefix).width - (model_.IsMultiLine() ? 0 : horizontalScroll_);
  y = (model_.LineOfIndex(caret) - model_.FirstVisibleLine()) * Measure(u"Q").height;
  return true;
}

client::platform::WindowSize TextInputEditControl::Measure(std::u16string_view text) const {
  if (g_hooks.measureText != nullptr) return g_hooks.measureText(font_, text);
  client::platform::WindowSize size;
  // The cast is unchecked: without a measuring hook, whatever was passed to SetFont must be a
  // client::UiFont.
  const auto* font = static_cast<const client::UiFont*>(font_);
  if (font != nullptr && !client::GetFontTextExtentEx(font, text.data(), static_cast<int>(text.size()), nullptr,
                                                       size.width, size.height)) {
    // Drops whatever a failed measurement may have written, so the caller sees a size of 0.
    size = {};
  }
  return size;
}

void TextInputEditControl::FollowCaret() {
  if (model_.IsMultiLine() || width_ <= 0) return;
  const std::u16string shown = model_.DisplayText();
  const int caret = Measure(std::u16string_view(shown).substr(0, model_.Caret())).width;
  // Room for the caret itself at the right edge.
  const int visible = std::max(1, width_ - 2);
  // With width_ 100 the visible part is 98 pixels: a caret at 250 shifts the text by 152. When the
  // caret goes back to 120, the next line lowers the shift to 120. Between the two edges the shift
  // stays, so the text does not slide at each caret move.
  if (caret - horizontalScroll_ > visible) horizontalScroll_ = caret - visible;
  if (caret < horizontalScroll_) horizontalScroll_ = caret;
  horizontalScroll_ = std::max(0, horizontalScroll_);
}

// White text on black, as the parent paints its fields; selected cells that
// are not text get a middle shade.
void TextInputEditControl::PaintTo(void* deviceContext) {
  // Both the context and its bitmap are looked up before use, so a foreign or freed handle paints
  // nothing.
  if (!created_ || deviceContext == nullptr || MirrorContexts().count(deviceContext) == 0) return;
  MirrorBitmap* surface = static_cast<MirrorContext*>(deviceContext)->bitmap;
  if (surface == nullptr || MirrorBitmaps().count(surface) == 0) return;
  // Comes before the font test, so a field without a font leaves a black surface and not the
  // previous picture.
  std::fill(surface->pixels.begin(), surface->pixels.end(), uint8_t{0});
  const auto* font = static_cast<const client::UiFont*>(font_);
  if (font == nullptr) return;
  const client::TextRaster raster{surface->pixels.data(), surface->width, surface->height};
  const int stride = raster.Stride();
  const int lineHeight = std::max(1, Measure(u"Q").height);
  // Has to run before the shift is read, or the text would be drawn at the place of the previous
  // caret.
  FollowCaret();
  const int shift = model_.IsMultiLine() ? 0 : horizontalScroll_;
  const std::u16string shown = model_.DisplayText();
  const std::size_t selectionStart = model_.SelectionStart();
  const std::size_t selectionEnd = model_.SelectionEnd();
  const std::vector<std::size_t>& starts = model_.LineStarts();
  for (int line = 0; line < static_cast<int>(starts.size()); ++line) {
    const std::size_t start = starts[static_cast<std::size_t>(line)];
    const std::size_t end = model_.IsMultiLine() ? model_.LineTextEnd(line) : shown.size();
    const int y = (line - model_.FirstVisibleLine()) * lineHeight;
    if (y >= raster.height) break;
    if (y + lineHeight > 0) {
      const std::u16string_view text = std::u16string_view(shown).substr(start, end - start);
      if (!text.empty()) client::FontTextOut(font, raster, -shift, y, text.data(), static_cast<int>(text.size()));
      // Limits the selection to this line. For a selection of 5 to 13, a line holding 10 to 20
      // gets 10 to 13; the line from 20 to 30 gets 20 for both ends and no shading.
      const std::size_t from = std::clamp(selectionStart, start, end);
      const std::size_t to = std::clamp(selectionEnd, start, end);
      if (from < to) {
        const int left = std::max(0, Measure(text.substr(0, from - start)).width - shift);
        const int right = std::min(raster.width, Measure(text.substr(0, to - start)).width - shift);
        // Rows and columns are cut to the surface, because the loop writes straight into the pixel
        // memory.
        for (int row = std::max(0, y); row < std::min(raster.height, y + lineHeight); ++row) {
          uint8_t* pixel = raster.pixels + static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(left) * 3;
          for (int column = left; column < right; ++column, pixel += 3) {
            // Only pixels still black are shaded, so the glyphs keep their own values. This is why
            // the text is drawn first.
            if (pixel[0] == 0) pixel[0] = pixel[1] = pixel[2] = kMirrorSelectionShade;
          }
        }
      }
    }
  }
}

// ---- Scrolling ----------------------------------------------------------------------------

int TextInputEditControl::GetScrollPos() const { return created_ ? model_.FirstVisibleLine() : 0; }
int TextInputEditControl::GetLineCount() const { return created_ ? model_.LineCount() : 0; }

void TextInputEditControl::SetScrollPos(int position, bool redraw) {
  // The redraw flag has no effect: the model keeps the position, and the next painting reads it.
  if (created_) model_.SetFirstVisibleLine(position);
}

void TextInputEditControl::ScrollLineUp() {
  if (created_) model_.ScrollLines(-1);
}

void TextInputEditControl::ScrollLineDown() {
  if (created_) model_.ScrollLines(1);
}

void TextInputEditControl::ScrollPageUp() {
  // At least one line, so a page step still moves when the model reports no visible lines.
  if (created_) model_.ScrollLines(-std::max(1, model_.VisibleLineCount()));
}

void TextInputEditControl::ScrollPageDown() {
  if (created_) model_.ScrollLines(std::max(1, model_.VisibleLineCount()));
}

void TextInputEditControl::LineScroll(int columns, int lines) {
  if (created_) model_.ScrollLines(lines);
}

// ---- Mirror surface -------------------------------------------------------------------------

bool TextInputEditControl::CreateDibSurface(int width, int height, void*& deviceContext, void*& bitmap,
                                            void*& bits) {
  if (parent_ == nullptr || width <= 0 || height <= 0) return false;
  // A width of 5 needs 120 bits, which round up to four 32-bit words: 16 bytes for 15 bytes of
  // pixels. PaintTo steps through rows by the raster's own stride, so the two must agree.
  const std::size_t stride = ((static_cast<std::size_t>(width) * 24 + 31) / 32) * 4;
  auto* surface = new MirrorBitmap;
  surface->pixels.assign(stride * static_cast<std::size_t>(height), 0);
  surface->width = width;
  surface->height = height;
  // Both records belong to the caller until they go to DestroyDibSurface; destroying the field
  // does not free them.
  auto* context = new MirrorContext{surface};
  MirrorBitmaps().insert(surface);
  MirrorContexts().insert(context);
  deviceContext = context;
  bitmap = surface;
  bits = surface->pixels.data();
  return true;
}

void TextInputEditControl::DestroyDibSurface(void* deviceContext, void* bitmap) {
  // Erasing first makes the registry decide: a handle that is unknown or already freed erases
  // nothing and is not deleted.
  if (deviceContext != nullptr && MirrorContexts().erase(deviceContext) != 0) {
    delete static_cast<MirrorContext*>(deviceContext);
  }
  if (bitmap != nullptr && MirrorBitmaps().erase(bitmap) != 0) delete static_cast<MirrorBitmap*>(bitmap);
}

// ---- Window procedure ------------------------------------------------------------------------

void TextInputEditControl::SendToParent(unsigned message, uintptr_t wParam, intptr_t lParam) {
  // A counter and not a flag, because the parent's handler may cause another send before this one
  // returns, and the inner one must not end the outer one's protection.
  ++g_parentSendDepth;
  if (g_hooks.parentProcedure != nullptr) {
    g_hooks.parentProcedure(parent_, message, wParam, lParam);
  } else {
    client::platform::SendWindowMessage(parent_, message, wParam, lParam);
  }
  // No member is touched after the call, since the parent's handler may have closed the field.
  --g_parentSendDepth;
}

intptr_t TextInputEditControl::WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam) {
  ui::CUITextInputBox* owner = owner_;
  if (!created_ || owner == nullptr) return 0;

  // A focus's selection is posted; letters queued ahead of it still come after it.
  if (IsFocusWindowMessage(message)) ApplyPostedSelections();
  // The game's key state keeps seeing the keys typed into a box.
  if (IsKeyMessage(message)) client::FeedInputMessage(EditHandle(), message, wParam, lParam);
  // Read after the key was fed in above, so the key of this very message already counts.
  const client::InputState& input = client::GetInputState();
  if (ArrowKeyPressed(input)) owner->SetBlinkCounter(0);
  // The owner writes its option flags directly; the filters follow them.
  model_.SetFilterFlags(owner->GetOptionFlags());

  switch (message) {
    case client::platform::WM_KILLFOCUS:
      owner->ApplyNumberRange();
      return EditProc(message, wParam, lParam);
    case WM_GETDLGCODE:
      return EditProc(message, wParam, lParam) | DLGC_WANTARROWS;
    case client::platform::WM_CHAR:
      return HandleCharacter(wParam, lParam);
    case client::platform::WM_SYSKEYDOWN:
      // The key state has already seen the key by now; the text model does not get it.
      return 0;
    case client::platform::WM_IME_STARTCOMPOSITION:
    case client::platform::WM_IME_ENDCOMPOSITION:
    case client::platform::WM_IME_COMPOSITION:
    case client::platform::WM_IME_NOTIFY:
      owner->UpdateIMEPosition();
      SendToParent(message, wParam, lParam);
      // The parent's handler may have destroyed the field, and the owner must not be used after
      // that.
      if (!created_) return 0;
      if (message == client::platform::WM_IME_NOTIFY && wParam == IMN_SETOPENSTATUS &&
          (owner->GetOptionFlags() & (client::platform::kTextFilterDigits | client::platform::kTextFilterUpperAlnum)) != 0) {
        // A box limited to digits or to capitals and digits has no use for composed characters, so
        // opening the IME there is answered by switching it to alphanumeric input.
        client::platform::ForceImeAlphanumeric(1);
      }
      return EditProc(message, wParam, lParam);
    default:
      // Tests the key state, not the message, and does not consume anything: the message still
      // goes on to EditProc.
      if (input.WasKeyPressed(client::platform::VK_F5) != 0 && g_hooks.openFriendListMode != nullptr) {
        g_hooks.openFriendListMode();
      }
      return EditProc(message, wParam, lParam);
  }
}

intptr_t TextInputEditControl::HandleCharacter(uintptr_t wParam, intptr_t lParam) {
  ui::CUITextInputBox* owner = owner_;
  owner->SetBlinkCounter(0);
  if (wParam > 0xFFFF) {
    // A character beyond the basic plane arrives as its two halves.
    if (wParam > 0x10FFFF) return 0;
    // For 0x1F600 the offset is 0xF600, which gives the halves 0xD83D and 0xDE00. Each half then
    // passes the filter on its own.
    const uintptr_t offset = wParam - 0x10000;
    HandleCharacter(0xD800 + (offset >> 10), lParam);
    if (created_) HandleCharacter(0xDC00 + (offset & 0x3FF), lParam);
    return 0;
  }
  const auto typed = static_cast<char16_t>(wParam);
  switch (typed) {
    case u'\t': {
      ui::CUITextInputBox* next = owner->GetTabTarget();
      // A target whose state is not 0 is passed over, and the Tab then goes to the parent. No
      // branch puts a Tab into the text.
      if (next != nullptr && next->GetState() == 0) {
        next->GiveFocus(true);
        next->SetBlinkCounter(0);
        return 0;
      }
      if (owner->GetParentWindowId() == 0) SendToParent(client::platform::WM_CHAR, wParam, lParam);
      return 0;
    }
    case client::platform::kCharEnter: {
      const bool listMode = g_hooks.friendListModeOn != nullptr && g_hooks.friendListModeOn();
      // In these cases Enter stays in the field and the model decides what it does; nothing is
      // submitted.
      if (listMode || owner->IsMultiLine() || owner->IsSubmitBlocked()) {
        return EditProc(client::platform::WM_CHAR, wParam, lParam);
      }
      // Comes before the send, so whoever reads the box on Enter finds the number already brought
      // into its range.
      owner->ApplyNumberRange();
      const int chatRoom = owner->GetParentWindowId();
      if (chatRoom != 0) {
        if (g_hooks.sendToSocialWindow != nullptr) g_hooks.sendToSocialWindow(chatRoom, kChatRoomSendMessage, 0, 0);
      } else {
        SendToParent(client::platform::WM_CHAR, wParam, lParam);
      }
      return 0;
    }
    // These codes stop before the filter, so neither the model nor the parent sees them.
    case 25:
    case 26:
    case 27:
    case 28:
      return 0;
    default: {
      // The filter may refuse the character or answer with another one, so its result is passed on
      // and not the typed value.
      const std::optional<char16_t> entered = model_.FilterCharacter(typed);
      if (!entered) return 0;
      return EditProc(client::platform::WM_CHAR, *entered, lParam);
    }
  }
}

intptr_t TextInputEditControl::EditProc(unsigned message, uintptr_t wParam, intptr_t lParam) {
  client::platform::IClipboard& clipboard = client::platform::GetClipboard();
  const client::InputState& input = client::GetInputState();
  switch (message) {
    case client::platform::WM_CHAR:
      model_.ProcessCharacter(static_cast<char16_t>(wParam), clipboard);
      return 0;
    case client::platform::WM_KEYDOWN:
      // Shift and Control come from the game's key state, which WindowProc has fed with this
      // message before calling here.
      model_.HandleKey(static_cast<unsigned>(wParam), input.IsKeyDown(client::platform::VK_SHIFT) != 0,
                       input.IsKeyDown(client::platform::VK_CONTROL) != 0, clipboard);
      return 0;
    case client::platform::WM_CUT:
      model_.Cut(clipboard);
      return 0;
    case client::platform::WM_COPY:
      model_.Copy(clipboard);
      return 0;
    case client::platform::WM_PASTE:
      model_.Paste(clipboard);
      return 0;
    case client::platform::WM_CLEAR:
      model_.DeleteSelection();
      return 0;
    case client::platform::WM_UNDO:
      return model_.Undo() ? 1 : 0;
    case EM_SETSEL:
      // Reached when the posted selection is dispatched before a key or character has made
      // ApplyPostedSelections take it.
      ApplySelection(wParam, lParam);
      return 0;
    case WM_GETDLGCODE:
      return kEditDialogCode;
    // Focus changes, key releases and IME messages end here without touching the text; who holds
    // the focus is kept in g_focused alone.
    default:
      return 0;
  }
}

}  // namespace qx::ui
