/*
 * Turns a scene draw into one set of material values and hands them to a uniform sink, either the
 * GL one made here or one the caller passes in. The draw goes through camera and quality gates,
 * gets a surface code, then takes a category from its texture, a mesh hint or an armour name, and
 * ends in a single table upload. Hints, the armour cache, the sparkle counts and the
 * alpha-to-coverage flag live in one static store, while settings and draw counters sit in the
 * shared frame state. RotateMeshHints belongs between frames, because draws also look up the hints
 * of the frame before.
 */
#include "graphics/postprocess/MaterialBinding.h"

#include <array>
#include <string>
#include <unordered_map>

#include "graphics/GLCompatibilityForwarders.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/TextureNames.h"
#include "graphics/postprocess/EffectPass.h"
#include "graphics/postprocess/MaterialClassification.h"
#include "graphics/postprocess/MaterialFrame.h"
#include "graphics/postprocess/MaterialRules.h"
#include "graphics/postprocess/MaterialUniforms.h"

namespace qx::client::graphics {

namespace {

constexpr uint32_t kSparklesPerFrame = 24;

// Hints are held for two frames because the plain draw of a mesh can come before the chrome, oil
// or metal pass that tells its category.
struct MaterialBindingState {
  std::unordered_map<uint64_t, int> hintsNow;
  std::unordered_map<uint64_t, int> hintsLast;
  std::unordered_map<uint64_t, int> armour;
  MaterialItemNameReader itemNames = nullptr;
  bool alphaToCoverage = false;
  uint32_t sparkleFrame = 0;
  uint32_t sparkleCount = 0;
  uint32_t sparkleTotal = 0;
};

MaterialBindingState& BindingStore() {
  static MaterialBindingState state;
  return state;
}

// Puts the model above the low 16 bits of the mesh, so model 2 with mesh 3 gives 0x20003. The mask
// turns a mesh of -1 into 0xFFFF; without it the sign bits would spill over the model.
uint64_t MaterialMeshKey(int32_t model, int32_t mesh) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(model)) << 16) ^ static_cast<uint64_t>(mesh & 0xFFFF);
}

// The added one maps item -1 to 0, which keeps its sign bits out of the texture part. Texture 5
// with item 7 gives 0x500008.
uint64_t ArmourCacheKey(int32_t texture, int32_t item) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(texture)) << 20) ^
         static_cast<uint64_t>(static_cast<int64_t>(item) + 1);
}

void SetMaterialAlphaToCoverage(bool on) {
  MaterialBindingState& state = BindingStore();
  // The flag mirrors the GL state, so a run of draws that agree makes no GL calls. Code that
  // switches this state directly would leave the flag stale.
  if (state.alphaToCoverage == on) return;
  if (on) {
    glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  } else {
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  }
  state.alphaToCoverage = on;
}

int TextureSurfaceCode(int32_t texture) {
  // Only three-channel textures can have a surface code, whatever their file name says.
  if (TextureChannelsOf(texture) != 3) return 0;
  const char* name = TextureFileNameOf(texture);
  return name != nullptr ? ClassifySurfaceTexture(name) : 0;
}

// The category a chrome, oil or metal pass stands for (the pass number less
// 100 when it is 100 or more).
int MaterialPassCategory(int passKind) {
  // Pass 111 is read as 11 and picks modeCategories[2], while 100 comes down to 0 and gives no
  // category.
  const int pass = passKind >= 100 ? passKind - 100 : passKind;
  if (pass <= 0) return 0;
  const MaterialTable& table = GetMaterialTable();
  if (pass == 11) return table.modeCategories[2];
  if (pass == 10) return table.modeCategories[1];
  return table.modeCategories[0];
}

// Name matching runs once per texture and item pair. A result of 0 is stored as well, so names
// that match nothing are not searched again.
int CachedArmourCategory(int32_t texture, int32_t item) {
  MaterialBindingState& state = BindingStore();
  const uint64_t key = ArmourCacheKey(texture, item);
  auto found = state.armour.find(key);
  if (found != state.armour.end()) return found->second;
  const std::string_view itemName = item >= 0 && state.itemNames != nullptr ? state.itemNames(item) : std::string_view();
  const char* textureName = TextureFileNameOf(texture);
  const int category = ClassifyArmourName(itemName, textureName != nullptr ? textureName : "");
  state.armour.emplace(key, category);
  return category;
}

}  // namespace

void BindDrawMaterial(GLuint program, const DrawMaterialInputs& draw) {
  GLMaterialUniformSink sink;
  BindDrawMaterial(program, draw, sink);
}

void BindDrawMaterial(GLuint program, const DrawMaterialInputs& draw, IMaterialUniformSink& sink) {
  // Set ahead of the camera test, so draws under another camera get their effect values too.
  SetFxUniforms(program, draw.projection, draw.blendMode, draw.soft, sink);
  MaterialFrameState& frame = GetMaterialFrameState();
  const bool camera = DrawsUnderFrameCamera(draw.projection, draw.view);
  // The partKind range also keeps the index into counts.parts below within 0 to 4.
  const bool characterPath = frame.characterLevel > 0 && camera && draw.pbrAllowed && draw.passKind == 0 &&
                             draw.partKind >= 1 && draw.partKind <= 5 && (draw.drawFlags & 1) != 0;
  const int surface =
      frame.surfacePath && draw.surfaceAllowed && draw.texture >= 0 && camera ? TextureSurfaceCode(draw.texture) : 0;

  int category = 0;
  // At character level 2 and up a character draw gets a category even with materialQuality 0; it
  // is then left out of the pbr count.
  const bool categoryWanted = frame.materialQuality > 0 || (characterPath && frame.characterLevel >= 2);
  if (categoryWanted && camera && draw.texture >= 0) {
    if (draw.passKind != 0) {
      const int hint = draw.model != 0 ? MaterialPassCategory(draw.passKind) : 0;
      // The pass leaves its category for the plain draw of the mesh and itself uploads category 0.
      // If a mesh has several such passes, the last one drawn sets the hint.
      if (hint > 0) BindingStore().hintsNow[MaterialMeshKey(draw.model, draw.mesh)] = hint;
    } else if (draw.pbrAllowed && (surface == 0 || surface == 24)) {
      // Surface code 24 is the general one and can go together with a category; the more specific
      // codes exclude it.
      bool fellToDefault = false;
      category = GetTextureMaterialCategory(draw.texture, &fellToDefault);
      if (fellToDefault && draw.model != 0) {
        // A chrome, oil or metal pass of the same mesh in this or the last
        // frame turns its Default texture into the pass's category.
        const uint64_t key = MaterialMeshKey(draw.model, draw.mesh);
        // A hint from this frame wins over one from the last, so a changed pass takes effect as
        // soon as it has been drawn.
        auto hint = BindingStore().hintsNow.find(key);
        if (hint != BindingStore().hintsNow.end()) {
          category = hint->second;
        } else if ((hint = BindingStore().hintsLast.find(key)) != BindingStore().hintsLast.end()) {
          category = hint->second;
        }
      }
      if (characterPath && draw.partKind == 2 && category > 0) {
        const int armour = CachedArmourCategory(draw.texture, draw.item);
        // The armour name refines only categories 1 and 2. Category 2 with an armour result of 8
        // becomes 8, but a 7 chosen by a table rule stays 7.
        if (armour != 0 && (category == 1 || category == 2)) category = armour;
      }
      if (category > 0 && frame.materialQuality > 0) ++frame.counts.pbr;
    }
  }

  std::array<float, 4> character{};
  int flags = draw.drawFlags;
  if (characterPath) {
    // A character draw with flags 1 and a four-channel texture uploads flags 9.
    if (TextureChannelsOf(draw.texture) == 4) flags |= 8;
    ++frame.counts.parts[static_cast<size_t>(draw.partKind - 1)];
    character = {static_cast<float>(draw.partKind), static_cast<float>(flags), draw.value1, draw.value2};
  }
  // Decided anew for each draw, so the first draw after a wing that does not qualify switches it
  // off again.
  SetMaterialAlphaToCoverage(draw.partKind == 5 && frame.characterFrame[2] > 0.5f && (flags & 8) != 0);
  const bool lit = camera && draw.pbrAllowed && frame.lights.count > 0;
  MaterialUpload upload;
  upload.surfaceCode = surface;
  upload.lit = lit;
  upload.category = category;
  upload.categoryActive = category > 0;
  // Points at a local array, so the upload has to read it before this function returns.
  upload.characterDraw = &character;
  UploadMaterialTable(program, upload, sink);
}

void BindTerrainMaterials(GLuint program, const float* projection, const float* view) {
  GLMaterialUniformSink sink;
  BindTerrainMaterials(program, projection, view, sink);
}

void BindTerrainMaterials(GLuint program, const float* projection, const float* view, IMaterialUniformSink& sink) {
  SetMaterialAlphaToCoverage(false);
  MaterialFrameState& frame = GetMaterialFrameState();
  const bool camera = DrawsUnderFrameCamera(projection, view);
  if (camera) frame.terrainSeen = true;
  const bool categoryActive = camera && frame.materialQuality > 0;
  const bool lit = camera && frame.lights.count > 0;
  MaterialUpload upload;
  upload.lit = lit;
  upload.categoryActive = categoryActive;
  if (camera && frame.surfacePath) {
    // A switch: the tiles' own codes come with the packs below.
    upload.surfaceCode = 1;
    UploadMaterialTable(program, upload, sink);
    ++frame.counts.terrainSurface;
  } else {
    // Also runs under a foreign camera, with lights and categories off, because a GL program keeps
    // its uniform values from earlier draws.
    UploadMaterialTable(program, upload, sink);
    if (!camera) return;
  }
  if (categoryActive) ++frame.counts.terrainPbr;
  if (!frame.surfacePath && !categoryActive) return;
  std::array<int, kTerrainTileTextures> packs{};
  for (int i = 0; i < kTerrainTileTextures; ++i) {
    const int32_t texture = kFirstTerrainTileTexture + i;
    if (TextureFileNameOf(texture) == nullptr) continue;
    const int surface = frame.surfacePath ? TextureSurfaceCode(texture) : 0;
    const int category = categoryActive && (surface == 0 || surface == 24) ? GetTextureMaterialCategory(texture) : 0;
    // Surface 24 with category 2 packs to 536. Surface codes must stay below 256 for the two parts
    // to be separable; tiles without a file name keep 0.
    packs[static_cast<size_t>(i)] = surface + 256 * category;
  }
  UploadTerrainMaterials(program, packs, sink);
}

bool IsSurfaceTerrainTexture(int32_t texture) {
  const MaterialFrameState& frame = GetMaterialFrameState();
  return frame.active && frame.surfacePath && texture >= kFirstTerrainTileTexture &&
         texture < kFirstTerrainTileTexture + kTerrainTileTextures && TextureSurfaceCode(texture) != 0;
}

bool IsFoamTexture(int32_t texture) {
  const MaterialFrameState& frame = GetMaterialFrameState();
  return frame.active && frame.surfacePath && texture >= 0 && TextureSurfaceCode(texture) == 23;
}

MaterialItemNameReader SetMaterialItemNameReader(MaterialItemNameReader reader) {
  const MaterialItemNameReader previous = BindingStore().itemNames;
  BindingStore().itemNames = reader;
  // The cached categories came from names given by the old reader, so they must go when it
  // changes.
  BindingStore().armour.clear();
  return previous;
}

void RotateMeshHints() {
  MaterialBindingState& state = BindingStore();
  // Swapping and then clearing drops hints older than one frame. Calling this twice without draws
  // in between loses them all.
  state.hintsLast.swap(state.hintsNow);
  state.hintsNow.clear();
}

size_t MeshHintCount() { return BindingStore().hintsNow.size(); }

size_t ArmourNameCacheSize() { return BindingStore().armour.size(); }

bool TakeSparkleSlot() {
  const MaterialFrameState& frame = GetMaterialFrameState();
  MaterialBindingState& state = BindingStore();
  if (!frame.active) return false;
  // The count restarts on the first request of a new frame, so no per-frame reset call is needed;
  // the 25th request in a frame is refused.
  if (state.sparkleFrame != frame.frameCounter) {
    state.sparkleFrame = frame.frameCounter;
    state.sparkleCount = 0;
  }
  if (state.sparkleCount >= kSparklesPerFrame) return false;
  ++state.sparkleCount;
  ++state.sparkleTotal;
  return true;
}

uint32_t SparkleTotal() { return BindingStore().sparkleTotal; }

void ResetSparkleTotal() { BindingStore().sparkleTotal = 0; }

void FlushMaterialDraws() {
  CompatFlush();
  GetRender3DBackendHolder().Flush();
}

void EndMaterialDraws() { SetMaterialAlphaToCoverage(false); }

void ResetMaterialBindingForTest() {
  MaterialBindingState& state = BindingStore();
  // The item name reader outlives the reset, so it need not be installed again.
  const MaterialItemNameReader names = state.itemNames;
  state = MaterialBindingState{};
  state.itemNames = names;
}

}  // namespace qx::client::graphics
