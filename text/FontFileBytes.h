// The bytes of the font files FreeType's memory faces read from. Every font
// instance (a size, a weight) opens the faces of its chain anew, and the
// chain's colour emoji face alone is a file of some 11 MB: the faces of one
// file share one copy of its bytes while any of them lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace qx::text {

// The whole file read through the data files (the loading screen hears of it
// as of any read), or the bytes a live face already reads from when the
// current data file system opens the same path at the same size; null when
// it cannot be opened or read, or is empty or over maxBytes.
std::shared_ptr<const std::vector<uint8_t>> ReadFontFileBytes(const std::string& gamePath, size_t maxBytes);

// Reads a whole font file through the data files into bytes (which must
// outlive the face) and opens face 0 from memory; an empty file or one over
// 64 MiB is refused. On failure bytes is null.
bool LoadFaceFromDataFile(FT_Library library, const std::string& path, std::shared_ptr<const std::vector<uint8_t>>& bytes,
                          FT_Face* face);

}  // namespace qx::text
