// The layer check on small scratch trees: includes that point up a floor are
// listed with file and line and fail the check, sideways and downward ones
// pass, a file's folder is its floor, and includes inside comments and
// literals are not includes. The system's headers outside the folders that
// talk to the system, and names defined in another folder's namespace, fail
// it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempGameFolder.h"
#include "tools/layers/LayerCheck.h"

namespace qx::layers {
namespace {
namespace fs = std::filesystem;

// ---- Reading includes ------------------------------------------------------

struct IncludeCase {
  // Shown by SCOPED_TRACE when a check fails, so the broken row can be told from the others.
  const char* name;
  // Handed to ReadQuotedIncludes as it stands; no file is written for these rows.
  const char* text;
  // The directives in the order they stand in the text, with lines counted from 1. An empty list
  // means that nothing in the text may count as an include.
  std::vector<IncludeLine> expected;
};

TEST(ReadQuotedIncludesTest, OnlyDirectivesOutsideCommentsAndLiteralsCount) {
  const IncludeCase cases[] = {
      {"plain", "#include \"a/B.h\"\n", {{1, "a/B.h"}}},
      {"blanks around the hash", "  #  include   \"a/B.h\"\r\n", {{1, "a/B.h"}}},
      {"trailing comment", "#include \"a/B.h\"  // why\n#include \"a/C.h\"\n", {{1, "a/B.h"}, {2, "a/C.h"}}},
      {"angle include", "#include <vector>\n#include \"a/B.h\"\n", {{2, "a/B.h"}}},
      {"line comment", "// #include \"a/B.h\"\n", {}},
      {"commented out after code", "int x;  // #include \"a/B.h\"\n", {}},
      {"block comment", "/* #include \"a/B.h\" */\n", {}},
      {"block comment over lines", "/* old:\n#include \"a/B.h\"\n*/\n#include \"a/C.h\"\n", {{4, "a/C.h"}}},
      {"comment before the hash", "/* note */ #include \"a/B.h\"\n", {{1, "a/B.h"}}},
      {"line comment continued", "// note \\\n#include \"a/B.h\"\n#include \"a/C.h\"\n", {{3, "a/C.h"}}},
      {"string literal", "const char* s = \"#include \\\"a/B.h\\\"\";\n", {}},
      {"string on the line before", "const char* s = \"\\\"\";\n#include \"a/B.h\"\n", {{2, "a/B.h"}}},
      {"raw string over lines",
       "const char* glsl = R\"glsl(\n#include \"a/B.h\"\n)\"\n)glsl\";\n#include \"a/C.h\"\n",
       {{5, "a/C.h"}}},
      {"quote as character", "char q = '\"';\n#include \"a/B.h\"\n", {{2, "a/B.h"}}},
      {"digit separators", "int x = 1'000'000;\n#include \"a/B.h\"\n", {{2, "a/B.h"}}},
      {"not at the start of a line", "int x; #include \"a/B.h\"\n", {}},
  };
  for (const IncludeCase& test : cases) {
    SCOPED_TRACE(test.name);
    const std::vector<IncludeLine> found = ReadQuotedIncludes(test.text);
    // The sizes must agree before the loop indexes both lists. A mismatch ends the whole test
    // here, so the rows after it are not tried in that run.
    ASSERT_EQ(found.size(), test.expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].line, test.expected[i].line);
      EXPECT_EQ(found[i].path, test.expected[i].path);
    }
  }
}

// ---- Scratch trees ---------------------------------------------------------

struct Source {
  // Relative to the tree and written with forward slashes. Its first folder decides the floor, so
  // "world/Terrain.cpp" belongs to world.
  std::string path;
  std::string text;
};

// What one run of the check leaves behind. The two streams are kept apart so a test can tell
// findings, which go to out, from complaints about usage, which go to err.
struct RunResult {
  // 0 when the check passes or only reports, 1 when it has findings, 2 when the arguments or the
  // tree are unusable.
  int code = 0;
  std::string out;
  std::string err;
};

// Builds source trees on disk and runs the check on them inside the test process. GoogleTest makes
// a new fixture for each TEST_F, so every test has its own folder_ and several tests can call
// their tree "tree" without meeting each other's files.
class LayerCheckTreeTest : public ::testing::Test {
 protected:
  // Writes the files of a scratch tree (an empty tree when there are none).
  void WriteTree(const std::string& tree, const std::vector<Source>& files) {
    // Made even when no file follows, because the check refuses a path that is not a folder; the
    // test with two trees relies on empty ones that exist.
    fs::create_directories(folder_.PathOf(tree));
    for (const Source& file : files) {
      folder_.WriteText(tree + "/" + file.path, file.text);
    }
  }

  // Calls RunCheckLayers directly with string streams in place of the console, so exit code and
  // output can be compared as plain values.
  RunResult Run(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    RunResult result;
    result.code = RunCheckLayers(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  // Runs without options, so findings turn into exit code 1; tests that want the report mode call
  // Run themselves.
  RunResult Check(const std::string& tree) { return Run({folder_.PathOf(tree)}); }

  test::TempGameFolder folder_;
};

TEST_F(LayerCheckTreeTest, UpwardIncludeIsListedWithFileAndLineAndFails) {
  WriteTree("tree", {{"world/Terrain.cpp", "#include \"world/Terrain.h\"\n\n#include \"ui/Window.h\"\n"},
                     {"world/Terrain.h", "#pragma once\n"},
                     {"ui/Window.h", "#pragma once\n"}});
  const RunResult result = Check("tree");
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.out.find("world/Terrain.cpp:3: world -> ui/Window.h (ui)\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("  world -> ui: 1\n"), std::string::npos) << result.out;
  // The leading line break pins the number to the start of its line, so a total such as 11 could
  // not match.
  EXPECT_NE(result.out.find("\n1 include points up a floor\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.err, "");

  // --report lists the same and passes.
  const RunResult report = Run({"--report", folder_.PathOf("tree")});
  EXPECT_EQ(report.code, 0);
  // The report mode changes the exit code alone; the text must be identical to that of the failing
  // run.
  EXPECT_EQ(report.out, result.out);
}

// One file per floor part, from the ground; parts of one height are sideways.
struct LadderStep {
  // Serves both as the file to write and as the path other files include.
  const char* path;
  // The floor as the check prints it on either side of the arrow. For html/rml/R.h it is html,
  // since a nested folder stands on the floor of its top folder.
  const char* part;
  // Used by this test only to compare heights: equal numbers are sideways, and a larger one is
  // further up.
  int level;
};
// Keep the rows in rising order of level. The search for the next floor up takes the first row
// that is higher, so a row out of place could plant an include that skips a floor.
constexpr LadderStep kLadder[] = {
    {"platform/P.h", "platform", 0},
    {"app/Shell.h", "app", 1},
    {"graphics/Device.h", "graphics", 2},
    {"assets/A.h", "assets", 3},
    {"renderer/ModelDraw.h", "renderer", 4},
    {"text/T.h", "text", 4},
    {"audio/Au.h", "audio", 4},
    {"world/W.h", "world", 5},
    {"net/N.h", "net", 6},
    {"ui/U.h", "ui", 7},
    {"html/H.h", "html", 8},
    {"html/rml/R.h", "html", 8},
    {"framework/F.h", "framework", 8},
    {"script/S.h", "script", 8},
    {"answers/NA.h", "answers", 9},
    {"game/G.h", "game", 10},
    {"scenes/Sc.h", "scenes", 11},
    {"updater/Up.h", "updater", 11},
    {"main/Boot.h", "main", 12},
    {"main/Main.cpp", "main", 12},
    {"tools/Tool.cpp", "tools", 13},
    {"tools/writers/W.h", "tools", 13},
};

TEST_F(LayerCheckTreeTest, DownwardAndSidewaysPassAndAPlantedUpwardIncludeFails) {
  // The clean tree: every file includes every other file of its own height
  // or below.
  std::vector<Source> clean;
  for (const LadderStep& step : kLadder) {
    std::string text = "#pragma once\n";
    for (const LadderStep& other : kLadder) {
      // Comparing addresses leaves out just the file itself, while others of the same height stay
      // in. renderer/ModelDraw.h (level 4) thus includes the four files below it plus text/T.h and
      // audio/Au.h, and platform/P.h includes nothing.
      if (other.level <= step.level && &other != &step) {
        text += "#include \"" + std::string(other.path) + "\"\n";
      }
    }
    // Pushed in ladder order, so clean[i] belongs to kLadder[i]; the second half of the test
    // depends on that match.
    clean.push_back({step.path, text});
  }
  WriteTree("clean", clean);
  const RunResult result = Check("clean");
  EXPECT_EQ(result.code, 0) << result.out << result.err;
  // The whole output is compared: a passing tree prints the total alone, without a table of floor
  // pairs.
  EXPECT_EQ(result.out, "0 includes point up a floor\n");

  // In a scratch copy, one include of the next floor up makes it fail.
  for (size_t i = 0; i < std::size(kLadder); ++i) {
    const LadderStep& step = kLadder[i];
    const LadderStep* up = nullptr;
    for (const LadderStep& other : kLadder) {
      // For text/T.h at level 4 this passes over audio/Au.h, which is equally high, and stops at
      // world/W.h at level 5.
      if (other.level > step.level) {
        up = &other;
        break;
      }
    }
    // Only the two tools rows at level 13 end up here, as nothing in the ladder is higher.
    if (up == nullptr) {
      continue;
    }
    SCOPED_TRACE(step.path);
    const std::string copy = "copy" + std::to_string(i);
    // Every step starts from its own copy of the clean tree. Planting into one shared tree would
    // add up the findings, and the total of 1 checked below would hold for the first step only.
    fs::copy(folder_.PathOf("clean"), folder_.PathOf(copy), fs::copy_options::recursive);
    const std::string text = clean[i].text + "#include \"" + up->path + "\"\n";
    folder_.WriteText(copy + "/" + step.path, text);
    const int line = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const RunResult planted = Check(copy);
    EXPECT_EQ(planted.code, 1);
    EXPECT_NE(planted.out.find(std::string(step.path) + ":" + std::to_string(line) + ": " + step.part + " -> " +
                               up->path + " (" + up->part + ")\n"),
              std::string::npos)
        << planted.out;
    // Exactly one finding shows that the includes already in the copy still pass beside the
    // planted one.
    EXPECT_NE(planted.out.find("\n1 include points up a floor\n"), std::string::npos) << planted.out;
  }
}

// Floors are read from paths alone: main/Wiring.h and scenes/Scene.h are included but never
// written to the tree, and the first is still reported. Deeper folders count by their top folder,
// so renderer/sub/Draw.h is on the renderer floor.
TEST_F(LayerCheckTreeTest, AFilesFolderIsItsFloorWhateverItsName) {
  WriteTree("tree", {
                        // The roof may include anything.
                        {"main/Wiring.cpp", "#include \"scenes/Scene.h\"\n#include \"app/Settings.h\"\n"},
                        // A new file of the shell, however named, is the shell.
                        {"app/BootSettings.cpp", "#include \"main/Wiring.h\"\n#include \"graphics/GL.h\"\n"},
                        // The renderer stands above assets/, the device below it.
                        {"renderer/Crowd.cpp", "#include \"renderer/Crowd.h\"\n#include \"assets/Model.h\"\n"},
                        {"renderer/Crowd.h", "#include \"graphics/GL.h\"\n#include \"text/Font.h\"\n"},
                        {"graphics/GL.h", "#include \"assets/Model.h\"\n#include \"renderer/Crowd.h\"\n"},
                        {"assets/Model.h", "#include \"graphics/GL.h\"\n#include \"renderer/sub/Draw.h\"\n"},
                        // A folder that is no floor is not read, and an include of it is no arrow.
                        {"docs/Notes.h", "#include \"main/Wiring.h\"\n"},
                        {"world/W.cpp", "#include \"docs/Notes.h\"\n"},
                    });
  const RunResult result = Check("tree");
  EXPECT_EQ(result.code, 1);
  // Comparing the full text also fixes the order: files by path, then by line, then the floor
  // pairs by name, although the tree was written in another order. It proves as well that the
  // main, renderer and docs files and the include of docs/Notes.h give no line.
  EXPECT_EQ(result.out,
            "app/BootSettings.cpp:1: app -> main/Wiring.h (main)\n"
            "app/BootSettings.cpp:2: app -> graphics/GL.h (graphics)\n"
            "assets/Model.h:2: assets -> renderer/sub/Draw.h (renderer)\n"
            "graphics/GL.h:1: graphics -> assets/Model.h (assets)\n"
            "graphics/GL.h:2: graphics -> renderer/Crowd.h (renderer)\n"
            "by floor pair:\n"
            "  app -> graphics: 1\n"
            "  app -> main: 1\n"
            "  assets -> renderer: 1\n"
            "  graphics -> assets: 1\n"
            "  graphics -> renderer: 1\n"
            "5 includes point up a floor\n");
}

// tests/ differs from a folder that is no floor, such as docs/: its files are not read either, but
// an include that points into it is a finding, even from tools, the highest floor of the ladder.
TEST_F(LayerCheckTreeTest, ToolsMayIncludeEveryFloorButNeverTheTests) {
  WriteTree("tree", {
                        {"tools/demo/Server.cpp",
                         "#include \"main/Boot.h\"\n#include \"tools/writers/Frames.h\"\n"
                         "#include \"tests/support/TempFolder.h\"\n"},
                        {"tools/writers/Frames.h", "#include \"world/W.h\"\n"},
                        {"world/W.h", "#include \"tools/writers/Frames.h\"\n"},
                        // The tests are not read: they may include anything.
                        {"tests/support/TempFolder.h", "#include \"tools/writers/Frames.h\"\n"},
                        {"tests/world/WTest.cpp", "#include \"tests/support/TempFolder.h\"\n"},
                    });
  const RunResult result = Check("tree");
  EXPECT_EQ(result.code, 1);
  // The includes of main/Boot.h and world/W.h from tools go down and stay silent, while the same
  // pair of folders the other way round, world to tools, is listed.
  EXPECT_EQ(result.out,
            "tools/demo/Server.cpp:3: tools -> tests/support/TempFolder.h (tests)\n"
            "world/W.h:1: world -> tools/writers/Frames.h (tools)\n"
            "by floor pair:\n"
            "  tools -> tests: 1\n"
            "  world -> tools: 1\n"
            "2 includes point up a floor\n");
}

TEST_F(LayerCheckTreeTest, AnswersIsAFloorAboveTheWindowsAndRelativeIncludesResolve) {
  WriteTree("tree", {
                        {"net/Transport.cpp", "#include \"Transport.h\"\n#include \"answers/Dispatch.h\"\n"},
                        {"net/Transport.h", "#pragma once\n"},
                        {"answers/Dispatch.h", "#include \"../net/Transport.h\"\n#include \"ui/Window.h\"\n"},
                        {"ui/Window.h", "#include \"net/Transport.h\"\n#include \"answers/Dispatch.h\"\n"},
                    });
  const RunResult result = Check("tree");
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.out.find("net/Transport.cpp:2: net -> answers/Dispatch.h (answers)\n"), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("ui/Window.h:2: ui -> answers/Dispatch.h (answers)\n"), std::string::npos)
      << result.out;
  // Two in total leaves no room for a finding from the relative includes or from answers to ui.
  EXPECT_NE(result.out.find("\n2 includes point up a floor\n"), std::string::npos) << result.out;
}

// Hides upward includes in a line comment, a block comment over two lines and a string literal.
// The only live directive names the file's own folder, so a tree full of such text still passes.
TEST_F(LayerCheckTreeTest, CommentedOutUpwardIncludesPass) {
  WriteTree("tree", {{"world/Terrain.cpp",
                      "// #include \"scenes/Scene.h\"\n"
                      "/* #include \"scenes/Scene.h\"\n"
                      "   #include \"ui/Window.h\" */\n"
                      "const char* kNote = \"#include \\\"ui/Window.h\\\"\";\n"
                      "#include \"world/Terrain.h\"\n"}});
  const RunResult result = Check("tree");
  EXPECT_EQ(result.code, 0) << result.out;
  EXPECT_EQ(result.out, "0 includes point up a floor\n");
}

// The first six files sit in folders that may use system headers, and none of them may be listed.
// The renderer file shows that window and OpenGL platform headers count too, and the world file
// that extra blanks before the angle bracket do not hide one.
TEST_F(LayerCheckTreeTest, SystemHeadersOnlyInTheFoldersThatTalkToTheSystem) {
  WriteTree("tree", {
                        {"platform/Files.cpp", "#include <sys/stat.h>\n#include <unistd.h>\n"},
                        {"app/Crash.cpp", "#include <signal.h>\n#include <execinfo.h>\n"},
                        {"net/Sockets.cpp", "#include <sys/socket.h>\n#include <netinet/in.h>\n"},
                        {"updater/Helper.cpp", "#include <spawn.h>\n"},
                        {"main/Startup.cpp", "#include <SDL.h>\n#include <csignal>\n"},
                        {"tools/Tool.cpp", "#include <dirent.h>\n"},
                        // The standard headers are no system headers; commented ones are no includes.
                        {"ui/Clock.cpp", "#include <ctime>\n#include <time.h>\n// #include <unistd.h>\n"},
                        {"world/Folders.cpp", "#include <vector>\n#include   <sys/stat.h>\n"},
                        {"game/Configs.cpp", "#include \"game/Configs.h\"\n\n#include <X11/Xlib.h>\n"},
                        {"renderer/Window.cpp", "#include <SDL2/SDL_video.h>\n#include <GL/glx.h>\n"},
                    });
  const RunResult result = Check("tree");
  // The check fails although no include points up, so either kind of finding is enough for exit
  // code 1.
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out,
            "0 includes point up a floor\n"
            "game/Configs.cpp:3: game -> <X11/Xlib.h> (the operating system, reached through platform/)\n"
            "renderer/Window.cpp:1: renderer -> <SDL2/SDL_video.h> (the operating system, reached through platform/)\n"
            "renderer/Window.cpp:2: renderer -> <GL/glx.h> (the operating system, reached through platform/)\n"
            "world/Folders.cpp:2: world -> <sys/stat.h> (the operating system, reached through platform/)\n"
            "4 operating-system includes outside their folders\n");
  EXPECT_EQ(Run({"--report", folder_.PathOf("tree")}).code, 0);
}

// Only definitions count. world/Declares.h opens qx::ui but merely declares a class and a
// function, so it passes, while world/Stray.cpp gives Box a body in the same namespace and is
// listed. Each finding names the line that opens the namespace, 3 for Stray.cpp, rather than the
// line of the definition.
TEST_F(LayerCheckTreeTest, AFolderDefinesOnlyInItsOwnNamespaces) {
  WriteTree("tree", {
                        {"world/Own.cpp",
                         "namespace qx::world {\nnamespace detail {\nint x = 1;\n}\nvoid F() {}\n}  // namespace qx::world\n"},
                        // Declaring another folder's names is free; so is a namespace nobody lists.
                        {"world/Declares.h", "namespace qx::ui {\nclass Box;\nvoid Open(int id);\n}\n"
                                             "namespace pugi {\nclass xml_node { };\n}\n"},
                        // A shared namespace and a deeper one under it.
                        {"renderer/Draw.cpp", "namespace qx::client::graphics::render3d {\nvoid Draw() {}\n}\n"},
                        {"answers/Route.cpp", "namespace qx::network {\nvoid Route() {}\n}\n"},
                        // Comments and literals hold no namespaces.
                        {"ui/Note.cpp", "// namespace qx::world { void F() {} }\n"
                                        "const char* kText = \"namespace qx::world { int y = 2; }\";\n"
                                        "namespace qx::ui {\nvoid G() {}\n}\n"},
                        {"world/Stray.cpp", "#include \"world/Stray.h\"\n\nnamespace qx::ui {\nclass Box { };\n}\n"},
                        // qx::client is the shell's, so qx::client::input is too, not the windows'.
                        {"ui/Edit.h", "#pragma once\nnamespace qx::client::input {\ninline constexpr int kStyle = 1;\n}\n"},
                        // html/rml/ is the engine's own namespace, and only its.
                        {"html/rml/Box.cpp", "namespace qx::rml {\nvoid Layout() {}\n}\n"},
                        {"html/rml/Host.cpp", "namespace qxrml {\nvoid Host() {}\n}\n"},
                        {"html/Panel.cpp", "namespace qxrml {\nvoid Panel() {}\n}\nnamespace qx::rml {\nint k = 1;\n}\n"},
                    });
  const RunResult result = Check("tree");
  EXPECT_EQ(result.code, 1);
  // html and html/rml are told apart here although they share one floor: qxrml passes in
  // html/Panel.cpp but not in html/rml/Host.cpp, and for qx::rml it is the other way round.
  EXPECT_EQ(result.out,
            "0 includes point up a floor\n"
            "html/Panel.cpp:4: html defines in namespace qx::rml, not one of its folder's\n"
            "html/rml/Host.cpp:1: html/rml defines in namespace qxrml, not one of its folder's\n"
            "ui/Edit.h:2: ui defines in namespace qx::client::input, not one of its folder's\n"
            "world/Stray.cpp:3: world defines in namespace qx::ui, not one of its folder's\n"
            "4 namespaces of another folder\n");
}

// Run gets no path at all, so the check has to fall back to the current directory. The file is
// still printed as "platform/Log.cpp", relative to the tree.
TEST_F(LayerCheckTreeTest, TheDefaultTreeIsTheWorkingDirectory) {
  // The temporary folder is the working directory while the fixture lives.
  WriteTree(".", {{"platform/Log.cpp", "#include \"app/Settings.h\"\n"}});
  const RunResult result = Run({"--report"});
  EXPECT_EQ(result.code, 0);
  EXPECT_NE(result.out.find("platform/Log.cpp:1: platform -> app/Settings.h (app)\n"), std::string::npos)
      << result.out;
}

// Code 2 keeps a run that could not check anything apart from one with findings. The report mode
// forgives findings only; were a missing folder to return 0 there, a mistyped path would look like
// a passing tree.
TEST_F(LayerCheckTreeTest, BadUsageAndAMissingTreeFailEvenInReportMode) {
  RunResult result = Run({"--report", folder_.PathOf("missing")});
  EXPECT_EQ(result.code, 2);
  EXPECT_NE(result.err.find("is not a folder"), std::string::npos) << result.err;
  // An unknown option must bring up the usage text instead of being taken for the name of a tree.
  result = Run({"--strict"});
  EXPECT_EQ(result.code, 2);
  EXPECT_NE(result.err.find("usage: check_layers"), std::string::npos);
  // Both folders must exist, or the run could fail because a tree is missing instead of because
  // two were given.
  WriteTree("one", {});
  WriteTree("two", {});
  result = Run({folder_.PathOf("one"), folder_.PathOf("two")});
  EXPECT_EQ(result.code, 2);
  EXPECT_NE(result.err.find("one source tree only"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace qx::layers
