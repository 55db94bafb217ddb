/*
 * Keeps a process-wide set of textures and brings them to the requested anisotropy in one pass.
 * Tracking a texture only records it and marks the set dirty; the next SetTextureAnisotropy call
 * does the GL work for entries not yet at that level. The state has no lock, and the pass needs a
 * current GL context.
 */
#include "graphics/TextureAnisotropy.h"

#include <algorithm>
#include <unordered_map>

#include "graphics/MainContextHandles.h"

namespace qx::client::graphics {

namespace {

constexpr int kMaxRequest = 16;

struct AnisotropyState {
  std::unordered_map<GLuint, TrackedTexture> tracked;
  // Starting at 1 lets a first request of 1 or less return without GL calls while nothing is
  // tracked.
  int lastRequested = 1;
  // Makes a repeated request for the same level run again, so textures tracked since the last pass
  // receive it.
  bool dirty = false;
  float driverMaximum = 1.0f;
  bool driverMaximumRead = false;
  RenderContextHandle driverMaximumContext = nullptr;
};

AnisotropyState& Anisotropy() {
  static AnisotropyState state;
  return state;
}

// The driver maximum of the context the device published; read again when a
// different context is published.
float DriverMaximum() {
  AnisotropyState& state = Anisotropy();
  const RenderContextHandle context = MainGLContext();
  if (!state.driverMaximumRead || state.driverMaximumContext != context) {
    GLfloat maximum = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
    state.driverMaximum = maximum;
    state.driverMaximumContext = context;
    state.driverMaximumRead = true;
  }
  return state.driverMaximum;
}

float Effective(int clampedRequest) {
  const bool hasExtension = HasAnisotropicFiltering();
  // The maximum is queried only when the extension exists, since GL rejects the enum otherwise.
  return EffectiveAnisotropyLevel(clampedRequest, hasExtension, hasExtension ? DriverMaximum() : 1.0f);
}

}  // namespace

int ClampAnisotropyRequest(int requested) {
  const int clamped = std::min(requested, kMaxRequest);
  return clamped < 2 ? 1 : clamped;
}

float EffectiveAnisotropyLevel(int clampedRequest, bool hasExtension, float driverMaximum) {
  if (!hasExtension) return 1.0f;
  // Request 16 with a driver maximum of 8 gives 8.
  return std::max(1.0f, std::min(driverMaximum, static_cast<float>(clampedRequest)));
}

bool HasAnisotropicFiltering() {
  return GLEW_EXT_texture_filter_anisotropic || GLEW_ARB_texture_filter_anisotropic || GLEW_VERSION_4_6;
}

void TrackMipmappedTexture(GLuint name, GLenum baseFilter) {
  // The fresh entry's level 0 matches no clamped request, so a reused GL name is set up again,
  // mipmaps included.
  TrackedTexture entry;
  entry.baseMinFilter = baseFilter;
  entry.baseMagFilter = baseFilter;
  Anisotropy().tracked[name] = entry;
  Anisotropy().dirty = true;
}

const TrackedTexture* FindTrackedTexture(GLuint name) {
  const auto found = Anisotropy().tracked.find(name);
  // The pointer survives later insertions, as unordered_map does not move its elements, but not
  // removal of the entry or a reset.
  return found == Anisotropy().tracked.end() ? nullptr : &found->second;
}

void SetTextureAnisotropy(int requested) {
  AnisotropyState& state = Anisotropy();
  const int level = ClampAnisotropyRequest(requested);
  if (level == state.lastRequested && !state.dirty) return;
  state.lastRequested = level;
  state.dirty = false;

  // Unit 0 must be active before its binding is read; both are put back after the loop, so the
  // caller's bindings survive.
  GLint activeUnit = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &activeUnit);
  glActiveTexture(GL_TEXTURE0);
  GLint boundTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);

  const float effective = Effective(level);
  const bool hasExtension = HasAnisotropicFiltering();
  for (auto& [name, entry] : state.tracked) {
    // Compares requests, not effective levels: with a driver maximum of 8, going from 8 to 16
    // still visits each entry.
    if (entry.appliedLevel == level) continue;
    glBindTexture(GL_TEXTURE_2D, name);
    if (effective > 1.0f) {
      // Built mipmaps are kept when the level drops to 1, so raising it again only changes
      // parameters.
      if (!entry.mipmapsGenerated) {
        glGenerateMipmap(GL_TEXTURE_2D);
        entry.mipmapsGenerated = true;
      }
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(entry.baseMinFilter));
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(entry.baseMagFilter));
    }
    if (hasExtension) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, effective);
    entry.appliedLevel = level;
  }

  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
  glActiveTexture(static_cast<GLenum>(activeUnit));
}

float GetEffectiveAnisotropy(int requested) { return Effective(ClampAnisotropyRequest(requested)); }

void DeleteTrackedTexture(GLuint* name) {
  if (name == nullptr) return;
  // Without this, a later pass would bind the deleted name.
  Anisotropy().tracked.erase(*name);
  glDeleteTextures(1, name);
}

void ResetTextureAnisotropyState() { Anisotropy() = AnisotropyState{}; }

}  // namespace qx::client::graphics
