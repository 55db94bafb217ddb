// The system information block: the readers over /proc texts and the exact
// lines of each block.
#include "main/SystemInformation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ErrorReport.h"
#include "tests/support/TempGameFolder.h"

namespace {

using namespace qx::client;

// One row of the model name table. The name becomes part of the generated test's name, so it has
// to be unique and made of letters and digits only.
struct CpuCase {
  const char* name;
  const char* vendor;
  int family;
  int model;
  const char* expected;
};

class CpuModelNameTest : public ::testing::TestWithParam<CpuCase> {};

TEST_P(CpuModelNameTest, NamesTheModel) {
  const CpuCase& c = GetParam();
  EXPECT_EQ(CpuModelName(c.vendor, c.family, c.model), c.expected);
}

// The rows pin both the named models and the fallbacks. Within Intel family 6, model 8 has its own
// name while 158 falls back to "Pentium Pro"; family 5 gives an empty name, which is different
// from the "Unknown" of family 7. AMD has a fallback text of its own, and a vendor that is neither
// of the two gives "Unknown" whatever the numbers are.
INSTANTIATE_TEST_SUITE_P(
    Table, CpuModelNameTest,
    ::testing::Values(CpuCase{"ModernIntelFamilySixIsPentiumPro", "GenuineIntel", 6, 158, "Pentium Pro"},
                      CpuCase{"IntelFamilySixModelEightIsPentium3", "GenuineIntel", 6, 8, "Pentium 3"},
                      CpuCase{"IntelFamilyFiveAppendsNothing", "GenuineIntel", 5, 2, ""},
                      CpuCase{"IntelFamilyFifteenIsPentium4", "GenuineIntel", 15, 2, "Pentium 4"},
                      CpuCase{"IntelOtherFamilyIsUnknown", "GenuineIntel", 7, 1, "Unknown"},
                      CpuCase{"AmdFamilyFifteenIsAmdUnknown", "AuthenticAMD", 15, 1, "AMD Unknown"},
                      CpuCase{"AmdFamilySixModelThreeIsDuron", "AuthenticAMD", 6, 3, "AMD K-7 Duron"},
                      CpuCase{"AmdFamilyFiveModelThirteen", "AuthenticAMD", 5, 13, "AMD K6-2+ or K6-3+"},
                      CpuCase{"OtherVendorIsUnknown", "CentaurHauls", 6, 9, "Unknown"}),
    [](const ::testing::TestParamInfo<CpuCase>& param) { return std::string(param.param.name); });

TEST(CpuInfoTest, ReadsTheFirstProcessorOnly) {
  // The second processor differs in every field, so a parser that read on past the first block
  // would fail each check below. "model name" begins like "model" and comes after it, so a match
  // by prefix would spoil the model number.
  const char* text =
      "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 85\n"
      "model name\t: Some CPU @ 2.00GHz\ncpu MHz\t\t: 2000.154\n\n"
      "processor\t: 1\nvendor_id\t: AuthenticAMD\ncpu family\t: 23\nmodel\t\t: 1\ncpu MHz\t\t: 3000.000\n";
  const CpuIdentity cpu = ParseCpuInfo(text);
  EXPECT_EQ(cpu.vendor, "GenuineIntel");
  EXPECT_EQ(cpu.family, 6);
  EXPECT_EQ(cpu.model, 85) << "the model line, not the model name line";
  // The clock is reported as 2000.154 and is kept without its fraction.
  EXPECT_EQ(cpu.mhz, 2000);
  EXPECT_EQ(DescribeCpu(cpu), "GenuineIntel - Pentium Pro 2000Mhz");
}

TEST(CpuInfoTest, NoClockReportedGivesZeroMhz) {
  const CpuIdentity cpu = ParseCpuInfo("processor : 0\nvendor_id : GenuineIntel\ncpu family : 5\nmodel : 2\n");
  // Family 5 has an empty model name, so the spaces on either side of it stand next to each other.
  EXPECT_EQ(DescribeCpu(cpu), "GenuineIntel -  0Mhz");
  EXPECT_EQ(DescribeCpu(ParseCpuInfo("")), " - Unknown 0Mhz") << "an unreadable file still gives a line";
}

TEST(ProcFieldsTest, KilobyteFieldsBecomeBytes) {
  const char* meminfo = "MemTotal:       16314732 kB\nMemFree:         1234 kB\nMemAvailable:    8000000 kB\n";
  // The product is about 16.7 billion, more than 32 bits can hold, so the factor has to be 64 bits
  // wide.
  EXPECT_EQ(ParseKilobyteField(meminfo, "MemTotal"), 16314732ull * 1024);
  EXPECT_EQ(ParseKilobyteField(meminfo, "MemAvailable"), 8000000ull * 1024);
  // "Mem" begins all three lines but is the key of none, and a key that is not found gives 0.
  EXPECT_EQ(ParseKilobyteField(meminfo, "Mem"), 0u) << "keys match whole";
  // The value may be set off by a tab as well as by spaces.
  EXPECT_EQ(ParseKilobyteField("VmRSS:\t  51200 kB\n", "VmRSS"), 51200ull * 1024);
}

TEST(OsDescriptionTest, DistributionNameAndKernel) {
  // NAME comes first and also ends the key PRETTY_NAME, so the reader has to compare the whole
  // key; the quotes are not part of the result.
  const char* release = "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n";
  EXPECT_EQ(ParseOsReleaseName(release), "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(DescribeOs(ParseOsReleaseName(release), "Linux", "6.1.0", "#1 SMP"),
            "Debian GNU/Linux 12 (bookworm) Linux 6.1.0 (#1 SMP)");
  // An empty name is replaced by "Unknown", but an empty kernel version keeps its brackets.
  EXPECT_EQ(DescribeOs("", "Linux", "6.1.0", ""), "Unknown Linux 6.1.0 ()") << "no os-release";
  // The whole description is cut to 127 characters, here in the middle of the 300 character name.
  EXPECT_EQ(DescribeOs(std::string(300, 'x'), "Linux", "1", "").size(), 127u);
}

// Gives each test a log file in its own folder. The folder is declared before the log, so it is
// built first and removed only after the log is destroyed.
class LogBlockTest : public ::testing::Test {
 protected:
  LogBlockTest() : log_(nullptr) { log_.Open(folder_.PathOf("QxError.log").c_str()); }
  // Closes the log before reading it back, so a test writes all its blocks first and calls this
  // last.
  std::string Text() {
    log_.Close();
    return folder_.ReadText("QxError.log");
  }
  qx::test::TempGameFolder folder_;
  CErrorReport log_;
};

TEST_F(LogBlockTest, SystemBlockLines) {
  SystemInfo info;
  info.os = "Debian";
  info.cpu = "GenuineIntel - Pentium Pro 2000Mhz";
  // Sizes are given in bytes and printed in whole megabytes: 16 << 30 is 16384MB, and 3 << 29 is
  // one and a half gigabytes, or 1536MB.
  info.totalPhysical = 16ull << 30;
  info.availablePhysical = 3ull << 29;
  info.workingSet = 50ull << 20;
  info.privateBytes = 70ull << 20;
  // This is the last usable address, not the size. Dividing it by a megabyte and dropping the rest
  // would give 4095, while the block has to say 4096.
  info.highestUserAddress = (1ull << 32) - 1;
  info.directX = "unavailable on this platform";
  WriteSystemInfo(log_, info);
  const std::string text = Text();
  EXPECT_NE(text.find("<System information>\r\nOS \t\t\t: Debian\r\nCPU \t\t\t: GenuineIntel - Pentium Pro 2000Mhz\r\n"
                      "RAM \t\t\t: 16384MB total, 1536MB available\r\n"
                      "Process memory \t: 50MB working set, 70MB private\r\n"
                      "Process address space\t: 4096MB user-mode\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\nDirect-X \t\t: unavailable on this platform\r\n"), std::string::npos) << text;
}

// A default SystemInfo has no highest address, and the step from last address to size must still
// print 0.
TEST_F(LogBlockTest, UnknownAddressSpaceIsZero) {
  WriteSystemInfo(log_, SystemInfo{});
  EXPECT_NE(Text().find("Process address space\t: 0MB user-mode\r\n"), std::string::npos);
}

TEST_F(LogBlockTest, OpenGlBlockLines) {
  // The texture size is a single number printed for both sides, while the viewport has its own
  // width and height, hence the different second value.
  OpenGlFacts facts{"Mesa", "llvmpipe", "4.5 (Compatibility Profile) Mesa 22.3.6", 16384, 16384, 8192};
  WriteOpenGlInfo(log_, facts);
  EXPECT_NE(Text().find("<OpenGL information>\r\nVendor\t\t: Mesa\r\nRender\t\t: llvmpipe\r\n"
                        "OpenGL version\t: 4.5 (Compatibility Profile) Mesa 22.3.6\r\n"
                        "Max Texture size\t: 16384 x 16384\r\nMax Viewport size\t: 16384 x 8192\r\n"),
            std::string::npos);
}

TEST_F(LogBlockTest, SoundBlockListsAtMostTwentyDevices) {
  SoundFacts facts;
  facts.available = true;
  facts.driver = "pulseaudio";
  // Numbered from 0, the twenty devices that fit are Card 0 to Card 19, so Card 20 is the first
  // one left out.
  for (int i = 0; i < 25; ++i) facts.devices.push_back("Card " + std::to_string(i));
  WriteSoundInfo(log_, facts);
  const std::string text = Text();
  EXPECT_NE(text.find("<Sound card information>\r\nSound Card \t\t: Card 0\r\n"
                      "Sound Card Driver\t: pulseaudio (0.0.0.0)\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Sound Card \t\t: Card 19\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Card 20"), std::string::npos);
}

// Audio that works but has no devices and audio that could not be opened give different lines. The
// full text is compared, so neither case may print the block's header.
TEST_F(LogBlockTest, SoundBlockWithoutDevicesOrAudio) {
  SoundFacts none;
  none.available = true;
  WriteSoundInfo(log_, none);
  SoundFacts closed;
  closed.error = "No available audio device";
  WriteSoundInfo(log_, closed);
  EXPECT_EQ(Text(),
            "No sound card found.\r\nSound card information unavailable. No available audio device\r\n");
}

// The same facts are written twice, first without and then with an input context; only the second
// block may have the two IME lines, and the keyboard line comes last in both.
TEST_F(LogBlockTest, ImeBlockWithoutInputContextHasHeaderAndKeyboardOnly) {
  ImeFacts facts;
  facts.keyboardLayout = "us";
  WriteImeInfo(log_, facts);
  facts.hasInputContext = true;
  facts.imeName = "@im=ibus";
  facts.imeFileName = "unavailable";
  WriteImeInfo(log_, facts);
  EXPECT_EQ(Text(),
            "<IME information>\r\nKeyboard type\t\t: us\r\n"
            "<IME information>\r\nIME Name\t\t: @im=ibus\r\nIME File Name\t\t: unavailable\r\nKeyboard type\t\t: us\r\n");
}

TEST(CollectSystemInfoTest, FillsTheRunningMachinesValues) {
  SystemInfo info;
  // A value left from before has to be replaced, not kept or added to.
  info.cpu = "stale";
  CollectSystemInfo(info);
  EXPECT_NE(info.cpu, "stale");
  EXPECT_GT(info.totalPhysical, 0u);
  EXPECT_GT(info.workingSet, 0u);
  EXPECT_FALSE(info.os.empty());
  // The processor text keeps to the same limit of 127 characters as the system description.
  EXPECT_LE(info.cpu.size(), 127u);
}

}  // namespace
