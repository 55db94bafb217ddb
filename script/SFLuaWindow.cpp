/*
 * Runs a scripted window through a fade state: Open, ShowNow and Close set the state and call the
 * script's callbacks, and UpdateFade moves the alpha along until the window is fully open or
 * hidden. Render draws border, background, header and title, and then the child controls on top.
 * Update offers input to the children from the top down before the window itself takes the mouse
 * or starts a drag. controls_ owns the controls under their names, while the child lists hold
 * plain pointers to them. Changes to size, closing layout or skin go through LayoutCloseButton,
 * which Update also repeats each time the window accepts input.
 */
#include "script/SFLuaWindow.h"

#include <algorithm>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/UiFonts.h"
#include "assets/BitmapIdsTextures.h"
#include "framework/FrameworkFill.h"
#include "framework/FrameworkMouse.h"
#include "framework/FrameworkText.h"
#include "framework/InputText.h"
#include "platform/ClientLogWrite.h"
#include "framework/NineSlice.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/PanelFrames.h"

namespace qx::script {

namespace {

constexpr const char* kCloseButtonName = "__close__";
// The interface style whose close button is the fixed sprite below.
constexpr int kCompactCloseStyle = 6;
constexpr int32_t kCompactCloseTexture = 31309;

// One positive margin is enough for nine-slicing; a null array counts as none.
bool HasSlices(const float slices[4]) {
  return slices != nullptr && (slices[0] > 0 || slices[1] > 0 || slices[2] > 0 || slices[3] > 0);
}

// The framework's image routine: a texel source over a rectangle of units,
// nine-sliced when slices are given; nothing for a negative texture or an
// empty rectangle.
void DrawScriptImage(int32_t texture, float x, float y, float w, float h, const float source[4],
                     const float* slices, float alpha) {
  // Written as !(w > 0) so that a NaN size is refused as well.
  if (texture < 0 || !(w > 0) || !(h > 0)) return;
  if (slices != nullptr && HasSlices(slices)) {
    framework::DrawNineSlice(texture, x, y, w, h, source, slices, alpha);
    return;
  }
  // The plain path takes its alpha from the draw colour, whereas the nine-slice call is given it
  // as an argument.
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, alpha);
  ui::RenderImageScaled(texture, x, y, w, h, source[0], source[1], source[2], source[3]);
}

}  // namespace

// A new window neither draws nor takes input until Open or ShowNow.
SFLuaWindow::SFLuaWindow() {
  visible_ = false;
  enabled_ = false;
}

SFLuaWindow::~SFLuaWindow() {
  closeButton_ = nullptr;
  // The child list goes before controls_ destroys the objects its pointers refer to.
  ClearChildren();
  controls_.clear();
}

// May be called again on the same window: that hides it and resets the fade without calling
// onClose_, while the existing controls stay.
void SFLuaWindow::Init(const std::string& id, int x, int y, int w, int h, const std::string& title, bool closable,
                       bool draggable) {
  id_ = id;
  title_ = title;
  closable_ = closable;
  draggable_ = draggable;
  SetPosition(x, y);
  SetSize(w, h);
  openNotified_ = false;
  fadeState_ = kFadeHidden;
  alpha_ = 0.0f;
  fadeStart_ = 0;
  dragging_ = false;
  visible_ = false;
  enabled_ = false;
  // Created once; another Init keeps the button and lays it out afresh.
  if (closeButton_ == nullptr) {
    auto button = std::make_unique<framework::SFButton>();
    button->SetText("x");
    button->SetTextOffset(0, -1);
    button->SetOnClick([this] { Close(); });
    // Set before AddNamedControl, which compares against closeButton_ to keep the window's general
    // button skin off this button.
    closeButton_ = button.get();
    AddNamedControl(kCloseButtonName, std::move(button), nullptr);
  }
  LayoutCloseButton();
}

// ---- Open and close ---------------------------------------------------------------------------

void SFLuaWindow::NotifyOpen() {
  if (openNotified_) return;
  // Set before the callback, so a ShowNow called from inside onOpen_ does not report the opening
  // twice.
  openNotified_ = true;
  if (onOpen_) onOpen_(id_);
}

// Does nothing while the window is opening or open. A closing window starts over from alpha 0 and
// reports onOpen_ again, because Close has cleared the flag.
void SFLuaWindow::Open() {
  if (fadeState_ == kFadeOpening || fadeState_ == kFadeOpen) return;
  dragging_ = false;
  visible_ = true;
  enabled_ = true;
  // Without a fade duration the window is fully open at once and UpdateFade has nothing to do.
  fadeState_ = fadeDurationMs_ > 0 ? kFadeOpening : kFadeOpen;
  fadeStart_ = client::GetClientTickCount();
  alpha_ = fadeState_ == kFadeOpen ? 1.0f : 0.0f;
  // Last, so that the callback finds the window in its new state and may close it again.
  NotifyOpen();
}

namespace {

// Every password field under the control, at any depth, emptied.
void ClearLuaWindowPasswords(const framework::SFCompositeControl& parent) {
  for (framework::SFControl* child : parent.Children()) {
    if (auto* input = dynamic_cast<framework::SFInputText*>(child); input != nullptr && input->IsPassword())
      input->SetText("");
    if (const auto* composite = dynamic_cast<const framework::SFCompositeControl*>(child))
      ClearLuaWindowPasswords(*composite);
  }
}

// The control that holds the focus gives it up when it lies under the window.
void BlurFocusWithin(const framework::SFControl& window) {
  // Walks up from the focused control through its parents, which also finds controls nested in
  // panels. Without a focused control the loop does not run.
  framework::SFInteractiveControl* focused = framework::SFInteractiveControl::GetFocusedControl();
  for (const framework::SFControl* at = focused; at != nullptr; at = at->GetParent()) {
    if (at == &window) {
      focused->Blur();
      return;
    }
  }
}

}  // namespace

// Acts only on a window that is opening or open. Focus and passwords are dealt with before
// onClose_ runs, so the callback already finds the password fields empty.
void SFLuaWindow::Close() {
  if (fadeState_ == kFadeHidden || fadeState_ == kFadeClosing) return;
  dragging_ = false;
  // The keyboard goes back to the game with the window.
  BlurFocusWithin(*this);
  // A typed secret does not outlive the window's showing.
  ClearLuaWindowPasswords(*this);
  if (openNotified_) {
    // Cleared before the callback, so a Close from inside onClose_ does not report twice. The fade
    // state is still opening or open at that point, so an Open called there returns at once and
    // the window closes all the same.
    openNotified_ = false;
    if (onClose_) onClose_(id_);
  }
  fadeState_ = fadeDurationMs_ > 0 ? kFadeClosing : kFadeHidden;
  fadeStart_ = client::GetClientTickCount();
  if (fadeState_ == kFadeHidden) {
    visible_ = false;
    enabled_ = false;
    alpha_ = 0.0f;
  } else if (!(alpha_ > 0.0f)) {
    // A window closed before its first UpdateFade still has alpha 0, which Render would skip.
    // UpdateFade then replaces the value with 1 - t.
    alpha_ = 1.0f;
  }
}

// Skips the fade and also stops one in progress, closing included. onOpen_ is called only if this
// showing has not been reported yet.
void SFLuaWindow::ShowNow() {
  dragging_ = false;
  visible_ = true;
  enabled_ = true;
  fadeState_ = kFadeOpen;
  alpha_ = 1.0f;
  fadeStart_ = 0;
  NotifyOpen();
}

void SFLuaWindow::UpdateFade() {
  if (fadeState_ != kFadeOpening && fadeState_ != kFadeClosing) return;
  // Stays 1 without a duration, so a running fade ends on the next call if the duration is set to
  // zero meanwhile.
  float t = 1.0f;
  if (fadeDurationMs_ > 0) {
    const uint32_t elapsed = client::GetClientTickCount() - fadeStart_;
    // With a duration of 250 and 100 elapsed, t is 0.4: the alpha is 0.4 while opening and 0.6
    // while closing.
    t = std::min(1.0f, static_cast<float>(elapsed) / static_cast<float>(fadeDurationMs_));
  }
  if (fadeState_ == kFadeClosing) {
    alpha_ = 1.0f - t;
    // The window stays visible until the fade ends so that it can be drawn fading; Update already
    // refuses input while closing.
    if (t >= 1.0f) {
      fadeState_ = kFadeHidden;
      alpha_ = 0.0f;
      visible_ = false;
      enabled_ = false;
    }
  } else {
    alpha_ = t;
    if (t >= 1.0f) {
      fadeState_ = kFadeOpen;
      alpha_ = 1.0f;
      // What the end-to-end roads wait on before they read the window.
      ::ClientLogWrite("[SFLuaWindow] %s faded in.\r\n", id_.c_str());
    }
  }
}

// ---- Drawing ----------------------------------------------------------------------------------

bool SFLuaWindow::DrawTexture(int32_t texture, const float source[4], const float slices[4], float x, float y,
                              float w, float h, float alpha) {
  // False tells Render to try the next kind of background.
  if (texture == assets::BITMAP_UNKNOWN) return false;
  // A source without a positive width and height means the whole texture, and then the slices are
  // not used.
  if (source[2] > 0 && source[3] > 0) {
    DrawScriptImage(texture, x, y, w, h, source, slices, alpha);
  } else {
    const float whole[4] = {0, 0, 0, 0};
    framework::DrawUiTexture(texture, whole, x, y, w, h, alpha);
  }
  return true;
}

// Draws the layers in list order, later ones on top. The result is true for a non-empty list in a
// non-empty area, even if every layer is skipped for its margins, so Render then draws no
// fallback.
bool SFLuaWindow::DrawLayers(const std::vector<IMAGE_LAYER>& layers, float x, float y, float W, float H,
                             float alpha) {
  if (layers.empty() || !(W > 0) || !(H > 0)) return false;
  for (const IMAGE_LAYER& layer : layers) {
    // The area left between the margins: a width of 300 with margins 10 and 20 leaves 270.
    const float aw = W - layer.marginLeft - layer.marginRight;
    const float ah = H - layer.marginTop - layer.marginBottom;
    if (!(aw > 0) || !(ah > 0)) continue;
    // Sizes fall back in turn: an unset source size takes the area's size, and an unset drawn size
    // takes the source's.
    const float sw = layer.uw > 0 ? layer.uw : aw;
    const float sh = layer.vh > 0 ? layer.vh : ah;
    const float nw = layer.width > 0 ? layer.width : sw;
    const float nh = layer.height > 0 ? layer.height : sh;
    float dw = nw, dh = nh;
    // Modes 0 and 1 fill the area, 3 and 5 fill its width, 4 and 6 its height, and any other mode
    // keeps the layer's own size. Mode 1 also uses the slices, and 5 and 6 repeat the source along
    // the filled side.
    switch (layer.mode) {
      case 0:
      case 1: dw = aw, dh = ah; break;
      case 3:
      case 5: dw = aw, dh = nh; break;
      case 4:
      case 6: dw = nw, dh = ah; break;
      default: break;
    }
    float px = x + layer.marginLeft;
    // In an area 200 wide, a layer 50 wide moves by 75 when centred (1) and by 150 when
    // right-aligned (2). Offsets are added afterwards and may push it past the margins.
    if (layer.hAlign == 1) px += (aw - dw) / 2;
    if (layer.hAlign == 2) px += aw - dw;
    px += layer.offsetX;
    float py = y + layer.marginTop;
    if (layer.vAlign == 1) py += (ah - dh) / 2;
    if (layer.vAlign == 2) py += ah - dh;
    py += layer.offsetY;
    // Only the layer's own alpha is clamped; the window's alpha then scales it, so layers fade
    // with the window.
    const float layerAlpha = std::clamp(layer.alpha, 0.0f, 1.0f) * alpha;
    ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, layerAlpha);
    if (layer.mode == 5 || layer.mode == 6) {
      // Pieces are at least one texel and capped in number, so a tiny
      // source cannot stall the frame.
      const bool alongX = layer.mode == 5;
      const float step = std::max(1.0f, alongX ? sw : sh);
      float remaining = alongX ? dw : dh;
      float at = alongX ? px : py;
      // Reaching kMaxLayerPieces leaves the rest of the length undrawn.
      for (int piece = 0; remaining > 0 && piece < kMaxLayerPieces; ++piece) {
        // The last piece is cut, not squeezed, because its source shrinks with it: a 64 texel
        // source over 150 gives pieces of 64, 64 and 22.
        const float size = std::min(remaining, step);
        const float source[4] = {layer.u, layer.v, alongX ? size : sw, alongX ? sh : size};
        if (alongX)
          DrawScriptImage(layer.texture, at, py, size, dh, source, nullptr, layerAlpha);
        else
          DrawScriptImage(layer.texture, px, at, dw, size, source, nullptr, layerAlpha);
        at += size;
        remaining -= size;
      }
    } else {
      const float source[4] = {layer.u, layer.v, sw, sh};
      DrawScriptImage(layer.texture, px, py, dw, dh, source, layer.mode == 1 ? layer.slices : nullptr, layerAlpha);
    }
  }
  // The draw colour is shared, so it returns to opaque white for whatever is drawn next.
  ui::KitDraw().SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  return true;
}

void SFLuaWindow::Render() {
  // A closing window is still drawn; only a hidden or fully transparent one is skipped.
  if (fadeState_ == kFadeHidden || !(alpha_ > 0.0f)) return;
  // Passes the fade on to the child controls as the window's opacity, which has to happen before
  // they are rendered below.
  SetOpacity(std::min(alpha_, 1.0f));
  int ax = 0, ay = 0;
  GetAbsolutePosition(ax, ay);
  const float x = static_cast<float>(ax), y = static_cast<float>(ay);
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // One unit larger on each side and drawn first, so the background covers all but a thin edge.
  if (borderVisible_) framework::FillUiRect(x - 1, y - 1, w + 2, h + 2, borderColor_, alpha_);
  ui::IKitDrawLayer& draw = ui::KitDraw();
  draw.EnableAlphaTest(true);
  draw.SetColor(1.0f, 1.0f, 1.0f, alpha_);
  // When the panel frame draws nothing, the window's own background is tried in order: layers,
  // then a texture, then a plain fill if that is switched on. The first that succeeds ends the
  // chain.
  if (!ui::RenderPanelFrame(x, y, w, h)) {
    if (!DrawLayers(backgroundLayers_, x, y, w, h, alpha_) &&
        !DrawTexture(backgroundTexture_, backgroundSource_, backgroundSlices_, x, y, w, h, alpha_) &&
        backgroundFillVisible_)
      framework::FillUiRect(x, y, w, h, backgroundColor_, alpha_);
  }
  draw.SetColor(1.0f, 1.0f, 1.0f, alpha_);
  const float header = static_cast<float>(headerHeight_);
  // The header follows the same order, layers, texture, fill, with no switch for the fill.
  if (headerVisible_ && !DrawLayers(titleLayers_, x, y, w, header, alpha_) &&
      !DrawTexture(titleTexture_, titleSource_, titleSlices_, x, y, w, header, alpha_))
    framework::FillUiRect(x, y, w, header, titleBarColor_, alpha_);
  if (titleVisible_ && !title_.empty()) {
    framework::SelectUiFont(client::UiFontBold);
    framework::SetUiTextColors(titleTextColor_, alpha_, 0, 0.0f);
    int box = width_ - 2 * titleX_;
    if (closable_) {
      const int closeLeft = closeCustomLayout_ ? (closeX_ < 0 ? closeX_ + width_ : closeX_) : width_ - 18;
      // Ends the title two units before the close button. With width 300 and titleX_ 10 the box is
      // 280; the default button starts at 282 and cuts it to 270, and a custom closeX_ of -30
      // starts at 270 and cuts it to 258.
      box = std::min(box, closeLeft - titleX_ - 2);
    }
    // A box that came out negative on a narrow window is passed as 0.
    framework::DrawUiText(ax + titleX_, ay + titleY_, title_, std::max(box, 0), headerHeight_, titleAlign_);
  }
  // The children come after the window's own parts and so lie over the title and header.
  SFCompositeControl::Render();
  draw.SetColor(1.0f, 1.0f, 1.0f, 1.0f);
  draw.DisableAlphaBlend();
}

// ---- Input ------------------------------------------------------------------------------------

bool SFLuaWindow::HitTest(int x, int y) const {
  if (!visible_) return false;
  int ax = 0, ay = 0;
  GetAbsolutePosition(ax, ay);
  // All four edges count as inside: a window at 0 with width 100 is hit from 0 to 100.
  return ax <= x && x <= ax + width_ && ay <= y && y <= ay + height_;
}

bool SFLuaWindow::ShownArea(int& x, int& y, int& w, int& h) const {
  // On false the four outputs are left untouched.
  if (!visible_ || !IsOpen()) return false;
  GetAbsolutePosition(x, y);
  w = width_;
  h = height_;
  return true;
}

// Starts a drag from wherever the cursor is, without the header test that Update makes. The offset
// from the window's corner is kept so that the grabbed point stays under the cursor.
bool SFLuaWindow::BeginMove() {
  if (!IsOpen() || !draggable_) return false;
  int ax = 0, ay = 0;
  GetAbsolutePosition(ax, ay);
  dragging_ = true;
  dragOffsetX_ = framework::MouseXUnits() - ax;
  dragOffsetY_ = framework::MouseYUnits() - ay;
  return true;
}

bool SFLuaWindow::Update() {
  // A window on its way out takes no input, and a drag in progress ends with it.
  if (!visible_ || !enabled_ || fadeState_ == kFadeHidden || fadeState_ == kFadeClosing) {
    dragging_ = false;
    return false;
  }
  // Repeated here so that a change of closable_ or of the interface style reaches the button
  // before it is asked for input.
  LayoutCloseButton();
  // By index from the top: a child's callback may change the list.
  for (size_t i = Children().size(); i-- > 0;) {
    if (i >= Children().size()) continue;
    framework::SFControl* child = Children()[i];
    // The first child that takes the input ends the walk, so a click on a control in the header
    // does not start a drag.
    if (child->IsVisible() && child->IsEnabled() && child->Update()) return true;
  }
  const int mx = framework::MouseXUnits();
  const int my = framework::MouseYUnits();
  int ax = 0, ay = 0;
  GetAbsolutePosition(ax, ay);
  if (!dragging_) {
    // The press has to fall in the header strip, its bottom edge included; a header height of 0
    // turns header dragging off.
    if (draggable_ && HitTest(mx, my) && headerHeight_ > 0 && my <= ay + headerHeight_ &&
        framework::MouseLeftPressed()) {
      // Grabbed at 130 with the window at 100, the offset is 30; a move of the cursor to 150 puts
      // the window at 120.
      dragOffsetX_ = mx - ax;
      dragOffsetY_ = my - ay;
      dragging_ = true;
      return true;
    }
    // Takes the mouse anywhere over the window even when nothing reacted.
    return HitTest(mx, my);
  }
  if (framework::MouseLeftHeld() && !framework::MouseLeftReleased()) {
    SetPosition(mx - dragOffsetX_, my - dragOffsetY_);
    LayoutCloseButton();
  } else {
    dragging_ = false;
  }
  // True on the frame of the release as well, so the end of a drag counts as taken input.
  return true;
}

// ---- Controls ---------------------------------------------------------------------------------

framework::SFControl* SFLuaWindow::AddNamedControl(const std::string& name,
                                                   std::unique_ptr<framework::SFControl> control,
                                                   framework::SFCompositeControl* parent) {
  // A missing control is not added, and the null result tells the caller so.
  if (!control) return nullptr;
  framework::SFControl* raw = control.get();
  // Buttons without images of their own get the window's skin; those that brought some keep them.
  if (auto* button = dynamic_cast<framework::SFButton*>(raw);
      button != nullptr && button != closeButton_ && button->StateImages().empty())
    ApplyWindowButtonSkin(*button);
  (parent != nullptr ? parent : this)->AddChild(raw);
  // Ownership lies here even for a control nested in another parent. Moving the pointer does not
  // move the object, so the address given to AddChild stays valid.
  controls_.emplace_back(name, std::move(control));
  return raw;
}

framework::SFControl* SFLuaWindow::AddToNamedParent(const std::string& name,
                                                    std::unique_ptr<framework::SFControl> control,
                                                    const std::string& parentName) {
  if (parentName.empty()) return AddNamedControl(name, std::move(control), nullptr);
  // The cast gives null both for an unknown name and for a control that cannot hold children.
  auto* parent = dynamic_cast<framework::SFCompositeControl*>(FindNamedControl(parentName));
  if (parent == nullptr) return nullptr;  // the control goes with its owner here
  return AddNamedControl(name, std::move(control), parent);
}

framework::SFControl* SFLuaWindow::FindNamedControl(const std::string& name) const {
  // Names are not checked for duplicates; the control added first is the one found.
  for (const auto& [controlName, control] : controls_)
    if (controlName == name) return control.get();
  return nullptr;
}

framework::SFButton* SFLuaWindow::CreateButton(const std::string& name, int x, int y, int w, int h,
                                               const std::string& caption, std::function<void()> onClick) {
  auto button = std::make_unique<framework::SFButton>();
  // Position and size come before AddNamedControl, since a skin applied there can depend on them:
  // ApplyButtonSkin reads both.
  button->SetPosition(x, y);
  button->SetSize(w, h);
  button->SetText(caption);
  button->SetOnClick(std::move(onClick));
  // The cast is exact, because AddNamedControl returns the very object passed in.
  return static_cast<framework::SFButton*>(AddNamedControl(name, std::move(button), nullptr));
}

framework::SFControlLabel* SFLuaWindow::CreateLabel(const std::string& name, int x, int y, int w, int h,
                                                    std::unique_ptr<framework::SFControlLabel> label) {
  if (!label) return nullptr;
  label->SetPosition(x, y);
  label->SetSize(w, h);
  return static_cast<framework::SFControlLabel*>(AddNamedControl(name, std::move(label), nullptr));
}

framework::SFImagenIcon* SFLuaWindow::CreateImage(const std::string& name, int x, int y, int w, int h,
                                                  int32_t texture, const float source[4]) {
  auto image = std::make_unique<framework::SFImagenIcon>();
  image->SetPosition(x, y);
  image->SetSize(w, h);
  // Without a texture the image control is still added, so it can be found by name and given one
  // later.
  if (texture != assets::BITMAP_UNKNOWN) {
    image->SetTexture(texture);
    // The source rectangle is passed on only when it has a positive width and height.
    if (source[2] > 0 && source[3] > 0) image->SetSource(source[0], source[1], source[2], source[3]);
  }
  return static_cast<framework::SFImagenIcon*>(AddNamedControl(name, std::move(image), nullptr));
}

framework::SFRenderCharacter* SFLuaWindow::AddRenderSlot(
    const std::string& name, int x, int y, int w, int h, bool interactive, bool copyHeroOnInvalid, float angle,
    float zoom, int animation, std::function<framework::SFCharacterPreviewData()> provider) {
  auto preview = std::make_unique<framework::SFRenderCharacter>();
  preview->SetPosition(x, y);
  preview->SetSize(w, h);
  preview->SetInteractive(interactive);
  preview->SetCopyHeroOnInvalid(copyHeroOnInvalid);
  preview->SetAngle(angle);
  preview->SetZoom(zoom);
  preview->SetAnimation(animation);
  preview->SetPreviewProvider(std::move(provider));
  return static_cast<framework::SFRenderCharacter*>(AddNamedControl(name, std::move(preview), nullptr));
}

framework::SFControlSelector* SFLuaWindow::CreateSelector(const std::string& name, int x, int y,
                                                          framework::SFControlSelector::IntSource value,
                                                          framework::SFControlSelector::IntSource maximum,
                                                          framework::SFControlSelector::Formatter formatter,
                                                          std::function<void(int32_t)> onChange) {
  auto selector = std::make_unique<framework::SFControlSelector>();
  selector->SetPosition(x, y);
  selector->SetValueSource(std::move(value));
  selector->SetCountSource(std::move(maximum));
  selector->SetFormatter(std::move(formatter));
  selector->SetOnChanged(std::move(onChange));
  return static_cast<framework::SFControlSelector*>(AddNamedControl(name, std::move(selector), nullptr));
}

// ---- Skins and chrome -------------------------------------------------------------------------

void SFLuaWindow::ApplyButtonSkin(framework::SFButton& button, const ButtonSkin& skin) {
  // A skin without a texture or a state height removes the button's images.
  if (skin.texture == assets::BITMAP_UNKNOWN || skin.stateHeight <= 0) {
    button.ClearStateImages();
    return;
  }
  // The frame width is the button's own, or the source's when the button has none yet.
  const float fw = button.GetWidth() > 0 ? static_cast<float>(button.GetWidth()) : (skin.source[2] > 0 ? skin.source[2] : 0);
  const bool sourceUnset = skin.source[0] == 0 && skin.source[1] == 0 && skin.source[2] <= 0 && skin.source[3] <= 0;
  // With no source rectangle at all, the button cuts the frames out of the texture as a strip.
  if (sourceUnset) {
    button.SetupImageStrip(skin.texture, button.GetX(), button.GetY(), static_cast<int>(fw), skin.stateHeight,
                           skin.hasOver, skin.hasPressed, skin.hasDisabled);
    return;
  }
  const float frameW = skin.source[2] > 0 ? skin.source[2] : fw;
  const float step = static_cast<float>(skin.stateHeight);
  // A source height of two steps or more is taken as the whole strip, not one frame. With a state
  // height of 20, a source height of 60 gives frames of 20, while 18 is used as it is.
  const float frameH = skin.source[3] > 0 && skin.source[3] < 2 * step ? skin.source[3] : step;
  button.ClearStateImages();
  float v = skin.source[1];
  button.SetStateImage(framework::kStateNormal, skin.texture, skin.source[0], v, frameW, frameH);
  const bool frames[3] = {skin.hasOver, skin.hasPressed, skin.hasDisabled};
  for (int state = framework::kStateHover; state <= framework::kStateDisabled; ++state) {
    // Only frames the texture has move the source down; a missing one repeats the previous. With
    // step 20, hover and disabled but no pressed frame, the offsets are 0, 20, 20 and 40. The
    // index relies on the states from hover to disabled being numbered 1 to 3.
    if (frames[state - 1]) v += step;
    button.SetStateImage(state, skin.texture, skin.source[0], v, frameW, frameH);
  }
}

void SFLuaWindow::SetButtonTexture(const ButtonSkin& skin) {
  // Kept for buttons added later. Existing ones are skinned below only if they have no images yet,
  // so a button skinned by an earlier call keeps its look.
  buttonSkin_ = skin;
  for (auto& [name, control] : controls_) {
    auto* button = dynamic_cast<framework::SFButton*>(control.get());
    if (button != nullptr && button != closeButton_ && button->StateImages().empty()) ApplyWindowButtonSkin(*button);
  }
}

void SFLuaWindow::SetCloseButtonTexture(const ButtonSkin& skin) {
  // Stored even before Init has created the button; LayoutCloseButton applies it from there.
  closeSkin_ = skin;
  if (closeButton_ == nullptr) return;
  ApplyButtonSkin(*closeButton_, closeSkin_);
  closeButton_->SetText("");
}

void SFLuaWindow::AddBackgroundLayer(const IMAGE_LAYER& layer) {
  // A layer without a texture is dropped, so a list of nothing else stays empty and Render falls
  // back to the texture or fill.
  if (layer.texture != assets::BITMAP_UNKNOWN) backgroundLayers_.push_back(layer);
}

void SFLuaWindow::AddTitleLayer(const IMAGE_LAYER& layer) {
  if (layer.texture != assets::BITMAP_UNKNOWN) titleLayers_.push_back(layer);
}

void SFLuaWindow::SetBackgroundTexture(int32_t texture, const float source[4], const float slices[4]) {
  backgroundTexture_ = texture;
  // Copied, so the caller's arrays need not outlive the call; both must hold four values.
  std::copy(source, source + 4, backgroundSource_);
  std::copy(slices, slices + 4, backgroundSlices_);
}

void SFLuaWindow::SetTitleTexture(int32_t texture, const float source[4], const float slices[4]) {
  titleTexture_ = texture;
  std::copy(source, source + 4, titleSource_);
  std::copy(slices, slices + 4, titleSlices_);
}

void SFLuaWindow::SetWindowPosition(int x, int y) {
  SetPosition(x, y);
  LayoutCloseButton();
}

void SFLuaWindow::SetWindowSize(int w, int h) {
  SetSize(w, h);
  // The default place, and a custom one with a negative x, are measured from the right edge and
  // move with the width.
  LayoutCloseButton();
}

void SFLuaWindow::SetClosePosition(int x, int y) {
  // A negative x counts from the right edge: -20 in a window 300 wide puts the button at 280.
  closeX_ = x;
  closeY_ = y;
  closeCustomLayout_ = true;
  LayoutCloseButton();
}

void SFLuaWindow::SetCloseSize(int w, int h) {
  // Zero and negative sizes become 1, so the button is never empty.
  closeW_ = w < 2 ? 1 : w;
  closeH_ = h < 2 ? 1 : h;
  LayoutCloseButton();
}

void SFLuaWindow::SetCloseLayout(int x, int y, int w, int h) {
  closeX_ = x;
  closeY_ = y;
  closeCustomLayout_ = true;
  // SetCloseSize limits the size and does the layout, so the button is placed once, with all four
  // values set.
  SetCloseSize(w, h);
}

void SFLuaWindow::ResetCloseLayout() {
  closeX_ = closeY_ = 0;
  // With the margin of 4 in LayoutCloseButton, a width of 14 puts the button at width_ - 18, the
  // place Render assumes for the title.
  closeW_ = closeH_ = 14;
  closeCustomLayout_ = false;
  LayoutCloseButton();
}

void SFLuaWindow::LayoutCloseButton() {
  if (closeButton_ == nullptr) return;
  // A window that cannot be closed keeps its button, hidden and disabled, so closable_ can change
  // later.
  closeButton_->SetVisible(closable_);
  closeButton_->SetEnabled(closable_);
  // This style comes before everything else: custom position, size and skin are not used while it
  // is on, though they stay stored.
  if (client::GetClientCustomData().Mode16() == kCompactCloseStyle) {
    closeButton_->SetPosition(width_ - 17, 3);
    closeButton_->SetSize(12, 12);
    closeButton_->SetText("");
    closeButton_->ClearStateImages();
    closeButton_->SetStateImage(framework::kStateNormal, kCompactCloseTexture, 548, 318, 20, 23);
    closeButton_->SetStateImage(framework::kStateHover, kCompactCloseTexture, 568, 318, 20, 23);
    closeButton_->SetStateImage(framework::kStatePressed, kCompactCloseTexture, 568, 318, 20, 23);
    closeButton_->SetStateImage(framework::kStateDisabled, kCompactCloseTexture, 548, 318, 20, 23);
    return;
  }
  if (closeCustomLayout_)
    closeButton_->SetPosition(closeX_ < 0 ? closeX_ + width_ : closeX_, closeY_);
  else
    closeButton_->SetPosition(width_ - closeW_ - 4, 3);
  closeButton_->SetSize(closeW_, closeH_);
  // The skin follows SetSize, because ApplyButtonSkin takes the frame width from the button.
  if (closeSkin_.texture != assets::BITMAP_UNKNOWN && closeSkin_.stateHeight > 0) {
    ApplyButtonSkin(*closeButton_, closeSkin_);
    closeButton_->SetText("");
  } else {
    // Puts the caption back after the compact style or a skin has blanked it.
    closeButton_->SetText("x");
  }
}

}  // namespace qx::script
