/*
 * Checks a ring that appends vertex batches to a persistently mapped GL buffer, and the streaming
 * function that falls back to plain uploads when the ring refuses. An append reports the first
 * vertex of the batch and whether the caller's buffer name, passed by reference, was replaced.
 * Batches follow one another while the stride, the buffer name and the room allow it; otherwise a
 * new buffer starts at vertex 0. Some tests swap in a capability check that denies buffer storage,
 * to reach the fallback on a driver that has it.
 */
#include "graphics/PersistentVertexRing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/graphics/GLTestContext.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

constexpr size_t kStride = 36;

bool RingWithoutBufferStorage() { return false; }

// A context whose driver has buffer storage, with a ring and the caller's
// buffer name the ring replaces.
class RingScene : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Ready()) GTEST_FAIL() << "no OpenGL display available";
    if (!HasBufferStorage()) GTEST_FAIL() << "the driver has no buffer storage";
  }
  void TearDown() override {
    if (!gl_.Ready()) return;  // skipped: there is no context to clean up
    if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
  }

  // Appends count vertices of the stride, each byte = fill.
  bool Append(size_t count, size_t stride = kStride, uint8_t fill = 1) {
    source_.assign(count * stride, fill);
    return ring_.Append(buffer_, count, stride, source_.data(), first_, rebound_);
  }

  // Declared before the ring, so the context is destroyed after it.
  test::GLTestContext gl_;
  PersistentVertexRing ring_;
  // The caller's side of the shared name: an append overwrites it when it makes a new buffer, and
  // TearDown deletes the name left here.
  GLuint buffer_ = 0;
  // A first append must report 0, so a result that was never written shows up as 99.
  size_t first_ = 99;
  bool rebound_ = false;
  std::vector<uint8_t> source_;
};

TEST_F(RingScene, TheFirstAppendMakesA65536VertexBufferAndLaterOnesFollowOn) {
  ASSERT_TRUE(Append(10));
  EXPECT_EQ(first_, 0u);
  EXPECT_TRUE(rebound_);
  EXPECT_EQ(ring_.Capacity(), 65536u);
  EXPECT_NE(buffer_, 0u);
  EXPECT_EQ(ring_.Buffer(), buffer_);
  GLint bound = 0;
  glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), buffer_) << "the new buffer is left bound";

  const GLuint firstBuffer = buffer_;
  ASSERT_TRUE(Append(10, kStride, 7));
  EXPECT_EQ(first_, 10u);
  EXPECT_FALSE(rebound_);
  EXPECT_EQ(buffer_, firstBuffer);
  EXPECT_EQ(ring_.ReplacementCount(), 1u);

  // Persistent mappings may be read back while mapped.
  std::vector<uint8_t> readBack(10 * kStride, 0);
  // The second batch begins at vertex 10, which is byte 10 * 36 = 360. Its 7s differ from the 1s
  // of the first batch, so misplaced data would be noticed.
  glGetBufferSubData(GL_ARRAY_BUFFER, 10 * kStride, static_cast<GLsizeiptr>(readBack.size()), readBack.data());
  EXPECT_EQ(readBack, std::vector<uint8_t>(10 * kStride, 7)) << "the second batch lands after the first";
}

TEST_F(RingScene, ALargeRequestDoublesTheCapacityUntilItFits) {
  // 65536 vertices are too few for 100000, and one doubling to 131072 is enough.
  ASSERT_TRUE(Append(100000));
  EXPECT_EQ(ring_.Capacity(), 131072u);
  EXPECT_EQ(first_, 0u);
}

TEST_F(RingScene, AnAppendThatDoesNotFitReplacesTheWholeBuffer) {
  // Leaves room for 6 of the 65536 vertices, so the next batch of 10 does not fit, and it is not
  // split.
  ASSERT_TRUE(Append(65530));
  const GLuint full = buffer_;
  ASSERT_TRUE(Append(10));
  EXPECT_EQ(first_, 0u) << "the ring never wraps";
  EXPECT_TRUE(rebound_);
  EXPECT_NE(buffer_, full);
  // Ten vertices fit into 65536, so the new buffer keeps the old capacity.
  EXPECT_EQ(ring_.Capacity(), 65536u);
  EXPECT_EQ(ring_.ReplacementCount(), 2u);
  EXPECT_EQ(glIsBuffer(full), GL_FALSE) << "the caller's old buffer is deleted";
}

TEST_F(RingScene, AStrideChangeReplacesTheBufferEvenWithRoomLeft) {
  ASSERT_TRUE(Append(10, 36));
  const GLuint before = buffer_;
  // Batches are addressed by vertex number. The first one ends at byte 360, which is 7.5 vertices
  // at a stride of 48, so the new stride could not simply carry on from there.
  ASSERT_TRUE(Append(10, 48));
  EXPECT_NE(buffer_, before);
  EXPECT_EQ(first_, 0u);
  EXPECT_EQ(ring_.Stride(), 48u);
}

TEST_F(RingScene, ABufferNameOtherThanTheRingsStartsANewBuffer) {
  ASSERT_TRUE(Append(10));
  GLuint other = 0;
  glGenBuffers(1, &other);
  const GLuint ringBuffer = buffer_;
  // The caller now presents a name the ring did not make, while the ring still remembers its own.
  std::swap(other, buffer_);
  ASSERT_TRUE(Append(10));
  EXPECT_EQ(first_, 0u);
  EXPECT_NE(buffer_, ringBuffer);
  // The swap took this name out of buffer_ and so out of TearDown's reach.
  glDeleteBuffers(1, &ringBuffer);
}

struct RefusalCase {
  const char* name;
  size_t count;
  size_t stride;
  bool nullSource;
};

class RingRefusal : public RingScene, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RingRefusal, RefusesWithoutTouchingTheCallersBuffer) {
  const RefusalCase& c = GetParam();
  const uint8_t byte = 0;
  GLuint before = buffer_;
  // Starts as true, so the refusal has to write false itself.
  rebound_ = true;
  // The source is a single byte, so the size checks must come before the copy; a request that went
  // ahead would read far past it.
  EXPECT_FALSE(ring_.Append(buffer_, c.count, c.stride, c.nullSource ? nullptr : &byte, first_, rebound_));
  EXPECT_FALSE(rebound_);
  EXPECT_EQ(buffer_, before);
  EXPECT_EQ(ring_.Buffer(), 0u);
  EXPECT_EQ(ring_.ReplacementCount(), 0u);
}

// The count and the size in bytes must each fit in 31 bits. 2147483648 is one above that limit,
// and 2147483647 / 36 + 1 = 59652324 vertices of 36 bytes make 2147483664 bytes, although that
// count alone would pass.
INSTANTIATE_TEST_SUITE_P(
    Requests, RingRefusal,
    ::testing::Values(RefusalCase{"ZeroCount", 0, 36, false}, RefusalCase{"ZeroStride", 10, 0, false},
                      RefusalCase{"NullSource", 10, 36, true},
                      RefusalCase{"CountAbove31Bits", 2147483648u, 1, false},
                      RefusalCase{"BytesAbove31Bits", 2147483647u / 36 + 1, 36, false}),
    test::CaseName{});

TEST(RingWithoutBufferStorageTest, EveryAppendIsRefusedAndNoBufferIsMade) {
  QX_REQUIRE_GL(gl);
  PersistentVertexRing ring;
  ring.SetCapabilityCheck(&RingWithoutBufferStorage);
  GLuint buffer = 0;
  size_t first = 5;
  bool rebound = true;
  const std::vector<uint8_t> bytes(36, 1);
  EXPECT_FALSE(ring.Append(buffer, 1, 36, bytes.data(), first, rebound));
  EXPECT_FALSE(rebound);
  EXPECT_EQ(buffer, 0u);
  EXPECT_EQ(ring.Buffer(), 0u);
}

TEST(StreamVerticesTest, WithoutBufferStorageBatchesAreOrphanUploadedAndStartAtVertexZero) {
  QX_REQUIRE_GL(gl);
  PersistentVertexRing ring;
  ring.SetCapabilityCheck(&RingWithoutBufferStorage);
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  const GLuint original = buffer;
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const std::vector<uint8_t> bytes(3 * 36, 9);
  // The second round shows that a batch outside the ring starts at vertex 0 again and does not
  // follow the one before it.
  for (int i = 0; i < 2; ++i) {
    const StreamedVertices placed = StreamVertices(ring, buffer, 3, 36, bytes.data());
    EXPECT_FALSE(placed.inRing);
    EXPECT_EQ(placed.first, 0u);
    EXPECT_FALSE(placed.rebound);
  }
  EXPECT_EQ(buffer, original);
  GLint size = 0;
  GLint usage = 0;
  glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
  glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_USAGE, &usage);
  // One batch of 108 bytes and not two, because each upload gives the buffer new storage.
  EXPECT_EQ(size, 3 * 36);
  EXPECT_EQ(usage, GL_STREAM_DRAW);
  glDeleteBuffers(1, &buffer);
}

TEST(StreamVerticesTest, ARingRefusalOnTheRingsOwnBufferSwapsInAPlainBuffer) {
  QX_REQUIRE_GL(gl);
  if (!HasBufferStorage()) GTEST_FAIL() << "the driver has no buffer storage";
  PersistentVertexRing ring;
  GLuint buffer = 0;
  const std::vector<uint8_t> bytes(3 * 36, 9);
  ASSERT_TRUE(StreamVertices(ring, buffer, 3, 36, bytes.data()).inRing);
  const GLuint immutable = buffer;
  // A stride of 0 is refused while the buffer is the ring's immutable one,
  // which cannot take an orphaning upload.
  const StreamedVertices placed = StreamVertices(ring, buffer, 3, 0, bytes.data());
  EXPECT_FALSE(placed.inRing);
  EXPECT_TRUE(placed.rebound);
  EXPECT_NE(buffer, immutable);
  // The ring has let go of its buffer, so it does not take the plain one the caller now holds for
  // its own.
  EXPECT_EQ(ring.Buffer(), 0u);
  // An orphaning glBufferData on immutable storage would raise GL_INVALID_OPERATION, so the
  // absence of an error shows that no such upload was tried.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDeleteBuffers(1, &buffer);
}

}  // namespace
}  // namespace qx::client::graphics
