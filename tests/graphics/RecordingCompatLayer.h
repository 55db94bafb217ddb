// A batching compatibility layer whose collector keeps a copy of every
// command it is handed, for tests that check what a flush submits.
#pragma once

#include <vector>

#include "graphics/GLCompatibilityBase.h"

namespace qx::test {

template <typename Vertex>
class RecordingCompatLayer final
    : public client::graphics::GLCompatibilityBaseT<Vertex>,
      public client::graphics::IRenderCommandCollector<client::graphics::RenderBatchCommand<Vertex>> {
 public:
  using Base = client::graphics::GLCompatibilityBaseT<Vertex>;
  using Base::Submit;

  struct Recorded {
    client::graphics::GLBatchKey key;
    std::vector<Vertex> vertices;
    int batchIndex;
  };

  explicit RecordingCompatLayer(const char* passName = "Recording", size_t constructionSize = 8192)
      : Base(passName, constructionSize) {}

  typename Base::CommandCollector& Collector() override { return *this; }
  void Collect(const client::graphics::RenderBatchCommand<Vertex>& command) override {
    recorded.push_back({*command.key, {command.vertices->begin(), command.vertices->end()}, command.batchIndex});
  }

  std::vector<Recorded> recorded;
};

}  // namespace qx::test
