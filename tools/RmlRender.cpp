// rml_render [--model FILE.json] [--input FILE] [--time MS] DOCUMENT.rml OUT.png: draws
// an RML document with our engine in a fixed 1024x768 view and writes the
// pixels to a PNG for a person to look at. --model binds the JSON object to
// every data model the document names; --input plays mouse and key steps
// (see html/rml/RmlInputScript.h) before the capture; --time captures the
// document MS milliseconds after the input, mid-transition or mid-animation. Sheets named ".../style.rcss" that do not exist beside the document
// resolve to the style.rcss of the document's folder or the one above it,
// as the conformance documents expect; text uses the default face.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/GL.h"
#include "graphics/ImageFileWriters.h"
#include "html/rml/RmlDataTree.h"
#include "html/rml/RmlInputScript.h"
#include "html/rml/RmlSnapshot.h"
#include "platform/SdlGLContext.h"
#include "platform/SdlWindow.h"
#include "tools/ToolUsage.h"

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

// The names of the data models the elements of the tree bind.
void CollectModelNames(const qx::rml::Element& e, std::vector<std::string>& out) {
  std::vector<const qx::rml::Element*> pending{&e};
  while (!pending.empty()) {
    const qx::rml::Element* n = pending.back();
    pending.pop_back();
    if (const std::string* name = n->Attribute("data-model")) out.push_back(*name);
    for (int i = 0; i < n->ChildCount(); ++i) pending.push_back(n->Child(i));
  }
}

constexpr const char* kUsage =
    "usage: rml_render [--model FILE.json] [--input FILE] [--time MS] DOCUMENT.rml OUT.png\n"
    "Draws an RML document with the client's engine to a PNG.\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = qx::tools::AnswerUsage(argc, argv, "rml_render", kUsage, {}, {"--model", "--input", "--time"}))
    return *answered;
  std::string modelPath, inputPath;
  double captureSeconds = 0;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--model" || arg == "--input") && i + 1 < argc) {
      (arg == "--model" ? modelPath : inputPath) = argv[++i];
    } else if (arg == "--time" && i + 1 < argc) {
      char* end = nullptr;
      const double ms = std::strtod(argv[++i], &end);
      if (end == argv[i] || *end != '\0' || !(ms >= 0) || ms > 86400000.0) {
        std::fprintf(stderr, "rml_render: --time takes milliseconds from 0 to 86400000\n");
        return 2;
      }
      captureSeconds = ms / 1000.0;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return Usage();
  qx::rml::DataTree model;
  if (!modelPath.empty()) {
    std::string text, error;
    if (!ReadFile(modelPath, text) || !qx::rml::ParseJson(text, model, error)) {
      std::fprintf(stderr, "rml_render: model %s: %s\n", modelPath.c_str(), error.empty() ? "cannot be read" : error.c_str());
      return 1;
    }
  }
  qx::rml::InputScript input;
  if (!inputPath.empty()) {
    std::string text;
    if (!ReadFile(inputPath, text)) {
      std::fprintf(stderr, "rml_render: input %s cannot be read\n", inputPath.c_str());
      return 1;
    }
    input.Parse(text);
    for (const std::string& problem : input.Problems()) std::fprintf(stderr, "input: %s\n", problem.c_str());
  }
  const fs::path document = positional[0];
  const std::string outPath = positional[1];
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
      qx::rml::Context view("render", snapshot.Fonts(), kWidth, kHeight);
      double now = 0;
      view.SetClock([&now] { return now; });
      qx::rml::Document* doc = view.LoadDocument(document.string(), reader);
      if (doc == nullptr) {
        std::fprintf(stderr, "warning: %s has no body to draw\n", document.string().c_str());
      } else {
        for (const std::string& warning : doc->AllWarnings()) std::fprintf(stderr, "warning: %s\n", warning.c_str());
        std::vector<std::string> names;
        CollectModelNames(doc->Body(), names);
        for (const std::string& name : names) {
          if (qx::rml::DataModel* m = view.CreateDataModel(name)) qx::rml::BindDataTree(*m, model);
        }
        view.ShowDocument(doc);
        view.Update();
        input.Play(view);
        now = captureSeconds;
        view.Update();
      }
      const std::vector<uint8_t> pixels = snapshot.Render(view);
      // SavePng flips rows read back from GL; hand it bottom-up rows.
      std::vector<uint8_t> bottomUp(pixels.size());
      const size_t row = static_cast<size_t>(kWidth) * 4;
      for (int y = 0; y < kHeight; ++y) {
        std::copy_n(&pixels[static_cast<size_t>(y) * row], row, &bottomUp[static_cast<size_t>(kHeight - 1 - y) * row]);
      }
      if (!qx::client::graphics::SavePng(outPath.c_str(), kWidth, kHeight, bottomUp.data(), static_cast<int>(row))) {
        std::fprintf(stderr, "rml_render: cannot write %s\n", outPath.c_str());
        status = 1;
      }
    }
  }
  qx::client::platform::ReleaseCurrentGLContext(window.NativeHandle());
  qx::client::platform::DeleteGLContext(context);
  return status;
}
