#include "ui/inventory/ItemModelDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/CustomItemTables.h"
#include "app/CustomDataRecords.h"
#include "app/Math3D.h"
#include "app/SceneId.h"
#include "assets/BMD.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelIdsBases.h"
#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/GLStateCache.h"
#include "graphics/ProjectionState.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/RenderPasses.h"
#include "graphics/RendererCamera.h"
#include "ui/NewUISystem.h"
#include "ui/UIOrigin.h"
#include "ui/inventory/ItemModelPoses.h"
#include "ui/inventory/NewUIPickedItem.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/UI3DRenderMng.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/CharacterRecords.h"
#include "world/character/ItemAttributes.h"
#include "world/object/PartObject.h"

namespace qx::ui {

namespace {

constexpr float kFieldOfView = 20.0f;
constexpr float kMargin = 1.15f;
constexpr float kPi = 3.14159265f;
// The body light of a model in a window.
constexpr float kWindowLight = 1.0f;
constexpr float kSpinPerTick = 14.0f;
constexpr unsigned kItemShopWindow = 65;
constexpr uint8_t kLuckyItemKind = 4;
constexpr int kExtendedPartPass = 12033;

constexpr int kLastBootModel = 7447;

float g_hoverSpin = 0.0f;

bool SpinsNow(float x, float y, float w, float h, bool overlay) {
  const CNewUISystem* windows = CNewUISystem::GetInstance();
  ItemSpinQuery query;
  query.scene = client::CurrentSceneId;
  query.overlay = overlay;
  query.itemHeld = GetPickedItem() != nullptr;
  query.mouseInside = CheckMouseIn(x, y, w, h);
  query.shopShown = windows != nullptr && windows->IsVisible(kItemShopWindow);
  query.mouseTaken = windows != nullptr && windows->IsMouseUsedByWindow();
  return ItemModelSpins(query);
}

struct ModelBox {
  float low[3], high[3];
};

// Poses the skeleton model at rest (action 0, frame 0) with the angles and
// the body height into the shared bone buffer; the fields of the skeleton
// model that its other users read are put back.
void PoseAtRest(assets::BMD& skeleton, float bodyHeight, const float position[3], const float angles[3],
                const float* headAngles) {
  const uint16_t action = skeleton.CurrentAction;
  const float rootHeight = skeleton.RootHeight;
  std::copy(position, position + 3, skeleton.BodyOrigin);
  skeleton.CurrentAction = 0;
  skeleton.RootHeight = bodyHeight;
  assets::Animation(skeleton, assets::SharedBoneBuffer, 0.0f, 0.0f, 0, angles, headAngles, false, false);
  skeleton.CurrentAction = action;
  skeleton.RootHeight = rootHeight;
}

// The box of a model's vertices posed at rest on its skeleton, unturned and
// raised by its body height, kept per model: what the view is fitted to.
const ModelBox* BoxOf(int modelType, const assets::BMD& model) {
  static std::unordered_map<int, ModelBox> boxes;
  const auto found = boxes.find(modelType);
  if (found != boxes.end()) return &found->second;
  assets::BMD* skeleton = world::FindLoadedModel(ItemModelSkeleton(modelType));
  if (skeleton == nullptr) return nullptr;
  const float zero[3] = {0, 0, 0};
  PoseAtRest(*skeleton, ItemModelBodyHeight(modelType), zero, zero, nullptr);
  const int bones = std::min<int>(std::max<int>(skeleton->NumBones, 0), assets::kMaxModelBones);
  ModelBox box{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
  bool any = false;
  for (int m = 0; m < model.NumMeshs; ++m)
    for (const assets::ModelVertex& v : model.Meshs[static_cast<size_t>(m)].Vertices) {
      float p[3] = {v.Position[0], v.Position[1], v.Position[2]};
      // A vertex of a bone the skeleton lacks stays where the file puts it.
      if (v.BoneIndex >= 0 && v.BoneIndex < bones) {
        const float local[3] = {p[0], p[1], p[2]};
        assets::TransformPosition(model, assets::SharedBoneBuffer[v.BoneIndex], local, p, false);
      }
      for (int i = 0; i < 3; ++i) {
        box.low[i] = std::min(box.low[i], p[i]);
        box.high[i] = std::max(box.high[i], p[i]);
      }
      any = true;
    }
  if (!any) return nullptr;
  return &boxes.emplace(modelType, box).first->second;
}

// The model draws are queued; they run here, inside the model's own view
// and state, and nothing queued before lands in it.
void FlushModelDraws() {
  client::graphics::CompatFlush();
  client::graphics::GetRender3DBackendHolder().Flush();
  client::graphics::CompatFlush();
}

void BeginItemPass(int, int) { client::graphics::EndOrtho2D(); }
void EndItemPass() { client::graphics::BeginOrtho2D(); }

bool ItemPixelSize(int itemType, int& width, int& height) {
  if (itemType < 0 || itemType >= 8192) return false;
  const world::ITEM_ATTRIBUTE& a = world::CGMItemMng::GetInstance().GetItemAttribute(itemType);
  if (a.Name[0] == '\0' || a.CellWidth == 0 || a.CellHeight == 0) return false;
  width = static_cast<int>(a.GetPixelWidth());
  height = static_cast<int>(a.GetPixelHeight());
  return true;
}

void DrawItemModel(float x, float y, float w, float h, int itemType, int level, int option1, int option2,
                   bool overlay) {
  if (w <= 0 || h <= 0) return;
  const int shownType = DisplayedItemType(itemType, client::GetClientCustomData().FindCustomItem(itemType));
  int modelType = ChooseItemModel(shownType, level);
  assets::BMD* model = world::FindLoadedModel(modelType);
  // An extra model the game folder does not hold leaves the item its own.
  if ((model == nullptr || model->NumMeshs <= 0) && modelType != world::MODEL_ITEM + shownType) {
    modelType = world::MODEL_ITEM + shownType;
    model = world::FindLoadedModel(modelType);
  }
  if (model == nullptr || model->NumMeshs <= 0) return;
  const ModelBox* box = BoxOf(modelType, *model);
  if (box == nullptr) return;
  const float extents[3] = {box->high[0] - box->low[0], box->high[1] - box->low[1], box->high[2] - box->low[2]};
  const ItemModelFit fit = FitItemModel(extents, w / h);

  // The camera of this one model: at the distance on the -y side of the
  // origin, looking along +y with z up.
  namespace gfx = client::graphics;
  const gfx::CameraRecord worldCamera = gfx::GetRendererCamera();
  client::Matrix34 worldMatrix;
  std::memcpy(worldMatrix, gfx::CameraMatrix, sizeof worldMatrix);
  float worldPosition[3];
  std::copy(gfx::CameraPosition, gfx::CameraPosition + 3, worldPosition);
  gfx::PushProjectionState(gfx::GetProjectionState());
  FlushModelDraws();

  gfx::CameraRecord camera;
  camera.fieldOfView = fit.fieldOfView;
  camera.nearPlane = fit.nearPlane;
  camera.farPlane = fit.farPlane / 1.4f;
  camera.position[1] = -fit.distance;
  camera.angles[0] = -90.0f;
  // No fog in a window: the model stands at the far end of its short view.
  gfx::GLStateCache& cache = gfx::GetGLStateCache();
  const bool fog = cache.fogSwitch;
  cache.fogSwitch = false;
  // The rectangle is the window's own: a dragged window's models go along
  // with its drawing origin (the spin below tests the mouse in the window's
  // own units, as the scope gives it).
  const float shownX = x + GetUIOriginX();
  const float shownY = y + GetUIOriginY();
  gfx::SetCameraState(camera, static_cast<int>(shownX), static_cast<int>(shownY), static_cast<int>(w),
                      static_cast<int>(h), true);
  // The model's own rectangle is all it draws into.
  gfx::ClearViewportDepth();
  // The windows' 2D drawing leaves its blend mode on; the model is drawn opaque.
  gfx::DisableAlphaBlend();

  // The box's centre stands at the origin the camera looks at.
  const float centre[3] = {(box->high[0] + box->low[0]) / 2, (box->high[1] + box->low[1]) / 2,
                           (box->high[2] + box->low[2]) / 2};
  const float origin[3] = {0, 0, 0};
  const float angles[3] = {fit.turnX, fit.turnY, fit.turnZ};
  RenderItemModelAtPoint(modelType, level, option1, option2, origin, centre, angles, SpinsNow(x, y, w, h, overlay),
                         overlay, 1.0f);

  gfx::EndPerspective3D();
  cache.fogSwitch = fog;
  gfx::PopProjectionState();
  gfx::GetRendererCamera() = worldCamera;
  std::memcpy(gfx::CameraMatrix, worldMatrix, sizeof worldMatrix);
  std::copy(worldPosition, worldPosition + 3, gfx::CameraPosition);
}

}  // namespace

int ItemModelSkeleton(int model) {
  if ((model >= assets::MODEL_HELM && model <= kLastBootModel) || model == 738 || model == 739 || model == 740 ||
      model == 760)
    return world::MODEL_PLAYER;
  return model;
}

float ItemModelBodyHeight(int model) {
  const int index = (model - world::MODEL_ITEM) % 512;
  const bool late = index >= 62 && index <= 72;
  if (model >= assets::MODEL_HELM && model < assets::MODEL_HELM + 512) return late ? -170.0f : -160.0f;
  if (model >= assets::MODEL_HELM + 512 && model < assets::MODEL_HELM + 1024) return late ? -113.0f : -100.0f;
  if (model >= assets::MODEL_HELM + 1024 && model < assets::MODEL_HELM + 1536) return -50.0f;
  if (model >= assets::MODEL_HELM + 1536 && model < assets::MODEL_HELM + 2048) return -70.0f;
  if (model == 738 || model == 739 || model == 740) return -100.0f;
  return 0.0f;
}

void RenderItemModelAtPoint(int model, int levelWord, int excellent, int ancient, const float point[3],
                            const float pivot[3], const float angles[3], bool spin, bool overlay, float scale) {
  (void)overlay;  // the fitted view of each model already puts it in front of its window
  assets::BMD* shown = world::FindLoadedModel(model);
  assets::BMD* posed = world::FindLoadedModel(ItemModelSkeleton(model));
  if (shown == nullptr || posed == nullptr) return;

  world::OBJECT object;
  object.Type = model;
  object.Live = 1;
  object.Scale = scale > 0 ? scale : 1.0f;
  object.Alpha = 1.0f;
  object.BlendMesh = -1;  // no mesh glows
  object.HiddenMesh = -1;
  std::copy(angles, angles + 3, object.Angle);
  // A hovered model turns about the upright axis of the window.
  if (spin) object.Angle[2] += AdvanceItemHoverSpin(client::runtime::GetClockService().TickFactor());
  float bodyHeight = ItemModelBodyHeight(model);
  float shift[3] = {0, 0, 0};
  if (model == 4953 || model == 4958) shift[0] += 0.04f;
  // The position editor's placement while it previews, else the item's own
  // transform record.
  ItemPreviewPlacement placement;
  client::ItemTransform transform;
  if (CurrentItemPreviewPlacement(placement)) {
    ApplyItemPreviewPlacement(placement, shift, object.Angle, object.Scale);
  } else if (client::FindItemTransform(client::GetCustomItemTransform(), model - world::MODEL_ITEM, transform)) {
    shift[0] += transform.x;
    shift[1] -= transform.y;
    for (int i = 0; i < 3; ++i) object.Angle[i] += transform.angle[i];
    bodyHeight -= transform.height;
    if (transform.scale > 0) object.Scale *= transform.scale;
  }
  // The pivot (a point of the model) goes to the point, after the turn.
  client::Matrix34 turn;
  client::EulerDegreesToMatrix(object.Angle, turn);
  float turned[3] = {0, 0, 0};
  if (pivot != nullptr) client::RotateVector(pivot, turn, turned);
  for (int i = 0; i < 3; ++i) object.Position[i] = point[i] - turned[i] * object.Scale + shift[i];

  PoseAtRest(*posed, bodyHeight, object.Position, object.Angle, object.HeadTurn);
  // A lucky item draws the extended pass of its part drawing.
  const int itemType = model - world::MODEL_ITEM;
  if (itemType >= 0 && itemType < 8192 &&
      world::CGMItemMng::GetInstance().GetItemAttribute(itemType).Kind3 == kLuckyItemKind)
    ancient = kExtendedPartPass;
  const float light[3] = {kWindowLight, kWindowLight, kWindowLight};
  world::RenderPartObject(object, model, nullptr, light, 1.0f, levelWord, excellent, ancient, true, true, true, 0, 2);
  FlushModelDraws();
}

int DisplayedItemType(int itemType, const client::CustomItem* custom) {
  if (custom == nullptr || custom->renderSubstitute < 0) return itemType;
  return custom->renderSubstitute;
}

bool ItemModelSpins(const ItemSpinQuery& query) {
  if (query.scene != client::kSceneMainGame) return false;
  if (query.itemHeld && !query.overlay) return false;
  return query.mouseInside && (query.shopShown || !query.mouseTaken);
}

float AdvanceItemHoverSpin(double tickFactor) {
  // Kept within one turn so a long session loses no precision.
  g_hoverSpin = std::fmod(g_hoverSpin + kSpinPerTick * static_cast<float>(tickFactor), 360.0f);
  return g_hoverSpin;
}

float ItemHoverSpinAngle() { return g_hoverSpin; }

ItemModelFit FitItemModel(const float extents[3], float aspect) {
  ItemModelFit fit;
  if (aspect <= 0) aspect = 1;
  // The thinnest axis becomes the line of sight (y): a long blade shows its flat side.
  int thin = 0;
  for (int i = 1; i < 3; ++i)
    if (extents[i] < extents[thin]) thin = i;
  float across = extents[0], depth = extents[1], up = extents[2];
  if (thin == 0) {
    fit.turnZ = 90.0f;  // x goes to y
    across = extents[1];
    depth = extents[0];
  } else if (thin == 2) {
    fit.turnX = 90.0f;  // z goes to y, y comes up
    up = extents[1];
    depth = extents[2];
  }
  // A long face's long side follows the rectangle's: a blade in a tall cell
  // stands up instead of lying across it as a thin line. A body about as wide
  // as it is tall (an armour with its sleeves) stays upright.
  constexpr float kLongFace = 2.0f;
  const bool longAcross = across >= kLongFace * up, longUp = up >= kLongFace * across;
  if ((aspect < 1 && longAcross) || (aspect > 1 && longUp)) {
    std::swap(across, up);
    if (thin == 0) fit.turnX = 90.0f;       // then y comes up and z goes across
    else if (thin == 1) fit.turnY = 90.0f;  // x comes up, z goes across
    else fit.turnY = 90.0f;                 // after z goes to y, x comes up
  }
  const float half = std::tan(kFieldOfView * kPi / 360.0f);
  const float needed = std::max(std::max(up, 1.0f) / 2, std::max(across, 1.0f) / (2 * aspect));
  fit.fieldOfView = kFieldOfView;
  fit.distance = needed * kMargin / half + depth / 2;
  fit.nearPlane = std::max(1.0f, fit.distance - depth - 10.0f);
  fit.farPlane = fit.distance + depth + 10.0f;
  return fit;
}

void RegisterItemModelDrawing() {
  Item3DHooks& hooks = GetItem3DHooks();
  hooks.beginPass = BeginItemPass;
  hooks.endPass = EndItemPass;
  hooks.itemPixelSize = ItemPixelSize;
  hooks.renderItemClipped = DrawItemModel;
}

}  // namespace qx::ui
