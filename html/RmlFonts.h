// The UI font faces of the HTML layer and the minimum-size rule that raises
// small font sizes toward a configured minimum. The engine shapes every
// text with one face: the first face registered (the fallback face) is it;
// the other registrations are kept by family and weight for the panels that
// name them.
#pragma once

#include <string>
#include <vector>

#include "html/rml/RmlFontEngine.h"

namespace qxrml {

// The files of the font folder, in registration order; the first is the fallback face.
inline constexpr const char* kFontFiles[] = {
    "arial unicode ms.ttf", "arial unicode ms bold.ttf", "pt root ui_regular.otf", "pt root ui_bold.otf",
    "manrope-400.ttf",      "manrope-500.ttf",           "manrope-600.ttf",        "manrope-700.ttf",
    "manrope-800.ttf",      "urbanist-500.ttf",          "urbanist-600.ttf",       "urbanist-700.ttf",
};
// The family the minimum-size rule leaves alone.
inline constexpr const char* kExemptFontFamily = "Corvane Fine";

struct RegisteredFontFace {
  std::string path;
  std::string family;  // empty: the family the file names itself
  int weight = 0;      // 0: automatic
  bool fallback = false;
};

// Registers the faces of the folder (".\Data\Font\" in the client) and the
// named families beside it; the first face that loads becomes the engine's,
// and the classic text's fallback face (DejaVu Sans) gives the glyphs it
// lacks. A missing file fails only its own registration.
void LoadFonts(const char* folder, qx::rml::RmlFontEngine& engine);
// What LoadFonts registered (files that could be read), in order.
const std::vector<RegisteredFontFace>& RegisteredFontFaces();

class MinSizeFontEngine {
 public:
  // The one instance (minimum 14, boost 1.6 until installed).
  static MinSizeFontEngine& Instance();

  // The size a face of the family is shaped at for a requested size. This is
  // the wrapper's MinSizeFontEngine::GetFontFaceHandle step: the wrapped
  // engine asks it through its size rule and then hands back its own face
  // for that size.
  float FaceSize(const std::string& family, float size) const;
  int Minimum() const { return minimum_; }
  float Boost() const { return boost_; }
  void Configure(int minimum, float boost) {
    minimum_ = minimum;
    boost_ = boost;
  }
  qx::rml::RmlFontEngine* Wrapped() const { return wrapped_; }
  void Wrap(qx::rml::RmlFontEngine* engine) { wrapped_ = engine; }

 private:
  qx::rml::RmlFontEngine* wrapped_ = nullptr;
  int minimum_ = 14;
  float boost_ = 1.6f;
};

// Reads [FONT] MinPx (0..24) and MinBoost (100..200 percent) and, unless
// MinPx is 0 or the engine already has the rule, gives the engine the rule
// and logs it.
void InstallMinSizeFontEngine(qx::rml::RmlFontEngine& engine);

}  // namespace qxrml
