#include "framework/InputText.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "assets/BitmapIdsTextures.h"
#include "framework/FrameworkFill.h"
#include "framework/FrameworkMouse.h"
#include "framework/FrameworkText.h"
#include "framework/NineSlice.h"
#include "framework/UiClip.h"
#include "platform/Clipboard.h"
#include "platform/TextConversion.h"
#include "platform/VirtualKeys.h"
#include "text/LanguageService.h"
#include "ui/TextFieldFocus.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "world/Input.h"

namespace qx::framework {

namespace {

namespace vk = client::platform;

constexpr unsigned kInputCarriageReturn = 13;
constexpr uint32_t kCaretBlinkMs = 500;

unsigned FieldCodePage() {
  const text::CLanguageService* language = text::CLanguageService::Global();
  return static_cast<unsigned>(language != nullptr ? language->GetCodePage() : text::kDefaultCodePage);
}

bool KeyPressedOrHeld(unsigned key) {
  return ui::IsKeyPress(static_cast<int>(key)) || ui::IsKeyRepeat(static_cast<int>(key));
}

void SetFieldFocusFlag(bool focused) { world::CInput::GetInstance().textFieldFocused = focused ? 1 : 0; }

void SetScriptFocus(ui::IScriptTextField* field) {
  if (ui::CNewUIScriptWindowManager* manager = ui::GetScriptWindowManager()) manager->SetFocusedField(field);
}

}  // namespace

SFInputText::SFInputText() : caretBlinkStart_(client::GetClientTickCount()) {
  SetSize(80, 16);
  SFStyledControl::SetTextColor(0xFFFFFFFFu);
  SetBackgroundColor(0xCC101010u);
  SetBorderColor(0xFF404040u);
}

SFInputText::~SFInputText() {
  if (focused_) {
    SetFieldFocusFlag(false);
    SetScriptFocus(nullptr);
  }
}

void SFInputText::RestartCaretBlink() { caretBlinkStart_ = client::GetClientTickCount(); }

void SFInputText::Submit() {
  RestartCaretBlink();
  if (onSubmit_) onSubmit_(GetText());
}

void SFInputText::Changed() {
  SyncScroll();
  RestartCaretBlink();
  if (onChange_) onChange_(GetText());
}

void SFInputText::SetText(const std::string& text) {
  editor_.SetText(text);
  SyncScroll();
  RestartCaretBlink();
}

void SFInputText::SetPadding(int x, int y) {
  paddingX_ = x;
  paddingY_ = y;
  SyncScroll();
}

void SFInputText::SetMaxLength(int n) {
  editor_.SetMaxLength(n);
  SyncScroll();
}

void SFInputText::SetInputMode(int mode) {
  editor_.SetFilter(mode);
  SyncScroll();
}

void SFInputText::AddDecoration(int32_t texture, const float source[4], const float slices[4], bool showIdle,
                                bool showHover, bool showFocus, bool showDisabled) {
  if (texture == assets::BITMAP_UNKNOWN) return;
  Decoration decoration;
  decoration.texture = texture;
  std::copy(source, source + 4, decoration.source);
  std::copy(slices, slices + 4, decoration.slices);
  decoration.showIdle = showIdle;
  decoration.showHover = showHover;
  decoration.showFocus = showFocus;
  decoration.showDisabled = showDisabled;
  decorations_.push_back(decoration);
}

std::string SFInputText::ShownText() const {
  if (password_) return std::string(GetText().size(), '*');
  return GetText();
}

int SFInputText::TextWidth(const std::string& text) const {
  if (text.empty()) return 0;
  SelectUiFont(font_);
  const int pixels = MeasureUiTextPixels(text);
  // A renderer that measures nothing (none registered yet) falls back to a
  // fixed advance per byte.
  if (pixels > 0) {
    const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
    return static_cast<int>(static_cast<float>(pixels) / scale + 0.5f);
  }
  const long long advance = fallbackCharWidth_ < 2 ? 1 : fallbackCharWidth_;
  return static_cast<int>(std::min<long long>(static_cast<long long>(text.size()) * advance, 1 << 30));
}

void SFInputText::SyncScroll() {
  const int available = std::max(0, width_ - 2 * paddingX_);
  if (available == 0) {
    scrollOffset_ = 0;
    return;
  }
  const std::string shown = ShownText();
  const int full = TextWidth(shown);
  const int maxScroll = std::max(0, full - available + 1);
  const int caret = std::clamp(editor_.GetCaret(), 0, static_cast<int>(shown.size()));
  const int cx = TextWidth(shown.substr(0, static_cast<size_t>(caret)));
  if (cx < scrollOffset_) {
    scrollOffset_ = cx;
  } else if (cx > scrollOffset_ + available - 1) {
    scrollOffset_ = cx - available + 1;
  }
  scrollOffset_ = std::clamp(scrollOffset_, 0, maxScroll);
}

int SFInputText::CaretIndexAt(int x) const {
  const std::string shown = ShownText();
  const int n = static_cast<int>(shown.size());
  if (n == 0) return 0;
  const long long target = std::max<long long>(0, static_cast<long long>(x) + scrollOffset_);
  int previous = 0;
  for (int i = 1; i <= n; ++i) {
    const int wi = TextWidth(shown.substr(0, static_cast<size_t>(i)));
    if (target < wi) return target - previous < wi - target ? i - 1 : i;
    previous = wi;
  }
  return n;
}

bool SFInputText::CaretVisibleNow() const {
  const uint32_t elapsed = client::GetClientTickCount() - caretBlinkStart_;
  return (elapsed / kCaretBlinkMs) % 2 == 0;
}

void SFInputText::HandleFocusGained(const SFEventContext& /*context*/) {
  // One field holds the keyboard: a classic text box lets it go.
  ui::ReleaseClassicTextFocus();
  SetFieldFocusFlag(true);
  SetScriptFocus(this);
  RestartCaretBlink();
  if (selectAllOnFocus_) editor_.SelectAll();
  SyncScroll();
}

void SFInputText::HandleFocusLost(const SFEventContext& /*context*/) {
  SetFieldFocusFlag(false);
  SetScriptFocus(nullptr);
  dragSelecting_ = false;
  repeat_.Reset();
  if (commitOnBlur_ && onSubmit_) onSubmit_(GetText());
}

bool SFInputText::OnChar(unsigned character) {
  if (!Usable()) return false;
  if (character == kInputCarriageReturn) {
    // The Enter of a press that submitted already (its key state, or the
    // character's own auto-repeat while the key is held) is taken without a
    // second submit. A key press not yet seen by the key table is a new
    // press; it is taken here, so a second character of it is not.
    client::InputState& input = client::GetInputState();
    const bool newPress = input.TakeKeyPressed(vk::VK_RETURN) != 0;
    const bool enterDown = input.IsKeyDown(vk::VK_RETURN) != 0 || KeyPressedOrHeld(vk::VK_RETURN);
    if (enterLatched_ && enterDown && !newPress) return true;
    enterLatched_ = true;
    Submit();
    return true;
  }
  if (!editor_.InsertChar(character)) return false;
  Changed();
  return true;
}

bool SFInputText::HandleShortcut(unsigned key, uint32_t now) {
  const bool pressed = ui::IsKeyPress(static_cast<int>(key));
  if (!repeat_.Fires(static_cast<int>(key), pressed, !pressed, now)) return true;
  client::platform::IClipboard& clipboard = client::platform::GetClipboard();
  switch (key) {
    case vk::VK_A:
      editor_.SelectAll();
      SyncScroll();
      RestartCaretBlink();
      return true;
    case vk::VK_C: {
      if (password_) return true;
      const std::string selected = editor_.SelectedText();
      if (!selected.empty()) clipboard.WriteText(client::platform::MultiByteToWideString(selected, FieldCodePage()));
      return true;
    }
    case vk::VK_X: {
      if (password_) return true;
      const std::string selected = editor_.SelectedText();
      if (selected.empty()) return true;
      // The text goes only once it is safely on the clipboard.
      if (!clipboard.WriteText(client::platform::MultiByteToWideString(selected, FieldCodePage()))) return true;
      if (editor_.DeleteSelection()) Changed();
      return true;
    }
    default: {
      std::u16string wide;
      if (!clipboard.ReadText(wide)) return true;
      if (editor_.Paste(client::platform::WideToMultiByteString(wide, FieldCodePage()))) Changed();
      return true;
    }
  }
}

bool SFInputText::OnKeys() {
  if (!Usable()) return false;
  const client::InputState& input = client::GetInputState();
  const bool shift = input.IsKeyDown(vk::VK_SHIFT) != 0;
  const bool ctrl = input.IsKeyDown(vk::VK_CONTROL) != 0;
  const uint32_t now = client::GetClientTickCount();

  const bool enterNow = KeyPressedOrHeld(vk::VK_RETURN);
  if (!enterNow && input.IsKeyDown(vk::VK_RETURN) == 0) enterLatched_ = false;

  if (ctrl) {
    for (unsigned key : {vk::VK_A, vk::VK_C, vk::VK_X, vk::VK_V}) {
      if (KeyPressedOrHeld(key)) return HandleShortcut(key, now);
    }
  }
  static constexpr int kEditKeys[] = {kEditKeyLeft,      kEditKeyRight,     kEditKeyHome,
                                      kEditKeyEnd,       kEditKeyBackspace, kEditKeyDelete};
  for (int key : kEditKeys) {
    const bool pressed = ui::IsKeyPress(key);
    if (!pressed && !ui::IsKeyRepeat(key)) continue;
    if (!repeat_.Fires(key, pressed, !pressed, now)) return true;
    if (!editor_.HandleKey(key, shift, ctrl)) return true;
    if (key == kEditKeyBackspace || key == kEditKeyDelete) {
      Changed();
    } else {
      SyncScroll();
      RestartCaretBlink();
    }
    return true;
  }
  if (enterNow) {
    if (!enterLatched_ && ui::IsKeyPress(static_cast<int>(vk::VK_RETURN))) {
      enterLatched_ = true;
      Submit();
    }
    return true;
  }
  if (ui::IsKeyPress(static_cast<int>(vk::VK_ESCAPE))) {
    Blur();
    return true;
  }
  if (ui::IsKeyRepeat(static_cast<int>(vk::VK_ESCAPE))) return true;
  return false;
}

void SFInputText::OnBindingsApplied() {
  if (placeholderProvider_) placeholder_ = placeholderProvider_();
  if (textProvider_ && !focused_) {
    std::string provided = textProvider_();
    if (provided != GetText()) {
      editor_.SetText(provided);
      SyncScroll();
    }
  }
}

bool SFInputText::HitTest(int x, int y) const {
  const SFControlStyle& style = GetCurrentStyle();
  if (style.hasTexture || style.showBackground || style.showBorder) return SFInteractiveControl::HitTest(x, y);
  const std::string shown = ShownText();
  const std::string& measured = shown.empty() && !placeholder_.empty() ? placeholder_ : shown;
  const long long content = static_cast<long long>(TextWidth(measured)) + 2LL * paddingX_;
  const long long least = 2LL * (paddingX_ + TextWidth("0"));
  const long long hitWidth = std::min<long long>(width_, std::max(content, least));
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  return ax <= x && x < ax + hitWidth && ay <= y && static_cast<long long>(y) < static_cast<long long>(ay) + height_;
}

bool SFInputText::Update() {
  const bool over = ProcessInput();
  if (!visible_) {
    state_ = kStateNormal;
    return false;
  }
  if (!enabled_) {
    if (focused_) Blur();
    state_ = kStateDisabled;
    return false;
  }
  const bool leftHeld = ui::IsKeyRepeat(ui::kKeyLeftButton) || MouseLeftHeld();
  if (focused_) {
    state_ = kStateFocused;
  } else if (over) {
    state_ = leftHeld ? kStatePressed : kStateHover;
  } else {
    state_ = kStateNormal;
  }
  int ax = 0;
  int ay = 0;
  GetAbsolutePosition(ax, ay);
  const int mx = static_cast<int>(static_cast<long long>(MouseXUnits()) - paddingX_ - ax);
  const bool shift = client::GetInputState().IsKeyDown(vk::VK_SHIFT) != 0;
  if (MouseLeftPressed() && over) {
    editor_.MoveCaret(CaretIndexAt(mx), shift);
    dragSelecting_ = true;
    SyncScroll();
    RestartCaretBlink();
  } else {
    if (!MouseLeftHeld()) {
      dragSelecting_ = false;
    } else if (dragSelecting_) {
      editor_.MoveCaret(CaretIndexAt(mx), true);
      SyncScroll();
      RestartCaretBlink();
    }
    if (!over) return focused_;
  }
  if (MouseLeftDoubleClick()) {
    editor_.SelectAll();
    SyncScroll();
    RestartCaretBlink();
  }
  return true;
}

void SFInputText::Render() {
  ApplyBindings();
  if (!visible_) return;
  const float opacity = GetEffectiveOpacity();
  if (!(opacity > 0.0f)) return;
  int x = 0;
  int y = 0;
  GetAbsolutePosition(x, y);
  const int w = width_;
  const int h = height_;
  ui::IKitDrawLayer& draw = ui::KitDraw();

  const SFControlStyle& style = GetCurrentStyle();
  if (style.hasTexture && style.texture != -1) {
    static constexpr float kNoSlices[4] = {0, 0, 0, 0};
    draw.SetColor(1.0f, 1.0f, 1.0f, opacity);
    DrawNineSlice(style.texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                  static_cast<float>(h), style.source, style.hasSlice ? style.slice : kNoSlices, 0.0f);
  } else {
    if (style.showBackground) {
      FillUiRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                 GetBackgroundColor(), opacity);
    }
    if (style.showBorder) {
      OutlineUiRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h),
                    GetBorderColor(), opacity);
    }
  }
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);

  for (const Decoration& decoration : decorations_) {
    bool show = false;
    if (!enabled_) {
      show = decoration.showDisabled;
    } else {
      show = (focused_ && decoration.showFocus) || (hovered_ && decoration.showHover) ||
             (!focused_ && !hovered_ && decoration.showIdle);
    }
    if (!show) continue;
    draw.SetColor(1.0f, 1.0f, 1.0f, opacity);
    DrawNineSlice(decoration.texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                  static_cast<float>(h), decoration.source, decoration.slices, 0.0f);
    draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  }

  const std::string shown = ShownText();
  const bool placeholderMode = shown.empty() && !placeholder_.empty();
  const uint32_t textColor = placeholderMode ? placeholderColor_ : (enabled_ ? GetTextColor() : disabledTextColor_);
  const int tx = x + paddingX_;
  const int ty = y + paddingY_;
  const int tw = std::max(0, w - 2 * paddingX_);
  const int th = std::max(0, h - 2 * paddingY_);
  SelectUiFont(font_);
  SetUiTextColors(textColor, opacity, 0, 0.0f);

  const ScopedUiClip clip(static_cast<float>(tx), static_cast<float>(ty), static_cast<float>(tw),
                          static_cast<float>(th));
  const int start = tx - scrollOffset_;
  if (focused_ && !placeholderMode && editor_.HasSelection()) {
    const int size = static_cast<int>(shown.size());
    const int s = std::clamp(editor_.SelectionStart(), 0, size);
    const int e = std::clamp(editor_.SelectionEnd(), s, size);
    const int left = TextWidth(shown.substr(0, static_cast<size_t>(s)));
    const int width = TextWidth(shown.substr(static_cast<size_t>(s), static_cast<size_t>(e - s)));
    if (width > 0) {
      FillUiRect(static_cast<float>(start + left), static_cast<float>(ty + 1), static_cast<float>(width),
                 static_cast<float>(th - 2), selectionColor_, opacity);
    }
    // The fill left the renderer's colours alone, but the font may have
    // been changed by the measuring.
    SelectUiFont(font_);
  }
  DrawUiText(start, ty, placeholderMode ? placeholder_ : shown, tw + scrollOffset_, th, 1);
  if (focused_ && !placeholderMode && CaretVisibleNow()) {
    const int caret = std::clamp(editor_.GetCaret(), 0, static_cast<int>(shown.size()));
    const int cx = TextWidth(shown.substr(0, static_cast<size_t>(caret)));
    FillUiRect(static_cast<float>(start + cx), static_cast<float>(ty + 1), 1.0f, static_cast<float>(th - 2),
               caretColor_, opacity);
  }
}

}  // namespace qx::framework
