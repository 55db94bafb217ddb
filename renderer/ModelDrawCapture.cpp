// Capture of model mesh draws into commands: the texture, colour, generated
// coordinate and light rules of one draw, and the start of a capture.
#include <chrono>
#include <cmath>
#include <cstring>

#include "app/ConfigCache.h"
#include "app/FrameClock.h"
#include "app/FrameProfiler.h"
#include "app/Math3D.h"
#include "assets/BMD.h"
#include "assets/BitmapEntry.h"
#include "assets/BitmapIdsLoading.h"
#include "assets/BitmapIdsTextures.h"
#include "assets/GlobalBitmap.h"
#include "assets/TextureNameFlags.h"
#include "assets/TextureNumbers.h"
#include "assets/WaterTextureFrame.h"
#include "renderer/LegacyModelMetrics.h"
#include "graphics/ModelBatch.h"
#include "renderer/ModelEffectsOption.h"
#include "graphics/NamedTimings.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/ProjectionState.h"
#include "renderer/SkinnedModelShader.h"

namespace qx::client::graphics {

using render3d::ModelDrawCommand;

namespace {

// From this alpha up a draw counts as opaque; the uses differ in whether exactly 0.99 is included.
constexpr float kOpaqueAlpha = 0.99f;
constexpr int32_t kFlagColor = 0x1;
constexpr int32_t kFlagTexture = 0x2;
constexpr int32_t kFlagChrome = 0x4;
constexpr int32_t kFlagMetal = 0x8;
constexpr int32_t kFlagShadow = 0x20;
constexpr int32_t kFlagBright = 0x40;
constexpr int32_t kFlagChrome2 = 0x200;
constexpr int32_t kFlagChrome3 = 0x800;
constexpr int32_t kFlagChrome4 = 0x1000;
constexpr int32_t kFlagChrome5 = 0x4000;
constexpr int32_t kFlagGloss = 0x8000;
constexpr int32_t kFlagChrome6 = 0x10000;
constexpr int32_t kFlagChrome7 = 0x20000;
constexpr int32_t kFlagChrome8 = 0x80000;
constexpr int32_t kFlagFlameChrome = 0x100000;
// The union of the eleven flags in kChromeModes. A flag added to one must be added to the other,
// or the draw would miss the generated branch or keep mode 0.
constexpr int32_t kGeneratedMask = 0x1bda0c;
// Covers chrome 3, 4, 5, 7, 8 and bright. It is tested only inside the generated branch, so bright
// alone never triggers it.
constexpr int32_t kAlphaScalesLightMask = 0xa5840;

// Highest-priority generated-coordinate bit first.
struct ChromeModeRow {
  int32_t flag;
  int32_t mode;
};
// The first matching row wins, and the order is not that of the bit values: metal with chrome
// (0xc) gives mode 11, not 1.
constexpr ChromeModeRow kChromeModes[] = {
    {kFlagMetal, 11},  {kFlagGloss, 10},   {kFlagFlameChrome, 9}, {kFlagChrome8, 8},
    {kFlagChrome7, 7}, {kFlagChrome6, 6},  {kFlagChrome5, 5},     {kFlagChrome4, 4},
    {kFlagChrome3, 3}, {kFlagChrome2, 2},  {kFlagChrome, 1},
};

bool IsSkinPlaceholder(int32_t tex) {
  return tex == assets::BITMAP_SKIN || tex == assets::BITMAP_HAIR || tex == assets::BITMAP_HQSKIN ||
         tex == assets::BITMAP_HQSKIN2 || tex == assets::BITMAP_HQSKIN3 || tex == assets::BITMAP_HQHAIR;
}

double CaptureMsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The settings are read on the first call and stay fixed for the life of the process.
// Initialisation is positional, so the order must match the fields of PoseBankSwitches.
const PoseBankSwitches& GetPoseBankSwitches() {
  static const PoseBankSwitches switches{clientconfig::ReadConfigIntCached("FPS", "HashDefer", 1) != 0,
                                         qx::clientconfig::ReadConfigIntCached("FPS", "BonePool", 1) != 0,
                                         qx::clientconfig::ReadConfigIntCached("FPS", "CmdInPlace", 1) != 0};
  return switches;
}

PoseBankRuntime& GetPoseBankRuntime() {
  static PoseBankRuntime runtime;
  return runtime;
}

void PoseBankRuntime::ResetForTests() { *this = PoseBankRuntime{}; }

// Must run before SubmitModel, which ignores calls until capturing_ is set. It clears the batch
// colour left by earlier draws and makes the first stored command fetch new matrices.
bool PoseBankRuntime::BeginCapture() {
  capturing_ = true;
  ResetModelBatchColor();
  const ModelEffectsOption option = GetModelEffectsOption();
  // Without a window nothing is reduced. With one, full effects need both a render level above 0
  // and effectsOn, so level 0 reduces them even when effectsOn is set.
  reducedEffects = option.windowPresent && !(option.renderLevel > 0 && option.effectsOn);
  captureMatricesValid_ = false;
  return reducedEffects;
}

// Sets the pose and light context that later SubmitModel calls use. The hash and snapshot are
// cleared so that the previous pose is not carried over to the new bones.
void PoseBankRuntime::TransformOnGpu(assets::BMD* model, const float* boneData, uint8_t useBodyOrigin) {
  contextUseBodyOrigin = useBodyOrigin;
  boneData_ = boneData;
  poseHash_ = 0;
  currentSnapshot.reset();
  // A model without PerVertexLight leaves the old light vector in place; its commands carry that
  // vector with enableLight 0.
  if (boneData != nullptr && model != nullptr && model->PerVertexLight != 0) {
    Matrix34 rotation;
    EulerDegreesToMatrix(model->LightRotation, rotation);
    const float light[3] = {1.3f, 0.0f, 2.0f};
    RotateVectorInverse(light, rotation, contextLight_);
  }
}

// Resolves one mesh draw into a command: first the texture, then colour and coordinate mode by
// flag priority, then the effects filter and the push. It has lasting side effects, as it may
// change the model's BodyLight, the mesh's ChromeOff and the shared batch colour, so the order of
// submissions matters.
void PoseBankRuntime::SubmitModel(assets::BMD* model, int32_t meshIndex, int32_t flags, float A, int32_t BM,
                                  float BML, float U, float V, int32_t texArg) {
  const bool profiling = GetFrameProfilerConfig().enabled;
  const auto start = std::chrono::steady_clock::now();
  // The destructor records the time on every way out, including the many early returns.
  struct CaptureTiming {
    bool on;
    std::chrono::steady_clock::time_point start;
    ~CaptureTiming() {
      if (on) AccumulateNamedTiming("m_capture", CaptureMsSince(start), 1);
    }
  } timing{profiling, start};

  if (!capturing_ || model == nullptr) return;
  ModelDrawCommand head;
  head.model = model;
  head.mesh = meshIndex;
  head.renderFlag = flags;
  head.blendMesh = BM;
  head.blendMeshLight = BML;

  // Shadow overrides all other flags. This path needs no texture and does not look up the mesh, so
  // the index is stored unchecked.
  if ((flags & kFlagShadow) != 0) {
    head.alpha = A;
    head.bodyLight[3] = A;
    head.enableLight = 0;
  } else {
    if (meshIndex < 0 || meshIndex >= static_cast<int>(model->GpuMeshes.size())) return;
    assets::ModelGpuMesh& g = model->GpuMeshes[static_cast<size_t>(meshIndex)];
    const size_t slot = static_cast<size_t>(g.Texture);
    if (g.Texture < 0 || slot >= model->TextureIds.size()) return;
    int32_t tex = model->TextureIds[slot];
    if (tex == assets::BITMAP_HIDE) return;
    const bool skin = IsSkinPlaceholder(tex);
    // A skin placeholder passes only with the colour flag or with flags exactly equal to texture;
    // 0x42, texture plus bright, is dropped.
    if (flags != kFlagTexture && (flags & kFlagColor) == 0 && skin) return;
    if (meshIndex < static_cast<int>(model->Meshs.size())) {
      // Brings the GPU mesh up to date with the source mesh, since the generated branch below
      // reads the GPU copy.
      const uint8_t kind = model->Meshs[static_cast<size_t>(meshIndex)].ChromeOff;
      if (g.ChromeOff != kind) g.ChromeOff = kind;
    }
    if (tex == assets::BITMAP_WATER) {
      tex = assets::BITMAP_WATER + assets::WaterTextureFrame;
    } else if (skin) {
      if (model->HideSkin != 0) return;
      tex += model->SkinVariant;
    }
    // An explicit texture replaces the water frame or skin variant, but the hide and skin checks
    // above have already applied to the mesh's own texture.
    if (texArg != -1) tex = texArg;

    const double T = WorldTimeMs;
    const int64_t t = static_cast<int64_t>(static_cast<float>(T));
    float tc;
    // Only the loop length differs. At t = 13500 the first three models get 0.5, model 8761 gets
    // 0.75 and the rest get 0.35.
    if (model->ModelIndex == 8717 || model->ModelIndex == 8718 || model->ModelIndex == 8720) {
      tc = static_cast<float>(t % 1000) / 1000.0f;
    } else if (model->ModelIndex == 8761) {
      tc = static_cast<float>(t % 2000) / 2000.0f;
    } else {
      tc = static_cast<float>(t % 10000) * 0.0001f;
    }
    // Climbs from -0.4 to just under 0.8 every 5 seconds; 2500 ms gives 0.2.
    const float w = static_cast<float>(static_cast<int64_t>(T) % 5000) * 0.00024f - 0.4f;
    float chromeL[3] = {static_cast<float>(std::cos(T * 0.001)), static_cast<float>(std::sin(T * 0.002)), 1.0f};

    // Checked after the override, so texArg can supply a texture for a slot that has none.
    if (tex == -1) return;
    // A slot with a nonzero SkinKind is drawn only while skin is visible and flags is exactly
    // texture, which keeps extra passes off it.
    if (slot < model->SkinKind.size() && model->SkinKind[slot] != 0 && !(model->HideSkin == 0 && flags == kFlagTexture)) {
      return;
    }
    const assets::BitmapEntry* record = assets::CGlobalBitmap::GetInstance().GetTexture(tex);

    // A mesh flagged SelfStream counts as its own stream mesh, so it can scroll whatever
    // StreamMesh says.
    const int stream = (g.TextureFlags && g.TextureFlags->SelfStream != 0) ? meshIndex : model->StreamMesh;
    const bool scroll = (meshIndex == BM || meshIndex == stream) && (U != 0.0f || V != 0.0f);
    bool lit = model->PerVertexLight != 0;
    float colour[3] = {model->BodyLight[0], model->BodyLight[1], model->BodyLight[2]};
    float a = A;
    float batch[4];
    if (GetModelBatchColor(batch)) {
      std::memcpy(colour, batch, sizeof(colour));
      // The batch alpha can only lower the requested one: A = 0.8 with batch 0.5 gives 0.5, and
      // batch 1 leaves 0.8.
      a = std::min(A, batch[3]);
    }
    // The stream mesh drops the batch colour in favour of BodyLight and turns lighting off. It
    // also rewrites the batch colour for later submissions, with alpha 1, while this draw keeps
    // the alpha already in a.
    if (model->StreamMesh == meshIndex) {
      std::memcpy(colour, model->BodyLight, sizeof(colour));
      SetModelBatchColor(model->BodyLight[0], model->BodyLight[1], model->BodyLight[2], 1.0f);
      lit = false;
    }
    // BM below -1 makes every mesh glow. Otherwise BM is compared with the mesh's texture slot
    // here, whereas scroll above compares it with the mesh index.
    const bool glowMesh = BM < -1 || g.Texture == BM;
    // r selects the colour, light and scroll rules further down, and m is the generated coordinate
    // mode, 0 for none.
    int r = 2;
    int m = 0;
    // The order of the branches is the priority: colour, generated, glow, texture, bright. Flags
    // 0x6, texture plus chrome, therefore take the generated branch.
    if ((flags & kFlagColor) != 0) {
      r = 1;
      std::memcpy(colour, model->BodyLight, sizeof(colour));
      if (a >= kOpaqueAlpha) a = 1.0f;
      SetModelBatchColor(model->BodyLight[0], model->BodyLight[1], model->BodyLight[2], a);
    } else if ((flags & kGeneratedMask) != 0) {
      if ((g.TextureFlags && g.TextureFlags->NoChrome != 0) || g.ChromeOff != 0) return;
      // Chosen apart from the mode, with its own priority: metal with gloss (0x8008) gives r =
      // 0x8000 but mode 11.
      r = (flags & kFlagGloss) ? 0x8000 : (flags & kFlagChrome8) ? 0x80000 : (flags & kFlagChrome4) ? 0x1000 : 4;
      for (const ChromeModeRow& row : kChromeModes) {
        if ((flags & row.flag) != 0) {
          m = row.mode;
          break;
        }
      }
      if ((flags & kFlagChrome3) != 0) {
        chromeL[0] = 0.0f;
        chromeL[1] = -0.1f;
        chromeL[2] = -0.8f;
      }
      if ((flags & kAlphaScalesLightMask) != 0 && a < kOpaqueAlpha) {
        // Scales the model's own light, not a copy, so later submissions of the model see the
        // darker value: 0.8 at alpha 0.5 becomes 0.4. The result also replaces any batch colour.
        for (float& c : model->BodyLight) c *= a;
        std::memcpy(colour, model->BodyLight, sizeof(colour));
      }
      if (texArg == -1) {
        // This priority differs from kChromeModes: metal with chrome takes BITMAP_CHROME although
        // its mode is 11. Gloss, chrome 5 and chrome 7 on their own keep the mesh's texture.
        if ((flags & (kFlagChrome2 | kFlagChrome3 | kFlagChrome4)) != 0) tex = assets::BITMAP_CHROME2;
        else if ((flags & kFlagChrome8) != 0) tex = assets::BITMAP_2LINE;
        else if ((flags & kFlagFlameChrome) != 0) tex = assets::BITMAP_FLAME_CHROME1;
        else if ((flags & kFlagChrome6) != 0) tex = assets::BITMAP_CHROME6;
        else if ((flags & kFlagChrome) != 0) tex = assets::BITMAP_CHROME;
        else if ((flags & kFlagMetal) != 0) tex = assets::BITMAP_SHINY;
        // Runs only when no texture was passed in, so these modes tell the two cases apart: metal
        // is 111 with the built-in texture and 11 with an explicit one.
        if (m == 2 || m == 3 || m == 4 || m == 6 || m == 11) m += 100;
      }
    } else if (glowMesh) {
      r = 2;
      std::memcpy(colour, model->BodyLight, sizeof(colour));
      // The batch colour is stored already scaled, while colour stays unscaled until the BML step
      // below. Light 0.5 with BML 0.6 ends as 0.3 in both.
      SetModelBatchColor(model->BodyLight[0] * BML, model->BodyLight[1] * BML, model->BodyLight[2] * BML, 1.0f);
      lit = false;
    } else if ((flags & kFlagTexture) != 0) {
      r = 2;
    } else if ((flags & kFlagBright) != 0) {
      // A texture with four components gets no bright pass. The record may be null, in which case
      // the draw goes on.
      if (record != nullptr && record->Components == 4) return;
      r = 64;
    }
    // Generated draws are left out, so glow strength reaches only the glow and colour paths. In
    // the colour path the batch colour keeps the unscaled light.
    if (glowMesh && r != 4 && r != 0x1000 && r != 0x8000 && r != 0x80000 && !(r == 2 && lit)) {
      for (float& c : colour) c *= BML;
    }

    head.texture = tex;
    head.chromeMode = m;
    head.alpha = a;
    // Mode 7 has its own slower cycle of about 16.7 seconds; T = 10000 gives 0.6.
    head.wave1 = m == 7 ? static_cast<float>(std::fmod(T * 0.00006, 1.0)) : tc;
    head.wave2 = w;
    head.bodyLight[0] = colour[0];
    head.bodyLight[1] = colour[1];
    head.bodyLight[2] = colour[2];
    // The colour alpha snaps to 1 above the threshold while head.alpha keeps the exact value:
    // 0.995 is stored as 1 here and as 0.995 there.
    head.bodyLight[3] = a > kOpaqueAlpha ? 1.0f : a;
    std::memcpy(head.chromeL, chromeL, sizeof(chromeL));
    head.lightPosition[0] = contextLight_[0];
    head.lightPosition[1] = contextLight_[1];
    head.lightPosition[2] = contextLight_[2];
    head.lightPosition[3] = a;
    head.enableLight = 0;
    // Scroll offsets reach textured draws only when scroll is set, but chrome 4, gloss and chrome
    // 8 always take U and V. The other paths leave the offsets at their defaults.
    if (r == 2) {
      if (scroll) {
        head.blendMeshTexCoord[0] = U;
        head.blendMeshTexCoord[1] = V;
      }
      head.enableLight = lit ? 1 : 0;
    } else if (r == 0x1000 || r == 0x8000 || r == 0x80000) {
      head.blendMeshTexCoord[0] = U;
      head.blendMeshTexCoord[1] = V;
    }
    ClassifyModelMaterial(head);
  }

  // Filtering comes before the context and pose are attached, so a pruned draw never reaches
  // SnapshotPose.
  if (reducedEffects && !render3d::IsPlainOpaqueTextureState(render3d::ClassifyModelRenderState(head))) {
    GetLegacyModelMetrics().RecordPruned(static_cast<uint32_t>(head.renderFlag));
    GetLegacyModelMetrics().RecordCaptureTime(profiling ? CaptureMsSince(start) : 0.0);
    return;
  }
  FillCommandContext(head);
  PushCommand(head);
  GetLegacyModelMetrics().RecordCaptureTime(profiling ? CaptureMsSince(start) : 0.0);
}

void PoseBankRuntime::FillCommandContext(ModelDrawCommand& head) {
  head.useBodyOrigin = contextUseBodyOrigin;
  std::memcpy(head.bodyOrigin, head.model->BodyOrigin, sizeof(head.bodyOrigin));
  head.modelScale = head.model->ModelScale;
  head.vertexScale = head.model->VertexScale;
  // The matrices are copied once per capture, at the first command that survives the filter. Later
  // changes to the projection state do not affect commands of the same capture.
  if (!captureMatricesValid_) {
    const ProjectionState& state = GetProjectionState();
    std::memcpy(captureView_, state.view, sizeof(captureView_));
    std::memcpy(captureProjection_, state.projection, sizeof(captureProjection_));
    captureMatricesValid_ = true;
  }
  std::memcpy(head.projection, captureProjection_, sizeof(head.projection));
  std::memcpy(head.view, captureView_, sizeof(head.view));
  head.hasMatrices = 1;
}

// Stores the command with its render state and pose. With cmdInPlace it is built directly in
// commands_, otherwise in a local that is moved in at the end; both ways must fill the same
// fields.
void PoseBankRuntime::PushCommand(const ModelDrawCommand& head) {
  ModelDrawCommand* command;
  ModelDrawCommand local;
  if (GetPoseBankSwitches().cmdInPlace) {
    commands_.emplace_back();
    command = &commands_.back();
  } else {
    command = &local;
  }
  *command = head;
  command->renderState = render3d::ClassifyModelRenderState(head);
  command->renderStateValid = 1;
  command->boneSnapshot = SnapshotPose(head.model);
  // boneMatrices points into the snapshot's storage, so the command must hold boneSnapshot for as
  // long as the pointer is used. An absent or empty snapshot leaves the pointer untouched.
  if (command->boneSnapshot && !command->boneSnapshot->empty()) command->boneMatrices = command->boneSnapshot->data();
  // A negative bone count becomes 0 instead of wrapping to a large unsigned value.
  command->boneCount = head.model->NumBones > 0 ? static_cast<uint16_t>(head.model->NumBones) : 0;
  command->poseHash = poseHash_;
  if (!GetPoseBankSwitches().cmdInPlace) commands_.push_back(std::move(local));
}

// ---- Render state of a command ---------------------------------------------------

namespace render3d {

// Both alphas are passed on because they can differ: colorAlpha is the one snapped to 1 near
// opaque.
ModelRenderStateInput MakeRenderStateInput(const ModelDrawCommand& command) {
  ModelRenderStateInput input;
  input.renderFlags = static_cast<uint32_t>(command.renderFlag);
  input.texture = command.texture;
  input.blendMesh = command.blendMesh;
  input.alpha = command.alpha;
  input.colorAlpha = command.bodyLight[3];
  input.enableLight = command.enableLight;
  return input;
}

ModelRenderState ClassifyModelRenderState(const ModelDrawCommand& command) {
  return ClassifyModelRenderState(MakeRenderStateInput(command));
}

// Decides what survives reduced effects. Blend classes 2 to 5 are rejected, while 0, 1 and
// anything above 5 pass if the other conditions hold.
bool IsPlainOpaqueTextureState(const ModelRenderState& state) {
  return state.kind == ModelRenderStateKind::Texture && state.textured != 0 && state.additive == 0 &&
         state.subtractive == 0 && state.depthTestOff == 0 && state.extraEffect == 0 &&
         (state.blendClass < 2 || state.blendClass > 5);
}

}  // namespace render3d

}  // namespace qx::client::graphics
