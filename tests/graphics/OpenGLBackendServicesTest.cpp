/*
 * Runs the OpenGL backend services in a real context and reads textures and window pixels back to
 * check the results. Images live in a table of handles that starts at 1 and reuses destroyed
 * handles before it grows. Uploads take pixel planes with a row pitch, and quads are drawn from
 * client arrays. These calls change GL state that a shared cache also tracks, so several tests
 * check that the cache is brought back in line and that the caller's settings survive.
 */
#include "graphics/OpenGLBackendServices.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/GLStateCache.h"
#include "graphics/Yuv420ToRgba.h"
#include "tests/graphics/GLTestContext.h"

namespace qx::client::graphics::backends::opengl {
namespace {

// The description borrows the pixels, so the vector must outlive each use of it. The pitch is the
// step in bytes from one row to the next and may be larger than width * 3.
ImageDesc Rgb(int width, int height, const std::vector<uint8_t>& pixels, int pitch) {
  ImageDesc desc;
  desc.width = width;
  desc.height = height;
  desc.format = kImageRgb;
  desc.plane0 = pixels.data();
  desc.pitch0 = pitch;
  return desc;
}

// Reads level 0 of a texture; size must cover the whole level, because GL does not check it. The
// pack alignment of 1 matters for narrow RGB rows: with the default of 4, the second row of a 3 x
// 2 image would start at byte 12 and run past the end of an 18-byte buffer. The texture binding is
// left at 0.
std::vector<uint8_t> ReadTexture(uint32_t texture, GLenum format, size_t size) {
  std::vector<uint8_t> out(size, 0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, out.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return out;
}

// Free handles behave like a stack: 2 and then 3 are destroyed, so 3 comes back before 2, and only
// then is 4 handed out.
TEST(ImageTableTest, DestroyedHandlesAreReusedMostRecentFirst) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const std::vector<uint8_t> pixels(2 * 2 * 3, 7);
  const ImageDesc desc = Rgb(2, 2, pixels, 6);
  EXPECT_EQ(services.CreateImage(desc), 1u);
  EXPECT_EQ(services.CreateImage(desc), 2u);
  EXPECT_EQ(services.CreateImage(desc), 3u);
  services.DestroyImage(2);
  services.DestroyImage(3);
  EXPECT_EQ(services.CreateImage(desc), 3u);
  EXPECT_EQ(services.CreateImage(desc), 2u);
  EXPECT_EQ(services.CreateImage(desc), 4u) << "with no free handle the table grows";
  // The texture of a live image holds its pixels; a freed or unknown handle has none.
  const uint32_t texture = services.ImageTexture(4);
  ASSERT_NE(texture, 0u);
  EXPECT_EQ(ReadTexture(texture, GL_RGB, pixels.size()), pixels);
  services.DestroyImage(4);
  EXPECT_EQ(services.ImageTexture(4), 0u);
  // 0 is the answer for a failed create and 99 lies beyond the table; both give texture 0.
  EXPECT_EQ(services.ImageTexture(0), 0u);
  EXPECT_EQ(services.ImageTexture(99), 0u);
}

TEST(ImageTableTest, InvalidDescriptionsAndHandlesAreIgnored) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const std::vector<uint8_t> pixels(12, 1);
  EXPECT_EQ(services.CreateImage(Rgb(0, 2, pixels, 6)), 0u);
  EXPECT_EQ(services.CreateImage(Rgb(2, 2, pixels, 0)), 0u);
  ImageDesc noPixels = Rgb(2, 2, pixels, 6);
  noPixels.plane0 = nullptr;
  EXPECT_EQ(services.CreateImage(noPixels), 0u);
  // Luma and Cb are both present, so a check that stopped at plane1 would let this description
  // through.
  ImageDesc yuvWithoutChroma = Rgb(2, 2, pixels, 2);
  yuvWithoutChroma.format = kImageYuv420;
  yuvWithoutChroma.plane1 = pixels.data();
  yuvWithoutChroma.pitch1 = 1;
  EXPECT_EQ(services.CreateImage(yuvWithoutChroma), 0u) << "the Cr plane is missing";

  // Neither handle 0 nor 5 belongs to an image, so these calls must leave the table as it is, with
  // 1 as the next handle.
  services.DestroyImage(0);
  services.DestroyImage(5);
  services.UpdateImage(5, Rgb(2, 2, pixels, 6));
  services.DrawImage(5, 0, 0, 1, 1);
  EXPECT_EQ(services.CreateImage(Rgb(2, 2, pixels, 6)), 1u) << "nothing above took a handle";
  // If the second destroy put the handle on the free list again, the two creates below would both
  // return 1 and share one record.
  services.DestroyImage(1);
  services.DestroyImage(1);
  EXPECT_EQ(services.CreateImage(Rgb(2, 2, pixels, 6)), 1u) << "a double destroy frees the handle once";
  EXPECT_EQ(services.CreateImage(Rgb(2, 2, pixels, 6)), 2u);
}

TEST(ImageUploadTest, PaddedRgbRowsAndTightRowsGiveTheSameTexels) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  // 3 x 2 RGB: 9 bytes a row, padded to 12.
  const std::vector<uint8_t> tight = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  const std::vector<uint8_t> padded = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
  // A row of 9 bytes is not a multiple of 4, so an upload with GL's default unpack alignment would
  // look for the second row at byte 12 and not at byte 9.
  const ImageHandle a = services.CreateImage(Rgb(3, 2, tight, 9));
  const ImageHandle b = services.CreateImage(Rgb(3, 2, padded, 12));
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(ReadTexture(services.FindImage(a)->texture, GL_RGB, 18), tight);
  EXPECT_EQ(ReadTexture(services.FindImage(b)->texture, GL_RGB, 18), tight) << "the padding is skipped row by row";
  // The upload leaves a marker in the cache in place of a texture name, so a later bind is not
  // skipped as already done.
  EXPECT_EQ(GetGLStateCache().lastBoundTexture, kTextureRebindMarker);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(ImageUploadTest, YuvFramesAreConvertedIntoTheTexture) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const std::vector<uint8_t> luma = {16, 235, 126, 81};
  // In 4:2:0 one Cb and one Cr sample serve a block of 2 x 2 pixels, so each chroma plane is a
  // single byte here.
  const std::vector<uint8_t> cb = {90};
  const std::vector<uint8_t> cr = {240};
  ImageDesc desc;
  desc.width = 2;
  desc.height = 2;
  desc.format = kImageYuv420;
  desc.plane0 = luma.data();
  desc.plane1 = cb.data();
  desc.plane2 = cr.data();
  desc.pitch0 = 2;
  desc.pitch1 = 1;
  desc.pitch2 = 1;
  const ImageHandle handle = services.CreateImage(desc);
  ASSERT_NE(handle, 0u);
  std::vector<uint8_t> expected(16, 0);
  // The expected texels come from the converter itself, so this test covers the order of the
  // planes and the upload, not the arithmetic of the conversion.
  ConvertYuv420ToRgba(luma.data(), 2, cb.data(), 1, cr.data(), 1, 2, 2, expected.data());
  EXPECT_EQ(ReadTexture(services.FindImage(handle)->texture, GL_RGBA, 16), expected);
  // 2 * 2 pixels at 4 bytes each: the record still holds its conversion buffer after the upload.
  EXPECT_EQ(services.FindImage(handle)->conversion.size(), 16u);
}

TEST(ImageUploadTest, UpdateReplacesPixelsOnlyForTheSameSizeAndFormat) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const std::vector<uint8_t> first(2 * 2 * 4, 10);
  ImageDesc desc;
  desc.width = 2;
  desc.height = 2;
  desc.format = kImageRgba;
  desc.plane0 = first.data();
  desc.pitch0 = 8;
  const ImageHandle handle = services.CreateImage(desc);
  const uint32_t texture = services.FindImage(handle)->texture;

  // The fill of 99 differs from the 10s in the texture, so an update accepted by mistake would
  // show in the read-back.
  const std::vector<uint8_t> wider(3 * 2 * 4, 99);
  ImageDesc widerDesc = desc;
  widerDesc.width = 3;
  widerDesc.plane0 = wider.data();
  widerDesc.pitch0 = 12;
  services.UpdateImage(handle, widerDesc);
  EXPECT_EQ(ReadTexture(texture, GL_RGBA, 16), first) << "one pixel wider is ignored";

  // The source has 24 bytes and a 2 x 2 RGB image needs 12, so the format is the only reason to
  // refuse this update.
  ImageDesc otherFormat = desc;
  otherFormat.format = kImageRgb;
  otherFormat.plane0 = wider.data();
  otherFormat.pitch0 = 6;
  services.UpdateImage(handle, otherFormat);
  EXPECT_EQ(ReadTexture(texture, GL_RGBA, 16), first) << "another format is ignored";

  const std::vector<uint8_t> second(2 * 2 * 4, 200);
  ImageDesc same = desc;
  same.plane0 = second.data();
  // The read-back below uses the name taken at creation, so the pixels have to change in that same
  // texture and not in a new one.
  services.UpdateImage(handle, same);
  EXPECT_EQ(ReadTexture(texture, GL_RGBA, 16), second);
}

TEST(ImageUploadTest, DestroyDeletesTheTextureAndResetsTheRecord) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const std::vector<uint8_t> pixels(12, 1);
  const ImageHandle handle = services.CreateImage(Rgb(2, 2, pixels, 6));
  const uint32_t texture = services.FindImage(handle)->texture;
  services.DestroyImage(handle);
  EXPECT_EQ(glIsTexture(texture), GL_FALSE);
  // The record of a destroyed image can still be found, with its fields back at their defaults;
  // the default format is kImageYuv420, although this image was RGB. Finding a record therefore
  // does not prove that the image is alive, but inUse does.
  const ImageRecord* record = services.FindImage(handle);
  ASSERT_NE(record, nullptr) << "the table never shrinks";
  EXPECT_FALSE(record->inUse);
  EXPECT_EQ(record->format, kImageYuv420);
  EXPECT_EQ(record->texture, 0u);
  EXPECT_EQ(record->width, 0);
}

// A 2 x 2 texture whose four texels differ, drawn over the whole 64 x 64
// viewport with identity matrices.
class QuadDrawTest : public ::testing::Test {
 protected:
  // The first texel row is red, green and the second blue, white. Nearest filtering keeps the
  // colours from blending; it is also needed because the default minifying filter expects mipmaps,
  // and a texture with one level would be incomplete under it. The texture is left unbound.
  uint32_t MakeTexture() {
    const std::vector<uint8_t> texels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
  }
  // Window coordinates start at the lower left, so a small y lies near the bottom.
  static std::vector<uint8_t> Pixel(int x, int y) {
    std::vector<uint8_t> out(4, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
  }
};

TEST_F(QuadDrawTest, DrawsTheTextureWithItsCornersAndRestoresTheState) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const uint32_t texture = MakeTexture();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // GL has texturing off while the cache is told it is on. The draw has to restore what GL really
  // had and correct the cache, so both must read false afterwards.
  glDisable(GL_TEXTURE_2D);
  // White leaves the texels unchanged under GL's default modulate mode.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  GetGLStateCache().texture2D = true;
  TexturedQuad quad;
  quad.texture = texture;
  // With identity matrices the range -1 to 1 spans the window, so each texel covers 32 x 32 pixels
  // and the sample points at 8 and 56 lie well inside one.
  quad.x = -1.0f;
  quad.y = -1.0f;
  quad.width = 2.0f;
  quad.height = 2.0f;
  quad.s0 = 0.0f;
  quad.t0 = 0.0f;
  quad.s1 = 1.0f;
  quad.t1 = 1.0f;
  // The counter may already be above 0, so the test compares it with its value before the draw.
  const uint64_t drawsBefore = qx::gl::Counters().drawCalls;
  services.DrawTexturedQuad(quad);
  EXPECT_EQ(qx::gl::Counters().drawCalls, drawsBefore + 1) << "the draw goes through the counted wrapper";
  // (x, y) takes (s0, t0): the first texel row lies at the bottom of the window.
  EXPECT_EQ(Pixel(8, 8), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(56, 8), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(Pixel(8, 56), (std::vector<uint8_t>{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(56, 56), (std::vector<uint8_t>{255, 255, 255, 255}));

  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_VERTEX_ARRAY), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_COORD_ARRAY), GL_FALSE);
  EXPECT_FALSE(GetGLStateCache().texture2D) << "the cache follows the restored state";
  EXPECT_EQ(GetGLStateCache().lastBoundTexture, kTextureRebindMarker);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(QuadDrawTest, KeepsTheCurrentColourAndEnabledArrays) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  TexturedQuad quad;
  quad.texture = MakeTexture();
  quad.x = -1.0f;
  quad.y = -1.0f;
  quad.width = 2.0f;
  quad.height = 2.0f;
  // Texturing and the vertex array start on while the texture coordinate array stays off. A draw
  // that switched them all off, or left them all on, would fail one of the checks below.
  glEnable(GL_TEXTURE_2D);
  glEnableClientState(GL_VERTEX_ARRAY);
  glColor4f(0.5f, 0.25f, 1.0f, 0.75f);
  services.DrawTexturedQuad(quad);
  GLfloat colour[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 0.5f);
  EXPECT_FLOAT_EQ(colour[1], 0.25f);
  EXPECT_FLOAT_EQ(colour[2], 1.0f);
  EXPECT_FLOAT_EQ(colour[3], 0.75f);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_VERTEX_ARRAY), GL_TRUE);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_COORD_ARRAY), GL_FALSE);
  EXPECT_TRUE(GetGLStateCache().texture2D);
  // The draw keeps both settings as it found them, so the test has to turn them off itself.
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisable(GL_TEXTURE_2D);
}

TEST_F(QuadDrawTest, LeavesTheIndexBufferOfABoundVertexArrayObjectAlone) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  GLuint vao = 0;
  GLuint indices = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &indices);
  glBindVertexArray(vao);
  // The index buffer binding is part of the bound vertex array object, so vao now records indices.
  // Unbinding the index buffer while vao is still bound would erase that record.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  TexturedQuad quad;
  quad.texture = MakeTexture();
  quad.x = -1.0f;
  quad.y = -1.0f;
  quad.width = 2.0f;
  quad.height = 2.0f;
  services.DrawTexturedQuad(quad);
  GLint vaoBinding = -1;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vaoBinding);
  EXPECT_EQ(vaoBinding, 0) << "client arrays need no vertex array object";
  // The draw leaves object 0 bound, so vao must be bound again before its recorded index buffer
  // can be queried.
  glBindVertexArray(vao);
  GLint elementBinding = 0;
  glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBinding);
  EXPECT_EQ(static_cast<GLuint>(elementBinding), indices);
  glBindVertexArray(0);
}

// Each call has a single reason to be refused, because the field changed before it is made valid
// again for the next: zero width, negative height, texture 0, and last an image handle that was
// never created.
TEST_F(QuadDrawTest, EmptyQuadsAndImagesDrawNothing) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const uint64_t drawsBefore = qx::gl::Counters().drawCalls;
  TexturedQuad quad;
  quad.texture = MakeTexture();
  quad.width = 0.0f;
  quad.height = 2.0f;
  services.DrawTexturedQuad(quad);
  quad.width = 2.0f;
  quad.height = -1.0f;
  services.DrawTexturedQuad(quad);
  quad.texture = 0;
  quad.height = 2.0f;
  services.DrawTexturedQuad(quad);
  services.DrawImage(1, 0, 0, 1, 1);
  EXPECT_EQ(qx::gl::Counters().drawCalls, drawsBefore);
}

TEST_F(QuadDrawTest, DrawImageShowsTheWholeImage) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  const std::vector<uint8_t> rgb = {200, 100, 50};
  // An RGB image carries no alpha, so it is drawn as opaque and the pixel reads back with 255.
  const ImageHandle handle = services.CreateImage(Rgb(1, 1, rgb, 3));
  glClear(GL_COLOR_BUFFER_BIT);
  glColor4f(1, 1, 1, 1);
  services.DrawImage(handle, -1.0f, -1.0f, 2.0f, 2.0f);
  EXPECT_EQ(Pixel(32, 32), (std::vector<uint8_t>{200, 100, 50, 255}));
}

TEST(BgraTextureTest, CreatesOnceThenReplacesThePixels) {
  QX_REQUIRE_GL(gl);
  OpenGLBackendServices services;
  uint32_t name = 0;
  const std::vector<uint8_t> first = {10, 20, 30, 40};  // B, G, R, A
  BgraTextureDesc desc;
  // The service works on the caller's variable: a name of 0 makes it create a texture and store
  // the name there, and a later call with that name updates the texture in place.
  desc.name = &name;
  desc.width = 1;
  desc.height = 1;
  desc.pixels = first.data();
  services.CreateOrUpdateBgraTexture(desc);
  ASSERT_NE(name, 0u);
  // Red and blue trade places between upload and read-back: 10, 20, 30, 40 comes out as 30, 20,
  // 10, 40.
  EXPECT_EQ(ReadTexture(name, GL_RGBA, 4), (std::vector<uint8_t>{30, 20, 10, 40}));
  GLint filter = 0;
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_LINEAR);

  const uint32_t created = name;
  const std::vector<uint8_t> second = {1, 2, 3, 4};
  desc.pixels = second.data();
  services.CreateOrUpdateBgraTexture(desc);
  EXPECT_EQ(name, created) << "the caller's texture is reused";
  EXPECT_EQ(ReadTexture(name, GL_RGBA, 4), (std::vector<uint8_t>{3, 2, 1, 4}));

  // The pixels are valid and differ from those in the texture, so an upload that ignored the width
  // would be noticed.
  desc.width = 0;
  desc.pixels = first.data();
  services.CreateOrUpdateBgraTexture(desc);
  EXPECT_EQ(ReadTexture(name, GL_RGBA, 4), (std::vector<uint8_t>{3, 2, 1, 4})) << "width 0 changes nothing";
  // The name belongs to the caller, who has to delete the texture.
  services.DeleteTexture(&name);
}

}  // namespace
}  // namespace qx::client::graphics::backends::opengl
