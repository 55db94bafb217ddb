/*
 * Tints a model by writing a colour into its BodyLight and then drawing only the meshes that suit
 * its type. Both passes work in the same order: map the type, choose the colour, offer the model
 * to the render groups, and fall back to a per-type list if they decline. The colour has to be set
 * before any draw because the draw helpers take no colour of their own. The second pass also
 * accepts a colour kind and can tint mesh by mesh through a service.
 */
#include "world/object/PartTintPasses.h"

#include <algorithm>
#include <initializer_list>

#include "world/character/CharacterRecords.h"
#include "world/mesh/RenderGroupMesh.h"
#include "world/object/PartDrawHelpers.h"
#include "world/object/PartDrawServices.h"
#include "world/object/PartTintRules.h"

namespace qx::world {

namespace {

// Only 9506 to 9522 inclusive are mapped; 9523 comes back unchanged.
int MapMonkType(int type) { return type >= 9506 && type <= 9522 ? PartDrawServices().MonkMapId(type) : type; }

// Bit 8 of the flags as 0 or 1: 0x140 gives 1, 0x40 gives 0.
uint8_t Variant(int flags) { return static_cast<uint8_t>((flags >> 8) & 1); }

void FinalBody(assets::BMD& m, const OBJECT& o, int flags, float alpha, int hidden, int texture) {
  partdraw::Body(m, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, hidden,
                 texture);
}

// Uses the object's own Alpha and texture -1, not the caller's values. That is why type 760 below
// calls Mesh directly with the passed alpha.
void MeshK(assets::BMD& m, const OBJECT& o, int mesh, int flags) {
  partdraw::Mesh(m, mesh, flags, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
                 -1);
}

// True means the groups handled the model, and the caller must not draw it again.
bool DrawGroups(assets::BMD& m, const OBJECT& o, int type, float alpha, int flags, int texture) {
  return world::CGMRenderGroupMesh::GetInstance().RenderGroups(type, m, o, alpha, flags, texture);
}

}  // namespace

void RenderPartTintPass(assets::BMD& m, OBJECT& o, int type, float alpha, int flags, float brightness,
                        int texture) {
  using namespace partdraw;
  BatchScope batch;
  // Done first so that the tint rules, the groups and the lists below all see the mapped id.
  type = MapMonkType(type);
  // Flag 0x10 wins over 0x800: with both set the light is white.
  if (flags & 0x10) {
    m.SetBodyLight(1, 1, 1);
  } else if (!(flags & 0x800)) {
    ItemTintRuleA(type, alpha, brightness, m.BodyLight);
  } else if (type >= 4888 && type <= 7447 && IsOneOf((type - 1304) % 512, {3, 9, 17, 79})) {
    // The range covers five blocks of 512 ids, and the remainder is the position inside a block:
    // 4891 and 5403 both give 3 and get this colour.
    m.SetBodyLight(1.0f, 0.7f, 0.2f);
  } else {
    m.SetBodyLight(0.1f, 0.6f, 1.0f);
  }
  if (DrawGroups(m, o, type, alpha, flags, texture)) return;
  // No id appears in two branches, so their order doesn't matter; keep it so when adding one. The
  // number after alpha is the hidden-mesh argument.
  if (IsOneOf(type, {1324, 3869, 3902, 8010})) FinalBody(m, o, flags, alpha, 1, texture);
  else if (IsOneOf(type, {1325, 8536})) FinalBody(m, o, flags, alpha, 0, texture);
  else if (type == 1330) FinalBody(m, o, flags, alpha, 5, texture);
  else if (IsOneOf(type, {1336, 1337, 1338, 1339, 1344})) FinalBody(m, o, flags, alpha, -1, -1);
  else if (IsOneOf(type, {4395, 4937, 4961, 5461, 7009})) MeshK(m, o, 0, flags);
  else if (type == 760) Mesh(m, 0, flags, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  else if (IsOneOf(type, {4941, 5473})) MeshK(m, o, 2, flags);
  else if (IsOneOf(type, {4947, 4948, 4971})) {
    BatchBodyLight(m);
    MeshK(m, o, 1, flags);
  } else if (IsOneOf(type, {4938, 5459, 5460, 5483})) MeshK(m, o, 1, flags);
  else if (type == 4949) {
    BatchBodyLight(m);
    MeshK(m, o, 0, flags);
  } else FinalBody(m, o, flags, alpha, -1, texture);
}

void RenderPartMeshTintPass(assets::BMD& m, OBJECT& o, int type, float alpha, int flags, float brightness,
                            int texture, int colourKind) {
  using namespace partdraw;
  BatchScope batch;
  type = MapMonkType(type);
  // Working copy of the flags for the draws; the colour choice and the custom tint test still read
  // the original.
  int ef = flags;
  if (flags & 0x10) {
    m.SetBodyLight(1, 1, 1);
  } else if (type == 831) {
    if (flags & 0x100) {
      m.SetBodyLight(1.0f, 0.1f, 0.1f);
      // For type 831 bit 0x100 only selects red and is removed before drawing: 0x140 is drawn as
      // 0x40.
      ef = flags - 0x100;
    } else {
      m.SetBodyLight(0.2f, 0.2f, 0.8f);
    }
  } else if (colourKind < 493 || colourKind > 502) {
    // Kinds outside 493 to 502 take the general rule, which also receives the variant bit.
    ItemTintRuleB(type, alpha, brightness, m.BodyLight, Variant(flags));
  } else if (colourKind == 495) {
    m.SetBodyLight(1.0f, 0.8f, 0.0f);
  } else if (colourKind == 496) {
    m.SetBodyLight(1.0f, 0.6f, 0.0f);
  } else if (colourKind == 499 || colourKind == 501) {
    m.SetBodyLight(1.0f, 0.5f, 0.0f);
  } else {
    // Shared by 493, 494, 497, 498, 500 and 502.
    m.SetBodyLight(1.0f, 0.6f, 0.1f);
  }

  IPartDrawServices& services = PartDrawServices();
  // Custom tints replace the colour chosen above, except under flag 0x10, which keeps its white.
  if (!(flags & 0x10) && services.HasCustomItemMeshTint(type)) {
    for (int i = 0; i < m.NumMeshs; ++i) {
      // Each mesh gets its own colour in BodyLight, with brightness folded into the strength. A
      // mesh the service declines is skipped, and so is one whose colour has no component above
      // zero.
      if (!services.CustomItemMeshTint(type, i, alpha * brightness, m.BodyLight)) continue;
      if (m.BodyLight[0] > 0.0f || m.BodyLight[1] > 0.0f || m.BodyLight[2] > 0.0f)
        Mesh(m, i, ef, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, texture);
    }
    // Returns even if no mesh was drawn, so neither the groups nor the list below add a second
    // tint.
    return;
  }
  if (DrawGroups(m, o, type, alpha, ef, texture)) return;

  if (IsOneOf(type, {1324, 3869, 3902})) FinalBody(m, o, ef, alpha, 1, texture);
  else if (type == 1325) FinalBody(m, o, ef, alpha, 0, texture);
  else if (IsOneOf(type, {1335, 2850, 4392})) FinalBody(m, o, ef, alpha, o.HiddenMesh, texture);
  else if (type == 2335) {
    // The field is set as well as the argument, so code that reads the object during the draw sees
    // the same hidden mesh.
    o.HiddenMesh = 2;
    FinalBody(m, o, ef, alpha, 2, texture);
    o.HiddenMesh = -1;
  } else if (type >= 2336 && type <= 2341) {
    BatchBodyLight(m);
    FinalBody(m, o, ef, alpha, o.HiddenMesh, texture);
  } else if (type == 1330) FinalBody(m, o, ef, alpha, 5, -1);
  else if (IsOneOf(type, {1331, 2346, 3376, 3897, 3898, 4395, 4396, 4397, 4937, 4961, 5461, 7009})) MeshK(m, o, 0, ef);
  else if (IsOneOf(type, {1332, 4941, 5473})) MeshK(m, o, 2, ef);
  else if (IsOneOf(type, {3896, 4938, 5459, 5460, 5483})) MeshK(m, o, 1, ef);
  else if (IsOneOf(type, {4947, 4948, 4971})) {
    BatchBodyLight(m);
    MeshK(m, o, 1, ef);
  } else if (type == 4949) {
    BatchBodyLight(m);
    MeshK(m, o, 0, ef);
  } else if (type == 2851) {
    MeshK(m, o, 0, ef);
    MeshK(m, o, 1, ef);
  } else if (type == 3894) {
    FinalBody(m, o, ef, alpha, -1, texture);
    // Set before MeshK, which reads BlendMesh from the object; mesh 1 is then drawn again in white
    // over the tinted body.
    o.BlendMesh = 1;
    m.SetBodyLight(1, 1, 1);
    MeshK(m, o, 1, ef);
  } else if (type == 760) {
    // Flag 0x8 repeats the same draw three times.
    const int times = (ef & 0x8) ? 3 : 1;
    for (int i = 0; i < times; ++i)
      Mesh(m, 0, ef, alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV, -1);
  } else if (IsOneOf(type, {1336, 1337, 1338, 1339, 1344})) FinalBody(m, o, ef, alpha, -1, -1);
  else FinalBody(m, o, ef, alpha, -1, texture);
}

}  // namespace qx::world
