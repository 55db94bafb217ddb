// The small generated world the ground drawing tests share: a flat grid of
// two ground tiles with a pond of water tiles and one no-ground cell, its
// tile textures written by the terrain writers into a temporary game folder
// and loaded through the world load's tile step, and a texture service that
// hands out names without GL for the tests that only record.
#pragma once

#include <cstdint>

#include "app/ConfigCache.h"
#include "assets/GlobalBitmap.h"
#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/GraphicsBackendServices.h"
#include "graphics/ProjectionState.h"
#include "graphics/TerrainGroundState.h"
#include "platform/GamePathResolver.h"
#include "tests/support/TempGameFolder.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tests/world/TerrainTestScene.h"
#include "world/TerrainCamera.h"
#include "world/TerrainClassicRender.h"
#include "world/TerrainTileTextures.h"

namespace qx::world::testing {

// Texture uploads that only count: every upload gets the next name.
class NamingTextureServices final : public client::graphics::IGraphicsBackendServices {
 public:
  int IsAvailable() const override { return 1; }
  const char* Name() const override { return "Naming"; }
  void Configure(const client::graphics::GraphicsBackendFlags& flags) override { flags_ = flags; }
  const client::graphics::GraphicsBackendFlags* Config() const override { return &flags_; }
  void DeleteTexture(uint32_t* name) override { *name = 0; }
  void UploadTexture(const client::graphics::TextureUploadDesc& desc) override { *desc.name = ++last_; }
  void CreateOrUpdateBgraTexture(const client::graphics::BgraTextureDesc&) override {}
  void DrawTexturedQuad(const client::graphics::TexturedQuad&) override {}
  client::graphics::ImageHandle CreateImage(const client::graphics::ImageDesc&) override { return 0; }
  void UpdateImage(client::graphics::ImageHandle, const client::graphics::ImageDesc&) override {}
  void DestroyImage(client::graphics::ImageHandle) override {}
  void DrawImage(client::graphics::ImageHandle, float, float, float, float) override {}
  bool LoadTextureFile(const std::string&, client::graphics::TextureFileInfo&) override { return false; }

 private:
  client::graphics::GraphicsBackendFlags flags_;
  uint32_t last_ = 100;
};

inline constexpr int kPondX = 4, kPondY = 2;  // a 2 x 2 pond of tile 5
inline constexpr int kHoleX = 6, kHoleY = 5;  // the one 0x08 cell
inline constexpr float kGroundHeight = 100.0f;

// Columns 0..3 tile 0, columns 4.. tile 2; the pond and the hole; flat,
// fully lit, no second layer.
inline void BuildSmallGround() {
  auto& grid = Terrain();
  for (int y = 0; y < kTerrainSize; ++y) {
    for (int x = 0; x < kTerrainSize; ++x) {
      const size_t i = static_cast<size_t>(GetTerrainIndex(x, y));
      grid.TerrainHeights[i] = kGroundHeight;
      grid.TerrainLayer1[i] = x < 4 ? 0 : 2;
      grid.TerrainLayer2[i] = 255;
      grid.TerrainAlpha[i] = 0.0f;
      grid.TerrainLitLight[i] = {1.0f, 1.0f, 1.0f};
      grid.TerrainFrameLight[i] = {1.0f, 1.0f, 1.0f};
    }
  }
  for (int y = kPondY; y < kPondY + 2; ++y) {
    for (int x = kPondX; x < kPondX + 2; ++x) grid.TerrainLayer1[static_cast<size_t>(GetTerrainIndex(x, y))] = 5;
  }
  grid.TerrainAttributes[static_cast<size_t>(GetTerrainIndex(kHoleX, kHoleY))] |= kTerrainNoGround;
  grid.TerrainGrassAllowed = false;
}

// The tile textures of the sample world under Data/World1, loaded into the
// texture table by the world load's tile step.
class GroundTextures {
 public:
  explicit GroundTextures(client::graphics::IGraphicsBackendServices& services) {
    test::WriteTerrainTileTextures(folder_.Path() + "/Data/World1");
    client::data::ClearPathCache();
    client::graphics::SetGraphicsBackendServices(&services);
    LoadTerrainTileTextures("World1", 0);
  }
  ~GroundTextures() {
    ReleaseTerrainTileTextures();
    for (int slot = 30256; slot <= 30374; ++slot) assets::CGlobalBitmap::GetInstance().UnloadImage(slot, true);
    client::graphics::SetGraphicsBackendServices(nullptr);
  }
  GroundTextures(const GroundTextures&) = delete;
  GroundTextures& operator=(const GroundTextures&) = delete;
  const test::TempGameFolder& Folder() const { return folder_; }

 private:
  test::TempGameFolder folder_;
};

// Straight down onto the ground from (0, 0) to (span, span) in both matrix
// sets, over a square view of size pixels; the projection is pushed (pop it
// when done) and the 3D pass state is the one every view starts from.
inline void LookStraightDown(int size, float span) {
  client::graphics::ProjectionState state;
  client::graphics::MakeOrthoProjectionState(state, 0, 0, size, size, 0.0f, span, 0.0f, span, -10000.0f, 10000.0f);
  client::graphics::PushProjectionState(state);
  glViewport(0, 0, size, size);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(state.projection);
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(state.view);
  glDisable(GL_FOG);
  glDepthFunc(GL_LEQUAL);  // as every 3D view starts
  client::graphics::GetGLStateCache() = client::graphics::GLStateCache{};
  client::graphics::GetGLStateCache().blendMode = client::graphics::kBlendModeUnknown;
  client::graphics::ForcePerspectivePassState();
}

// A fresh ground scene: world 0, main scene, the whole grid visible, no
// culling polygon, nothing registered.
inline void ResetGroundScene() {
  ResetTerrainState(5);
  ForgetKeptTerrainBlocks();
  SetTerrainBlocksKept(true);
  GetTerrainDrawContext() = TerrainDrawContext{};
  GetTerrainDrawHooks() = TerrainDrawHooks{};
  GetTerrainCameraState() = TerrainCameraState{};
  clientconfig::ClearConfigIntCache();
  client::graphics::SetTerrainOption(true);
}

}  // namespace qx::world::testing
