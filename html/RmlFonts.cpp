/*
 * Keeps a process-wide list of font faces, gives the engine the one face it shapes with plus a
 * fallback for missing glyphs, and raises small sizes through a rule the engine calls. LoadFonts
 * passes each file to Register, which loads bytes until the engine has a face and from then on
 * only records files that exist. InstallMinSizeFontEngine configures the single shared instance,
 * and the rule it installs asks that instance again on every call, so a later Configure takes
 * effect without reinstalling.
 */
#include "html/RmlFonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "app/FontHandle.h"
#include "app/IniFile.h"
#include "html/RmlAssetFiles.h"
#include "html/RmlSettings.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"

namespace qxrml {

namespace {

std::vector<RegisteredFontFace>& Faces() {
  static std::vector<RegisteredFontFace> faces;
  return faces;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

void Register(const std::string& path, const std::string& family, int weight, bool fallback,
              qx::rml::RmlFontEngine& engine) {
  if (engine.HasFace()) {
    // Only the first face shapes text; the others need only be there.
    if (qx::client::data::GetDataFileSystem().Exists(path)) Faces().push_back({path, family, weight, fallback});
    return;
  }
  std::string bytes;
  if (!ReadRmlAsset(path, bytes)) return;
  if (!engine.LoadFace(std::vector<uint8_t>(bytes.begin(), bytes.end()))) return;
  Faces().push_back({path, family, weight, fallback});
}

}  // namespace

void LoadFonts(const char* folder, qx::rml::RmlFontEngine& engine) {
  if (folder == nullptr) return;
  // Starting from an empty list keeps a repeated call from recording every face twice; the engine
  // keeps the face it already has.
  Faces().clear();
  const std::string base = folder;
  bool first = true;
  for (const char* file : kFontFiles) {
    Register(base + file, "", 0, first, engine);
    first = false;
  }
  // In ".\Data\Font\" the match is at index 7, so the icon face comes from ".\Data\UI\Font\". The
  // match is case-sensitive, and a folder without it skips this face.
  const size_t font = base.size() >= 5 ? base.rfind("Font\\") : std::string::npos;
  if (font != std::string::npos) Register(base.substr(0, font) + "UI\\Font\\fa-solid-900.ttf", "FontAwesome", 400, false, engine);
  Register(base + kFontFiles[0], kExemptFontFamily, 400, false, engine);
  Register(base + kFontFiles[1], kExemptFontFamily, 700, false, engine);
  // Glyphs the interface face lacks (arrows, symbols) come, one by one, from
  // the face the classic text falls back to.
  const std::string& fallback = qx::client::FallbackFontFile();
  if (engine.HasFace() && !fallback.empty()) {
    std::ifstream file(fallback, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty() || !engine.AddFallbackFace(std::move(bytes)))
      ::ClientLogWrite("[RMLUI] fonte de reserva %s nao carregada\r\n", fallback.c_str());
  }
}

const std::vector<RegisteredFontFace>& RegisteredFontFaces() { return Faces(); }

MinSizeFontEngine& MinSizeFontEngine::Instance() {
  static MinSizeFontEngine engine;
  return engine;
}

// With minimum 14 and boost 1.6, size 8 gives 12.8, rounded to 13, while size 10 gives 16 and is
// capped at 14. The max with the requested size matters at boost 1.0, where 8.3 would otherwise
// round down to 8.
float MinSizeFontEngine::FaceSize(const std::string& family, float size) const {
  if (EqualsIgnoringCase(family, kExemptFontFamily) || size <= 0 || size >= static_cast<float>(minimum_)) return size;
  const float enlarged = std::trunc(size * boost_ + 0.5f);
  return std::min(std::max(size, enlarged), static_cast<float>(minimum_));
}

void InstallMinSizeFontEngine(qx::rml::RmlFontEngine& engine) {
  MinSizeFontEngine& rule = MinSizeFontEngine::Instance();
  if (engine.HasSizeRule()) return;
  const int minimum = std::clamp(qx::clientconfig::ReadIniInt(kRmlConfigPath, "FONT", "MinPx", 14), 0, 24);
  const int boost = std::clamp(qx::clientconfig::ReadIniInt(kRmlConfigPath, "FONT", "MinBoost", 160), 100, 200);
  // A minimum of 0 turns the feature off: the engine gets no rule and the shared instance keeps
  // its previous values.
  if (minimum == 0) return;
  rule.Wrap(&engine);
  rule.Configure(minimum, static_cast<float>(boost) / 100.0f);
  engine.SetSizeRule(
      [](const std::string& family, float size) { return MinSizeFontEngine::Instance().FaceSize(family, size); });
  ::ClientLogWrite("[RMLUI] fonte minima %d px (aumento maximo %d%%)\r\n", minimum, boost);
}

}  // namespace qxrml
