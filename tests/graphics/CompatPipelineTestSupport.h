// Test doubles for the batch collectors: a 3D backend that records the
// command lists it is handed, pipelines whose shader preparation and drawing
// are recorded instead of reaching GL, and a fixture that sets the context
// version and the backend switches.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/GLCompatibilityFixedPipeline.h"
#include "graphics/GLCompatibilityTerrainFixedPipeline.h"
#include "graphics/GLContextInfo.h"
#include "graphics/GLStateCache.h"
#include "graphics/OpenGLBackendServices.h"
#include "graphics/Render3DBackendHolder.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"

namespace qx::test {

// Keeps a copy of what each list carried, so a test can inspect it after the call has returned and
// the list's own vertex storage is gone. Batches and terrain go to separate vectors, in the order
// the list gave them; the order between the two kinds is not kept.
class RecordingRender3DBackend final : public client::graphics::render3d::IRender3DBackend {
 public:
  struct SeenBatch {
    client::graphics::render3d::PackedBatchKey key;
    std::vector<client::graphics::VertexGPU> vertices;
    uint32_t batchIndex;
    std::string passName;
    int32_t spriteLike;
  };
  struct SeenTerrain {
    client::graphics::render3d::PackedBatchKey key;
    std::vector<client::graphics::VertexTerrainGPU> vertices;
    uint32_t batchIndex;
  };

  bool ExecuteCommandList(const client::graphics::render3d::RenderCommandList& list) override {
    ++lists;
    // Counts entries of any kind, also one that neither branch below stores, so entries can exceed
    // batches.size() + terrain.size().
    entries += list.order.size();
    for (const auto& entry : list.order) {
      if (entry.kind == client::graphics::render3d::kBatchCommand) {
        // entry.index counts within the array of the entry's own kind, so kind has to be tested
        // before the index is used.
        const auto& c = list.batchCommands[entry.index];
        batches.push_back({c.key, {c.vertices, c.vertices + c.vertexCount}, c.batchIndex, c.passName, c.spriteLike});
      } else if (entry.kind == client::graphics::render3d::kTerrainCommand) {
        const auto& c = list.terrainCommands[entry.index];
        terrain.push_back({c.key, {c.vertices, c.vertices + c.vertexCount}, c.batchIndex});
      }
    }
    // A refused list is still recorded: with accept set to false the caller sees a failure, while
    // the counters and copies grow as usual.
    return accept;
  }

  bool accept = true;
  int lists = 0;
  size_t entries = 0;
  std::vector<SeenBatch> batches;
  std::vector<SeenTerrain> terrain;
};

template <typename Pipeline, typename Vertex>
class ProbedPipeline final : public Pipeline {
 public:
  using Pipeline::Pipeline;
  // Notes the key and answers false, so no shader is reported ready, and a test sees in prepared
  // which keys were asked for.
  bool PrepareShader(const client::graphics::GLBatchKey& key) override {
    prepared.push_back(key);
    return false;
  }
  void DrawBatch(const client::graphics::BatchVertices<Vertex>& vertices) override { drawn.push_back(vertices.size()); }

  std::vector<client::graphics::GLBatchKey> prepared;
  std::vector<size_t> drawn;  // vertex count of each fixed-path draw
};

using ProbedFixedPipeline = ProbedPipeline<client::graphics::GLCompatibilityFixedPipeline, client::graphics::VertexGPU>;
using ProbedTerrainPipeline =
    ProbedPipeline<client::graphics::GLCompatibilityTerrainFixedPipeline, client::graphics::VertexTerrainGPU>;

// Puts the context version, the compatibility batching and terrain cache
// switches and the recording backend in place; restores all on destruction.
class CollectorPathFixture : public ::testing::Test {
 protected:
  CollectorPathFixture() { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  // The body runs before the members are destroyed, so the holder lets go of backend_ while it
  // still exists, and the log is closed before folder_ goes.
  ~CollectorPathFixture() override {
    client::graphics::backends::opengl::GetOpenGLBackendServices().Configure({});
    client::graphics::GetRender3DBackendHolder().SetBackend(nullptr);
    qx::glmodel::SetModelRenderExecutor(nullptr);
    client::graphics::GetGLContextInfo().Assign(nullptr, nullptr, nullptr);
    client::graphics::SetGLCompatibility(nullptr);
    client::graphics::GetGLStateCache() = client::graphics::GLStateCache{};
    ClientLogClose();
  }
  void Configure(const char* glVersion, bool compatibilityBatch, bool terrainBufferCache) {
    client::graphics::GraphicsBackendFlags flags;
    // One argument sets both flags, so a test cannot turn on modernRender or compatibilityBatch
    // without the other.
    flags.modernRender = compatibilityBatch;
    flags.compatibilityBatch = compatibilityBatch;
    flags.terrainBufferCache = terrainBufferCache;
    client::graphics::backends::opengl::GetOpenGLBackendServices().Configure(flags);
    client::graphics::GetRender3DBackendHolder().SetBackend(&backend_);
    client::graphics::GetGLContextInfo().Assign(glVersion, "test", "test");
  }

  TempGameFolder folder_;
  RecordingRender3DBackend backend_;
};

}  // namespace qx::test
