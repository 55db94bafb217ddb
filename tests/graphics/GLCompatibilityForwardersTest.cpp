#include "graphics/GLCompatibilityForwarders.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/GLCompatibilityBase.h"
#include "tests/graphics/RecordingCompatLayer.h"

namespace qx::client::graphics {
namespace {

// A batching layer that keeps the base's recording methods and so takes the
// forwarders' direct calls; it keeps what it is handed at flush time.
class ForwardingLayer final : public GLCompatibilityBaseT<VertexGPU>,
                              public IRenderCommandCollector<RenderBatchCommand<VertexGPU>> {
 public:
  ForwardingLayer() : GLCompatibilityBaseT<VertexGPU>("Forwarding", 256) { EnableDirectForwarding(); }
  CommandCollector& Collector() override { return *this; }
  void Collect(const RenderBatchCommand<VertexGPU>& command) override {
    batches.push_back({command.key->texture, {command.vertices->begin(), command.vertices->end()}});
  }
  struct Got {
    int texture;
    std::vector<VertexGPU> vertices;
  };
  std::vector<Got> batches;
};

// Every per-vertex forwarder and the quad's once, over each primitive type, with a state
// change and a 2D vertex among them.
void DrawThroughForwarders() {
  CompatSetTexture(3);
  CompatBegin(kCompatQuads);
  CompatColor4f(1.0f, 0.5f, 0.25f, 0.75f);
  CompatTexCoord2f(0.1f, 0.2f);
  CompatVertex3f(0, 0, 0);
  const float rgb[3] = {0.2f, 0.3f, 0.4f};
  CompatColor3fv(rgb);
  CompatVertex2f(1, 0);
  const float xyz[3] = {2, 1, 0};
  CompatVertex3fv(xyz);
  CompatColor3f(0.9f, 0.8f, 0.7f);
  const float xy[2] = {3, 1};
  CompatVertex2fv(xy);
  CompatEnd();
  CompatSetTexture(4);
  CompatBegin(kCompatTriangleFan);
  const float rgba[4] = {0.6f, 0.5f, 0.4f, 0.3f};
  CompatColor4fv(rgba);
  CompatNormal3f(0, 1, 0);
  for (int i = 0; i < 4; ++i) CompatVertex3f(static_cast<float>(10 + i), 0, 0);
  CompatEnd();
  CompatBegin(kCompatTriangles);
  CompatVertex3f(20, 0, 0);
  CompatVertex3f(21, 0, 0);
  CompatEnd();
  const float quadColour[4] = {0.3f, 0.2f, 0.1f, 1.0f};
  CompatQuad2D({{{30, 0}, {30, 1}, {31, 1}, {31, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, quadColour);
}

std::vector<float> Floats(const std::vector<VertexGPU>& vertices) {
  std::vector<float> out;
  for (const VertexGPU& v : vertices) out.insert(out.end(), {v.x, v.y, v.z, v.u, v.v, v.r, v.g, v.b, v.a});
  return out;
}

// The direct calls record what the virtual calls record on a layer that
// takes the forwarders' virtual calls, triangle for triangle.
TEST(GLCompatibilityForwardersTest, DirectCallsRecordWhatTheVirtualCallsRecord) {
  ForwardingLayer direct;
  test::RecordingCompatLayer<VertexGPU> virtualCalls;
  ASSERT_TRUE(direct.ForwardsDirectly());
  ASSERT_FALSE(virtualCalls.ForwardsDirectly());

  SetGLCompatibility(&direct);
  EXPECT_EQ(compat_detail::g_currentBatching, &direct);
  DrawThroughForwarders();
  CompatFlush();
  SetGLCompatibility(&virtualCalls);
  EXPECT_EQ(compat_detail::g_currentBatching, nullptr);
  DrawThroughForwarders();
  CompatFlush();
  SetGLCompatibility(nullptr);
  EXPECT_EQ(compat_detail::g_currentBatching, nullptr);

  ASSERT_EQ(direct.batches.size(), 2u);
  ASSERT_EQ(virtualCalls.recorded.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(direct.batches[i].texture, virtualCalls.recorded[i].key.texture);
    EXPECT_EQ(Floats(direct.batches[i].vertices), Floats(virtualCalls.recorded[i].vertices));
  }
  EXPECT_EQ(direct.batches[0].texture, 3);
  EXPECT_EQ(direct.batches[0].vertices.size(), 6u);
  EXPECT_EQ(direct.batches[0].vertices[1].z, 1.0f) << "a 2D vertex lies at z = 1";
  EXPECT_EQ(direct.batches[1].vertices.size(), 12u)
      << "the fan's two triangles and the quad's; the lone pair gives nothing";
}

}  // namespace
}  // namespace qx::client::graphics
