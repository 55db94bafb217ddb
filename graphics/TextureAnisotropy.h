// The anisotropic filtering level of the user's settings, applied to every
// texture created with a mipmapping filter. Mipmaps of such a texture are
// built only when a level above 1 first reaches it.
#pragma once

#include "graphics/GLTypes.h"

namespace qx::client::graphics {

// What the tracked set remembers of one texture.
struct TrackedTexture {
  GLenum baseMinFilter = GL_LINEAR;  // GL_NEAREST or GL_LINEAR, used at level 1
  GLenum baseMagFilter = GL_LINEAR;
  bool mipmapsGenerated = false;
  int appliedLevel = 0;  // the clamped request last applied; 0 = none yet
};

// The request clamped to 1..16; anything below 2 is 1.
int ClampAnisotropyRequest(int requested);
// The level the driver can give for a clamped request: 1 without the
// extension, else the request capped at the driver's maximum (at least 1).
float EffectiveAnisotropyLevel(int clampedRequest, bool hasExtension, float driverMaximum);
// Whether the context offers anisotropic filtering (extension or GL 4.6).
bool HasAnisotropicFiltering();

// Puts the texture into the tracked set (or resets its entry) with the filter
// it samples with at level 1, and marks the set as changed.
void TrackMipmappedTexture(GLuint name, GLenum baseFilter);
// The tracked entry of the texture; null when it is not tracked.
const TrackedTexture* FindTrackedTexture(GLuint name);
// Applies the requested level to every tracked texture that does not have it
// yet; returns at once when neither the level nor the set changed.
void SetTextureAnisotropy(int requested);
// The level the driver gives for the request (for samplers set up elsewhere).
float GetEffectiveAnisotropy(int requested);
// Removes the texture from the tracked set and deletes it; null does nothing.
void DeleteTrackedTexture(GLuint* name);
// Forgets the tracked set, the last level and the cached driver maximum
// without touching GL (tests start from the start state).
void ResetTextureAnisotropyState();

}  // namespace qx::client::graphics
