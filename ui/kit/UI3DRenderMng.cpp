/*
 * Draws 3D item models between the layers of 2D windows. The manager keeps one camera per depth
 * and registers it with the window manager, whose Render call draws the camera's objects in one
 * pass and then drains its effect queue. The one-shot functions draw an item at once, and the
 * centred and clipped ones need a pass that is already open. Both paths reach the renderer through
 * one shared hook table, and the seat, scale and preview placement settings are also global, so a
 * change affects later draws.
 */
#include "ui/kit/UI3DRenderMng.h"

#include <algorithm>

#include "app/ClientWindowContext.h"
#include "graphics/UIItem3DPass.h"
#include "ui/NewUIManager.h"
#include "ui/UIWindowPlacement.h"

namespace qx::ui {
namespace {

constexpr float kPickedItemThreshold = 0.0f;
constexpr float kNormalThreshold = 0.25f;

// itemPixelSize and renderItemClipped stay empty here. Until someone fills them,
// RenderItemCentered returns early and RenderItem3DModel draws nothing.
Item3DHooks DefaultItemHooks() {
  Item3DHooks hooks;
  hooks.beginPass = [](int width, int height) { client::graphics::BeginUIItem3DPass(width, height); };
  hooks.endPass = [] { client::graphics::EndUIItem3DPass(); };
  hooks.alphaThreshold = [](float threshold) { client::graphics::SetAlphaTestThreshold(threshold); };
  hooks.beginOwnerDraw = [](const void* object) { return BeginUIObjectScope(object, true); };
  hooks.endOwnerDraw = [] { EndUIObjectScope(); };
  hooks.registerDrawOwner = [](const void* object) { NoteUIObjectOwner(object); };
  return hooks;
}

// The table is built on first use and handed out by reference, so an assignment through
// GetItem3DHooks takes effect from the next call.
Item3DHooks& ItemHooks() {
  static Item3DHooks hooks = DefaultItemHooks();
  return hooks;
}

void BeginPass(int width, int height) {
  if (ItemHooks().beginPass) ItemHooks().beginPass(width, height);
}
void EndPass() {
  if (ItemHooks().endPass) ItemHooks().endPass();
}
// False when the hook is empty or applied nothing; the caller must then skip EndOwner so that
// begin and end stay paired.
bool BeginOwner(const void* object) { return ItemHooks().beginOwnerDraw && ItemHooks().beginOwnerDraw(object); }
void EndOwner() {
  if (ItemHooks().endOwnerDraw) ItemHooks().endOwnerDraw();
}

}  // namespace

Item3DHooks& GetItem3DHooks() { return ItemHooks(); }
void ResetItem3DHooks() { ItemHooks() = DefaultItemHooks(); }

// ---- Camera ------------------------------------------------------------------

void CNewUI3DCamera::Init(int windowId, int width, int height, float depth) {
  windowId_ = windowId;
  viewportWidth_ = width;
  viewportHeight_ = height;
  depth_ = depth;
  objects_.clear();
  effects_.clear();
}

bool CNewUI3DCamera::AddObj(INewUI3DRenderObj* object) {
  // An object already in the list is refused, so it is drawn once per pass and a single removal is
  // enough.
  if (std::find(objects_.begin(), objects_.end(), object) != objects_.end()) return false;
  objects_.push_back(object);
  return true;
}

bool CNewUI3DCamera::RemoveObj(INewUI3DRenderObj* object) {
  const auto found = std::find(objects_.begin(), objects_.end(), object);
  if (found == objects_.end()) return false;
  objects_.erase(found);
  return true;
}

bool CNewUI3DCamera::RemoveEffectOf(INewUI3DRenderObj* object) {
  const auto found =
      std::find_if(effects_.begin(), effects_.end(), [object](const UI2DEffect& e) { return e.object == object; });
  if (found == effects_.end()) return false;
  effects_.erase(found);
  return true;
}

bool CNewUI3DCamera::Render() {
  // Effects run only while the camera holds at least one object, even at the effects-only depth;
  // otherwise the queue is left as it is.
  if (objects_.empty()) return true;
  if (depth_ != kEffectsOnlyDepth) {
    BeginPass(viewportWidth_, viewportHeight_);
    for (INewUI3DRenderObj* object : objects_) {
      if (!object->IsVisible3D()) continue;
      const bool placed = BeginOwner(object);
      object->Render3D();
      if (placed) EndOwner();
    }
    EndPass();
  }
  while (!effects_.empty()) {
    // The effect is copied and popped before its function runs, so that function may queue another
    // one here; the loop then runs it in this same call.
    const UI2DEffect effect = effects_.front();
    effects_.pop_front();
    if (effect.function == nullptr) continue;
    const bool placed = BeginOwner(effect.object);
    effect.function(effect.object, effect.argument1, effect.argument2);
    if (placed) EndOwner();
  }
  return true;
}

// ---- Manager -----------------------------------------------------------------

CNewUI3DRenderMng::~CNewUI3DRenderMng() {
  // Cameras are unregistered while they still exist, since the members are destroyed after this
  // body. The window manager must therefore outlive this object.
  for (auto& camera : cameras_)
    if (manager_ != nullptr) manager_->RemoveUIObj(camera.get());
}

void CNewUI3DRenderMng::Add3DRenderObj(INewUI3DRenderObj* object, float depth) {
  for (auto& camera : cameras_) {
    // Depths are compared exactly, so callers that want to share a camera must pass the same
    // value; 5.5 and 5.6 give two cameras.
    if (camera->GetDepth() == depth) {
      camera->AddObj(object);
      return;
    }
  }
  // Takes the lowest free id from 96 to 119, which allows 24 cameras at once. An id freed by a
  // deleted camera is used again; with none free, the object is not added.
  int id = kFirstCameraWindowId;
  for (; id <= kLastCameraWindowId; ++id) {
    const bool used = std::any_of(cameras_.begin(), cameras_.end(),
                                  [id](const std::unique_ptr<CNewUI3DCamera>& c) { return c->GetWindowId() == id; });
    if (!used) break;
  }
  if (id > kLastCameraWindowId) return;
  auto camera = std::make_unique<CNewUI3DCamera>();
  camera->Init(id, static_cast<int>(client::WindowPixelWidth), static_cast<int>(client::WindowPixelHeight), depth);
  camera->AddObj(object);
  // The window manager gets a plain pointer while cameras_ keeps ownership. Moving the unique_ptr
  // below does not move the camera, so that pointer stays valid.
  if (manager_ != nullptr) manager_->AddUIObj(static_cast<unsigned>(id), camera.get());
  cameras_.push_back(std::move(camera));
}

void CNewUI3DRenderMng::Delete3DRenderObj(INewUI3DRenderObj* object) {
  // Every camera lets go of the object, so none keeps a pointer to it after
  // it is gone; each camera left empty goes with it.
  for (auto it = cameras_.begin(); it != cameras_.end();) {
    CNewUI3DCamera& camera = **it;
    if (camera.RemoveObj(object) && camera.Empty()) {
      // Unregister first: the erase destroys the camera. Erasing also yields the next iterator,
      // which is why only the other branch advances.
      if (manager_ != nullptr) manager_->RemoveUIObj(&camera);
      it = cameras_.erase(it);
    } else {
      ++it;
    }
  }
}

void CNewUI3DRenderMng::RenderUI2DEffect(float depth, UI2DEffectFunction function, INewUI3DRenderObj* object,
                                         int argument1, int argument2) {
  for (auto& camera : cameras_) {
    if (camera->GetDepth() != depth) continue;
    // The effect runs later, in the camera's Render, so the object is bound to its window now for
    // BeginOwner to find then. When no camera has this depth, the request is dropped.
    if (ItemHooks().registerDrawOwner) ItemHooks().registerDrawOwner(object);
    camera->QueueEffect({function, object, argument1, argument2});
    return;
  }
}

void CNewUI3DRenderMng::DeleteUI2DEffect(INewUI3DRenderObj* object) {
  for (auto& camera : cameras_) camera->RemoveEffectOf(object);
}

void CNewUI3DRenderMng::SetScreenSize(int width, int height) {
  for (auto& camera : cameras_) camera->SetViewportSize(width, height);
}

// ---- One-shot item draws -----------------------------------------------------

void BeginItem3DRender() {
  BeginPass(static_cast<int>(client::WindowPixelWidth), static_cast<int>(client::WindowPixelHeight));
}

void EndItem3DRender() { EndPass(); }

void RenderItemCentered(float x, float y, float width, float height, int itemType, int level, int option1,
                        int option2, bool flag) {
  int pw = 0;
  int ph = 0;
  if (!ItemHooks().itemPixelSize || !ItemHooks().itemPixelSize(itemType, pw, ph)) return;
  // Half of the spare room goes on each side: an item 20 wide in a box 40 wide starts 10 further
  // right. An item larger than the box sticks out equally on both sides.
  RenderItem3DClipped(x + (width - static_cast<float>(pw)) / 2, y + (height - static_cast<float>(ph)) / 2,
                      static_cast<float>(pw), static_cast<float>(ph), itemType, level, option1, option2, flag);
}

bool RenderItem3DClipped(float x, float y, float width, float height, int itemType, int level, int option1,
                         int option2, bool overlay) {
  if (itemType == kNoItemType) return false;
  bool entered = false;
  if (!overlay) {
    // The model belongs to the window under its centre; a deeper window
    // drawn over that point hides it.
    const float centreX = x + width * 0.5f;
    const float centreY = y + height * 0.5f;
    entered = BeginUIScopeAt(centreX, centreY);
    if (IsUIPointCovered(centreX, centreY)) {
      // A scope that was entered must also be left on this early exit, or later draws would stay
      // inside it.
      if (entered) EndUIObjectScope();
      return !entered;
    }
  }
  RenderItem3DModel(x, y, width, height, itemType, level, option1, option2, overlay);
  if (entered) EndUIObjectScope();
  return false;
}

namespace {

ItemModelSeatSource& SeatSource() {
  static ItemModelSeatSource source;
  return source;
}

float g_itemModelScale = 1.0f;

constexpr float kLowestModelScale = 0.05f;
constexpr float kHighestModelScale = 5.0f;

}  // namespace

void SetItemModelSeatSource(ItemModelSeatSource source) { SeatSource() = std::move(source); }

void SetItemModelScale(float scale) {
  // Both bounds are exclusive, so 0.05 and 5 themselves give 1, and so does NaN because it fails
  // the comparisons.
  g_itemModelScale = scale > kLowestModelScale && scale < kHighestModelScale ? scale : 1.0f;
}

float ItemModelScale() { return g_itemModelScale; }

void ScaleRectAboutCentre(float scale, float& x, float& y, float& width, float& height) {
  if (scale == 1.0f) return;
  const float grownWidth = width * scale;
  const float grownHeight = height * scale;
  // The shift needs the old size, so width and height are overwritten last. With x = 100, width 40
  // and scale 1.5, the width becomes 60 and x becomes 90, keeping the centre at 120.
  x += (width - grownWidth) / 2;
  y += (height - grownHeight) / 2;
  width = grownWidth;
  height = grownHeight;
}

void RenderItem3DModel(float x, float y, float width, float height, int itemType, int level, int option1,
                       int option2, bool overlay) {
  if (itemType == kNoItemType) return;
  float scale = g_itemModelScale;
  ItemModelSeat seat;
  // The seat offset is added to the box corner, but its size and scale replace the values passed
  // in. This comes before scaling so that the model grows about the seat's centre, not the box's.
  if (SeatSource() && SeatSource()(x, y, itemType, width, height, seat)) {
    x += static_cast<float>(seat.x);
    y += static_cast<float>(seat.y);
    width = static_cast<float>(seat.width);
    height = static_cast<float>(seat.height);
    scale = seat.scale;
  }
  // The model is fitted to its rectangle, so its scale is the rectangle's.
  ScaleRectAboutCentre(scale, x, y, width, height);
  if (ItemHooks().renderItemClipped)
    ItemHooks().renderItemClipped(x, y, width, height, itemType, level, option1, option2, overlay);
}

namespace {

ItemPreviewPlacementSource& PlacementSource() {
  static ItemPreviewPlacementSource source;
  return source;
}

}  // namespace

void SetItemPreviewPlacementSource(ItemPreviewPlacementSource source) { PlacementSource() = std::move(source); }

bool CurrentItemPreviewPlacement(ItemPreviewPlacement& placement) {
  return PlacementSource() && PlacementSource()(placement);
}

void ApplyItemPreviewPlacement(const ItemPreviewPlacement& placement, float position[3], float angle[3], float& scale) {
  // For example, a shift of (20, 30, 2) moves the position by (+2, -3, -20). A scale of 0, the
  // default, leaves the model's scale alone.
  position[0] += placement.position[0] / 10;
  position[1] -= placement.position[1] / 10;
  position[2] -= placement.position[2] * 10;
  for (int i = 0; i < 3; ++i) angle[i] += placement.rotation[i];
  if (placement.scale > 0) scale *= placement.scale;
}

void RenderItem3D(float x, float y, float width, float height, int itemType, int level, int option1, int option2,
                  bool flag) {
  BeginItem3DRender();
  RenderItemCentered(x, y, width, height, itemType, level, option1, option2, flag);
  EndItem3DRender();
}

void RenderPickedItem3D(INewUI3DRenderObj* pickedItem) {
  if (pickedItem == nullptr || !pickedItem->IsVisible3D()) return;
  // The threshold is global render state, so it is set back after the pass. It returns to the
  // fixed 0.25, not to whatever was set before.
  if (ItemHooks().alphaThreshold) ItemHooks().alphaThreshold(kPickedItemThreshold);
  BeginItem3DRender();
  pickedItem->Render3D();
  EndItem3DRender();
  if (ItemHooks().alphaThreshold) ItemHooks().alphaThreshold(kNormalThreshold);
}

}  // namespace qx::ui
