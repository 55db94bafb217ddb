/*
 * Turns one mesh of a skinned model into a draw, either submitted to the render backend or sent at
 * once through client-side vertex arrays. RenderBody walks a model's meshes and calls RenderMesh,
 * which applies the per-model and glow rules, may rewrite flags and blendMesh, and then picks the
 * path. The immediate path resolves the texture, sets blend state and colour, expands indexed
 * triangles into shared corner arrays and issues one draw. Those arrays are global scratch that
 * the next mesh overwrites, so two draws must not overlap. The skinning buffers must already hold
 * this model's pose when that path runs.
 */
#include "assets/MeshDrawing.h"

#include <algorithm>
#include <cmath>

#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "assets/AdminMeshInspector.h"
#include "assets/BitmapEntry.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/BoneAnimation.h"
#include "assets/ModelManager.h"
#include "assets/TextureNameFlags.h"
#include "assets/WaterTextureFrame.h"
#include "graphics/ClientArrayBindings.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/MeshDrawArgs.h"
#include "graphics/ModelBatch.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/WorldReadServices.h"

namespace qx::assets {

float NormalLightColor[kMaxModelMeshes][kMaxMeshNormals][3];
float GeneratedTexCoords[kMaxMeshNormals][2];
// The three corner arrays run in step: entry i of each describes the same corner, and
// kMaxMeshCorners bounds them all.
float MeshDrawPositions[kMaxMeshCorners][3];
float MeshDrawColors[kMaxMeshCorners][4];
float MeshDrawTexCoords[kMaxMeshCorners][2];

namespace gfx = client::graphics;

namespace {

// The wobble is a sine along the normal, up to 28 units either way, repeating about every 898 ms
// (2π / 0.007). One vertex step adds 931 * 0.007 = 6.517 radians, a full turn plus about 0.23, so
// neighbouring indices move slightly out of phase.
constexpr float kWobbleAmplitude = 28.0f;
constexpr int kWobbleVertexStep = 931;
constexpr float kWobbleRate = 0.007f;

// Cleared at the start of RenderMesh and set by the immediate path, so a submitted or skipped mesh
// leaves it at 0.
int g_lastCornerCount = 0;

// Models whose meshes the plain textured draw changes (item models).
constexpr int32_t kModelHiddenSecondMesh = 1348;  // item group 0, index 44
constexpr int32_t kModelGlowSecondMesh = 3905;    // item group 5, index 41

bool IsSiegeWorldActive() { return gfx::WorldReadServices().ActiveWorld() == kSiegeWorld; }

// A negative model or slot counts as not glowing and never reaches the manager's lookup.
bool IsGlowMesh(int32_t modelIndex, int slot) {
  return modelIndex >= 0 && slot >= 0 && CGMModelManager::GetInstance().IsAdditiveTexture(modelIndex, slot);
}

// Reads a per-slot table that may be shorter than the slot number; a negative or too large slot
// gives the fallback.
template <typename T>
T SlotValue(const std::vector<T>& table, int slot, T fallback) {
  return slot >= 0 && static_cast<size_t>(slot) < table.size() ? table[static_cast<size_t>(slot)] : fallback;
}

// Callers read two floats through the returned pointer, so the second coordinate must directly
// follow U in its struct. A bad index yields the shared (0, 0) pair instead of a null pointer.
const float* TexCoordOf(const ModelMesh& mesh, int index) {
  static const float kZero[2] = {0.0f, 0.0f};
  if (index < 0 || static_cast<size_t>(index) >= mesh.TexCoords.size()) return kZero;
  return &mesh.TexCoords[static_cast<size_t>(index)].U;
}

bool IsValidIndex(int index, int limit) { return index >= 0 && index < limit; }

// The immediate path after the capture decision.
void DrawMeshImmediate(BMD& model, int meshIndex, int32_t flags, float alpha, int32_t blendMesh,
                       float blendMeshLight, float u, float v, int32_t texture) {
  using namespace RenderFlag;
  const ModelMesh& mesh = model.Meshs[static_cast<size_t>(meshIndex)];
  // The declared count is capped by the triangles actually stored, so the corner loop cannot index
  // past the vector.
  const int triangles = std::min<int>(mesh.NumTriangles, static_cast<int>(mesh.Triangles.size()));
  if (triangles <= 0) return;

  int32_t tex = SlotValue(model.TextureIds, mesh.Texture, -1);
  // This is an equality test, not a bit test: a skin placeholder is drawn in the plain textured
  // pass alone, and even Texture | Bright skips it.
  if (flags != Texture && IsSkinPlaceholder(tex)) return;

  const double worldTime = client::WorldTimeMs;
  const float cycle = ModelTexCoordCycle(model.ModelIndex, worldTime);

  if (tex == BITMAP_HIDE) return;
  if (tex == BITMAP_WATER) {
    // The clamp keeps the frame inside the run of consecutive water texture ids.
    tex = BITMAP_WATER + std::clamp(WaterTextureFrame, 0, kWaterFrames - 1);
  } else if (IsSkinPlaceholder(tex)) {
    if (model.HideSkin == 1) return;
    tex += model.SkinVariant;
  }
  // An explicit texture replaces the slot's own, but only after the hide and skin rules have had
  // their say. Without one, a slot that has no texture (-1) draws nothing.
  if (texture != -1) {
    tex = texture;
  } else if (tex == -1) {
    return;
  }
  if (SlotValue(model.SkinKind, mesh.Texture, 0) != 0 && (model.HideSkin != 0 || flags != Texture)) return;

  const BitmapEntry* record = GetTextureRecord(tex);
  const bool fourComponents = record->Components == 4;

  const TextureFlags* textureFlags = mesh.TextureFlags.get();
  // A mesh flagged SelfStream acts as its own stream mesh for scrolling. The lighting test further
  // down reads model.StreamMesh directly, so such a mesh scrolls yet keeps its per-vertex light.
  const int streamMesh = textureFlags != nullptr && textureFlags->SelfStream != 0 ? meshIndex : model.StreamMesh;
  const bool scrolling = (meshIndex == blendMesh || meshIndex == streamMesh) && (u != 0.0f || v != 0.0f);

  const int normals = std::clamp<int>(mesh.NumNormals, 0, kMaxMeshNormals);
  bool lit = model.PerVertexLight != 0;
  // The stream mesh takes one flat colour from BodyLight. Clearing lit also keeps the colour array
  // off in the textured case, so the batch colour set here applies.
  if (model.StreamMesh == meshIndex) {
    gfx::SetModelBatchColor(model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], 1.0f);
    lit = false;
  } else if (lit) {
    // Light is worked out once per normal and looked up by the corners that share it: level 0.5
    // with BodyLight 0.8 gives 0.4.
    for (int j = 0; j < normals; ++j) {
      const float level = VertexLightLevels[meshIndex][j];
      for (int k = 0; k < 3; ++k) NormalLightColor[meshIndex][j][k] = level * model.BodyLight[k];
    }
  }

  int32_t renderType = kRenderTypeTexture;
  float drawAlpha = alpha;
  // The order of these branches is the priority of the flags: Color beats generated coordinates,
  // those beat the blend mesh, then come Texture and finally Bright alone.
  if ((flags & Color) != 0) {
    renderType = kRenderTypeColor;
    if ((flags & Bright) != 0) {
      gfx::EnableBlendAdditive();
    } else if ((flags & Subtract) != 0) {
      gfx::EnableBlendSubtract();
    } else {
      gfx::DisableAlphaBlend();
    }
    if ((flags & DepthTestOff) != 0) gfx::DisableDepthTest();
    gfx::DisableTexture(false);
    if (alpha < kOpaqueAlpha) {
      gfx::EnableAlphaTest(true);
    } else {
      drawAlpha = 1.0f;
    }
    gfx::SetModelBatchColor(model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], drawAlpha);
  } else if ((flags & kGeneratedTexCoordMask) != 0) {
    // Leaving here, before any blend state or texture is touched, means a mesh that opts out of
    // chrome has no effect on GL state in this branch.
    if ((textureFlags != nullptr && textureFlags->NoChrome != 0) || mesh.ChromeOff != 0) return;
    renderType = GeneratedRenderType(flags);
    const int32_t mode = WinningTexCoordMode(flags);
    const TexCoordClock clock{worldTime, cycle};
    // Coordinates are stored per normal rather than per corner; the corner loop picks them up by
    // index.
    for (int j = 0; j < normals; ++j) {
      GenerateTexCoord(mode, SkinnedNormals[meshIndex][j], clock, GeneratedTexCoords[j]);
    }
    // Chrome3, Chrome4, Chrome5, Chrome7 and Chrome8 blend additively even without Bright.
    // Translucency is then expressed by scaling the light, and this changes model.BodyLight
    // itself, from which the corner colours are copied.
    if ((flags & (kAlwaysAdditiveMask | Bright)) != 0) {
      if (alpha < kOpaqueAlpha) {
        for (float& channel : model.BodyLight) channel *= alpha;
      }
      gfx::EnableBlendAdditive();
    } else if ((flags & Subtract) != 0) {
      gfx::EnableBlendSubtract();
    } else if ((flags & LightMap) != 0) {
      gfx::EnableBlendMultiply();
    } else if (alpha >= kOpaqueAlpha) {
      gfx::DisableAlphaBlend();
    } else {
      gfx::EnableAlphaTest(true);
    }
    if ((flags & DepthTestOff) != 0) gfx::DisableDepthTest();
    // The caller's texture wins over the default of the mode. Chrome5, Chrome7 and Gloss have no
    // default, so alone they draw with whatever texture is bound already.
    if (texture != -1) {
      gfx::BindTexture(texture);
    } else if (const int32_t effect = DefaultEffectTexture(flags); effect != -1) {
      gfx::BindTexture(effect);
    }
  } else if (blendMesh < -1 || mesh.Texture == blendMesh) {
    renderType = kRenderTypeTexture;
    gfx::BindTexture(tex);
    if ((flags & Subtract) != 0) {
      gfx::EnableBlendSubtract();
    } else {
      gfx::EnableBlendAdditive();
    }
    if ((flags & DepthTestOff) != 0) gfx::DisableDepthTest();
    // The blend strength goes into the colour and alpha stays 1. lit is cleared below so that the
    // colour array does not replace this batch colour.
    gfx::SetModelBatchColor(model.BodyLight[0] * blendMeshLight, model.BodyLight[1] * blendMeshLight,
                            model.BodyLight[2] * blendMeshLight, 1.0f);
    lit = false;
  } else if ((flags & Texture) != 0) {
    renderType = kRenderTypeTexture;
    gfx::BindTexture(tex);
    if ((flags & Bright) != 0) {
      gfx::EnableBlendAdditive();
    } else if ((flags & Subtract) != 0) {
      // Blending is switched off only for an opaque draw of a texture without an alpha channel; a
      // four-component texture keeps the alpha test even at alpha 1.
      gfx::EnableBlendSubtract();
    } else if (alpha > kOpaqueAlpha && !fourComponents) {
      gfx::DisableAlphaBlend();
    } else {
      gfx::EnableAlphaTest(true);
    }
    if ((flags & DepthTestOff) != 0) gfx::DisableDepthTest();
  } else if ((flags & Bright) != 0) {
    if (fourComponents) return;
    renderType = kRenderTypeBright;
    gfx::EnableBlendAdditive();
    gfx::DisableTexture(false);
    gfx::DisableDepthMask();
    if ((flags & DepthTestOff) != 0) gfx::DisableDepthTest();
  }

  // This must follow the branches above, because the Bright one turns depth writes off and
  // KeepDepthWrite turns them back on.
  if ((flags & KeepDepthWrite) != 0 && !fourComponents) {
    gfx::EnableCullFace();
    gfx::EnableDepthMask();
  }

  // These types take their colour per corner. The others leave the array disabled and use the
  // batch colour, so colours written for them in the loop are not read.
  const bool colorArray = renderType == kRenderTypeChrome || renderType == kRenderTypeChrome4 ||
                          renderType == kRenderTypeChrome8 || renderType == kRenderTypeGloss ||
                          (renderType == kRenderTypeTexture && lit);

  const float cornerAlpha = drawAlpha > kOpaqueAlpha ? 1.0f : drawAlpha;
  const bool shadow = (flags & Shadow) != 0;
  const bool wobble = !shadow && (flags & NormalWobble) != 0;
  const float shadowOffset = IsSiegeWorldActive() ? kMeshShadowOffsetSiege : kMeshShadowOffset;
  const int timeMs = static_cast<int>(worldTime);

  int corners = 0;
  // Both loops test the corner limit, so an oversized mesh is cut short instead of running past
  // the scratch arrays.
  for (int p = 0; p < triangles && corners < kMaxMeshCorners; ++p) {
    const ModelTriangle& triangle = mesh.Triangles[static_cast<size_t>(p)];
    const int count = std::min<int>(triangle.CornerCount, 4);
    for (int c = 0; c < count && corners < kMaxMeshCorners; ++c) {
      const int vertex = triangle.VertexIndex[static_cast<size_t>(c)];
      const int normal = triangle.NormalIndex[static_cast<size_t>(c)];
      // An index outside the skinning buffers falls back to entry 0, which keeps the read in
      // bounds at the cost of a misplaced corner.
      const int vertexSlot = IsValidIndex(vertex, kMaxMeshVertices) ? vertex : 0;
      const int normalSlot = IsValidIndex(normal, kMaxMeshNormals) ? normal : 0;
      const float* meshUv = TexCoordOf(mesh, triangle.TexCoordIndex[static_cast<size_t>(c)]);
      float* uv = MeshDrawTexCoords[corners];
      float* position = MeshDrawPositions[corners];
      float* colour = MeshDrawColors[corners];
      uv[0] = meshUv[0];
      uv[1] = meshUv[1];
      std::copy_n(SkinnedPositions[meshIndex][vertexSlot], 3, position);
      std::copy_n(model.BodyLight, 3, colour);
      colour[3] = cornerAlpha;
      switch (renderType) {
        case kRenderTypeTexture:
          if (scrolling) {
            uv[0] += u;
            uv[1] += v;
          }
          if (lit) std::copy_n(NormalLightColor[meshIndex][normalSlot], 3, colour);
          break;
        case kRenderTypeChrome:
          uv[0] = GeneratedTexCoords[normalSlot][0];
          uv[1] = GeneratedTexCoords[normalSlot][1];
          break;
        case kRenderTypeChrome4:
        case kRenderTypeChrome8:
          uv[0] = GeneratedTexCoords[normalSlot][0] + u;
          uv[1] = GeneratedTexCoords[normalSlot][1] + v;
          break;
        case kRenderTypeGloss:
          // This mode alone looks the generated pair up by vertex index.
          uv[0] = GeneratedTexCoords[vertexSlot][0] * meshUv[0] + u;
          uv[1] = GeneratedTexCoords[vertexSlot][1] * meshUv[1] + v;
          break;
        default:
          break;
      }
      if (shadow) {
        colour[0] = colour[1] = colour[2] = 0.0f;
        const float dx = position[0] - model.BodyOrigin[0];
        const float dz = position[2] - model.BodyOrigin[2];
        // Slides the point along x in proportion to its height dz above the body origin. With
        // offset 2000, dx 0 and dz 100 the shift is 2000 * 100 / (100 - 4000), about -51; at dz 0
        // the point stays put. The terrain is then sampled at the new x, so the shadow follows the
        // ground there.
        const float x = (shadowOffset + dx) * dz / (dz - kMeshShadowHeight) + dx + model.BodyOrigin[0];
        position[0] = x;
        position[2] = gfx::WorldReadServices().TerrainHeight(x, position[1]) + kMeshShadowLift;
      } else if (wobble) {
        const float s =
            std::sin(static_cast<float>(vertexSlot * kWobbleVertexStep + timeMs) * kWobbleRate) * kWobbleAmplitude;
        const float* n = SkinnedNormals[meshIndex][normalSlot];
        for (int k = 0; k < 3; ++k) position[k] += s * n[k];
      }
      ++corners;
    }
  }
  g_lastCornerCount = corners;
  if (corners == 0) return;

  // With a buffer object bound, GL would take the pointers below as offsets into it, so the reset
  // has to come before they are set.
  gfx::ResetGLBindingsForClientArrays();
  glEnableClientState(GL_VERTEX_ARRAY);
  if (colorArray) {
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, 0, MeshDrawColors);
  }
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, MeshDrawPositions);
  glTexCoordPointer(2, GL_FLOAT, 0, MeshDrawTexCoords);
  gl::DrawArrays(GL_TRIANGLES, 0, corners);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  if (colorArray) glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

}  // namespace

int LastMeshCornerCount() { return g_lastCornerCount; }

void RenderMesh(BMD& model, int32_t meshIndex, int32_t flags, float alpha, int32_t blendMesh, float blendMeshLight,
                float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t texture) {
  client::FrameProfilerStage stage("b_mesh");
  // Reset before any early return, so the count never reports an earlier mesh.
  g_lastCornerCount = 0;
  if (meshIndex < 0) return;
  if (meshIndex < model.NumMeshs) {
    IAdminMeshInspector& inspector = GetAdminMeshInspector();
    // Recorded before the rules below, so the inspector sees the flags and blendMesh the caller
    // passed.
    if (inspector.IsMeshCaptureActive()) {
      inspector.RecordMeshDraw(model, meshIndex, flags, blendMesh, blendMeshLight, texture);
    }
  }
  // The limit kMaxModelMeshes protects the fixed per-mesh buffers, not the model's own vector.
  if (meshIndex >= model.NumMeshs || meshIndex >= static_cast<int>(model.Meshs.size()) ||
      meshIndex >= kMaxModelMeshes) {
    return;
  }
  const ModelMesh& mesh = model.Meshs[static_cast<size_t>(meshIndex)];

  // These rules touch the plain pass alone; a call with other flags or its own texture goes
  // through unchanged.
  if (flags == RenderFlag::Texture && texture == -1) {
    if (model.ModelIndex == kModelHiddenSecondMesh && meshIndex == 1) return;
    if ((model.ModelIndex == kModelGlowSecondMesh && meshIndex == 1) ||
        (model.ModelIndex == kModelHiddenSecondMesh && meshIndex == 2)) {
      flags = RenderFlag::Texture | RenderFlag::Bright;
      blendMesh = meshIndex;
      blendMeshLight = 1.0f;
    }
  }

  // For a glow mesh the plain pass becomes additive, and other passes are dropped unless their
  // flags are exactly Bright (0x40) or Texture | Bright (0x42). Chrome (0x4), for example, returns
  // here. A mesh already rewritten above carries 0x42 and passes.
  if (IsGlowMesh(model.ModelIndex, mesh.Texture)) {
    if (flags == RenderFlag::Texture && texture == -1) {
      flags |= RenderFlag::Bright;
      blendMesh = meshIndex;
      blendMeshLight = 1.0f;
    } else if (flags != RenderFlag::Bright && flags != (RenderFlag::Texture | RenderFlag::Bright)) {
      return;
    }
  }

  gfx::Render3DBackendHolder& holder = gfx::GetRender3DBackendHolder();
  // The submitted arguments carry the flags and blendMesh as rewritten above, so both paths obey
  // the same rules.
  if (holder.IsReady() && model.GpuState == 4) {
    gfx::render3d::MeshDrawArgs args;
    args.meshIndex = meshIndex;
    args.renderFlags = flags;
    args.alpha = alpha;
    args.blendMesh = blendMesh;
    args.blendMeshLight = blendMeshLight;
    args.blendMeshTexCoordU = blendMeshTexCoordU;
    args.blendMeshTexCoordV = blendMeshTexCoordV;
    args.texture = texture;
    holder.SubmitModel(&model, args);
    return;
  }
  DrawMeshImmediate(model, meshIndex, flags, alpha, blendMesh, blendMeshLight, blendMeshTexCoordU,
                    blendMeshTexCoordV, texture);
}

void RenderBody(BMD& model, int32_t flags, float alpha, int32_t blendMesh, float blendMeshLight,
                float blendMeshTexCoordU, float blendMeshTexCoordV, int32_t hiddenMesh, int32_t texture) {
  // Returns before glPushMatrix, so the matrix stack stays balanced.
  if (model.NumMeshs == 0) return;
  glPushMatrix();
  const float batchAlpha = alpha < kOpaqueAlpha ? alpha : 1.0f;
  // With per-vertex light the colour comes from the corner arrays instead, so no batch colour is
  // set here.
  if (model.PerVertexLight == 0) {
    gfx::SetModelBatchColor(model.BodyLight[0], model.BodyLight[1], model.BodyLight[2], batchAlpha);
  }
  const int meshes = std::min<int>(model.NumMeshs, static_cast<int>(model.Meshs.size()));
  for (int i = 0; i < meshes; ++i) {
    const TextureFlags* textureFlags = model.Meshs[static_cast<size_t>(i)].TextureFlags.get();
    if (textureFlags == nullptr) {
      if (i == hiddenMesh) continue;
      RenderMesh(model, i, flags, alpha, blendMesh, blendMeshLight, blendMeshTexCoordU, blendMeshTexCoordV, texture);
      continue;
    }
    if (textureFlags->Hidden != 0 || i == hiddenMesh) continue;
    // A SelfBlend mesh passes its own index as the blend mesh; the others use the caller's.
    const int32_t glowSlot = textureFlags->SelfBlend != 0 ? i : blendMesh;
    RenderMesh(model, i, flags, alpha, glowSlot, blendMeshLight, blendMeshTexCoordU, blendMeshTexCoordV, texture);
    // Kind 1 casts an untextured shadow and kind 2 a textured one, drawn right after the mesh
    // itself. The flags are never plain Texture, so the immediate path skips skin placeholders
    // here.
    if (textureFlags->DropShadow == 1 || textureFlags->DropShadow == 2) {
      const int32_t shadowFlags =
          RenderFlag::Shadow | (textureFlags->DropShadow == 1 ? RenderFlag::Color : RenderFlag::Texture);
      gfx::DisableAlphaBlend();
      gfx::SetModelBatchColor(0.0f, 0.0f, 0.0f, batchAlpha);
      glColor4f(0.0f, 0.0f, 0.0f, alpha);
      RenderMesh(model, i, shadowFlags, alpha, glowSlot, blendMeshLight, blendMeshTexCoordU, blendMeshTexCoordV,
                 -1);
      // Puts white back so the shadow's colour does not leak into the next mesh.
      gfx::SetModelBatchColor(1.0f, 1.0f, 1.0f, 1.0f);
      glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    }
  }
  glPopMatrix();
}

}  // namespace qx::assets
