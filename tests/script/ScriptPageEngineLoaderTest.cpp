// Where the script HTML windows' engine comes from: the library the host
// names, found by its plain ".so" name in the game folder and asked for its
// engine, or else the built-in engine; the log says which one runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestPaths.h"
#include "platform/ClientLogFile.h"
#include "platform/GamePathResolver.h"
#include "script/ScriptPageEngine.h"
#include "script/ScriptPageEngineLoader.h"
#include "tests/support/TempGameFolder.h"

namespace script_page_engine_loader_test {

using qx::script::LoadScriptPageEngine;
using qx::script::PageEngineLibraryName;
using qx::script::ScriptPageEngine;

TEST(ScriptPageEngineLoader, TheHostsLibraryNameBecomesAPlainNameOfTheGameFolder) {
  struct Case {
    const char* asked;
    const char* name;
  };
  const Case cases[] = {
      {"sciter.dll", "sciter.so"},                      // the bare name
      {"/opt/game/bin/sciter.dll", "sciter.so"},         // the executable's folder is not searched
      {"C:\\Jogo\\SCITER.DLL", "SCITER.so"},             // either separator, any case of the extension
      {"motor.so", "motor.so"},                          // already a library name of ours
  };
  for (const Case& c : cases) EXPECT_EQ(PageEngineLibraryName(c.asked), c.name) << c.asked;
}

class ScriptPageEngineLoaderInFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ::ClientLogOpen(folder_.PathOf("QxError.log").c_str());
    qx::client::data::ClearPathCache();
  }
  void TearDown() override {
    ::ClientLogClose();
    qx::client::data::ClearPathCache();
  }
  void Copy(const char* from, const char* name) {
    std::filesystem::copy_file(from, folder_.PathOf(name), std::filesystem::copy_options::overwrite_existing);
    qx::client::data::ClearPathCache();
  }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  qx::test::TempGameFolder folder_;
};

TEST_F(ScriptPageEngineLoaderInFolder, WithoutAUsableLibraryTheBuiltInEngineRunsAndTheLogSaysWhy) {
  struct Case {
    const char* name;
    const char* source;  // copied in as sciter.so; null: nothing there
    const char* logged;
  };
  const Case cases[] = {
      {"no library", nullptr, "[Sciter] page engine: the built-in one (no sciter.so in the game folder)"},
      {"a file that is no library", "text", "[Sciter] page engine: the built-in one (sciter.so does not load)"},
      {"a library without the engine's export", QX_TEST_PLUGIN,
       "[Sciter] page engine: the built-in one (sciter.so gives no engine through SciterAPI)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder_.PathOf("sciter.so"));
    if (c.source != nullptr && std::string(c.source) == "text")
      folder_.WriteText("sciter.so", "not a library");
    else if (c.source != nullptr)
      Copy(c.source, "sciter.so");
    qx::client::data::ClearPathCache();
    EXPECT_EQ(LoadScriptPageEngine("/elsewhere/sciter.dll"), &ScriptPageEngine::Instance());
    EXPECT_NE(Log().find(c.logged), std::string::npos) << Log();
  }
}

TEST_F(ScriptPageEngineLoaderInFolder, ALibraryOfTheGameFolderGivesItsOwnEngine) {
  Copy(QX_TEST_PAGE_ENGINE, "sciter.so");
  qx::html::ISciterEngine* engine = LoadScriptPageEngine("/elsewhere/sciter.dll");
  ASSERT_NE(engine, nullptr);
  EXPECT_NE(engine, &ScriptPageEngine::Instance());
  EXPECT_EQ(engine->SciterVersion(4), 77u) << "the library's own engine";
  EXPECT_NE(Log().find("[Sciter] page engine: " + folder_.PathOf("sciter.so") + " of the game folder"),
            std::string::npos)
      << Log();
}

}  // namespace script_page_engine_loader_test
