/*
 * Keeps, for each GL program id, the uniform locations and the values last sent, and uses them to
 * skip uniform calls that would change nothing. Caching a program stores a fresh set; an upload
 * then finds that set, combines the draw's request with the shared frame state and sends the
 * differences through a sink. The shorter upload overloads all end in the one taking a
 * MaterialUpload and a sink. A program must be cached after linking before uploads reach it, and
 * it must be current during an upload, because nothing here binds it for the draw.
 */
#include "graphics/postprocess/MaterialUniforms.h"

#include <cstring>
#include <unordered_map>

#include "graphics/GL.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialMaps.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/PostPassHelpers.h"
#include "graphics/postprocess/PostProcessLog.h"

namespace qx::client::graphics {

namespace {

// Locations start at -1, GL's value for a uniform that is absent. The last-sent values start at
// -99 or -1 so that the first real value differs and is sent. The stamps hold the frame counter or
// table version of the last send; they start at 0, so a counter or version of 0 reads as already
// sent.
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
  int32_t terrainMaterials = -1;
  int32_t envQuality = -1;
  int32_t envFlags = -1;
  int32_t envParams = -1;
  int lastEnvQuality = -99;
  uint32_t envStamp = 0;
  int32_t charQuality = -1;
  int32_t charDraw = -1;
  int32_t charFrame = -1;
  int32_t charAmbient = -1;
  int lastCharQuality = -99;
  std::array<float, 4> lastCharDraw{-1.0f, -1.0f, -1.0f, -1.0f};
  uint32_t charStamp = 0;
};

// Built on first use. References to its elements stay valid when other programs are added, but not
// after the map is cleared.
std::unordered_map<uint32_t, PbrUniformSet>& UniformSets() {
  static std::unordered_map<uint32_t, PbrUniformSet> sets;
  return sets;
}


// Samplers of different types may not share a unit in one program, so the
// material maps and the effect depth get units of their own at once.
void PointSamplersAtTheirUnits(uint32_t program, int32_t maps, int32_t depth) {
  if (maps < 0 && depth < 0) return;
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  // glUniform1i writes to the current program, so this one is made current for the two calls and
  // the caller's is put back afterwards. Samplers start at unit 0 after linking, where they could
  // collide with a sampler of another type.
  glUseProgram(program);
  if (maps >= 0) glUniform1i(maps, kMaterialMapsUnit);
  if (depth >= 0) glUniform1i(depth, kEffectDepthUnit);
  glUseProgram(static_cast<GLuint>(current));
}

}  // namespace

void GLMaterialUniformSink::SetInt(int32_t location, int value) { glUniform1i(location, value); }
void GLMaterialUniformSink::SetFloat(int32_t location, float value) { glUniform1f(location, value); }
void GLMaterialUniformSink::SetVec3(int32_t location, const float* value) { glUniform3fv(location, 1, value); }
void GLMaterialUniformSink::SetVec4Array(int32_t location, int count, const float* values) {
  glUniform4fv(location, count, values);
}
void GLMaterialUniformSink::SetIntArray(int32_t location, int count, const int* values) {
  glUniform1iv(location, count, values);
}
int GLMaterialUniformSink::DrainErrors() { return DrainGlErrors(); }

void CachePbrUniformSet(uint32_t program) {
  CachePbrUniformSet(program, [](uint32_t p, const char* name) { return glGetUniformLocation(p, name); });
  const PbrUniformSet& set = UniformSets()[program];
  // The depth sampler's location is needed just this once, so it is looked up here and not kept in
  // the set.
  PointSamplersAtTheirUnits(program, set.materialMaps, glGetUniformLocation(program, "sFxDepth"));
}

void CachePbrUniformSet(uint32_t program, const UniformLocationLookup& lookup) {
  // Starting from a fresh set also forgets the last-sent values. Linking resets a program's
  // uniforms, so remembered values from an earlier link would suppress sends that are needed
  // again.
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
  set.terrainMaterials = lookup(program, "sTerrainMaterials");
  set.envQuality = lookup(program, "sEnvQuality");
  set.envFlags = lookup(program, "sEnvFlags");
  set.envParams = lookup(program, "sEnvParams");
  set.charQuality = lookup(program, "sCharQuality");
  set.charDraw = lookup(program, "sCharDraw");
  set.charFrame = lookup(program, "sCharFrame");
  set.charAmbient = lookup(program, "sCharAmbient");
  // The linker drops uniforms that the shader does not use. Such a program is only logged; its set
  // is still stored and its other uniforms are served.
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
  // Without an explicit flag, a category above 0 counts as active: 3 is active, 0 is not. With no
  // character vector, character programs receive zeros.
  UploadMaterialTable(program, MaterialUpload{surfaceCode, lit, category, category > 0, nullptr}, sink);
}

void UploadMaterialTable(uint32_t program, const MaterialUpload& upload) {
  GLMaterialUniformSink sink;
  UploadMaterialTable(program, upload, sink);
}

void UploadMaterialTable(uint32_t program, const MaterialUpload& upload, IMaterialUniformSink& sink) {
  auto found = UniformSets().find(program);
  if (found == UniformSets().end()) return;
  PbrUniformSet& set = found->second;
  MaterialFrameState& frame = GetMaterialFrameState();
  int surfaceCode = upload.surfaceCode;
  bool lit = upload.lit;
  int category = upload.category;
  if (!frame.active) {
    // Outside a set-up frame the draw shades as the classic path does.
    surfaceCode = 0;
    lit = false;
    category = 0;
  }
  // These two have no remembered value and go out on every call, so a change in the maps'
  // readiness reaches the program at its next draw.
  if (set.materialMaps >= 0) sink.SetInt(set.materialMaps, kMaterialMapsUnit);
  if (set.mapsReady >= 0) sink.SetInt(set.mapsReady, MaterialMapsReady() ? 1 : 0);
  if (surfaceCode != set.lastSurface) {
    if (set.material >= 0) sink.SetInt(set.material, surfaceCode);
    set.lastSurface = surfaceCode;
  }
  const int lights = lit ? frame.lights.count : 0;
  // An inactive frame turns all levels to 0, and the comparisons below send those zeros, so a
  // program shaded in an earlier frame does not keep its old levels.
  const int quality = frame.active ? frame.materialQuality : 0;
  const int environment = frame.active ? frame.environmentLevel : 0;
  const int character = frame.active ? frame.characterLevel : 0;
  // Category 5 with quality 0 and character level 1 is sent as 0; at character level 2, or quality
  // 1, it is sent as 5.
  const bool categoryInUse = upload.categoryActive && category > 0 && (quality >= 1 || character >= 2);
  if ((surfaceCode != 0 || lights != 0 || categoryInUse || environment > 0 || character > 0) &&
      set.frameStamp != frame.frameCounter) {
    if (set.camera >= 0) sink.SetVec3(set.camera, frame.camera.data());
    if (set.time >= 0) sink.SetFloat(set.time, frame.time);
    if (set.sunDir >= 0) sink.SetVec3(set.sunDir, frame.sunDirection.data());
    if (set.sunTint >= 0) sink.SetVec3(set.sunTint, frame.sunColour.data());
    if (quality > 0 || environment > 0 || character > 0) {
      if (set.sky >= 0) sink.SetVec3(set.sky, frame.sky.data());
      if (set.ground >= 0) sink.SetVec3(set.ground, frame.ground.data());
    }
    // One stamp covers camera, time, sun, sky and ground, so these frame values must be final
    // before the program's first draw that needs them. A later change in the same frame waits for
    // the next frame counter.
    set.frameStamp = frame.frameCounter;
  }
  if (quality != set.lastPbrQuality) {
    if (set.pbrQuality >= 0) sink.SetInt(set.pbrQuality, quality);
    set.lastPbrQuality = quality;
  }
  if (environment != set.lastEnvQuality) {
    if (set.envQuality >= 0) sink.SetInt(set.envQuality, environment);
    set.lastEnvQuality = environment;
  }
  // Has its own stamp, so it does not depend on whether the block above ran for this draw.
  if (environment > 0 && set.envStamp != frame.frameCounter) {
    if (set.envFlags >= 0) sink.SetInt(set.envFlags, frame.environmentFlags);
    if (set.envParams >= 0) sink.SetVec4Array(set.envParams, 1, frame.environmentParams.data());
    set.envStamp = frame.frameCounter;
  }
  if (set.charQuality >= 0 && character != set.lastCharQuality) {
    sink.SetInt(set.charQuality, character);
    set.lastCharQuality = character;
  }
  if (character > 0) {
    if (set.charStamp != frame.frameCounter) {
      if (set.charFrame >= 0) sink.SetVec4Array(set.charFrame, 1, frame.characterFrame.data());
      if (set.charAmbient >= 0) sink.SetVec3(set.charAmbient, frame.characterAmbient.data());
      set.charStamp = frame.frameCounter;
    }
    // A draw without a vector sends zeros so that it does not inherit the previous draw's. After
    // (1, 0, 0.5, 0), the first such draw sends zeros and the second sends nothing.
    static const std::array<float, 4> kNoCharacter{};
    const std::array<float, 4>& draw = upload.characterDraw != nullptr && frame.active ? *upload.characterDraw : kNoCharacter;
    if (set.charDraw >= 0 && std::memcmp(draw.data(), set.lastCharDraw.data(), sizeof(float) * 4) != 0) {
      sink.SetVec4Array(set.charDraw, 1, draw.data());
      set.lastCharDraw = draw;
    }
  }
  if (categoryInUse && set.tableStamp != MaterialTableVersion() && set.catA >= 0 && set.catB >= 0) {
    // What earlier GL work left behind is not this upload's error.
    sink.DrainErrors();
    // The count is in vec4s: 13 categories read 52 consecutive floats from each array.
    sink.SetVec4Array(set.catA, kMaterialCategoryCount, MaterialCategoryArrayA()[0].data());
    sink.SetVec4Array(set.catB, kMaterialCategoryCount, MaterialCategoryArrayB()[0].data());
    // Stamped before the error check, so a failed upload is not repeated for the same table
    // version. The latch is in the shared frame state, so a failure in a second program is not
    // logged again while it is set.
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
  // The arrays go out at the first lit draw of a frame, and the count follows separately. With 5
  // lights, a lit draw sends 5 entries per array and count 5, an unlit one then sends only count
  // 0, and the next lit one only count 5.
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
  // Uses the local surface code, already zeroed outside an active frame, so such draws are not
  // counted.
  if (surfaceCode != 0) ++frame.counts.textured;
  if (lights != 0 && set.lightCount >= 0) ++frame.litBindings;
}

bool UploadTerrainMaterials(uint32_t program, const std::array<int, 64>& packs) {
  GLMaterialUniformSink sink;
  return UploadTerrainMaterials(program, packs, sink);
}

bool UploadTerrainMaterials(uint32_t program, const std::array<int, 64>& packs, IMaterialUniformSink& sink) {
  auto found = UniformSets().find(program);
  if (found == UniformSets().end() || found->second.terrainMaterials < 0) return false;
  // Nothing is remembered here: every call sends all 64 values, so the caller decides when a
  // resend is worthwhile.
  sink.SetIntArray(found->second.terrainMaterials, static_cast<int>(packs.size()), packs.data());
  return true;
}

// The GL programs themselves are not deleted. Uploads to them return early until they are cached
// again.
void ReleasePbrUniformSets() { UniformSets().clear(); }

}  // namespace qx::client::graphics
