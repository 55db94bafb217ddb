// The Sciter host's pure tables: which document paths resolve where under
// Data/Lua/html (and which are refused, also after the case-insensitive
// lookup through a symlinked folder), the virtual keys as engine key codes,
// and the modifier words.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "html/SciterHost.h"
#include "html/SciterKeys.h"
#include "platform/GamePathResolver.h"
#include "platform/TextConversion.h"
#include "tests/support/TempGameFolder.h"

namespace sciter_host_tables_test {

using qx::html::CSciterHost;

class SciterHtmlPaths : public ::testing::Test {
 protected:
  void SetUp() override { qx::client::data::ClearPathCache(); }
  void TearDown() override { qx::client::data::ClearPathCache(); }

  // The path resolved, relative to the game folder; "<refused>" when refused.
  std::string Resolve(const std::string& path, size_t capacity = CSciterHost::kResolvedPathCapacity) {
    std::u16string resolved;
    if (!CSciterHost::ResolveHtmlPath(path, resolved, capacity)) return "<refused>";
    const std::string narrow = qx::client::platform::WideToUtf8(resolved);
    const std::string prefix = folder_.Path() + "/";
    if (narrow.rfind(prefix, 0) != 0) return "<outside: " + narrow + ">";
    return narrow.substr(prefix.size());
  }

  qx::test::TempGameFolder folder_;
};

TEST_F(SciterHtmlPaths, AcceptedPathsLieUnderTheDocumentFolderWithIndexPagesAppended) {
  folder_.WriteText("Data/Lua/html/ranking/index.html", "<html></html>");
  folder_.WriteText("Data/Lua/html/UI/Main.html", "<html></html>");
  struct Case {
    const char* why;
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"a folder gets its index page", "ranking", "Data/Lua/html/ranking/index.html"},
      {"the lookup takes the folder's own letter case", "ui/main.html", "Data/Lua/html/UI/Main.html"},
      {"backslashes separate like slashes", "ui\\main.html", "Data/Lua/html/UI/Main.html"},
      {".HTM in any case is a page: no index appended", "ui/page.HTM", "Data/Lua/html/UI/page.HTM"},
      {"a dot before the last separator is no extension", "v1.2/x", "Data/Lua/html/v1.2/x/index.html"},
      {"another extension is a folder name", "shop.json", "Data/Lua/html/shop.json/index.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(Resolve(c.path), c.expected) << c.why << ": " << c.path;
}

TEST_F(SciterHtmlPaths, RefusedPaths) {
  struct Case {
    const char* why;
    std::string path;
  };
  const Case cases[] = {
      {"empty", ""},
      {"leading backslash", "\\a.html"},
      {"leading slash", "/a.html"},
      {"drive letter", "C:a.html"},
      {"climbing segment", "a/../b.html"},
      {"doubled separator", "a//b.html"},
      {"trailing separator", "a/"},
      {"wildcard", "a?.html"},
      {"dot segment", "./a.html"},
      {"asterisk", "a*.html"},
      {"quote", "a\".html"},
      {"angle brackets", "a<b>.html"},
      {"vertical bar", "a|b.html"},
      {"a NUL byte", std::string("a\0b.html", 8)},
      {"a lone climb", ".."},
  };
  for (const Case& c : cases) EXPECT_EQ(Resolve(c.path), "<refused>") << c.why;
}

TEST_F(SciterHtmlPaths, TheGamePathMustStayBelow260CharactersAndTheWholePathFitItsBuffer) {
  // "Data\Lua\html\" is 14 characters, so a name of 245 gives a game path of 259.
  const std::string longest = std::string(240, 'a') + ".html";
  EXPECT_EQ(Resolve(longest), "Data/Lua/html/" + longest);
  EXPECT_EQ(Resolve("b" + longest), "<refused>") << "260 characters";
  // Without an extension the appended index page counts as well.
  EXPECT_EQ(Resolve(std::string(235, 'c')), "<refused>") << "235 + 14 + 11 = 260";

  const std::string whole = folder_.Path() + "/Data/Lua/html/x.html";
  EXPECT_EQ(Resolve("x.html", whole.size() + 1), "Data/Lua/html/x.html");
  EXPECT_EQ(Resolve("x.html", whole.size()), "<refused>") << "no room for the terminator";
}

TEST_F(SciterHtmlPaths, AFolderSymlinkedOutsideTheDocumentFolderIsRefused) {
  folder_.WriteText("Secrets/index.html", "<html></html>");
  folder_.WriteText("Data/Lua/html/inside/index.html", "<html></html>");
  std::filesystem::create_directory_symlink(folder_.PathOf("Secrets"), folder_.PathOf("Data/Lua/html/Leak"));
  std::filesystem::create_directory_symlink(folder_.PathOf("Data/Lua/html/inside"),
                                            folder_.PathOf("Data/Lua/html/alias"));
  qx::client::data::ClearPathCache();
  EXPECT_EQ(Resolve("leak"), "<refused>") << "found as Leak through the lookup, then leading out";
  EXPECT_EQ(Resolve("Leak/index.html"), "<refused>");
  EXPECT_EQ(Resolve("alias"), "Data/Lua/html/alias/index.html") << "a symlink that stays inside is fine";
}

// The engine opens the wide form of the resolved name: a name that is not
// UTF-8 comes back as other bytes, which must not reach a symlink leading out.
TEST_F(SciterHtmlPaths, ANameThatIsNotUtf8IsCheckedAsTheNameTheEngineOpens) {
  folder_.WriteText("Secrets/index.html", "<html></html>");
  folder_.WriteText("Data/Lua/html/ui/main.html", "<html></html>");
  std::filesystem::create_directory_symlink(folder_.PathOf("Secrets"), folder_.PathOf("Data/Lua/html/\xC3\xAA"));
  qx::client::data::ClearPathCache();
  EXPECT_EQ(Resolve("\xEA"), "<refused>") << "the byte EA widens to the name of the symlink";
}

TEST(SciterKeyTables, VirtualKeysBecomeEngineKeyCodes) {
  struct Case {
    unsigned virtualKey;
    int code;
  };
  const Case cases[] = {
      {8, 259},   {9, 258},   {13, 257},  {16, 340},  {17, 341},  {18, 348},  {27, 256},  {32, 32},
      {33, 266},  {34, 267},  {35, 269},  {36, 268},  {37, 263},  {38, 265},  {39, 262},  {40, 264},
      {46, 261},  {96, 320},  {105, 329}, {112, 290}, {135, 313},
      // Keys the table does not list pass unchanged: letters, digits, the
      // keys just outside the numeric pad and function-key runs.
      {65, 65},   {48, 48},   {95, 95},   {106, 106}, {111, 111}, {136, 136}, {45, 45},
  };
  for (const Case& c : cases) EXPECT_EQ(qx::html::SciterKeyCode(c.virtualKey), c.code) << "virtual key " << c.virtualKey;
}

TEST(SciterKeyTables, ModifierWordsCombine) {
  EXPECT_EQ(qx::html::SciterKeyModifiers(false, false, false), 0);
  EXPECT_EQ(qx::html::SciterKeyModifiers(true, false, false), 0x3);
  EXPECT_EQ(qx::html::SciterKeyModifiers(false, true, false), 0xC0);
  EXPECT_EQ(qx::html::SciterKeyModifiers(false, false, true), 0x300);
  EXPECT_EQ(qx::html::SciterKeyModifiers(true, true, true), 0x3C3);
}

}  // namespace sciter_host_tables_test
