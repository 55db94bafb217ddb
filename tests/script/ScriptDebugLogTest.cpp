// The script windows' diagnostic lines reach the client log only when the
// game folder's features file switches them on.
#include <gtest/gtest.h>

#include <string>

#include "platform/ClientLogFile.h"
#include "platform/DataFileSystem.h"
#include "script/ScriptDebugLog.h"
#include "tests/script/ScriptTestSupport.h"
#include "tests/support/TempGameFolder.h"

namespace qx::script::test {
namespace {

TEST(ScriptDebugLogTest, TheFeaturesSwitchCopiesDiagnosticsToTheClientLog) {
  struct Case {
    const char* name;
    const char* features;  // nullptr: no features file
    bool logged;
  };
  const Case cases[] = {
      {"switched on", "[ClientFeatures]\r\nScriptDebugLog=1\r\n", true},
      {"switched off", "[ClientFeatures]\r\nScriptDebugLog=0\r\n", false},
      {"no features file", nullptr, false},
  };
  for (const Case& c : cases) {
    qx::test::TempGameFolder folder;
    if (c.features != nullptr) folder.WriteText("Data/Custom/ClientFeatures.ini", c.features);
    client::data::ClearPathCache();
    ResetScriptDebugLogSwitch();
    ClientLogOpen(folder.PathOf("QxError.log").c_str());
    {
      ManagerFixture f;
      // A script's text is an argument of the line, never its format.
      EXPECT_FALSE(f.manager.RunAction("missing.%s%n"));
    }
    ClientLogClose();
    const std::string log = folder.ReadText("QxError.log");
    EXPECT_EQ(log.find("[RUDE.dsl] Action not found: missing.%s%n") != std::string::npos, c.logged) << c.name << log;
  }
  ResetScriptDebugLogSwitch();
}

}  // namespace
}  // namespace qx::script::test
