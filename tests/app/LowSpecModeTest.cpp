/*
 * Pins down how the low-spec mode is decided and what it then answers. A table drives the hardware
 * classifier on its own, comparing the verdict and the Portuguese reason text. The fixture tests
 * then go through the whole path: a config.ini is written into a temporary game folder,
 * DecideLowSpecMode combines its Enable text with the GPU facts, and the getters and the client
 * log show the outcome. The decision is kept in shared state behind free functions, so the file
 * must be written before the decision and the state reset around each test.
 */
#include "app/LowSpecMode.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ClientLogFile.h"
#include "tools/writers/IniWriter.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client {
namespace {

// ---- ContainsNoCase -----------------------------------------------------------

TEST(ContainsNoCaseTest, IgnoresCaseAndRejectsNull) {
  EXPECT_TRUE(ContainsNoCase("Mesa Intel(R) HD Graphics 4000", "hd GRAPHICS"));
  EXPECT_FALSE(ContainsNoCase("AMD Radeon", "intel"));
  // A null on either side counts as "not found", so callers need no check of their own.
  EXPECT_FALSE(ContainsNoCase(nullptr, "intel"));
  EXPECT_FALSE(ContainsNoCase("intel", nullptr));
}

TEST(ContainsNoCaseTest, OnlyTheFirst255BytesOfTheTextCount) {
  // 250 fillers plus the 5 letters end exactly at byte 255, so the word is still seen whole. One
  // more filler pushes the final "l" to byte 256, and only "inte" is left to search.
  const std::string text = std::string(250, 'x') + "intel";
  EXPECT_TRUE(ContainsNoCase(text.c_str(), "intel"));
  const std::string cut = std::string(251, 'x') + "intel";
  EXPECT_FALSE(ContainsNoCase(cut.c_str(), "intel"));
}

// ---- ClassifyGpuForLowSpec ----------------------------------------------------

struct ClassifyCase {
  std::string name;
  std::string renderer;
  std::string version;
  // Zero stands for "unknown" and doesn't trigger the memory rule; 1 to 511 do.
  unsigned videoMemoryMiB;
  bool software;
  bool lowEnd;
  // Compared only when lowEnd is true, so the other rows leave it empty.
  std::string reason;
};

class ClassifyGpuTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ClassifyGpuTest, DecidesByTheFirstMatchingRule) {
  const ClassifyCase& c = GetParam();
  // Starts as valid text, so the buffer can be read as a string whatever the classifier writes
  // into it.
  char reason[128] = "unchanged";
  EXPECT_EQ(ClassifyGpuForLowSpec(c.renderer, c.version, c.videoMemoryMiB, c.software, reason, sizeof(reason)),
            c.lowEnd);
  if (c.lowEnd) {
    EXPECT_EQ(std::string(reason), c.reason);
  }
}

// Each row isolates one rule or one border. The software flag is enough on otherwise strong
// hardware. Versions 3.2 and 3.3 sit on the two sides of the OpenGL limit, and 511 and 512 MiB on
// those of the memory limit. A major version of 0 is treated as unreadable, not as older than 3.3.
// The UHD 770 appears twice to show that its name alone decides nothing: with 256 MiB the reason
// given is the memory, and with 2048 MiB the card is not low-end.
INSTANTIATE_TEST_SUITE_P(
    Rules, ClassifyGpuTest,
    ::testing::Values(
        ClassifyCase{"SoftwareFlagWinsOverEverything", "NVIDIA GeForce RTX", "4.6", 8192, true, true,
                     "renderizador por software"},
        ClassifyCase{"OpenGL32IsBelow33", "AMD Radeon", "3.2.0", 4096, false, true, "OpenGL 3.2 (< 3.3)"},
        ClassifyCase{"OpenGL21IsBelow33", "AMD Radeon", "2.1 Mesa", 4096, false, true, "OpenGL 2.1 (< 3.3)"},
        ClassifyCase{"OpenGL33IsNotLowByItself", "AMD Radeon", "3.3", 4096, false, false, ""},
        ClassifyCase{"OpenGL46IsNotLowByItself", "AMD Radeon", "4.6.0 Compatibility", 4096, false, false, ""},
        ClassifyCase{"MajorZeroIsIgnored", "AMD Radeon", "0.9", 4096, false, false, ""},
        ClassifyCase{"IntelGmaFamily", "Intel(R) G45/G43 Express Chipset", "3.3", 0, false, true, "Intel GMA/G4x"},
        ClassifyCase{"IntelHd4000ByModel", "Intel(R) HD Graphics 4000", "4.0", 0, false, true,
                     "Intel HD Graphics 4000"},
        ClassifyCase{"IntelHd620SearchedAfter5500", "Intel(R) HD Graphics 620", "4.6", 0, false, true,
                     "Intel HD Graphics 620"},
        ClassifyCase{"IntelHdWithoutNumberIsFirstGeneration", "Intel(R) HD Graphics", "3.3", 0, false, true,
                     "Intel HD Graphics (1a geracao)"},
        ClassifyCase{"IntelUhd770LeftToTheMemoryRule", "Intel(R) UHD Graphics 770", "4.6", 256, false, true,
                     "VRAM dedicada de 256 MB (< 512)"},
        ClassifyCase{"IntelUhd770WithEnoughMemoryIsNotLow", "Intel(R) UHD Graphics 770", "4.6", 2048, false,
                     false, ""},
        ClassifyCase{"MemoryBelow512", "AMD Radeon", "4.6", 511, false, true, "VRAM dedicada de 511 MB (< 512)"},
        ClassifyCase{"Memory512IsEnough", "AMD Radeon", "4.6", 512, false, false, ""},
        ClassifyCase{"UnknownMemoryDoesNotCount", "AMD Radeon", "4.6", 0, false, false, ""},
        ClassifyCase{"NoTextsAndNoMemoryIsNotLow", "", "", 0, false, false, ""}),
    test::CaseName());

TEST(ClassifyGpuReasonTest, ReasonIsCutToTheBuffer) {
  // Eight bytes hold seven letters and the terminator, so "renderizador por software" comes back
  // as "renderi".
  char reason[8];
  EXPECT_TRUE(ClassifyGpuForLowSpec("", "", 0, true, reason, sizeof(reason)));
  EXPECT_EQ(std::string(reason), "renderi");
}

// ---- DecideLowSpecMode --------------------------------------------------------

class LowSpecModeTest : public ::testing::Test {
 protected:
  // The mode outlives a test, so it is reset before anything else. The log goes into this test's
  // own folder, where Log() reads it back.
  void SetUp() override {
    ResetLowSpecMode();
    ClientLogOpen(folder_.PathOf("QxError.log").c_str());
  }
  // The log is closed here, while folder_ still exists; members are destroyed only after TearDown.
  void TearDown() override {
    ClientLogClose();
    ResetLowSpecMode();
  }
  // DecideLowSpecMode takes no path, so the file has to lie where the client looks for it. Call
  // this before deciding, since the getters answer from the decision and not from later edits.
  void WriteLowSpec(const test::IniWriter& ini) { folder_.WriteText("Data/Custom/config.ini", ini.Text()); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }

  test::TempGameFolder folder_;
};

struct EnableCase {
  std::string name;
  std::string enable;
  std::string renderer;
  bool on;
};

// The base fixture is already a ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LowSpecEnableTest : public LowSpecModeTest, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(LowSpecEnableTest, EnableTextDecidesTheMode) {
  const EnableCase& c = GetParam();
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", c.enable);
  WriteLowSpec(ini);
  // The version, memory and software flag are all those of a strong machine, which leaves the
  // renderer name as the only thing that can make "auto" switch the mode on.
  DecideLowSpecMode(c.renderer, "4.6", 8192, false);
  EXPECT_EQ(IsLowSpecActive(), c.on);
}

// Enable is read as a word, not as a number: "2" is off even on a low-end GPU. Only the "auto"
// rows depend on the renderer; "1", "true" and "on" win over strong hardware, and "0" wins over
// weak hardware.
INSTANTIATE_TEST_SUITE_P(
    Texts, LowSpecEnableTest,
    ::testing::Values(EnableCase{"OneForcesOnStrongHardware", "1", "NVIDIA GeForce RTX", true},
                      EnableCase{"TrueInAnyCase", "TrUe", "NVIDIA GeForce RTX", true},
                      EnableCase{"OnInCapitals", "ON", "NVIDIA GeForce RTX", true},
                      EnableCase{"TwoIsOff", "2", "Intel(R) HD Graphics 4000", false},
                      EnableCase{"ZeroIsOff", "0", "Intel(R) HD Graphics 4000", false},
                      EnableCase{"AutoWithLowEndHardware", "Auto", "Intel(R) HD Graphics 4000", true},
                      EnableCase{"AutoWithStrongHardware", "auto", "NVIDIA GeForce RTX", false}),
    test::CaseName());

TEST_F(LowSpecModeTest, MissingFileKeepsTheModeOffAndLogsIt) {
  // No config.ini was written, so Enable falls back to 0. The empty renderer is logged as '?'.
  DecideLowSpecMode("", "", 0, false);
  EXPECT_FALSE(IsLowSpecActive());
  EXPECT_NE(Log().find("[LOWSPEC] desligado (Enable=0, GPU '?', VRAM 0 MB)\r\n"), std::string::npos);
}

TEST_F(LowSpecModeTest, OffAnswersTheNormalValuesWhateverTheFileSays) {
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", "0").Key("MaxParticles", 200).Key("FpsLimit", 30).Key("RenderLevel", 2);
  WriteLowSpec(ini);
  // The Intel name, OpenGL 3.0, 128 MiB and the software flag would each count as low-end, yet
  // Enable=0 settles it before the hardware matters.
  DecideLowSpecMode("Intel(R) HD Graphics 4000", "3.0", 128, true);
  EXPECT_FALSE(IsLowSpecActive());
  // The file asks for 200 particles, 30 frames and level 2, but while the mode is off the getters
  // give their fixed normal values.
  EXPECT_EQ(LowSpecMaxParticles(), 3000);
  EXPECT_EQ(LowSpecFpsLimit(), 0);
  EXPECT_EQ(LowSpecRenderLevel(), -1);
  EXPECT_EQ(LowSpecMaxEffects(), 200);
  EXPECT_EQ(LowSpecMaxJoints(), 500);
  EXPECT_FALSE(IsLowSpecGrassDisabled());
  EXPECT_FLOAT_EQ(LowSpecPlayerDistance(), 0.0f);
}

TEST_F(LowSpecModeTest, OnWithoutKeysUsesTheDefaults) {
  test::IniWriter ini;
  ini.Section("LOWSPEC").Key("Enable", "1");
  WriteLowSpec(ini);
  // Strong hardware, so the mode can only come from Enable=1, and the log names the config as the
  // reason instead of a hardware rule.
  DecideLowSpecMode("GPU X", "4.6", 4096, false);
  EXPECT_EQ(LowSpecRenderLevel(), 0);
  EXPECT_TRUE(IsLowSpecGrassDisabled());
  EXPECT_TRUE(IsLowSpecClothDisabled());
  EXPECT_TRUE(IsLowSpecDynamicLightDisabled());
  EXPECT_TRUE(IsLowSpecLeavesDisabled());
  EXPECT_EQ(LowSpecMaxEffects(), 60);
  EXPECT_EQ(LowSpecMaxParticles(), 800);
  EXPECT_EQ(LowSpecMaxJoints(), 150);
  EXPECT_FLOAT_EQ(LowSpecPlayerDistance(), 0.0f);
  EXPECT_EQ(LowSpecFpsLimit(), 60);
  const std::string log = Log();
  EXPECT_NE(log.find("[LOWSPEC] LIGADO (forcado pelo config.ini) - GPU 'GPU X' OpenGL '4.6' VRAM 4096 MB\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("[LOWSPEC] RenderLevel=0 Grass=0 Cloth=0 DynamicLight=0 Leaves=0 MaxEffects=60 "
                     "MaxParticles=800 MaxJoints=150 PlayerDistance=0 FpsLimit=60\r\n"),
            std::string::npos);
}

// Numbers outside their range move to the nearest end: -7 becomes -1, 5 effects become 10, 99999
// particles become 3000, 10 joints become 20, 250000 becomes 100000 and 500 frames become 240. The
// feature keys are switches where 0 disables and anything else keeps the feature, so
// DynamicLight=5 is logged as 1.
TEST_F(LowSpecModeTest, OnClampsEachValueToItsRangeAndKeepsFeaturesThatAreNotZero) {
  test::IniWriter ini;
  ini.Section("LOWSPEC")
      .Key("Enable", "auto")
      .Key("RenderLevel", -7)
      .Key("Grass", 1)
      .Key("Cloth", 0)
      .Key("DynamicLight", 5)
      .Key("Leaves", 0)
      .Key("MaxEffects", 5)
      .Key("MaxParticles", 99999)
      .Key("MaxJoints", 10)
      .Key("PlayerDistance", 250000)
      .Key("FpsLimit", 500);
  WriteLowSpec(ini);
  DecideLowSpecMode("Intel(R) HD Graphics 4000", "4.0", 0, false);
  ASSERT_TRUE(IsLowSpecActive());
  EXPECT_EQ(LowSpecRenderLevel(), -1);
  EXPECT_FALSE(IsLowSpecGrassDisabled());
  EXPECT_TRUE(IsLowSpecClothDisabled());
  EXPECT_FALSE(IsLowSpecDynamicLightDisabled());
  EXPECT_TRUE(IsLowSpecLeavesDisabled());
  EXPECT_EQ(LowSpecMaxEffects(), 10);
  EXPECT_EQ(LowSpecMaxParticles(), 3000);
  EXPECT_EQ(LowSpecMaxJoints(), 20);
  EXPECT_FLOAT_EQ(LowSpecPlayerDistance(), 100000.0f);
  EXPECT_EQ(LowSpecFpsLimit(), 240);
  const std::string log = Log();
  EXPECT_NE(log.find("[LOWSPEC] LIGADO (Intel HD Graphics 4000) - GPU 'Intel(R) HD Graphics 4000' OpenGL '4.0'"),
            std::string::npos);
  EXPECT_NE(log.find("RenderLevel=-1 Grass=1 Cloth=0 DynamicLight=1 Leaves=0 MaxEffects=10 MaxParticles=3000 "
                     "MaxJoints=20 PlayerDistance=100000 FpsLimit=240\r\n"),
            std::string::npos);
}

TEST_F(LowSpecModeTest, EnableLongerThanItsBufferIsCutAndCountsAsOff) {
  test::IniWriter ini;
  // Twenty letters go in and the log shows the first fifteen. The comma in the searched text
  // proves that the cut is there. What remains is none of the accepted words, so the mode stays
  // off.
  ini.Section("LOWSPEC").Key("Enable", "truetruetruetruetrue");
  WriteLowSpec(ini);
  DecideLowSpecMode("GPU", "4.6", 4096, false);
  EXPECT_FALSE(IsLowSpecActive());
  EXPECT_NE(Log().find("Enable=truetruetruetru,"), std::string::npos);
}

}  // namespace
}  // namespace qx::client
