#include "graphics/TerrainBlockBuffer.h"

#include <set>
#include <vector>

#include "platform/CurrentGLContext.h"
#include "platform/SdlGLContext.h"
#include "tests/graphics/GLTestContext.h"

namespace {

using qx::client::graphics::TerrainBlockBuffer;
using qx::client::graphics::VertexTerrainGPU;
namespace platform = qx::client::platform;

// Reads the buffer's size in bytes and the first vertex of a slot back.
void ExpectUploaded(const TerrainBlockBuffer& buffer, uint32_t slot, float x) {
  ASSERT_NE(buffer.Name(), 0u);
  ASSERT_TRUE(glIsBuffer(buffer.Name())) << "a name kept from a deleted context";
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  GLint bytes = 0;
  glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
  EXPECT_EQ(bytes, static_cast<GLint>(buffer.SlotCount() * TerrainBlockBuffer::kSlotVertices * sizeof(VertexTerrainGPU)));
  VertexTerrainGPU first{};
  glGetBufferSubData(GL_ARRAY_BUFFER, slot * TerrainBlockBuffer::kSlotVertices * sizeof(VertexTerrainGPU), sizeof first,
                     &first);
  EXPECT_EQ(first.x, x);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

std::vector<VertexTerrainGPU> Block() {
  std::vector<VertexTerrainGPU> block(6);
  for (size_t i = 0; i < block.size(); ++i) block[i].x = static_cast<float>(i + 1);
  return block;
}

// Contexts made one after another, each deleted before the next: every one
// has an identity of its own and gets the whole mirror in a buffer of its own.
TEST(TerrainBlockBufferTest, EachNewContextGetsTheWholeMirrorInABufferOfItsOwn) {
  TerrainBlockBuffer buffer;
  const std::vector<VertexTerrainGPU> block = Block();
  std::set<uint64_t> identities;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    QX_REQUIRE_GL(gl);
    const uint64_t identity = platform::CurrentGLContextId();
    EXPECT_NE(identity, 0u);
    EXPECT_TRUE(identities.insert(identity).second) << "an earlier context's identity";
    if (round == 0) {
      ASSERT_TRUE(buffer.Store(1, block.data(), static_cast<uint32_t>(block.size())));
    }
    buffer.Upload();
    ExpectUploaded(buffer, 1, 1.0f);
  }
  EXPECT_EQ(platform::CurrentGLContextId(), 0u) << "no context is current";
}

// A context made where a deleted one lay in memory is a new context: the
// buffer's old name means nothing in it, and drawing from that name would read
// a buffer with no store. Forgetting the current context's identity stands
// for that here, with the old context's buffer deleted.
TEST(TerrainBlockBufferTest, AContextAtADeletedOnesAddressGetsTheMirrorAgain) {
  QX_REQUIRE_GL(gl);
  TerrainBlockBuffer buffer;
  const std::vector<VertexTerrainGPU> block = Block();
  ASSERT_TRUE(buffer.Store(0, block.data(), static_cast<uint32_t>(block.size())));
  buffer.Upload();
  ExpectUploaded(buffer, 0, 1.0f);
  const uint64_t before = platform::CurrentGLContextId();
  GLuint old = buffer.Name();
  glDeleteBuffers(1, &old);
  platform::ForgetGLContextId(platform::CurrentGLContext());
  EXPECT_NE(platform::CurrentGLContextId(), before);
  buffer.Upload();
  ExpectUploaded(buffer, 0, 1.0f);
}

}  // namespace
