/*
 * Reads the version, vendor and renderer texts of the current GL context into one shared record
 * and parses the version number from them.
 */
#include "graphics/GLContextInfo.h"

#include <cstdio>

#include "graphics/GL.h"

namespace qx::client::graphics {

namespace {

// glGetString can return null, which std::string must not be built from.
std::string TextOrEmpty(const char* text) { return text ? std::string(text) : std::string(); }

const char* GLText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

}  // namespace

bool ParseGLVersion(const char* text, int& major, int& minor) {
  major = 0;
  minor = 0;
  if (text == nullptr) return false;
  // Desktop drivers start with the number; GL ES drivers prefix it.
  static const char* const kPatterns[] = {"%d.%d", "OpenGL ES %d.%d", "OpenGL ES-CM %d.%d"};
  for (const char* pattern : kPatterns) {
    // Fresh locals keep a half-matched pattern from leaking into the result; "4.6.0" gives 4 and 6
    // on the first pattern.
    int a = 0;
    int b = 0;
    if (std::sscanf(text, pattern, &a, &b) == 2) {
      major = a;
      minor = b;
      return true;
    }
  }
  return false;
}

void GLContextInfo::Assign(const char* version, const char* vendor, const char* renderer) {
  version_ = TextOrEmpty(version);
  vendor_ = TextOrEmpty(vendor);
  renderer_ = TextOrEmpty(renderer);
  ParseGLVersion(version, major_, minor_);
}

void GLContextInfo::Refresh() { Assign(GLText(GL_VERSION), GLText(GL_VENDOR), GLText(GL_RENDERER)); }

GLContextInfo& GetGLContextInfo() {
  static GLContextInfo info;
  return info;
}

}  // namespace qx::client::graphics
