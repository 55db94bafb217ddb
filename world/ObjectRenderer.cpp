#include "world/ObjectRenderer.h"

#include <cmath>

#include "app/FrameClock.h"
#include "assets/BMD.h"
#include "assets/MeshDrawTarget.h"
#include "graphics/ModelBatch.h"
#include "world/RuntimeSystems.h"

namespace qx::world {

namespace {

std::function<bool()> g_objectsSwitch;
std::vector<ObjectMeshHook> g_meshHooks;
std::function<bool(const OBJECT&)> g_shellHidden;

constexpr int kTexture = 0x2;
constexpr int kUntextured = 0x1;
constexpr int kAdditive = 0x40;
constexpr int kShellTexture = 32216;
constexpr int kSkyCloudTexture = 32002;
constexpr int kShellMode = 10;

// The object's own draw arguments; a recipe replaces some of them.
struct Draw {
  float Alpha;
  int BlendMesh;
  float BlendMeshLight;
  float U;
  float V;
  int Hidden;
  int Texture = -1;
};

Draw Own(const OBJECT& o) {
  return {o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, o.HiddenMesh};
}

void Body(assets::BMD& m, int flags, const Draw& d) {
  assets::GetMeshDrawTarget().DrawBody(m, flags, d.Alpha, d.BlendMesh, d.BlendMeshLight, d.U, d.V, d.Hidden,
                                       d.Texture);
}

void Mesh(assets::BMD& m, int mesh, int flags, const Draw& d) {
  assets::GetMeshDrawTarget().DrawMesh(m, mesh, flags, d.Alpha, d.BlendMesh, d.BlendMeshLight, d.U, d.V, d.Texture);
}

bool DrawSkyLooks(OBJECT& o, assets::BMD& m) {
  if (GetMapManager().WorldActive != 132) return false;
  if (o.Type == 30) {
    Draw d = Own(o);
    d.BlendMesh = -1;
    d.BlendMeshLight = 1.0f;
    d.Hidden = -1;
    const uint8_t stream = m.StreamMesh;
    m.StreamMesh = 0;
    Body(m, kTexture, d);
    m.StreamMesh = stream;
    return true;
  }
  if (o.Type == 307) {
    Draw d = Own(o);
    d.BlendMesh = 0;
    d.U = d.V = 0.0f;
    d.Hidden = -1;
    d.Texture = kSkyCloudTexture;
    Body(m, kTexture | kAdditive, d);
    return true;
  }
  return false;
}

// The translucent shell of a pet or helper.
void DrawShell(OBJECT& o, assets::BMD& m) {
  if (g_shellHidden && g_shellHidden(o)) return;
  m.SetBodyLight(1, 1, 1);
  Draw d = Own(o);
  d.Alpha = 0.5f;
  d.U = o.BlendMeshTexCoordU * 8.0f;
  d.V = o.BlendMeshTexCoordV * 2.0f;
  d.Texture = kShellTexture;
  for (int i = 0; i < m.NumMeshs; ++i) Mesh(m, i, 0x4040, d);
}

// The recipes that come before the map modules; true when one drew.
bool DrawFixedRecipe(OBJECT& o, assets::BMD& m) {
  const int t = o.Type;
  Draw d = Own(o);
  if (t >= 278 && t <= 292) {
    m.SetBodyLight(4.8f, 4.8f, 4.8f);
    Body(m, kTexture, d);
    m.SetBodyLight(1, 1, 1);
    return true;
  }
  switch (t) {
    case 441:
      Body(m, kTexture, d);
      return true;
    case 448:
      m.SetBodyLight(o.Light);
      Body(m, kTexture, d);
      m.SetBodyLight(1, 1, 1);
      return true;
    case 541:
      if (o.SubType == 0 || o.SubType == 1) m.SetBodyLight(0.1f, 0.4f, 0.6f);
      else m.SetBodyLight(0.1f, 0.2f, 0.9f);
      d.Hidden = -1;
      Body(m, kTexture, d);
      return true;
    case 542:
      m.SetBodyLight(0.5f, 0.5f, 0.9f);
      d.Hidden = -1;
      Body(m, kTexture, d);
      return true;
    case 543:
      m.SetBodyLight(0.4f, 0.5f, 1.0f);
      d.Hidden = -1;
      Body(m, kTexture, d);
      return true;
    case 607:
      Body(m, kUntextured, d);
      return true;
    case 670:
      Mesh(m, 0, kTexture, d);
      m.SetBodyLight(0.3f, 0.4f, 1.0f);
      Mesh(m, 1, kTexture | kAdditive, d);
      return true;
    case 757: case 758: case 759:
      d.BlendMesh = 0;
      Mesh(m, 0, kTexture, d);
      return true;
    default:
      return false;
  }
}

void TintByBuffs(const OBJECT& o, assets::BMD& m) {
  const bool b55 = o.Buffs.HasBuff(55);
  const bool b56 = o.Buffs.HasBuff(56);
  if (b55 && b56) m.SetBodyLight(0.3f, 1.0f, 0.8f);
  else if (b55) m.SetBodyLight(0.3f, 1.0f, 0.5f);
  else if (b56 || o.Buffs.HasBuff(86)) m.SetBodyLight(0.3f, 0.5f, 1.0f);
}

void DrawGlow(const OBJECT& o, assets::BMD& m) {
  const bool b56 = o.Buffs.HasBuff(56);
  const bool b86 = o.Buffs.HasBuff(86);
  if (!b56 && !b86) return;
  if (!b56) m.SetBodyLight(0.3f, 0.5f, 1.0f);
  Draw d = Own(o);
  d.BlendMesh = -2;
  d.BlendMeshLight = 1.0f;
  Body(m, kTexture, d);
}

void DrawObject(OBJECT& o, assets::BMD& m, int extraMode) {
  if (DrawSkyLooks(o, m)) return;
  if (o.HiddenMesh == -2) return;
  if (extraMode == kShellMode) {
    DrawShell(o, m);
    return;
  }
  if (GetMapManager().WorldActive == 10 && o.Type == 808) m.SetBodyLight(0.02f, 0.05f, 0.15f);
  if (extraMode != 0 && o.Type == 804) m.SetBodyLight(0, 0, 1);
  if (DrawFixedRecipe(o, m)) return;
  TintByBuffs(o, m);
  if ((o.Type == 812 || o.Type == 792 || o.Type == 827 || o.Type == 828) && o.Alpha == 1.0f &&
      o.BlendMeshLight == 0.05f)
    o.BlendMeshLight = 1.0f;
  for (const ObjectMeshHook& hook : g_meshHooks)
    if (hook && hook(o, m, extraMode)) return;
  Body(m, kTexture, Own(o));
  DrawGlow(o, m);
}

}  // namespace

void SetObjectsSwitchSource(std::function<bool()> source) { g_objectsSwitch = std::move(source); }
bool AreMapObjectsShown() { return !g_objectsSwitch || g_objectsSwitch(); }
void SetObjectMeshHooks(std::vector<ObjectMeshHook> hooks) { g_meshHooks = std::move(hooks); }
void SetShellHiddenTest(std::function<bool(const OBJECT&)> test) { g_shellHidden = std::move(test); }

void RenderObject(OBJECT& object, int /*flags*/, int /*outlineKind*/, int extraMode) {
  if (!AreMapObjectsShown() && object.Type >= 0 && object.Type < 270) return;
  assets::BMD* model = FindLoadedModel(object.Type);
  if (model == nullptr) return;
  client::graphics::ModelBatchScope batch;
  DrawObject(object, *model, extraMode);
}

}  // namespace qx::world
