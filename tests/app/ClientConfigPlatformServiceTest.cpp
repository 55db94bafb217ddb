#include "app/ClientConfigPlatformService.h"

#include <gtest/gtest.h>

#include "platform/ExecutablePath.h"
#include "platform/TextConversion.h"

namespace qx::client {
namespace {

TEST(ModuleDirectoryTest, CutsAfterTheLastSeparator) {
  struct Case {
    const char* name;
    std::u16string path;
    std::u16string expected;
  };
  const Case cases[] = {
      {"SlashPath", u"/opt/za2/za2client", u"/opt/za2/"},
      {"BackslashPath", u"C:\\Game\\Qxclient.exe", u"C:\\Game\\"},
      {"MixedSeparators", u"C:\\Game/bin\\x", u"C:\\Game/bin\\"},
      {"NoSeparatorIsThePathItself", u"za2client", u"za2client"},
      {"EmptyPath", u"", u""},
      {"PathOf260CharactersDoesNotFit", u"/" + std::u16string(259, u'a'), u""},
      {"PathOf259CharactersFits", u"/" + std::u16string(258, u'a'), u"/"},
  };
  for (const Case& c : cases) EXPECT_EQ(ModuleDirectoryOf(c.path), c.expected) << c.name;
}

TEST(ClientConfigPlatformServiceTest, PosixServiceReportsTheExecutablesFolder) {
  PosixClientConfigPlatformService service;
  const std::string exe = platform::ExecutablePath();
  EXPECT_EQ(platform::WideToUtf8(service.ModuleDirectory()), exe.substr(0, exe.rfind('/') + 1));
  FileVersion version;
  std::string error;
  EXPECT_TRUE(service.ReadVersionInfo(exe, version, error)) << error;
}

TEST(ClientConfigPlatformServiceTest, NullServiceIsCurrentUntilOneIsRegisteredAndRefusesEverything) {
  IClientConfigPlatformService& current = GetClientConfigPlatformService();
  EXPECT_NE(dynamic_cast<NullClientConfigPlatformService*>(&current), nullptr);
  EXPECT_EQ(current.ModuleDirectory(), u"");
  FileVersion version;
  std::string error;
  EXPECT_FALSE(current.ReadVersionInfo("za2client", version, error));
  EXPECT_EQ(error, "No active client image version service.");
  EXPECT_FALSE(current.LoadPluginModule("x.so", error));
  EXPECT_EQ(error, "Plugin modules are not supported by the active client config platform service.");
  current.RequestImmediateExit(1);  // returns: the process goes on
  SUCCEED();
}

TEST(ClientConfigPlatformServiceTest, RegisteredServiceIsCurrentAndNullRestoresTheNullOne) {
  PosixClientConfigPlatformService service;
  SetClientConfigPlatformService(&service);
  EXPECT_EQ(&GetClientConfigPlatformService(), &service);
  SetClientConfigPlatformService(nullptr);
  EXPECT_NE(dynamic_cast<NullClientConfigPlatformService*>(&GetClientConfigPlatformService()), nullptr);
}

}  // namespace
}  // namespace qx::client
