// rml_render DOCUMENT.rml OUT.png: draws an RML document with our engine in a
// fixed 1024x768 view and writes the pixels to a PNG for a person to look
// at. Sheets named ".../style.rcss" that do not exist beside the document
// resolve to the style.rcss of the document's folder or the one above it,
// as the conformance documents expect; text uses the default face.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/ImageFileWriters.h"
#include "html/rml/RmlSnapshot.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr const char* kDefaultFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool ReadFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: rml_render DOCUMENT.rml OUT.png\n");
    return 2;
  }
  const fs::path document = argv[1];
  const fs::path folder = document.parent_path();
  const qx::rml::FileReader reader = [&](const std::string& path, std::string& out) {
    if (ReadFile(path, out)) return true;
    if (fs::path(path).filename() != "style.rcss") return false;
    return ReadFile(folder / "style.rcss", out) || ReadFile(folder.parent_path() / "style.rcss", out);
  };

  qx::client::platform::SdlWindow window;
  qx::client::platform::WindowDesc desc;
  desc.clientWidth = 64;
  desc.clientHeight = 64;
  desc.title = u"rml_render";
  if (!window.Create(desc)) {
    std::fprintf(stderr, "rml_render: no window (is a display set?)\n");
    return 1;
  }
  qx::client::platform::GLContextRequest request;
  request.versioned = true;
  std::string error;
  auto* context = qx::client::platform::CreateGLContext(window.NativeHandle(), request, error);
  if (context == nullptr || !qx::gl::LoadEntryPoints()) {
    std::fprintf(stderr, "rml_render: no OpenGL 3.3 context: %s\n", error.c_str());
    return 1;
  }
  int status = 0;
  {
    std::string face;
    ReadFile(kDefaultFace, face);
    qx::rml::RmlSnapshot snapshot;
    if (!snapshot.Initialise(kWidth, kHeight, std::vector<uint8_t>(face.begin(), face.end()))) {
      std::fprintf(stderr, "rml_render: cannot make the offscreen target\n");
      status = 1;
    } else {
      qx::rml::Document doc;
      doc.LoadFromFile(document.string(), reader);
      for (const std::string& warning : doc.AllWarnings()) std::fprintf(stderr, "warning: %s\n", warning.c_str());
      const std::vector<uint8_t> pixels = snapshot.Render(doc);
      // SavePng flips rows read back from GL; hand it bottom-up rows.
      std::vector<uint8_t> bottomUp(pixels.size());
      const size_t row = static_cast<size_t>(kWidth) * 4;
      for (int y = 0; y < kHeight; ++y) {
        std::copy_n(&pixels[static_cast<size_t>(y) * row], row, &bottomUp[static_cast<size_t>(kHeight - 1 - y) * row]);
      }
      if (!qx::client::graphics::SavePng(argv[2], kWidth, kHeight, bottomUp.data(), static_cast<int>(row))) {
        std::fprintf(stderr, "rml_render: cannot write %s\n", argv[2]);
        status = 1;
      }
    }
  }
  qx::client::platform::ReleaseCurrentGLContext(window.NativeHandle());
  qx::client::platform::DeleteGLContext(context);
  return status;
}
