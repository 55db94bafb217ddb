// One script window: a framework container with an id, a title bar and its
// text, a close button, a background (colour, texture or image layers), a
// fade in and out on the client clock, dragging by the title bar and a
// registry of the named controls it owns. Positions and sizes are units of
// the 640x480 virtual screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/BitmapIdsTextures.h"
#include "framework/Button.h"
#include "framework/CompositeControl.h"
#include "framework/ControlLabel.h"
#include "framework/ControlSelector.h"
#include "framework/ImagenIcon.h"
#include "framework/RenderCharacter.h"
#include "script/ScriptTextures.h"
#include "script/ScriptWindow.h"

namespace qx::script {

// The most pieces one repeated layer draws, whatever its sizes.
inline constexpr int kMaxLayerPieces = 1024;
// Fade states.
inline constexpr int kFadeHidden = 0, kFadeOpening = 1, kFadeOpen = 2, kFadeClosing = 3;

class SFLuaWindow : public framework::SFContainer, public IScriptWindow {
 public:
  // One image of a background or title-bar layer list.
  struct IMAGE_LAYER {
    int32_t texture = assets::BITMAP_UNKNOWN;
    float u = 0, v = 0, uw = 0, vh = 0;
    float slices[4] = {0, 0, 0, 0};
    // 0 stretch, 1 nine-slice, 2 natural size, 3/4 stretch along x/y, 5/6 repeat along x/y.
    int32_t mode = 0;
    int32_t hAlign = 0, vAlign = 0;  // 0 start, 1 centre, 2 end
    float offsetX = 0, offsetY = 0;
    float width = 0, height = 0;
    float marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    float alpha = 1.0f;
  };
  // A button skin: frames of stateHeight stacked downwards from the source.
  struct ButtonSkin {
    int32_t texture = assets::BITMAP_UNKNOWN;
    int32_t stateHeight = 0;
    float source[4] = {0, 0, 0, 0};
    bool hasOver = true, hasPressed = true, hasDisabled = false;
  };
  using WindowCallback = std::function<void(const std::string& id)>;

  SFLuaWindow();
  ~SFLuaWindow() override;

  // Once, right after construction: hidden, with its close button.
  void Init(const std::string& id, int x, int y, int w, int h, const std::string& title, bool closable, bool draggable);

  // ---- IScriptWindow ----
  const std::string& Id() const override { return id_; }
  // Open or fading in.
  bool IsOpen() const override { return fadeState_ == kFadeOpening || fadeState_ == kFadeOpen; }
  bool IsOpening() const override { return fadeState_ == kFadeOpening; }
  void Open() override;
  void Close() override;
  void Render() override;
  bool UpdateInput() override { return Update(); }
  void UpdateFade() override;

  // Shown at once, without a fade.
  void ShowNow();
  void Show(bool open) { open ? Open() : Close(); }
  bool Update() override;
  bool HitTest(int x, int y) const;
  bool ShownArea(int& x, int& y, int& w, int& h) const override;
  // Starts a move under the mouse (grab offset from the truncated pointer);
  // false for a window that is not open or not movable.
  bool BeginMove();

  // ---- Child controls ----
  // The window owns the control; it joins parent's children (the window's
  // when null) and the registry. A plain button without images of its own
  // gets the window's button skin. Null for a null control.
  framework::SFControl* AddNamedControl(const std::string& name, std::unique_ptr<framework::SFControl> control,
                                        framework::SFCompositeControl* parent);
  // Under the first registered control of parentName (the window for an
  // empty name); a missing or non-composite parent drops the control.
  framework::SFControl* AddToNamedParent(const std::string& name, std::unique_ptr<framework::SFControl> control,
                                         const std::string& parentName);
  framework::SFControl* FindNamedControl(const std::string& name) const;
  const std::vector<std::pair<std::string, std::unique_ptr<framework::SFControl>>>& Controls() const {
    return controls_;
  }
  framework::SFButton* CreateButton(const std::string& name, int x, int y, int w, int h, const std::string& caption,
                                    std::function<void()> onClick);
  framework::SFControlLabel* CreateLabel(const std::string& name, int x, int y, int w, int h,
                                         std::unique_ptr<framework::SFControlLabel> label);
  framework::SFImagenIcon* CreateImage(const std::string& name, int x, int y, int w, int h, int32_t texture,
                                       const float source[4]);
  framework::SFControlSelector* CreateSelector(const std::string& name, int x, int y,
                                               framework::SFControlSelector::IntSource value,
                                               framework::SFControlSelector::IntSource maximum,
                                               framework::SFControlSelector::Formatter formatter,
                                               std::function<void(int32_t)> onChange);
  // A character preview at the rectangle, fed by the provider, registered
  // under the name with the window as its parent.
  framework::SFRenderCharacter* AddRenderSlot(const std::string& name, int x, int y, int w, int h, bool interactive,
                                              bool copyHeroOnInvalid, float angle, float zoom, int animation,
                                              std::function<framework::SFCharacterPreviewData()> provider);

  // ---- Skins and chrome ----
  void SetButtonTexture(const ButtonSkin& skin);
  void SetCloseButtonTexture(const ButtonSkin& skin);
  void AddBackgroundLayer(const IMAGE_LAYER& layer);
  void AddTitleLayer(const IMAGE_LAYER& layer);
  void ClearBackgroundLayers() { backgroundLayers_.clear(); }
  void ClearTitleLayers() { titleLayers_.clear(); }
  void SetBackgroundTexture(int32_t texture, const float source[4], const float slices[4]);
  void SetTitleTexture(int32_t texture, const float source[4], const float slices[4]);
  void SetBorderColor(uint32_t color) { borderColor_ = color; }
  void SetBackgroundColor(uint32_t color) { backgroundColor_ = color; }
  void SetTitleColor(uint32_t color) { titleBarColor_ = color; }
  void SetTitleTextColor(uint32_t color) { titleTextColor_ = color; }
  void SetBorderVisible(bool on) { borderVisible_ = on; }
  void SetBackgroundFillVisible(bool on) { backgroundFillVisible_ = on; }
  void SetHeaderVisible(bool on) { headerVisible_ = on; }
  void SetTitleVisible(bool on) { titleVisible_ = on; }
  void SetClosable(bool on) { closable_ = on; }
  void SetDraggable(bool on) { draggable_ = on; }
  // Negative heights are 0.
  void SetHeaderHeight(int height) { headerHeight_ = height < 0 ? 0 : height; }
  void SetTitle(const std::string& title) { title_ = title; }
  void SetTitleOffset(int x, int y) {
    titleX_ = x;
    titleY_ = y;
  }
  void SetTitleAlign(int align) { titleAlign_ = align; }
  void SetFadeDuration(uint32_t ms) { fadeDurationMs_ = ms; }
  // Both lay the close button out again.
  void SetWindowPosition(int x, int y);
  void SetWindowSize(int w, int h);
  // A negative x counts from the right edge.
  void SetClosePosition(int x, int y);
  // Sizes below 2 are 1.
  void SetCloseSize(int w, int h);
  void SetCloseLayout(int x, int y, int w, int h);
  void ResetCloseLayout();
  void SetOnOpen(WindowCallback callback) { onOpen_ = std::move(callback); }
  void SetOnClose(WindowCallback callback) { onClose_ = std::move(callback); }

  // ---- State ----
  int FadeState() const { return fadeState_; }
  float Alpha() const { return alpha_; }
  bool Dragging() const { return dragging_; }
  const std::string& Title() const { return title_; }
  bool Closable() const { return closable_; }
  bool Draggable() const { return draggable_; }
  uint32_t FadeDuration() const { return fadeDurationMs_; }
  uint32_t BorderColor() const { return borderColor_; }
  uint32_t BackgroundColor() const { return backgroundColor_; }
  uint32_t TitleColor() const { return titleBarColor_; }
  uint32_t TitleTextColor() const { return titleTextColor_; }
  bool BorderVisible() const { return borderVisible_; }
  bool BackgroundFillVisible() const { return backgroundFillVisible_; }
  bool HeaderVisible() const { return headerVisible_; }
  int32_t BackgroundTexture() const { return backgroundTexture_; }
  int32_t TitleTexture() const { return titleTexture_; }
  int HeaderHeight() const { return headerHeight_; }
  framework::SFButton* CloseButton() const { return closeButton_; }
  const std::vector<IMAGE_LAYER>& BackgroundLayers() const { return backgroundLayers_; }
  const std::vector<IMAGE_LAYER>& TitleLayers() const { return titleLayers_; }

  // Ends a drag of the window (the flag and the grab offset cleared).
  void EndDrag() {
    dragging_ = false;
    dragOffsetX_ = dragOffsetY_ = 0;
  }
  int DragOffsetX() const { return dragOffsetX_; }
  int DragOffsetY() const { return dragOffsetY_; }

  // Draws a layer list over the rectangle at the window alpha; true when the
  // list counts as drawn (not empty, the rectangle not empty).
  static bool DrawLayers(const std::vector<IMAGE_LAYER>& layers, float x, float y, float w, float h, float alpha);
  // The skin on one button: its state images (cleared for an unusable skin).
  static void ApplyButtonSkin(framework::SFButton& button, const ButtonSkin& skin);
  // A texture with its texel source (the whole texture when the source has
  // no size) and slices over the rectangle; false for no texture.
  static bool DrawTexture(int32_t texture, const float source[4], const float slices[4], float x, float y, float w,
                          float h, float alpha);

 private:
  void LayoutCloseButton();
  void ApplyWindowButtonSkin(framework::SFButton& button) { ApplyButtonSkin(button, buttonSkin_); }
  void NotifyOpen();

  std::string id_;
  std::string title_;
  bool closable_ = true;
  bool draggable_ = true;
  bool openNotified_ = false;
  int32_t fadeState_ = kFadeHidden;
  float alpha_ = 0.0f;
  uint32_t fadeStart_ = 0;
  uint32_t fadeDurationMs_ = 250;
  bool dragging_ = false;
  int32_t dragOffsetX_ = 0, dragOffsetY_ = 0;
  WindowCallback onOpen_;
  WindowCallback onClose_;
  std::vector<std::pair<std::string, std::unique_ptr<framework::SFControl>>> controls_;
  framework::SFButton* closeButton_ = nullptr;
  int32_t backgroundTexture_ = assets::BITMAP_UNKNOWN;
  int32_t titleTexture_ = assets::BITMAP_UNKNOWN;
  ButtonSkin buttonSkin_;
  ButtonSkin closeSkin_;
  float backgroundSource_[4] = {0, 0, 0, 0};
  float titleSource_[4] = {0, 0, 0, 0};
  float backgroundSlices_[4] = {0, 0, 0, 0};
  float titleSlices_[4] = {0, 0, 0, 0};
  std::vector<IMAGE_LAYER> backgroundLayers_;
  std::vector<IMAGE_LAYER> titleLayers_;
  uint32_t borderColor_ = 0xFF000000u;
  uint32_t backgroundColor_ = 0xD60A0A0Au;
  uint32_t titleBarColor_ = 0xF5292938u;
  uint32_t titleTextColor_ = 0xFFFFE6C8u;
  bool borderVisible_ = true;
  bool backgroundFillVisible_ = true;
  bool headerVisible_ = true;
  int32_t headerHeight_ = 24;
  bool titleVisible_ = true;
  int32_t titleX_ = 10, titleY_ = 4;
  int32_t titleAlign_ = 1;
  int32_t closeX_ = 0, closeY_ = 0;
  int32_t closeW_ = 14, closeH_ = 14;
  bool closeCustomLayout_ = false;
};

}  // namespace qx::script
