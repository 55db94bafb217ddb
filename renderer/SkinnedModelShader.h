// The two skinned-model programs (lit main program and flattened shadow
// program, each in a plain and a pose-bank form) with their cached per-draw
// uniform operations, the material classification of captured draws and the
// queue of models waiting for their GPU buffers.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "graphics/GLTypes.h"

namespace qx::assets {
struct BMD;
}

namespace qx::client::graphics::render3d {
struct ModelDrawCommand;
}

namespace qx::client::graphics {

// The texts of the two programs (each literal starts with a line break).
extern const char* const kSkinnedMainVertexSource;
extern const char* const kSkinnedMainFragmentSource;
extern const char* const kSkinnedShadowVertexSource;
extern const char* const kSkinnedShadowFragmentSource;

// The plain-surface form of a fragment text (its PLAIN_SURFACE guards on):
// no texture generation, no clipped texture coordinates and no fog; empty
// for null or a text without a version line or guards.
std::string BuildPlainSurfaceSource(const char* text);
// The pose-bank form of a vertex text; empty for null or a text whose bone
// declaration or bone line is missing or present more than once.
std::string BuildPoseBankShaderSource(const char* text);
// Compiles one stage, with the lighting and material code injected unless
// inject is false; 0 on failure (logged).
GLuint PoseBankShaderCompile(GLenum stage, const char* text, bool inject = true);
// Compiles and links both stages; 0 on failure (logged).
GLuint PoseBankShaderLink(const char* vertexText, const char* fragmentText, bool inject = true);

// Uniform locations of one program, -1 until found.
struct UniformLocations {
  GLint uProj = -1, uView = -1, uBones = -1, uBodyLight = -1, uLightPosition = -1, uBlendMeshTexCoord = -1,
        uEnableLight = -1, uBodyOrigin = -1, uUseInstanceBodyOrigin = -1, uChromeMode = -1, uWave1 = -1,
        uWave2 = -1, uChromeL = -1, uTexture = -1, uFogEnabled = -1, uFogMode = -1, uFogColor = -1,
        uFogDensity = -1, uFogStart = -1, uFogEnd = -1;
};

// The program that passed the pose-bank checks and its extra locations.
struct PoseBankRegistration {
  GLuint program = 0;
  GLint usePoseBank = -1;
  GLint poseStride = -1;
  GLint poseTable = -1;
  int cachedPoseTable = 0;
  GLint useRecord = -1;
  int cachedUseRecord = 0;
};

// The modes of SkinnedModelShader::UseProgram: the lit program, the
// flattened shadow program and the lit program's plain-surface form (its
// classic text without texture generation, fog or the injected lighting and
// material terms), which draws a plain surface while those terms are off for
// a fraction of the rasterising (MainModeFor picks it).
inline constexpr int kSkinnedMainMode = 0;
inline constexpr int kSkinnedShadowMode = 1;
inline constexpr int kSkinnedPlainMode = 2;

// One form of the lit program with its locations, pose-bank registration and
// instance-light switch.
struct SkinnedMainForm {
  GLuint program = 0;
  UniformLocations locations;
  PoseBankRegistration bank;
  GLint instanceLight = -1;
  int cachedInstanceLight = -1;
};

// What the character renderer and the attached-part renderer set around the
// draws they make; read by the material classification.
struct ModelMaterialContext {
  uint32_t characterMaterialFlags = 0;  // bit 0: classify; low 3 bits: quality
  int partLevel = 0;
  bool partOption = false;
};
ModelMaterialContext& GetModelMaterialContext();

class SkinnedModelShader {
 public:
  // ---- Program setup ----
  // Builds the main program, then the shadow program.
  void InitPrograms();
  void PoseBankInit();
  void PoseBankShadowInit();

  // ---- Per-draw operations ----
  void SetEnabled(uint8_t on) { enabled_ = on; }
  uint8_t IsEnabled() const { return enabled_; }
  // kSkinnedMainMode, kSkinnedShadowMode, kSkinnedPlainMode (the main mode
  // when the plain form is missing); anything else no program.
  void UseProgram(int mode);
  // The lit program's mode for a draw of chromeMode: the plain form for a
  // plain surface when it linked, else the main mode.
  int MainModeFor(int chromeMode) const;
  int CurrentMode() const { return currentMode; }
  // Either null takes both from the current projection state.
  void SetMatrices(const float* projection, const float* view);
  void SetDrawState(const render3d::ModelDrawCommand& command, const float* bodyOrigin);
  void SetUseInstanceBodyOrigin(uint8_t on);
  bool SetUseInstanceLight(uint8_t on);
  bool SetPoseBank(uint8_t enable, int stride, int tableStart);
  bool SetUseRecord(uint8_t on);
  // u_Bones of the shadow program in mode 1, else of the main program.
  int BonesLocation() const;

  // ---- Capabilities ----
  bool HasInstanceLight() const;
  bool HasPoseBank() const;
  bool HasPoseTable() const;
  bool HasPoseRecord() const;
  bool HasShadowPoseBank() const;

  GLuint MainProgram() const { return main_.program; }
  GLuint PlainProgram() const { return plain_.program; }
  GLuint ShadowProgram() const { return shadowProgram_; }
  const UniformLocations& MainLocations() const { return main_.locations; }
  const UniformLocations& ShadowLocations() const { return shadowLocations_; }

  // ---- Upload queue ----
  // Asks for a model's upload: at once outside the main game scene, queued in it.
  void QueueModelUpload(int modelNumber);
  // Uploads at most two queued models.
  void ProcessUploadQueue();
  // Prepares and uploads one model now; a failed upload leaves it not resident.
  void UploadModel(assets::BMD* model);
  size_t QueuedModels() const { return uploadQueue.size(); }

  // Forgets programs, caches and the queue (tests that make a new context).
  void ResetForTests();

 private:
  // The current lit form, null in the shadow mode or none.
  SkinnedMainForm* MainForm();
  const SkinnedMainForm* MainForm() const;
  const UniformLocations& ModeLocations() const {
    if (currentMode == kSkinnedShadowMode) return shadowLocations_;
    return MainForm() != nullptr ? MainForm()->locations : main_.locations;
  }
  // The material layer's choice for a main-pass draw.
  void BindModelMaterial(const render3d::ModelDrawCommand& command);
  GLuint ModeProgram() const {
    if (currentMode == kSkinnedShadowMode) return shadowProgram_;
    return MainForm() != nullptr ? MainForm()->program : main_.program;
  }

  uint8_t enabled_ = 0;
  int currentMode = -1;
  int cachedInstanceOrigin = -1;
  SkinnedMainForm main_;
  SkinnedMainForm plain_;
  GLuint shadowProgram_ = 0;

  bool matricesValid_ = false;
  int matricesMode_ = -1;
  float cachedProjection_[16] = {};
  float cachedView_[16] = {};

  bool drawStateValid_ = false;
  int drawStateMode_ = -1;
  float cachedBodyLight_[4] = {};
  float cachedBodyOrigin_[3] = {};
  float cachedLightPosition_[4] = {};
  float cachedBlendTexCoord_[2] = {};
  float cachedChromeLight_[3] = {};
  float cachedWave1_ = 0.0f;
  float cachedWave2_ = 0.0f;
  int cachedEnableLight_ = 0;
  int cachedChromeMode_ = 0;
  bool textureUnitSet_ = false;

  bool fogSet_ = false;
  int cachedFogEnabled_ = 0;
  int cachedFogMode_ = 0;

  UniformLocations shadowLocations_;
  PoseBankRegistration shadowBank_;

  std::deque<assets::BMD*> uploadQueue;
};

// The process-wide shader.
SkinnedModelShader& GetSkinnedModelShader();

// Fills the material fields of a captured command.
void ClassifyModelMaterial(render3d::ModelDrawCommand& command);
// The model's number in the model table (its own index outside the table).
int ModelNumberOf(const assets::BMD* model);

}  // namespace qx::client::graphics
