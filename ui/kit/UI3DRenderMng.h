// 3D items inside 2D windows: one invisible camera window per layer depth,
// which the window manager draws in that depth's turn; each runs one
// perspective pass for the objects of its depth and then the 2D effects that
// lie above those models. Also the one-shot item draws.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/NewUIWindow.h"

namespace qx::ui {

class CNewUIObjManager;

inline constexpr int kFirstCameraWindowId = 96;
inline constexpr int kLastCameraWindowId = 119;
// Cameras of this depth skip the 3D pass and only run their effects.
inline constexpr float kEffectsOnlyDepth = 5.6f;

using UI2DEffectFunction = void (*)(INewUI3DRenderObj* object, int argument1, int argument2);

struct UI2DEffect {
  UI2DEffectFunction function = nullptr;
  INewUI3DRenderObj* object = nullptr;
  int argument1 = 0;
  int argument2 = 0;
};

// What the item passes ask of the renderer and the window manager; tests
// replace them.
struct Item3DHooks {
  std::function<void(int width, int height)> beginPass;
  std::function<void()> endPass;
  // Applies the placement of the window that owns the object; true when applied.
  std::function<bool(const void* object)> beginOwnerDraw;
  std::function<void()> endOwnerDraw;
  // Binds the object to the window being drawn.
  std::function<void(const void* object)> registerDrawOwner;
  // The item's pixel size (inventory cells times 20); false when the type has no item.
  std::function<bool(int itemType, int& width, int& height)> itemPixelSize;
  std::function<void(float x, float y, float w, float h, int itemType, int level, int option1, int option2,
                     bool flag)>
      renderItemClipped;
  std::function<void(float threshold)> alphaThreshold;
};
Item3DHooks& GetItem3DHooks();
void ResetItem3DHooks();

class CNewUI3DCamera : public CNewUIObj {
 public:
  void Init(int windowId, int width, int height, float depth);
  bool AddObj(INewUI3DRenderObj* object);
  // Removes the object's first occurrence; true when it was there.
  bool RemoveObj(INewUI3DRenderObj* object);
  void QueueEffect(const UI2DEffect& effect) { effects_.push_back(effect); }
  bool RemoveEffectOf(INewUI3DRenderObj* object);
  void SetViewportSize(int width, int height) {
    viewportWidth_ = width;
    viewportHeight_ = height;
  }

  bool Render() override;
  bool Update() override { return true; }
  bool UpdateMouseEvent() override { return true; }
  bool UpdateKeyEvent() override { return true; }
  float GetLayerDepth() override { return depth_; }

  int GetWindowId() const { return windowId_; }
  float GetDepth() const { return depth_; }
  bool Empty() const { return objects_.empty(); }
  const std::vector<INewUI3DRenderObj*>& Objects() const { return objects_; }
  size_t EffectCount() const { return effects_.size(); }
  int ViewportWidth() const { return viewportWidth_; }
  int ViewportHeight() const { return viewportHeight_; }

 private:
  std::vector<INewUI3DRenderObj*> objects_;
  std::deque<UI2DEffect> effects_;
  int viewportWidth_ = 1024;
  int viewportHeight_ = 768;
  float depth_ = 5.5f;
  int windowId_ = -1;
};

class CNewUI3DRenderMng {
 public:
  ~CNewUI3DRenderMng();
  bool Create(CNewUIObjManager* manager) {
    manager_ = manager;
    return true;
  }
  void Add3DRenderObj(INewUI3DRenderObj* object, float depth);
  // Takes the object out of every camera; each camera left empty is
  // unregistered and deleted.
  void Delete3DRenderObj(INewUI3DRenderObj* object);
  void RenderUI2DEffect(float depth, UI2DEffectFunction function, INewUI3DRenderObj* object, int argument1,
                        int argument2);
  void DeleteUI2DEffect(INewUI3DRenderObj* object);
  void SetScreenSize(int width, int height);
  const std::vector<std::unique_ptr<CNewUI3DCamera>>& Cameras() const { return cameras_; }

 private:
  CNewUIObjManager* manager_ = nullptr;
  std::vector<std::unique_ptr<CNewUI3DCamera>> cameras_;
};

void BeginItem3DRender();
void EndItem3DRender();
void RenderItemCentered(float x, float y, float width, float height, int itemType, int level, int option1,
                        int option2, bool flag);
void RenderItem3D(float x, float y, float width, float height, int itemType, int level, int option1, int option2,
                  bool flag);
// The item type that stands for no item.
inline constexpr int kNoItemType = -1;
// The item model drawn in the rectangle as it is (no centring), inside a
// pass the caller opened, unless a deeper window covers the rectangle's
// centre; an overlay model (the cursor's item, a modal box) is always drawn.
// True only when the model was hidden and no window's scope was entered for
// it; nothing is drawn for kNoItemType.
bool RenderItem3DClipped(float x, float y, float width, float height, int itemType, int level, int option1,
                         int option2, bool overlay);
// The item model drawn in the rectangle without the coverage test, for what
// draws above every window (the tooltip's item); nothing for kNoItemType.
// A window that seats the models drawn over it (see ItemModelSeatSource)
// moves and sizes the rectangle first; the model scale then grows or
// shrinks it about its centre.
void RenderItem3DModel(float x, float y, float width, float height, int itemType, int level, int option1,
                       int option2, bool overlay);

// Where a window that lays out its own item boxes puts a model drawn in one
// of them: the model's rectangle as an offset from the box's top-left corner
// and a size, and a scale against the ordinary size (1).
struct ItemModelSeat {
  int x = 0, y = 0, width = 0, height = 0;
  float scale = 1;
};
// Asked for every model with the box's top-left point, the item and the
// box's size; fills the seat and answers true only when that point lies in
// its window.
using ItemModelSeatSource =
    std::function<bool(float x, float y, int itemType, float boxWidth, float boxHeight, ItemModelSeat& seat)>;
// An empty source leaves every rectangle as it is.
void SetItemModelSeatSource(ItemModelSeatSource source);
// The scale of the models drawn until it is set back (1); one outside
// (0.05, 5) counts as 1. A seat's own scale replaces it.
void SetItemModelScale(float scale);
float ItemModelScale();
// The rectangle (x, y, width, height) grown by the scale about its centre.
void ScaleRectAboutCentre(float scale, float& x, float& y, float& width, float& height);

// How a tool window wants the models it previews to sit: a shift (x, y and
// height), a turn in degrees added to the model's own and a scale factor.
struct ItemPreviewPlacement {
  float position[3] = {0, 0, 0};
  float rotation[3] = {0, 0, 0};
  float scale = 0;
};
// Fills the placement and answers true only while its window draws its own
// preview; the item drawing asks it for every model.
using ItemPreviewPlacementSource = std::function<bool(ItemPreviewPlacement& placement)>;
// An empty source leaves every model as it is.
void SetItemPreviewPlacementSource(ItemPreviewPlacementSource source);
bool CurrentItemPreviewPlacement(ItemPreviewPlacement& placement);
// A model's position, angles and scale moved by the placement: the shift as
// (x / 10, -y / 10, -height x 10), the turn added, the scale multiplied when
// it is above 0.
void ApplyItemPreviewPlacement(const ItemPreviewPlacement& placement, float position[3], float angle[3], float& scale);
// The item held on the cursor, in its own pass, when it exists and is visible.
void RenderPickedItem3D(INewUI3DRenderObj* pickedItem);

}  // namespace qx::ui
