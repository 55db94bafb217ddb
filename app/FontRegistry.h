// The font faces registered for the process from the font files of the game
// folder, and how a requested face name is answered by a font file.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qx::client {

// One face of a font file, named by the family it declares.
struct FontFaceEntry {
  std::string family;
  std::string path;  // on disk, relative to the game folder or absolute
  long faceIndex = 0;
  bool bold = false;
};

// Where the ascent and the descent of a face's cell reach, in ems; zero
// takes them from the face file.
struct CellExtent {
  double ascent = 0, descent = 0;
  bool FromFile() const { return ascent + descent <= 0; }
};

// The face a request is answered with: the family name it answers to (what
// the system "chose"), the file that backs it, and the cell of the face it
// stands in for when that differs from the file's own.
struct ResolvedFace {
  std::string chosenFamily;
  std::string path;
  long faceIndex = 0;
  CellExtent cell;
};

class FontRegistry {
 public:
  static FontRegistry& Instance();

  // Reads the faces of a font file; false (nothing added) when FreeType
  // cannot open it.
  bool AddFontFile(const std::string& diskPath);
  // The registered faces, in the order they were added.
  const std::vector<FontFaceEntry>& Faces() const { return faces_; }
  // The face for a family and weight (700 and above is bold): a registered
  // face of that family (the regular one when no bold exists), else, for the
  // system font names the interface asks for, a stand-in face: the
  // metric-compatible free face (Liberation Sans for Arial and Arial Unicode
  // MS, Wine's Tahoma for Tahoma, Liberation Mono for Courier New), then
  // DejaVu, each a registered face first, then the system's own file; otherwise the
  // stand-in of "Arial" under its own family name. A stand-in keeps the cell
  // of the face it answers for, so a font of a given cell height gets that
  // face's em. False when no file can back the request.
  bool Resolve(std::string_view family, int weight, ResolvedFace& out) const;
  // One log line per family that is not registered: what stands in, or that nothing does.
  void ReportMissingFamily(std::string_view family, const char* standInPath) const;
  // Forgets every registered face.
  void Clear() {
    faces_.clear();
    reportedMissing_.clear();
  }

 private:
  FontRegistry() = default;
  const FontFaceEntry* FindFamily(std::string_view family, bool bold) const;
  std::vector<FontFaceEntry> faces_;
  // Families already reported missing from the game's fonts (one log line each).
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

// Registers every ".\Data\Font\*.ttf" and then every "*.otf" file for the
// process and logs each one; runs once per process.
void RegisterFontFiles();
// Lets RegisterFontFiles run again and empties the registry.
void ForgetRegisteredFontFiles();

// True when FreeType opens the file and can size its first face to the height.
bool CanOpenFontFace(const std::string& diskPath, long faceIndex, int pixelHeight);

}  // namespace qx::client
