#include "app/FontRegistry.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"

namespace qx::client {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// One FreeType library for the calls of one operation.
class FreeTypeLibrary {
 public:
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~FreeTypeLibrary() {
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library Get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

// Owns one open face.
class OpenFace {
 public:
  OpenFace(FT_Library library, const std::string& path, long index) {
    if (library == nullptr || FT_New_Face(library, path.c_str(), index, &face_) != 0) face_ = nullptr;
  }
  ~OpenFace() {
    if (face_ != nullptr) FT_Done_Face(face_);
  }
  OpenFace(const OpenFace&) = delete;
  OpenFace& operator=(const OpenFace&) = delete;
  FT_Face Get() const { return face_; }

 private:
  FT_Face face_ = nullptr;
};

// A free face that stands in for a system face: its family (when the game
// folder registers it) and its files among the system's fonts.
struct StandInFace {
  const char* family;
  const char* regularFile;
  const char* boldFile;
};
// Metric-compatible with the faces the interface was laid out for, so each
// caption keeps its width.
constexpr StandInFace kLiberationSans = {"Liberation Sans", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                         "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"};
constexpr StandInFace kLiberationMono = {"Liberation Mono", "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
                                         "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf"};
constexpr StandInFace kWineTahoma = {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};
// The fallback when the metric-compatible face is not installed.
constexpr StandInFace kDejaVuSans = {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr StandInFace kDejaVuSansMono = {"DejaVu Sans Mono", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"};

// The free faces the game folder ships for the interface (Data\Font).
constexpr std::initializer_list<const char*> kGameFolderFontFiles = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"};

// System font names the interface asks for, what stands in, in the order
// tried, and the cell of the named face where it is not the stand-in's own.
struct StandInFamily {
  const char* systemName;
  const StandInFace* faces[2];
  CellExtent cell;
};
// Arial Unicode MS shares Arial's advances but reaches 2189 units above and
// 555 below the baseline of its 2048-unit em, for the scripts beyond Latin:
// the cell height the interface gives it holds a smaller em than Arial's.
constexpr CellExtent kArialUnicodeCell = {2189.0 / 2048.0, 555.0 / 2048.0};
constexpr StandInFamily kStandIns[] = {
    {"Arial", {&kLiberationSans, &kDejaVuSans}},
    {"Arial Unicode MS", {&kLiberationSans, &kDejaVuSans}, kArialUnicodeCell},
    {"Tahoma", {&kWineTahoma, &kDejaVuSans}},
    {"Verdana", {&kDejaVuSans, nullptr}},
    {"Segoe UI", {&kDejaVuSans, nullptr}},
    {"Microsoft Sans Serif", {&kDejaVuSans, nullptr}},
    {"MS Sans Serif", {&kDejaVuSans, nullptr}},
    {"Courier New", {&kLiberationMono, &kDejaVuSansMono}},
    {"Consolas", {&kDejaVuSansMono, nullptr}},
    {"Lucida Console", {&kDejaVuSansMono, nullptr}},
};

const StandInFamily* FindStandIn(std::string_view family) {
  for (const StandInFamily& standIn : kStandIns) {
    if (EqualsNoCase(standIn.systemName, family)) return &standIn;
  }
  return nullptr;
}

// The face's full name ("PT Root UI Bold"), from its naming table's Windows
// or Macintosh record; empty when it has none in a script we read.
std::string FullFaceName(FT_Face face) {
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  std::string mac;
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name{};
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_FULL_NAME) continue;
    if (name.platform_id == TT_PLATFORM_MICROSOFT && name.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES) {
      std::string text;
      for (FT_UInt k = 0; k + 1 < name.string_len; k += 2) {
        if (name.string[k] != 0 || name.string[k + 1] >= 0x80) return {};
        text.push_back(static_cast<char>(name.string[k + 1]));
      }
      return text;
    }
    if (name.platform_id == TT_PLATFORM_MACINTOSH && name.language_id == TT_MAC_LANGID_ENGLISH && mac.empty())
      mac.assign(reinterpret_cast<const char*>(name.string), name.string_len);
  }
  return mac;
}

bool IsRegularFile(const char* path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool g_fontFilesRegistered = false;

}  // namespace

FontRegistry& FontRegistry::Instance() {
  static FontRegistry registry;
  return registry;
}

bool FontRegistry::AddFontFile(const std::string& diskPath) {
  FreeTypeLibrary library;
  OpenFace first(library.Get(), diskPath, 0);
  if (first.Get() == nullptr) return false;
  const long count = std::max<long>(1, first.Get()->num_faces);
  for (long index = 0; index < count; ++index) {
    OpenFace face(library.Get(), diskPath, index);
    if (face.Get() == nullptr || face.Get()->family_name == nullptr) continue;
    FontFaceEntry entry;
    entry.family = face.Get()->family_name;
    entry.path = diskPath;
    entry.faceIndex = index;
    entry.bold = (face.Get()->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    // A face is asked for by its full name too ("PT Root UI Bold" is the bold
    // face of "PT Root UI"), as the system's font matching allows.
    const std::string full = FullFaceName(face.Get());
    faces_.push_back(entry);
    if (!full.empty() && !EqualsNoCase(full, entry.family)) {
      entry.family = full;
      faces_.push_back(std::move(entry));
    }
  }
  return true;
}

const FontFaceEntry* FontRegistry::FindFamily(std::string_view family, bool bold) const {
  const FontFaceEntry* anyWeight = nullptr;
  for (const FontFaceEntry& entry : faces_) {
    if (!EqualsNoCase(entry.family, family)) continue;
    if (entry.bold == bold) return &entry;
    if (anyWeight == nullptr || !entry.bold) anyWeight = &entry;
  }
  return anyWeight;
}

bool FontRegistry::Resolve(std::string_view family, int weight, ResolvedFace& out) const {
  const bool bold = weight >= 700;
  if (const FontFaceEntry* entry = FindFamily(family, bold)) {
    // A system face the game folder ships keeps the cell the interface was
    // laid out for (its own extents, when it is the face itself).
    const StandInFamily* named = FindStandIn(family);
    out = ResolvedFace{entry->family, entry->path, entry->faceIndex, named != nullptr ? named->cell : CellExtent{}};
    // The family is there in the other weight only (its file missing or unreadable).
    if (entry->bold != bold && reportedMissing_.emplace(std::string(family) + (bold ? "|bold" : "|regular")).second)
      ClientLogWrite("[FONTS] '%s' has no %s face among the game's fonts (Data\\Font); drawn with %s instead\r\n",
                     std::string(family).c_str(), bold ? "bold" : "regular", entry->path.c_str());
    return true;
  }
  const StandInFamily* standIn = FindStandIn(family);
  const bool known = standIn != nullptr;
  if (!known) standIn = FindStandIn("Arial");
  // Each stand-in in its order: the game folder's copy first, then the system's file.
  for (const StandInFace* face : standIn->faces) {
    if (face == nullptr) continue;
    if (const FontFaceEntry* entry = FindFamily(face->family, bold)) {
      out = ResolvedFace{known ? std::string(family) : entry->family, entry->path, entry->faceIndex, standIn->cell};
      ReportMissingFamily(family, entry->path.c_str());
      return true;
    }
    const char* file = bold ? face->boldFile : face->regularFile;
    if (!IsRegularFile(file)) continue;
    out = ResolvedFace{known ? std::string(family) : std::string(face->family), file, 0, standIn->cell};
    ReportMissingFamily(family, file);
    return true;
  }
  ReportMissingFamily(family, nullptr);
  return false;
}

void FontRegistry::ReportMissingFamily(std::string_view family, const char* standInPath) const {
  if (reportedMissing_.find(family) != reportedMissing_.end()) return;
  reportedMissing_.emplace(family);
  const std::string name(family);
  if (standInPath != nullptr)
    ClientLogWrite("[FONTS] '%s' is not among the game's fonts (Data\\Font); drawn with %s instead\r\n",
                        name.c_str(), standInPath);
  else
    ClientLogWrite("[FONTS] '%s' is not among the game's fonts (Data\\Font) and no stand-in font is "
                        "installed; its text cannot be drawn\r\n",
                        name.c_str());
}

void RegisterFontFiles() {
  if (g_fontFilesRegistered) return;
  g_fontFilesRegistered = true;
  std::string folder;
  if (!data::ResolveGamePath(".\\Data\\Font", folder)) return;
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // A folder that ships fonts ships these: another file of it may declare
  // the same family, so a missing one would show only as text drawn with
  // another face. It is named here (a folder without fonts ships none).
  const bool shipsFonts = std::any_of(names.begin(), names.end(), [](const std::string& name) {
    return EndsWithNoCase(name, ".ttf") || EndsWithNoCase(name, ".otf");
  });
  for (const char* expected : shipsFonts ? kGameFolderFontFiles : std::initializer_list<const char*>{}) {
    const bool present = std::any_of(names.begin(), names.end(), [expected](const std::string& name) {
      return name.size() == std::strlen(expected) && EndsWithNoCase(name, expected);
    });
    if (!present)
      ClientLogWrite("[FONTS] Data\\Font\\%s is missing from the game folder; its face is drawn with another font\r\n",
                     expected);
  }
  for (const char* extension : {".ttf", ".otf"}) {
    for (const std::string& name : names) {
      if (!EndsWithNoCase(name, extension)) continue;
      const bool added = FontRegistry::Instance().AddFontFile(folder + "/" + name);
      ClientLogWrite("[FONTS] %s: %s\r\n", name.c_str(), added ? "registrada" : "FALHOU");
    }
  }
}

void ForgetRegisteredFontFiles() {
  g_fontFilesRegistered = false;
  FontRegistry::Instance().Clear();
}

bool CanOpenFontFace(const std::string& diskPath, long faceIndex, int pixelHeight) {
  FreeTypeLibrary library;
  OpenFace face(library.Get(), diskPath, faceIndex);
  if (face.Get() == nullptr || pixelHeight < 1) return false;
  return FT_Set_Pixel_Sizes(face.Get(), 0, static_cast<FT_UInt>(pixelHeight)) == 0;
}

}  // namespace qx::client
