// The text-edit control behind a classic text box: an invisible edit field of
// the main window that holds the keyboard focus for its box, applies the box's
// keyboard rules (filters, Tab, Enter, keys for the game's key state) and keeps
// the text, caret and selection a renderer draws from.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/TextEditModel.h"
#include "platform/WindowMessages.h"

namespace qx::client::platform {
struct NativeWindow;
struct WindowSize;
}

namespace qx::ui {
class CUITextInputBox;
}

namespace qx::ui {

// ---- Edit styles of the creation description ------------------------------------
inline constexpr unsigned kEditStyleMultiLine = 0x0004;
inline constexpr unsigned kEditStylePassword = 0x0020;
inline constexpr unsigned kEditStyleAutoVScroll = 0x0040;
inline constexpr unsigned kEditStyleAutoHScroll = 0x0080;
inline constexpr unsigned kEditStyleVScroll = 0x00200000;

// ---- Messages of the edit field besides the common window messages --------------
inline constexpr unsigned WM_GETDLGCODE = 0x0087;
inline constexpr unsigned EM_SETSEL = 0x00B1;
inline constexpr intptr_t DLGC_WANTARROWS = 0x0001;
// WM_IME_NOTIFY code for a change of the IME's open status.
inline constexpr uintptr_t IMN_SETOPENSTATUS = 0x0008;

struct TextInputEditDesc {
  client::platform::NativeWindow* parent = nullptr;
  ui::CUITextInputBox* owner = nullptr;
  int controlId = 0;
  int x = 0;  // parent client pixels
  int y = 0;
  int width = 0;
  int height = 0;
  int textLimit = 0;  // 0: no limit
  unsigned style = 0;
};

class ITextInputEditControl {
 public:
  // Destroys the field as Destroy does.
  virtual ~ITextInputEditControl() = default;
  // Makes the field (hidden) for the owner on the parent; false without a parent or owner.
  virtual bool Create(const TextInputEditDesc& desc) = 0;
  // Gives the focus back to the parent when the field has it, then forgets the field.
  virtual void Destroy() = 0;
  virtual bool IsCreated() const = 0;
  virtual bool IsVisible() const = 0;
  // Hiding a focused field gives the focus to the parent first.
  virtual void SetVisible(bool visible) = 0;
  // The field's window handle; null when not created.
  virtual client::platform::NativeWindow* EditHandle() const = 0;
  virtual client::platform::NativeWindow* ParentHandle() const = 0;
  // Copies at most capacity − 1 units and a terminator; returns the count copied.
  virtual int GetText(char16_t* buffer, int capacity) const = 0;
  // Replaces the text (null: empty), whatever the limit and filters.
  virtual void SetText(const char16_t* text) = 0;
  // Most units typing and pasting may reach; 0 or less: no limit.
  virtual void SetTextLimit(int count) = 0;
  // The font the text is measured with; null is ignored.
  virtual void SetFont(void* font) = 0;
  // Takes the keyboard focus.
  virtual void Focus() = 0;
  virtual bool HasFocus() const = 0;
  // Posts a selection: it takes effect after the messages already queued,
  // or before the first key or character that reaches the field, whichever
  // comes first.
  // start −1 keeps the caret and drops the selection; negative values
  // otherwise mean the end of the text, so (0, −1) selects everything.
  virtual void SetSelection(int start, int end) = 0;
  // The caret in the field's client pixels; false when it cannot be measured.
  virtual bool GetCaretPos(int& x, int& y) const = 0;
  // The field keeps no picture of its own: its text and ranges are drawn
  // from EditModel; nothing is painted into the context.
  virtual void PaintTo(void* deviceContext) = 0;
  // The first visible line (0 without a field).
  virtual int GetScrollPos() const = 0;
  // The number of lines (0 without a field, 1 for a single-line field).
  virtual int GetLineCount() const = 0;
  // Makes the line the first visible one.
  virtual void SetScrollPos(int position, bool redraw) = 0;
  virtual void ScrollLineUp() = 0;
  virtual void ScrollLineDown() = 0;
  virtual void ScrollPageUp() = 0;
  virtual void ScrollPageDown() = 0;
  // Scrolls by lines; columns are the renderer's horizontal scroll.
  virtual void LineScroll(int columns, int lines) = 0;
  // A zeroed 24-bit top-down pixel surface (rows padded to 4 bytes) with a
  // context handle; false without a parent or for a size of 0 or less.
  virtual bool CreateDibSurface(int width, int height, void*& deviceContext, void*& bitmap, void*& bits) = 0;
  // Frees the surface handles that are not null.
  virtual void DestroyDibSurface(void* deviceContext, void* bitmap) = 0;
  // The editing state the renderer draws and the box adjusts; null when not created.
  virtual client::platform::TextEditModel* EditModel() = 0;
};

// The factory the text boxes use: a control with nothing created.
std::unique_ptr<ITextInputEditControl> CreateTextInputEditControl();

// What the control reaches outside the input layer. Every member may be null:
// that part then does nothing (or answers false).
struct TextInputEditHooks {
  // Where Tab and Enter handed back to the game and the IME messages the
  // parent also sees go; null sends them to the parent window.
  client::platform::WindowProcedure parentProcedure = nullptr;
  // True while the old friend menu shows its list (Enter then stays in the box).
  bool (*friendListModeOn)() = nullptr;
  // Switches the friend menu's list mode on (F5 while a box has the focus).
  void (*openFriendListMode)() = nullptr;
  // Sends a message to an old social window; message 7 sends a chat room's typed line.
  void (*sendToSocialWindow)(int windowId, int message, int argument1, int argument2) = nullptr;
  // Measures text in a font (width and height in pixels), for the caret position.
  client::platform::WindowSize (*measureText)(void* font, std::u16string_view text) = nullptr;
};
void SetTextInputEditHooks(const TextInputEditHooks& hooks);
const TextInputEditHooks& GetTextInputEditHooks();

// Gives a message to the text-edit control it belongs to: one addressed to a
// field's handle, or a keyboard, IME or clipboard message of the parent while
// one of its fields has the focus (as the focus window gets them). True when
// a control took it; result is then its answer. Messages the control itself
// hands to the parent are not taken back. Installed as the platform's window
// message router when the first control is created.
bool RouteMessageToTextInput(client::platform::NativeWindow* window, unsigned message, uintptr_t wParam, intptr_t lParam,
                             intptr_t& result);

class TextInputEditControl final : public ITextInputEditControl {
 public:
  TextInputEditControl() = default;
  ~TextInputEditControl() override;
  TextInputEditControl(const TextInputEditControl&) = delete;
  TextInputEditControl& operator=(const TextInputEditControl&) = delete;

  bool Create(const TextInputEditDesc& desc) override;
  void Destroy() override;
  bool IsCreated() const override { return created_; }
  bool IsVisible() const override { return created_ && visible_; }
  void SetVisible(bool visible) override;
  client::platform::NativeWindow* EditHandle() const override;
  client::platform::NativeWindow* ParentHandle() const override { return parent_; }
  int GetText(char16_t* buffer, int capacity) const override;
  void SetText(const char16_t* text) override;
  void SetTextLimit(int count) override;
  void SetFont(void* font) override;
  void Focus() override;
  bool HasFocus() const override;
  void SetSelection(int start, int end) override;
  bool GetCaretPos(int& x, int& y) const override;
  void PaintTo(void* deviceContext) override;
  int GetScrollPos() const override;
  int GetLineCount() const override;
  void SetScrollPos(int position, bool redraw) override;
  void ScrollLineUp() override;
  void ScrollLineDown() override;
  void ScrollPageUp() override;
  void ScrollPageDown() override;
  void LineScroll(int columns, int lines) override;
  bool CreateDibSurface(int width, int height, void*& deviceContext, void*& bitmap, void*& bits) override;
  void DestroyDibSurface(void* deviceContext, void* bitmap) override;
  client::platform::TextEditModel* EditModel() override { return created_ ? &model_ : nullptr; }

  // The field's window procedure: the box's keyboard rules, then the edit
  // field's own processing of what passes.
  intptr_t WindowProc(unsigned message, uintptr_t wParam, intptr_t lParam);

  // The live control with this handle; null for any other value.
  static TextInputEditControl* FromHandle(client::platform::NativeWindow* handle);
  // The control holding the keyboard focus; null when none does.
  static TextInputEditControl* Focused();
  // The main window takes the keyboard back: no control keeps the focus.
  static void ReleaseFocus();

 private:
  intptr_t HandleCharacter(uintptr_t wParam, intptr_t lParam);
  // The edit field's own processing ("pass" of the keyboard rules).
  intptr_t EditProc(unsigned message, uintptr_t wParam, intptr_t lParam);
  void SendToParent(unsigned message, uintptr_t wParam, intptr_t lParam);
  void ApplySelection(uintptr_t start, intptr_t end);
  // Applies, in order, the selections still posted to the field: a key or a
  // character that reaches it works on the selection asked for before it,
  // even when it was queued ahead of the posted message.
  void ApplyPostedSelections();
  static void MoveFocus(TextInputEditControl* to);
  // A text's size in the control's font: the hook's answer when one is set.
  client::platform::WindowSize Measure(std::u16string_view text) const;
  // Keeps the caret of a single-line field inside its width.
  void FollowCaret();
  void ApplyWrapWidth();

  client::platform::NativeWindow* parent_ = nullptr;
  ui::CUITextInputBox* owner_ = nullptr;
  bool created_ = false;
  bool visible_ = false;
  void* font_ = nullptr;
  int width_ = 0;
  // Pixels a single-line text is shifted left so the caret stays in view.
  int horizontalScroll_ = 0;
  client::platform::TextEditModel model_;
};

}  // namespace qx::ui
