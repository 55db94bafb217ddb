// A crowd of one generated skinned character, placed and posed many times and
// drawn through the model batch capture and flush, for the crowd tests and
// the crowd benchmark; also resets every crowd path's process-wide state.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/SceneId.h"
#include "assets/GlobalBitmap.h"
#include "assets/MeshDrawing.h"
#include "renderer/CrowdMDI.h"
#include "renderer/CrowdSwitches.h"
#include "renderer/CrowdTable.h"
#include "graphics/GL.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "renderer/LegacyModelMetrics.h"
#include "graphics/ModelBatch.h"
#include "renderer/ModelEffectsOption.h"
#include "renderer/ModelGpuBuffers.h"
#include "graphics/OpenGLBackendServices.h"
#include "renderer/OpenGLRender3DBackend.h"
#include "renderer/PoseBankBuffer.h"
#include "renderer/PoseBankRuntime.h"
#include "graphics/Render3DBackendHolder.h"
#include "renderer/SkinnedModelShader.h"
#include "tests/assets/MeshTestModel.h"

namespace qx::test {

// The character: a torso (bone 0) and legs (bone 1) drawing the body texture,
// a head (bone 2) drawing the head texture. Three meshes, so one character is
// three commands; each mesh sits on one bone, so every palette holds one bone.
inline constexpr int kCrowdMeshes = 3;
inline constexpr int kCrowdBones = 3;
inline constexpr int32_t kCrowdBodyTexture = 7101;
inline constexpr int32_t kCrowdHeadTexture = 7102;
inline constexpr int kCrowdViewSize = 64;

// One character of the crowd: where it stands (x, y on screen, z its depth),
// its body light and the 3x4 row-major matrices of its bones.
struct CrowdInstance {
  float origin[3] = {};
  float light[3] = {1.0f, 1.0f, 1.0f};
  std::array<float, 12 * kCrowdBones> bones{};
};

// SplitMix64: a fixed, seedable sequence, the same on every platform.
class CrowdRandom {
 public:
  explicit CrowdRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [low, high).
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  uint64_t state_;
};

namespace crowd_detail {

// a x b for 3x4 row-major affine matrices.
inline std::array<float, 12> Compose(const std::array<float, 12>& a, const std::array<float, 12>& b) {
  std::array<float, 12> out{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      float v = c == 3 ? a[static_cast<size_t>(r * 4 + 3)] : 0.0f;
      for (int k = 0; k < 3; ++k) v += a[static_cast<size_t>(r * 4 + k)] * b[static_cast<size_t>(k * 4 + c)];
      out[static_cast<size_t>(r * 4 + c)] = v;
    }
  }
  return out;
}

// A rotation by angle radians about z, scaled by scale, then moved by (x, y, z).
inline std::array<float, 12> Placed(float angle, float scale, float x, float y, float z) {
  const float c = std::cos(angle) * scale;
  const float s = std::sin(angle) * scale;
  return {c, -s, 0.0f, x, s, c, 0.0f, y, 0.0f, 0.0f, scale, z};
}

// A little-endian, uncompressed, top-down 32-bit TGA of the BGRA-ordered texels.
inline std::vector<uint8_t> EncodeTga32(int width, int height, const std::vector<std::array<uint8_t, 3>>& rgb) {
  std::vector<uint8_t> out(18, 0);
  out[2] = 2;  // true colour
  out[12] = static_cast<uint8_t>(width & 0xff);
  out[13] = static_cast<uint8_t>(width >> 8);
  out[14] = static_cast<uint8_t>(height & 0xff);
  out[15] = static_cast<uint8_t>(height >> 8);
  out[16] = 32;
  out[17] = 0x28;  // 8 alpha bits, first row at the top
  for (const std::array<uint8_t, 3>& texel : rgb) {
    out.push_back(texel[2]);
    out.push_back(texel[1]);
    out.push_back(texel[0]);
    out.push_back(255);
  }
  return out;
}

}  // namespace crowd_detail

// The crowd of count characters at animation frame frame. Each character's
// place, light and motion come from its own generator (seed and index), so a
// character does not change when the crowd grows; depths are a shuffled set of
// distinct slots, so the depth test alone decides every overlap and the image
// does not depend on the order the flush draws in.
inline std::vector<CrowdInstance> MakeCrowd(int count, uint64_t seed, int frame) {
  using crowd_detail::Compose;
  using crowd_detail::Placed;
  std::vector<int> slots(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) slots[static_cast<size_t>(i)] = i;
  CrowdRandom shuffle(seed);
  for (int i = count - 1; i > 0; --i) {
    std::swap(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(shuffle.Next() % static_cast<uint64_t>(i + 1))]);
  }
  std::vector<CrowdInstance> crowd(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    CrowdRandom random(seed * 1000003ull + static_cast<uint64_t>(i) + 1);
    CrowdInstance& c = crowd[static_cast<size_t>(i)];
    c.origin[0] = random.Between(-0.85f, 0.85f);
    c.origin[1] = random.Between(-0.8f, 0.8f);
    c.origin[2] = -0.9f + 1.8f * (static_cast<float>(slots[static_cast<size_t>(i)]) + 0.5f) / static_cast<float>(count);
    for (float& channel : c.light) channel = random.Between(0.35f, 1.0f);
    const float phase = random.Between(0.0f, 6.2831853f);
    const float t = 0.35f * static_cast<float>(frame) + phase;
    const float lean = random.Between(-0.5f, 0.5f) + 0.2f * std::sin(t);
    const float scale = random.Between(0.8f, 1.25f);
    const float stride = random.Between(-0.6f, 0.6f) * std::sin(1.3f * t);
    const float nod = random.Between(-0.4f, 0.4f) * std::cos(t);
    // The depth steps between characters are far larger than these offsets,
    // which only keep a character's own meshes off each other's depth.
    const std::array<float, 12> body = Placed(lean, scale, 0.0f, 0.0f, 0.0f);
    const std::array<float, 12> legs = Compose(body, Placed(stride, 1.0f, 0.0f, -0.12f, 0.001f));
    const std::array<float, 12> head = Compose(body, Placed(nod, 1.0f, 0.0f, 0.12f, -0.001f));
    std::copy(body.begin(), body.end(), c.bones.begin());
    std::copy(legs.begin(), legs.end(), c.bones.begin() + 12);
    std::copy(head.begin(), head.end(), c.bones.begin() + 24);
  }
  return crowd;
}

// Every crowd path off: each command is drawn by the single draw.
inline client::graphics::CrowdSwitchKeys AllCrowdPathsOff() {
  client::graphics::CrowdSwitchKeys keys;
  keys.crowdInstancing = false;
  keys.crowdAdditive = false;
  keys.crowdShadow = false;
  keys.poseInstancing = false;
  keys.crowdTable = false;
  keys.crowdMDI = false;
  return keys;
}

// Back to a fresh start for every crowd path and the model renderer (a new
// GL context in each test); the switch overrides go back to the config.
inline void ResetCrowdPathsForTests() {
  using namespace client::graphics;
  SetCrowdSwitchKeysForTests(nullptr);
  SetCrowdMDIEntryPointsMissingForTests(false);
  GetPoseBankRuntime().ResetForTests();
  ResetCrowdTableForTests();
  ResetCrowdMDIForTests();
  ResetPoseBankForTests();
  GetSkinnedModelShader().ResetForTests();
  GetLegacyModelMetrics().Reset();
  ForgetWhiteTextureForTests();
  ClearModelEffectsOption();
}

// What one crowd frame cost.
struct CrowdFrame {
  size_t commands = 0;        // captured commands that reached the flush
  uint64_t drawCalls = 0;     // GL draw calls of the batch (all of them in its flush)
  double captureSeconds = 0;  // from the view's set-up to the flush: what every path pays alike
};

// The skinned programs, the two textures and the uploaded character in the
// current GL context. Ready() is false when any of them failed.
class CrowdScene {
 public:
  CrowdScene() {
    using namespace client::graphics;
    ResetCrowdPathsForTests();
    GetGLContextInfo().Refresh();
    SetGraphicsBackendServices(&backends::opengl::GetOpenGLBackendServices());
    qx::client::CurrentSceneId = qx::client::kSceneLogin;
    qx::glmodel::SetModelRenderExecutor(&backends::opengl::OpenGLModelRenderExecutor::Instance());
    backend_.SetShaderEnabled(true);
    backend_.InitShaders();
    if (!LoadTexture(kCrowdBodyTexture, {{{200, 40, 40}}, {{240, 160, 40}}, {{120, 30, 160}}, {{250, 250, 250}}}) ||
        !LoadTexture(kCrowdHeadTexture, {{{40, 200, 60}}, {{40, 90, 230}}, {{230, 230, 60}}, {{30, 180, 180}}})) {
      return;
    }
    BuildCharacter();
    GetSkinnedModelShader().UploadModel(&model_.model);
    ready_ = model_.model.GpuState == 4 && backend_.IsReady();
  }
  ~CrowdScene() {
    using namespace client::graphics;
    GetRender3DBackendHolder().SetBackend(nullptr);
    ReleaseModelBuffers(&model_.model);
    backend_.SetShaderEnabled(false);
    qx::glmodel::SetModelRenderExecutor(nullptr);
    assets::CGlobalBitmap::GetInstance().UnloadAllImages();
    SetGraphicsBackendServices(nullptr);
    ResetCrowdPathsForTests();
    qx::client::CurrentSceneId = qx::client::kSceneNone;
  }
  CrowdScene(const CrowdScene&) = delete;
  CrowdScene& operator=(const CrowdScene&) = delete;

  bool Ready() const { return ready_; }
  assets::BMD& Model() { return model_.model; }

  // Clears the view and draws every character as the client draws one:
  // inside a model batch, its bone hand-over with the body origin, then its
  // body mesh by mesh; the batch ends with the flush.
  CrowdFrame Draw(const std::vector<CrowdInstance>& crowd) {
    using namespace client::graphics;
    const auto start = std::chrono::steady_clock::now();
    PrepareView();
    assets::BMD& model = model_.model;
    GetRender3DBackendHolder().SetBackend(&backend_);
    const uint64_t before = gl::Counters().drawCalls;
    BeginModelBatch();
    for (const CrowdInstance& c : crowd) {
      std::copy(std::begin(c.origin), std::end(c.origin), std::begin(model.BodyOrigin));
      model.SetBodyLight(c.light[0], c.light[1], c.light[2]);
      backend_.TransformOnGpu(&model, c.bones.data(), true);
      assets::RenderBody(model, assets::RenderFlag::Texture, 1.0f, -1, 1.0f, 0.0f, 0.0f, -1, -1);
    }
    CrowdFrame frame;
    frame.commands = GetPoseBankRuntime().Commands().size();
    frame.captureSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EndModelBatch();
    frame.drawCalls = gl::Counters().drawCalls - before;
    GetRender3DBackendHolder().SetBackend(nullptr);
    return frame;
  }

  // The view as RGBA bytes, bottom row first.
  static std::vector<uint8_t> ReadImage() {
    std::vector<uint8_t> pixels(static_cast<size_t>(kCrowdViewSize) * kCrowdViewSize * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kCrowdViewSize, kCrowdViewSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

 private:
  // A 2 x 2 texture of four colours, drawn with nearest filtering, so a wrong
  // texture coordinate or mesh shows as a wrong colour.
  static bool LoadTexture(int32_t number, const std::vector<std::array<uint8_t, 3>>& texels) {
    const std::vector<uint8_t> tga = crowd_detail::EncodeTga32(2, 2, texels);
    return assets::CGlobalBitmap::GetInstance().LoadImageFromMemory(
        number, tga.data(), tga.size(), "crowd" + std::to_string(number) + ".tga", GL_NEAREST, GL_CLAMP_TO_EDGE);
  }

  void BuildCharacter() {
    MeshTestModel& m = model_;
    m.AddMesh(0, kCrowdBodyTexture);
    m.AddSquare(0, -0.08f, -0.12f, 0.08f, 0.12f, 0.0f);
    m.AddMesh(0, kCrowdBodyTexture);
    m.AddSquare(1, -0.07f, -0.2f, -0.01f, 0.0f, 0.0f);
    m.AddSquare(1, 0.01f, -0.2f, 0.07f, 0.0f, 0.0f);
    m.AddMesh(1, kCrowdHeadTexture);
    m.AddSquare(2, -0.06f, 0.0f, 0.06f, 0.12f, 0.0f);
    for (int mesh = 0; mesh < kCrowdMeshes; ++mesh) {
      // Mesh n is skinned to bone n.
      for (assets::ModelVertex& v : m.model.Meshs[static_cast<size_t>(mesh)].Vertices) v.BoneIndex = static_cast<int16_t>(mesh);
      for (assets::ModelNormal& n : m.model.Meshs[static_cast<size_t>(mesh)].Normals) n.BoneIndex = static_cast<int16_t>(mesh);
    }
    m.model.NumBones = kCrowdBones;
    m.model.Bones.resize(kCrowdBones);
  }

  // The 3D pass state with identity matrices on the small view, the depth
  // test on and a cleared depth buffer.
  static void PrepareView() {
    using namespace client::graphics;
    GetGLStateCache() = GLStateCache{};
    GetGLStateCache().blendMode = kBlendModeUnknown;
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    ForcePerspectivePassState();
    DisableCullFace();
    DisableAlphaBlend();
    EnableDepthTest();
    EnableDepthMask();
    glDepthFunc(GL_LESS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, kCrowdViewSize, kCrowdViewSize);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    ResetModelBatchColor();
  }

  client::graphics::backends::opengl::OpenGLRender3DBackend backend_;
  MeshTestModel model_;
  bool ready_ = false;
};

}  // namespace qx::test
