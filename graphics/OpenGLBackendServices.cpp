/*
 * Runs textures, images and screen quads through OpenGL and applies the render-path switches.
 * CreateImage takes a table slot and a texture, UpdateImage refills that texture, DrawImage passes
 * it to DrawTexturedQuad, and DestroyImage frees the slot for reuse. A handle is the slot index
 * plus one, so 0 means no image. Code here that binds textures directly marks the bind cache
 * unknown afterwards, because the cache would otherwise trust a stale binding. Configure hands on
 * the model renderer registered at that moment, so registration has to come first.
 */
#include "graphics/OpenGLBackendServices.h"

#include <type_traits>

#include "graphics/GL.h"
#include "graphics/GLStateCache.h"
#include "graphics/Render3DBackendHolder.h"
#include "graphics/TextureAnisotropy.h"
#include "graphics/TextureUpload.h"
#include "graphics/Yuv420ToRgba.h"
#include "platform/ClientLogWrite.h"

namespace qx::client::graphics::backends::opengl {

// The uint32_t texture fields are passed by address to glGenTextures and glDeleteTextures, which
// take GLuint pointers.
static_assert(std::is_same_v<GLuint, uint32_t>, "texture names pass as uint32_t");

namespace {

const char* EnabledText(bool on) { return on ? "enabled" : "disabled"; }

// Plain pointers held between registration and Configure. The objects must stay alive while
// registered, since Configure calls into the executor.
OpenGLModelRenderer g_modelRenderer;

// These functions bind textures behind the bind cache's back.
void MarkTextureBindingUnknown() { GetGLStateCache().lastBoundTexture = kTextureRebindMarker; }

// Refuses what the upload code cannot read, including zero or negative pitches. Planes 1 and 2
// matter for YUV only, as the other formats read plane 0 alone. A pitch is not compared with the
// width here: spanning a full row is up to the caller.
bool IsValidImageDesc(const ImageDesc& desc) {
  if (desc.width <= 0 || desc.height <= 0 || desc.plane0 == nullptr || desc.pitch0 <= 0) return false;
  if (desc.format == kImageYuv420) {
    if (desc.plane1 == nullptr || desc.plane2 == nullptr || desc.pitch1 <= 0 || desc.pitch2 <= 0) return false;
  }
  return true;
}

// Writes into the texture bound to GL_TEXTURE_2D, whose storage must already cover the described
// size. Packed rows go up in one call. Padded rows go one at a time, because GL is not told the
// pitch. Five RGB pixels give 15 row bytes, so pitch 15 takes the single call and pitch 16 the
// loop.
void UploadRows(const ImageDesc& desc, int bytesPerPixel, GLenum format) {
  // GL assumes rows aligned to four bytes by default. It would step 16 bytes over a 15-byte RGB
  // row and shear the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int rowBytes = desc.width * bytesPerPixel;
  if (desc.pitch0 == rowBytes) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.width, desc.height, format, GL_UNSIGNED_BYTE, desc.plane0);
    return;
  }
  for (int i = 0; i < desc.height; ++i) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, i, desc.width, 1, format, GL_UNSIGNED_BYTE,
                    desc.plane0 + static_cast<ptrdiff_t>(i) * desc.pitch0);
  }
}

}  // namespace

void SetOpenGLModelRenderer(const OpenGLModelRenderer& renderer) { g_modelRenderer = renderer; }

bool OpenGLModelRendererRegistered() {
  return g_modelRenderer.backend != nullptr || g_modelRenderer.executor != nullptr;
}

void OpenGLBackendServices::Configure(const GraphicsBackendFlags& flags) {
  flags_ = flags;
  GetRender3DBackendHolder().SetBackend(g_modelRenderer.backend);
  // Switched before the executor is published below, so code that fetches it from the registry
  // finds it in the configured state.
  if (g_modelRenderer.executor != nullptr) g_modelRenderer.executor->SetEnabled(flags.modelBatch);
  qx::glmodel::SetModelRenderExecutor(g_modelRenderer.executor);
  SetCompatBatchingSwitch(flags.compatibilityBatch);
  ClientLogWrite(
      "[GraphicsBackendServices] backend=%s modernRender=%s modelBatch=%s modelEngineCompiled=%s "
      "compatibilityBatch=%s terrainBufferCache=%s\r\n",
      "OpenGL", EnabledText(flags.modernRender), EnabledText(flags.modelBatch), "yes",
      EnabledText(flags.compatibilityBatch), EnabledText(flags.terrainBufferCache));
}

void OpenGLBackendServices::DeleteTexture(uint32_t* name) { DeleteTrackedTexture(name); }

void OpenGLBackendServices::UploadTexture(const TextureUploadDesc& desc) {
  if (desc.name == nullptr) return;
  CreateTextureFromPixels(*desc.name, desc.components, desc.width, desc.height, desc.pixels, desc.filter, desc.wrap);
}

// Loads into locals and copies them only on success, so a failed load leaves info as the caller
// had it.
bool OpenGLBackendServices::LoadTextureFile(const std::string& path, TextureFileInfo& info) {
  int width = 0;
  int height = 0;
  GLuint name = 0;
  if (!LoadTextureFileGli(path, name, &width, &height)) return false;
  info.width = width;
  info.height = height;
  info.name = name;
  return true;
}

// Returns 0 for a refused description. Freed slots are reused before the table grows, the latest
// freed first: after destroying 2 and then 1, the next image gets handle 1. Callers must therefore
// drop a handle once it is destroyed, as it may come to name another image.
ImageHandle OpenGLBackendServices::CreateImage(const ImageDesc& desc) {
  if (!IsValidImageDesc(desc)) return 0;
  ImageHandle handle = 0;
  if (!freeHandles_.empty()) {
    handle = freeHandles_.back();
    freeHandles_.pop_back();
    if (handle == 0 || handle > images_.size()) return 0;
  } else {
    images_.emplace_back();
    handle = static_cast<ImageHandle>(images_.size());
  }
  // Taken only after the table has grown, since growing can move the records.
  ImageRecord& record = images_[handle - 1];
  record.inUse = true;
  record.format = desc.format;
  record.width = desc.width;
  record.height = desc.height;
  record.conversion.clear();

  glGenTextures(1, &record.texture);
  glBindTexture(GL_TEXTURE_2D, record.texture);
  // The texture has no mipmaps, and GL's default minifying filter needs them: without this line
  // the texture would be incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps linear filtering from blending in pixels of the opposite edge along the border.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = desc.format == kImageRgb ? GL_RGB : GL_RGBA;
  // Null pixels reserve storage without filling it. Uploads then write into this storage, which is
  // why size and format stay fixed for the image's life.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), desc.width, desc.height, 0, format, GL_UNSIGNED_BYTE,
               nullptr);
  // Sized once for the whole RGBA picture so that later frames need no allocation: 640 by 360
  // takes 921600 bytes.
  if (desc.format == kImageYuv420) {
    record.conversion.resize(static_cast<size_t>(desc.width) * static_cast<size_t>(desc.height) * 4);
  }
  UploadImagePixels(record, desc);
  MarkTextureBindingUnknown();
  return handle;
}

// Fills the record's texture. The description must match the texture's storage, which CreateImage
// ensures by allocating from it and UpdateImage by comparing. YUV frames are converted to RGBA on
// the CPU first, and a format outside the three cases uploads nothing.
void OpenGLBackendServices::UploadImagePixels(ImageRecord& record, const ImageDesc& desc) {
  // A bind, even of the texture bound already, counts as a change of state
  // once another context shares this one's objects (the script windows'
  // engine): the driver would validate its state at the next draw. The
  // video's picture is uploaded into the texture its last draw left bound.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  if (static_cast<GLuint>(bound) != record.texture) glBindTexture(GL_TEXTURE_2D, record.texture);
  switch (desc.format) {
    case kImageRgb:
      UploadRows(desc, 3, GL_RGB);
      break;
    case kImageRgba:
      UploadRows(desc, 4, GL_RGBA);
      break;
    case kImageYuv420: {
      const size_t size = static_cast<size_t>(desc.width) * static_cast<size_t>(desc.height) * 4;
      if (record.conversion.size() != size) record.conversion.resize(size);
      ConvertYuv420ToRgba(desc.plane0, desc.pitch0, desc.plane1, desc.pitch1, desc.plane2, desc.pitch2, desc.width,
                          desc.height, record.conversion.data());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.width, desc.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      record.conversion.data());
      break;
    }
    default:
      break;
  }
}

// Ignores a dead handle or a description that differs in size or format, without telling the
// caller. A picture of another size needs a new image.
void OpenGLBackendServices::UpdateImage(ImageHandle handle, const ImageDesc& desc) {
  if (handle == 0 || handle > images_.size()) return;
  ImageRecord& record = images_[handle - 1];
  if (!record.inUse || !IsValidImageDesc(desc)) return;
  if (desc.width != record.width || desc.height != record.height || desc.format != record.format) return;
  UploadImagePixels(record, desc);
  MarkTextureBindingUnknown();
}

// The inUse test makes a second call on the same handle do nothing. Otherwise the handle would
// enter the free list twice and be given to two images.
void OpenGLBackendServices::DestroyImage(ImageHandle handle) {
  if (handle == 0 || handle > images_.size()) return;
  ImageRecord& record = images_[handle - 1];
  if (!record.inUse) return;
  if (record.texture != 0) glDeleteTextures(1, &record.texture);
  record = ImageRecord{};
  freeHandles_.push_back(handle);
}

void OpenGLBackendServices::DrawImage(ImageHandle handle, float x, float y, float width, float height) {
  const ImageRecord* record = FindImage(handle);
  if (record == nullptr || !record->inUse || record->texture == 0) return;
  TexturedQuad quad;
  quad.texture = record->texture;
  quad.x = x;
  quad.y = y;
  quad.width = width;
  quad.height = height;
  // The whole texture is mapped, with the first uploaded row at y and the last at y plus height.
  quad.s0 = 0.0f;
  quad.t0 = 0.0f;
  quad.s1 = 1.0f;
  quad.t1 = 1.0f;
  DrawTexturedQuad(quad);
}

uint32_t OpenGLBackendServices::ImageTexture(ImageHandle handle) const {
  const ImageRecord* record = FindImage(handle);
  return record != nullptr && record->inUse ? record->texture : 0;
}

// Returns freed records as well, so callers check inUse themselves. The pointer holds only until
// CreateImage next grows the table.
const ImageRecord* OpenGLBackendServices::FindImage(ImageHandle handle) const {
  if (handle == 0 || handle > images_.size()) return nullptr;
  return &images_[handle - 1];
}

// Draws through the fixed-function pipeline under the caller's current matrices. The negated
// comparisons also turn away NaN sizes. The enables it changes and the colour are put back, but
// the vertex array, both buffers and the program stay at 0, so a caller that needs them binds them
// again.
void OpenGLBackendServices::DrawTexturedQuad(const TexturedQuad& quad) {
  if (quad.texture == 0 || !(quad.width > 0.0f) || !(quad.height > 0.0f)) return;
  const bool texture2D = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
  const bool vertexArray = glIsEnabled(GL_VERTEX_ARRAY) == GL_TRUE;
  const bool texCoordArray = glIsEnabled(GL_TEXTURE_COORD_ARRAY) == GL_TRUE;
  // If the colour array is enabled, a draw leaves the current colour undefined, so it is saved
  // here and set again afterwards.
  GLfloat colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glGetFloatv(GL_CURRENT_COLOR, colour);

  // The vertex array object goes first: unbinding the index buffer while one
  // is bound would take the index buffer away from it.
  glBindVertexArray(0);
  // With a buffer bound here, the pointer calls below would take the addresses of the local arrays
  // as offsets into it.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glUseProgram(0);

  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, quad.texture);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  // Corners run around the quad, as the fan needs. For x 10, y 20, width 100 and height 50 they
  // are (10,20), (10,70), (110,70), (110,20).
  const GLfloat positions[8] = {quad.x,        quad.y,       quad.x,        quad.y + quad.height,
                                quad.x + quad.width, quad.y + quad.height, quad.x + quad.width, quad.y};
  const GLfloat coords[8] = {quad.s0, quad.t0, quad.s0, quad.t1, quad.s1, quad.t1, quad.s1, quad.t0};
  // GL reads these locals during the draw. Both pointers are stale after return, so later
  // client-array drawing has to set its own.
  glVertexPointer(2, GL_FLOAT, 0, positions);
  glTexCoordPointer(2, GL_FLOAT, 0, coords);
  qx::gl::DrawArrays(GL_TRIANGLE_FAN, 0, 4);

  if (!vertexArray) glDisableClientState(GL_VERTEX_ARRAY);
  if (!texCoordArray) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  if (texture2D) {
    glEnable(GL_TEXTURE_2D);
  } else {
    glDisable(GL_TEXTURE_2D);
  }
  // The enables above bypass the state cache, so its copy is brought in line with what GL now
  // holds.
  GetGLStateCache().texture2D = texture2D;
  glColor4fv(colour);
  MarkTextureBindingUnknown();
}

// A non-zero name is updated in place, so its storage must already cover this size. To change the
// size, the caller passes a zero name and receives a new texture.
void OpenGLBackendServices::CreateOrUpdateBgraTexture(const BgraTextureDesc& desc) {
  if (desc.name == nullptr || desc.pixels == nullptr || desc.width == 0 || desc.height == 0) return;
  if (*desc.name != 0) {
    glBindTexture(GL_TEXTURE_2D, *desc.name);
    // Four-byte pixels make each row a multiple of four bytes, so neither alignment 1 nor GL's
    // default of 4 adds padding, and none is set.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.width, desc.height, GL_BGRA, GL_UNSIGNED_BYTE, desc.pixels);
  } else {
    glGenTextures(1, desc.name);
    glBindTexture(GL_TEXTURE_2D, *desc.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, desc.width, desc.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, desc.pixels);
  }
  MarkTextureBindingUnknown();
}

OpenGLBackendServices& GetOpenGLBackendServices() {
  static OpenGLBackendServices services;
  return services;
}

}  // namespace qx::client::graphics::backends::opengl
