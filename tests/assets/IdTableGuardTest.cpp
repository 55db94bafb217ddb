// One name per model and texture number: no source outside the load tables
// defines a constant of its own for a number that assets/ModelIds.h or
// assets/BitmapIds.h (or one of their family headers) names, where the constant is a model or texture (its
// name says Bitmap, Texture or Model, or a drawing or loading call takes it
// as its first or second argument). Such a copy drifts from the table
// unseen; the source writes the table's name instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "TestPaths.h"
#include "tests/support/TempGameFolder.h"

namespace qx::assets {
namespace id_table_guard_test {

namespace fs = std::filesystem;

// A table's numbers and the names each carries.
using NamedNumbers = std::map<long, std::vector<std::string>>;

struct IdCopy {
  std::string file;
  int line = 0;
  std::string name;
  long number = 0;
  std::string tableName;  // the table's first name for the number
};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The "inline constexpr int32_t NAME = N;" rows of a table header.
NamedNumbers ReadTable(const fs::path& header) {
  NamedNumbers table;
  const std::string text = ReadText(header);
  const std::string_view row = "inline constexpr int32_t ";
  for (size_t at = text.find(row); at != std::string::npos; at = text.find(row, at + 1)) {
    size_t i = at + row.size();
    const size_t nameStart = i;
    while (i < text.size() && IsWordChar(text[i])) ++i;
    const std::string name = text.substr(nameStart, i - nameStart);
    while (i < text.size() && (text[i] == ' ' || text[i] == '=')) ++i;
    const size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    if (i > digits && i < text.size() && text[i] == ';') table[std::stol(text.substr(digits, i - digits))].push_back(name);
  }
  return table;
}

// A table of numbers: assets/<stem>.h and the family headers it includes
// (assets/<stem><Family>.h).
NamedNumbers ReadFamilyTable(const fs::path& root, const std::string& stem) {
  NamedNumbers table = ReadTable(root / "assets" / (stem + ".h"));
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root / "assets", error)) {
    const std::string name = entry.path().filename().string();
    if (name == stem + ".h" || !name.starts_with(stem) || !name.ends_with(".h")) continue;
    for (auto& [number, names] : ReadTable(entry.path()))
      table[number].insert(table[number].end(), names.begin(), names.end());
  }
  return table;
}

// The texture table: assets/BitmapIds.h and its families.
NamedNumbers ReadBitmapTable(const fs::path& root) { return ReadFamilyTable(root, "BitmapIds"); }
// The model table: assets/ModelIds.h and its families.
NamedNumbers ReadModelTable(const fs::path& root) { return ReadFamilyTable(root, "ModelIds"); }

// The files that load models and textures by number, which own their
// numbers: the tables themselves and the start-up load lists.
bool IsLoadTable(const std::string& file) {
  if ((file.starts_with("assets/ModelIds") || file.starts_with("assets/BitmapIds")) && file.ends_with(".h")) return true;
  if (!file.starts_with("world/")) return false;
  const std::string base = fs::path(file).filename().string();
  return base.find("ModelLoads") != std::string::npos || base.find("ModelTables") != std::string::npos ||
         base.starts_with("StartupTexture") || base.starts_with("StartupLoad");
}

// Whether a call whose name says Bitmap, Texture, Model or Sprite takes the
// name as its first or second argument.
bool PassedAsId(const std::string& text, const std::string& name) {
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    if ((at > 0 && IsWordChar(text[at - 1])) || (at + name.size() < text.size() && IsWordChar(text[at + name.size()])))
      continue;
    // Back over at most one plain argument to the opening parenthesis.
    size_t i = at;
    while (i > 0 && text[i - 1] == ' ') --i;
    if (i > 0 && text[i - 1] == ',') {
      --i;
      while (i > 0 && text[i - 1] == ' ') --i;
      while (i > 0 && (IsWordChar(text[i - 1]) || text[i - 1] == '.' || text[i - 1] == ':' || text[i - 1] == '>' ||
                       text[i - 1] == '-'))
        --i;
      while (i > 0 && text[i - 1] == ' ') --i;
    }
    if (i == 0 || text[i - 1] != '(') continue;
    size_t calleeEnd = i - 1;
    size_t calleeStart = calleeEnd;
    while (calleeStart > 0 && IsWordChar(text[calleeStart - 1])) --calleeStart;
    const std::string callee = Lower(std::string_view(text).substr(calleeStart, calleeEnd - calleeStart));
    for (const char* word : {"bitmap", "texture", "model", "sprite"})
      if (callee.find(word) != std::string::npos) return true;
  }
  return false;
}

// Every "const"/"constexpr" definition of a source of the tree whose value
// is a plain number the tables name and which the source takes for a model
// or a texture.
std::vector<IdCopy> FindIdCopies(const fs::path& root) {
  const NamedNumbers models = ReadModelTable(root);
  const NamedNumbers bitmaps = ReadBitmapTable(root);
  std::vector<IdCopy> copies;
  const char* folders[] = {"platform", "app",     "graphics",  "assets", "renderer", "text",  "audio",
                           "world",    "net",     "ui",        "html",   "framework", "script", "answers",
                           "game",     "scenes",  "updater",   "main",   "tools",    "bench"};
  std::vector<std::string> files;
  for (const char* folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) continue;
    for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string extension = it->path().extension().string();
      if (it->is_regular_file(ec) && (extension == ".h" || extension == ".cpp"))
        files.push_back(it->path().lexically_relative(root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    if (IsLoadTable(file)) continue;
    const std::string text = ReadText(root / file);
    for (const std::string_view keyword : {std::string_view("constexpr "), std::string_view("const ")}) {
      for (size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
        if (at > 0 && IsWordChar(text[at - 1])) continue;
        // The type's words, then the name, then "= N" or "{N}".
        size_t i = at + keyword.size();
        std::string name;
        int words = 0;
        while (i < text.size() && words < 5) {
          while (i < text.size() && text[i] == ' ') ++i;
          const size_t start = i;
          while (i < text.size() && (IsWordChar(text[i]) || text[i] == ':')) ++i;
          if (i == start) break;
          name = text.substr(start, i - start);
          ++words;
          while (i < text.size() && text[i] == ' ') ++i;
          if (i < text.size() && (text[i] == '=' || text[i] == '{')) break;
        }
        if (words < 2 || i >= text.size() || (text[i] != '=' && text[i] != '{') ||
            (i + 1 < text.size() && text[i + 1] == '=') || name.find(':') != std::string::npos)
          continue;
        ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        const size_t digits = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
        if (i == digits || i - digits > 9 || text[digits] == '0') continue;
        const long number = std::stol(text.substr(digits, i - digits));
        while (i < text.size() && (text[i] == 'u' || text[i] == 'U' || text[i] == ' ')) ++i;
        if (i >= text.size() || (text[i] != ';' && text[i] != '}' && text[i] != ',')) continue;
        const std::string lower = Lower(name);
        std::vector<const NamedNumbers*> tables;
        if (lower.find("bitmap") != std::string::npos || lower.find("texture") != std::string::npos)
          tables.push_back(&bitmaps);
        if (lower.find("model") != std::string::npos) tables.push_back(&models);
        if (tables.empty() && PassedAsId(text, name)) tables = {&bitmaps, &models};
        for (const NamedNumbers* table : tables) {
          const auto named = table->find(number);
          if (named == table->end()) continue;
          const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
          copies.push_back({file, line, name, number, named->second.front()});
          break;
        }
      }
    }
  }
  return copies;
}

// The floors below assets/ cannot include the tables: their few copies are
// listed here with the table name whose number they must keep.
struct LowerFloorCopy {
  const char* file;
  const char* name;
  const char* tableName;
};
constexpr LowerFloorCopy kLowerFloorCopies[] = {
    {"graphics/QuadPrimitives.h", "BITMAP_FONT_POWER", "BITMAP_FONT_POWER"},
    {"graphics/Screenshots.cpp", "kItemModelBase", "MODEL_ITEM"},
    {"graphics/postprocess/MaterialBinding.h", "kFirstTerrainTileTexture", "BITMAP_MAPTILE"},
};

const LowerFloorCopy* FindLowerFloorCopy(const IdCopy& copy) {
  for (const LowerFloorCopy& lower : kLowerFloorCopies)
    if (copy.file == lower.file && copy.name == lower.name) return &lower;
  return nullptr;
}

std::string Describe(const IdCopy& copy) {
  return copy.file + ":" + std::to_string(copy.line) + ": " + copy.name + " = " + std::to_string(copy.number) +
         " is " + copy.tableName;
}

TEST(IdTableGuard, NoSourceKeepsACopyOfANumberTheModelOrTextureTableNames) {
  const fs::path tree = QX_SOURCE_TREE;
  ASSERT_FALSE(ReadModelTable(tree).empty());
  ASSERT_FALSE(ReadBitmapTable(tree).empty());
  size_t lowerFound = 0;
  for (const IdCopy& copy : FindIdCopies(tree)) {
    const LowerFloorCopy* lower = FindLowerFloorCopy(copy);
    if (lower == nullptr) {
      ADD_FAILURE() << Describe(copy) << ": write the table's name instead";
      continue;
    }
    ++lowerFound;
    EXPECT_EQ(copy.tableName, lower->tableName) << Describe(copy);
  }
  // A listed copy that is gone (or renamed) leaves the list.
  EXPECT_EQ(lowerFound, std::size(kLowerFloorCopies));
}

TEST(IdTableGuard, FindsNamedAndPassedCopiesAndLeavesTheRestAlone) {
  test::TempGameFolder folder;
  folder.WriteText("tree/assets/ModelIds.h", "inline constexpr int32_t MODEL_PLAYER = 1296;\n");
  // A family header of the table is read with it and owns its numbers.
  folder.WriteText("tree/assets/ModelIdsBases.h", "inline constexpr int32_t MODEL_ITEM = 1304;\n");
  folder.WriteText("tree/assets/BitmapIds.h", "inline constexpr int32_t BITMAP_MAGIC = 32140;\n");
  folder.WriteText("tree/ui/Spinner.h",
                   "#pragma once\n"
                   "inline constexpr int32_t kSpinnerTexture = 32140;\n"   // named: a copy
                   "inline constexpr int kSpinnerModel = 32140;\n"         // a model: no model 32140
                   "inline constexpr int kSpinnerWidth = 1296;\n"          // a size
                   "inline constexpr int kPanelTexture = 35495;\n");       // a number the table lacks
  folder.WriteText("tree/game/Hero.cpp",
                   "namespace {\n"
                   "constexpr int kHero = 1296;\n"                         // passed to a model call: a copy
                   "constexpr int kBase{1304};\n"                          // passed second: a copy
                   "const int kGap = 1304;\n"                              // passed fourth: a size
                   "constexpr int kFromTable = MODEL_ITEM + 1;\n"          // from the table
                   "}\n"
                   "void Draw() { RenderModel(kHero, 1); LoadItemModel(path, kBase, 0, kGap); }\n");
  folder.WriteText("tree/world/PlayerModelTables.cpp", "constexpr int kPlayerModel = 1296;\n");  // a load table
  std::vector<std::string> found;
  for (const IdCopy& copy : FindIdCopies(folder.PathOf("tree"))) found.push_back(Describe(copy));
  EXPECT_EQ(found, (std::vector<std::string>{"game/Hero.cpp:2: kHero = 1296 is MODEL_PLAYER",
                                             "game/Hero.cpp:3: kBase = 1304 is MODEL_ITEM",
                                             "ui/Spinner.h:2: kSpinnerTexture = 32140 is BITMAP_MAGIC"}));
}

}  // namespace id_table_guard_test
}  // namespace qx::assets
