/*
 * Passes the scene shaders' hooks on to the post-processing code. Batches and skinned models both
 * pack their arguments into one DrawMaterialInputs and end in BindDrawMaterial, while terrain goes
 * through BindTerrainMaterials. Nothing is stored here; frame and effect state is read from the
 * called modules each time.
 */
#include "graphics/MaterialHooks.h"

#include "graphics/postprocess/EffectPass.h"
#include "graphics/postprocess/MaterialBinding.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialUniforms.h"
#include "graphics/postprocess/ShaderInjection.h"

namespace qx::client::graphics {

// The result is constant and says nothing about whether the source compiled.
bool CompileInjectedShader(GLuint shader, GLenum type, const char* source) {
  CompileInjectedShaderSource(shader, type, source);
  return true;
}

void CachePbrUniforms(GLuint program) {
  CacheFxUniforms(program);
  CachePbrUniformSet(program);
}

void ApplyMaterialUniforms(GLuint program, int32_t boundTexture, bool lit, bool texturedOpaque,
                           const float* projection, const float* view, int blendMode, int) {
  // A batch: surface codes where it is opaque (or a tested ground tile), PBR
  // where it is textured opaque or tested.
  DrawMaterialInputs draw;
  // Fields not assigned here, such as model, mesh and item, keep the defaults of
  // DrawMaterialInputs; the unnamed last parameter is ignored.
  draw.texture = boundTexture;
  draw.surfaceAllowed = lit;
  draw.pbrAllowed = texturedOpaque;
  draw.projection = projection;
  draw.view = view;
  draw.blendMode = blendMode;
  BindDrawMaterial(program, draw);
}

void ApplyModelMaterialUniforms(GLuint program, const ModelMaterialInputs& model) {
  DrawMaterialInputs draw;
  draw.texture = model.texture;
  // A foam texture may take a surface code even on a mesh that isn't opaque, whereas PBR depends
  // on the textured flag alone.
  draw.surfaceAllowed = model.opaque || IsFoamTexture(model.texture);
  draw.pbrAllowed = model.textured;
  draw.projection = model.projection;
  draw.view = model.view;
  draw.model = model.model;
  draw.mesh = model.mesh;
  draw.passKind = model.passKind;
  draw.partKind = model.partKind;
  draw.drawFlags = model.drawFlags;
  draw.value1 = model.phase;
  draw.value2 = model.glow;
  draw.item = model.item;
  draw.blendMode = model.blendMode;
  BindDrawMaterial(program, draw);
}

void ApplyTerrainMaterialUniforms(GLuint program, const float* projection, const float* view) {
  BindTerrainMaterials(program, projection, view);
}

// One active state is enough for false: with materials off but the effect pass on, injected
// shading still counts as on.
bool InjectedShadingOff() { return !GetMaterialFrameState().active && !GetEffectPassState().active; }

bool IsMaterialTexture(int32_t texture) { return IsSurfaceTerrainTexture(texture); }

int MaterialCharacterLevel() { return GetCharacterLevel(); }

}  // namespace qx::client::graphics
