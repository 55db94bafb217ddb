#include "graphics/postprocess/MaterialUniforms.h"

#include <unordered_map>

#include "graphics/GL.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialMaps.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessLog.h"

namespace qx::client::graphics {

namespace {

struct PbrUniformSet {
  int32_t material = -1;
  int32_t camera = -1;
  int32_t time = -1;
  int32_t materialMaps = -1;
  int32_t mapsReady = -1;
  int lastSurface = -99;
  uint32_t frameStamp = 0;
  int32_t lightCount = -1;
  int32_t lightPos = -1;
  int32_t lightColor = -1;
  int32_t lightSpot = -1;
  int32_t lightClassic = -1;
  int32_t sunDir = -1;
  int32_t sunTint = -1;
  int lastLightCount = -99;
  uint32_t lightStamp = 0;
  int32_t pbrQuality = -1;
  int32_t category = -1;
  int32_t catA = -1;
  int32_t catB = -1;
  int32_t sky = -1;
  int32_t ground = -1;
  int lastPbrQuality = -99;
  int lastCategory = -99;
  uint32_t tableStamp = 0;
};

std::unordered_map<uint32_t, PbrUniformSet>& UniformSets() {
  static std::unordered_map<uint32_t, PbrUniformSet> sets;
  return sets;
}

// Sends to the program that is current.
class GLMaterialUniformSink final : public IMaterialUniformSink {
 public:
  void SetInt(int32_t location, int value) override { glUniform1i(location, value); }
  void SetFloat(int32_t location, float value) override { glUniform1f(location, value); }
  void SetVec3(int32_t location, const float* value) override { glUniform3fv(location, 1, value); }
  void SetVec4Array(int32_t location, int count, const float* values) override {
    glUniform4fv(location, count, values);
  }
  int DrainErrors() override { return DrainGlErrors(); }
};

// Samplers of different types may not share a unit in one program, so the
// material maps and the effect depth get units of their own at once.
void PointSamplersAtTheirUnits(uint32_t program, int32_t maps, int32_t depth) {
  if (maps < 0 && depth < 0) return;
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  glUseProgram(program);
  if (maps >= 0) glUniform1i(maps, kMaterialMapsUnit);
  if (depth >= 0) glUniform1i(depth, kEffectDepthUnit);
  glUseProgram(static_cast<GLuint>(current));
}

}  // namespace

void CachePbrUniformSet(uint32_t program) {
  CachePbrUniformSet(program, [](uint32_t p, const char* name) { return glGetUniformLocation(p, name); });
  const PbrUniformSet& set = UniformSets()[program];
  PointSamplersAtTheirUnits(program, set.materialMaps, glGetUniformLocation(program, "sFxDepth"));
}

void CachePbrUniformSet(uint32_t program, const UniformLocationLookup& lookup) {
  PbrUniformSet set;
  set.material = lookup(program, "sMaterial");
  set.camera = lookup(program, "sCamera");
  set.time = lookup(program, "sTime");
  set.materialMaps = lookup(program, "sMaterialMaps");
  set.mapsReady = lookup(program, "sMapsReady");
  set.lightCount = lookup(program, "sLightCount");
  set.lightPos = lookup(program, "sLightPos");
  set.lightColor = lookup(program, "sLightColor");
  set.lightSpot = lookup(program, "sLightSpot");
  set.lightClassic = lookup(program, "sLightClassic");
  set.sunDir = lookup(program, "sSunDir");
  set.sunTint = lookup(program, "sSunTint");
  set.pbrQuality = lookup(program, "sPbrQuality");
  set.category = lookup(program, "sCategory");
  set.catA = lookup(program, "sCatA");
  set.catB = lookup(program, "sCatB");
  set.sky = lookup(program, "sEnvSky");
  set.ground = lookup(program, "sEnvGround");
  if (set.material >= 0 && set.pbrQuality < 0) {
    WritePostProcessLog("[Vizevovu324] programa %u sem uniformes PBR (o driver removeu); PBR nao atua nele", program);
  }
  UniformSets()[program] = set;
}

void UploadMaterialTable(uint32_t program, int surfaceCode, bool lit, int category) {
  GLMaterialUniformSink sink;
  UploadMaterialTable(program, surfaceCode, lit, category, sink);
}

void UploadMaterialTable(uint32_t program, int surfaceCode, bool lit, int category, IMaterialUniformSink& sink) {
  auto found = UniformSets().find(program);
  if (found == UniformSets().end()) return;
  PbrUniformSet& set = found->second;
  MaterialFrameState& frame = GetMaterialFrameState();
  if (!frame.active) {
    // Outside a set-up frame the draw shades as the classic path does.
    surfaceCode = 0;
    lit = false;
    category = 0;
  }
  if (set.materialMaps >= 0) sink.SetInt(set.materialMaps, kMaterialMapsUnit);
  if (set.mapsReady >= 0) sink.SetInt(set.mapsReady, MaterialMapsReady() ? 1 : 0);
  if (surfaceCode != set.lastSurface) {
    if (set.material >= 0) sink.SetInt(set.material, surfaceCode);
    set.lastSurface = surfaceCode;
  }
  const int lights = lit ? frame.lights.count : 0;
  const int quality = frame.active ? frame.materialQuality : 0;
  const bool categoryInUse = category > 0 && quality >= 1;
  if ((surfaceCode != 0 || lights != 0 || categoryInUse) && set.frameStamp != frame.frameCounter) {
    if (set.camera >= 0) sink.SetVec3(set.camera, frame.camera.data());
    if (set.time >= 0) sink.SetFloat(set.time, frame.time);
    if (set.sunDir >= 0) sink.SetVec3(set.sunDir, frame.sunDirection.data());
    if (set.sunTint >= 0) sink.SetVec3(set.sunTint, frame.sunColour.data());
    if (quality > 0) {
      if (set.sky >= 0) sink.SetVec3(set.sky, frame.sky.data());
      if (set.ground >= 0) sink.SetVec3(set.ground, frame.ground.data());
    }
    set.frameStamp = frame.frameCounter;
  }
  if (quality != set.lastPbrQuality) {
    if (set.pbrQuality >= 0) sink.SetInt(set.pbrQuality, quality);
    set.lastPbrQuality = quality;
  }
  if (categoryInUse && set.tableStamp != MaterialTableVersion() && set.catA >= 0 && set.catB >= 0) {
    // What earlier GL work left behind is not this upload's error.
    sink.DrainErrors();
    sink.SetVec4Array(set.catA, kMaterialCategoryCount, MaterialCategoryArrayA()[0].data());
    sink.SetVec4Array(set.catB, kMaterialCategoryCount, MaterialCategoryArrayB()[0].data());
    set.tableStamp = MaterialTableVersion();
    const int error = sink.DrainErrors();
    if (error != 0 && !frame.pbrLatched) {
      frame.pbrLatched = true;
      WritePostProcessLog("[Vizevovu324] GL error 0x%X ao enviar a tabela de materiais; PBR desligado neste cliente",
                          static_cast<unsigned>(error));
    }
  }
  const int sentCategory = categoryInUse ? category : 0;
  if (set.lastCategory != sentCategory) {
    if (set.category >= 0) sink.SetInt(set.category, sentCategory);
    set.lastCategory = sentCategory;
  }
  if (lights > 0 && set.lightStamp != frame.frameCounter) {
    if (set.lightPos >= 0) sink.SetVec4Array(set.lightPos, lights, frame.lights.position[0].data());
    if (set.lightColor >= 0) sink.SetVec4Array(set.lightColor, lights, frame.lights.colour[0].data());
    if (set.lightSpot >= 0) sink.SetVec4Array(set.lightSpot, lights, frame.lights.spot[0].data());
    if (set.lightClassic >= 0) sink.SetVec4Array(set.lightClassic, lights, frame.lights.classic[0].data());
    set.lightStamp = frame.frameCounter;
  }
  if (lights != set.lastLightCount) {
    if (set.lightCount >= 0) sink.SetInt(set.lightCount, lights);
    set.lastLightCount = lights;
  }
  if (lights != 0 && set.lightCount >= 0) ++frame.litBindings;
}

void ReleasePbrUniformSets() { UniformSets().clear(); }

}  // namespace qx::client::graphics
