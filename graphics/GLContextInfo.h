// What the created GL context turned out to be: its version, vendor and
// renderer texts and whether the modern context was asked for and made.
#pragma once

#include <string>
#include <string_view>

namespace qx::client::graphics {

// Reads "major.minor" from a GL_VERSION text ("4.6.0 NVIDIA", "OpenGL ES 3.2
// build 1", "OpenGL ES-CM 1.1"); false and 0.0 when it does not parse.
bool ParseGLVersion(const char* text, int& major, int& minor);

class GLContextInfo {
 public:
  void SetModernRequested(bool requested) { modernRequested_ = requested; }
  void SetModernCreated(bool created) { modernCreated_ = created ? 1 : 0; }
  bool ModernRequested() const { return modernRequested_; }
  bool ModernCreated() const { return modernCreated_ != 0; }

  // Reads the three GL texts of the current context and parses the version.
  void Refresh();
  // Stores the texts as Refresh would have read them; a null version leaves
  // the version number at 0.0.
  void Assign(const char* version, const char* vendor, const char* renderer);

  // 3.3 or newer.
  bool IsAtLeast33() const { return major_ > 3 || (major_ == 3 && minor_ > 2); }
  int Major() const { return major_; }
  int Minor() const { return minor_; }
  const std::string& Version() const { return version_; }
  const std::string& Vendor() const { return vendor_; }
  const std::string& Renderer() const { return renderer_; }

 private:
  bool modernRequested_ = false;
  int modernCreated_ = 0;
  int major_ = 0;
  int minor_ = 0;
  std::string version_;
  std::string vendor_;
  std::string renderer_;
};

// The process-wide record, empty until the device refreshes it.
GLContextInfo& GetGLContextInfo();

}  // namespace qx::client::graphics
