/*
 * Covers how driver texts and adapter ids decide whether OpenGL runs on a real driver, and the
 * exact wording that is logged or shown as a result. Version parsing, the generic renderer
 * decision and the vendor lookup run over tables whose rows hold the input and the expected
 * answer. The texts are handed in as plain strings, so no OpenGL context is needed. The log tests
 * write to a file in a temporary folder and search it for the expected lines, CR LF included where
 * the end of a line matters.
 */
#include "graphics/GraphicsDriverCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/GLContextInfo.h"
#include "platform/ClientLogFile.h"
#include "tests/support/TempGameFolder.h"
#include "tests/support/TestCaseName.h"

namespace qx::client::graphics {
namespace {

// One version text and what parsing it must give. The text may be null, which is what glGetString
// returns on failure. Google Test wants case names that are unique and made of letters, digits and
// underscores, so new rows should keep to that.
struct VersionCase {
  std::string name;
  const char* text;
  int major;
  int minor;
  bool atLeast33;
};

class GLVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(GLVersionTest, ParsesMajorMinorAndThe33Gate) {
  const VersionCase& c = GetParam();
  GLContextInfo info;
  info.Assign(c.text, "vendor", "renderer");
  EXPECT_EQ(info.Major(), c.major);
  EXPECT_EQ(info.Minor(), c.minor);
  EXPECT_EQ(info.IsAtLeast33(), c.atLeast33);
  // A null text has to come back as an empty one; the conditional keeps the expectation itself
  // from using a null pointer as a string.
  EXPECT_EQ(info.Version(), c.text ? c.text : "");
}

// The first number pair counts, wherever it stands: "OpenGL ES 3.2 build 1" gives 3 and 2, and in
// "4.6.0 - Build 31.0.101.4502" the build number changes nothing. A text without a number gives 0
// and 0. The gate opens at exactly 3.3, so 3.2 is refused, while 4.5 passes on its major number.
INSTANTIATE_TEST_SUITE_P(
    Drivers, GLVersionTest,
    ::testing::ValuesIn(std::vector<VersionCase>{
        {"NvidiaDesktop", "4.6.0 NVIDIA 537.58", 4, 6, true},
        {"MesaLlvmpipeCompatibility", "4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5, true},
        {"AmdCompatibility", "4.6.0 Compatibility Profile Context 23.10.2.230814", 4, 6, true},
        {"IntelBuild", "4.6.0 - Build 31.0.101.4502", 4, 6, true},
        {"Exactly33", "3.3.0", 3, 3, true},
        {"Only32IsBelowTheGate", "3.2.0", 3, 2, false},
        {"OldMesaSoftpipe", "2.1 Mesa 10.1.3", 2, 1, false},
        {"GlesPrefixed", "OpenGL ES 3.2 build 1", 3, 2, false},
        {"GlesCommonProfile", "OpenGL ES-CM 1.1", 1, 1, false},
        {"GenericSoftwareRenderer", "1.1.0", 1, 1, false},
        {"EmptyText", "", 0, 0, false},
        {"NullText", nullptr, 0, 0, false},
        {"NoNumber", "unknown", 0, 0, false},
    }),
    qx::test::CaseName());

// The three texts stand in the order of IsGdiGenericRenderer's parameters. They share one type, so
// a swapped pair would compile and test something else.
struct RendererCase {
  std::string name;
  const char* vendor;
  const char* renderer;
  const char* version;
  bool generic;
};

class GenericRendererTest : public ::testing::TestWithParam<RendererCase> {};

TEST_P(GenericRendererTest, RefusesOnlyTheGenericSoftwareRenderer) {
  const RendererCase& c = GetParam();
  EXPECT_EQ(IsGdiGenericRenderer(c.vendor, c.renderer, c.version), c.generic);
}

// Going by the rows, either of two signs is enough: a renderer named GDI Generic in any letter
// case, or a version that begins with 1.1. The Microsoft vendor alone is not enough, since Mesa's
// D3D12 renderer reports it too. Software renderers from Mesa are accepted, 1.2.0 is already past
// the version test, and empty texts count as no sign at all.
INSTANTIATE_TEST_SUITE_P(
    Drivers, GenericRendererTest,
    ::testing::ValuesIn(std::vector<RendererCase>{
        {"MesaLlvmpipeAccepted", "Mesa/X.org", "llvmpipe (LLVM 15.0.6, 256 bits)",
         "4.5 (Compatibility Profile) Mesa 22.3.6", false},
        {"MesaSoftpipeAccepted", "Mesa/X.org", "softpipe", "3.3 (Compatibility Profile) Mesa 22.3.6", false},
        {"NvidiaAccepted", "NVIDIA Corporation", "NVIDIA GeForce RTX 3060/PCIe/SSE2", "4.6.0 NVIDIA 537.58", false},
        {"AmdAccepted", "ATI Technologies Inc.", "AMD Radeon RX 6600", "4.6.0 Compatibility Profile Context", false},
        {"IntelMesaAccepted", "Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "4.6 (Compatibility Profile) Mesa",
         false},
        {"GdiGenericByAllThreeTests", "Microsoft Corporation", "GDI Generic", "1.1.0", true},
        {"MesaD3D12UnderTheMicrosoftVendorAccepted", "Microsoft Corporation", "D3D12 (Intel(R) UHD Graphics 620)",
         "4.2 (Compatibility Profile) Mesa 23.2.1", false},
        {"MicrosoftVendorWithGdiGenericRenderer", "Microsoft Corporation", "GDI Generic", "4.6.0", true},
        {"GdiGenericRendererAnyCase", "vendor", "gdi GENERIC", "4.6.0", true},
        {"Version11WhateverTheVendor", "NVIDIA Corporation", "NVIDIA", "1.1.0", true},
        {"Version12IsNotGeneric", "NVIDIA Corporation", "NVIDIA", "1.2.0", false},
        {"EmptyTextsAreNotGeneric", "", "", "", false},
    }),
    qx::test::CaseName());

struct AdapterCase {
  std::string name;
  uint32_t vendorId;
  bool known;
};

class KnownAdapterTest : public ::testing::TestWithParam<AdapterCase> {};

TEST_P(KnownAdapterTest, KnowsTheThreeGpuMakers) {
  const AdapterCase& c = GetParam();
  DxgiAdapterInfo adapter;
  adapter.vendorId = c.vendorId;
  EXPECT_EQ(HasKnownGpuAdapter({adapter}), c.known);
  DxgiAdapterInfo other;
  // An id that the table below lists as unknown. It stands first in the list, so the search has to
  // go on past a miss to find the adapter under test.
  other.vendorId = 0x1414;
  EXPECT_EQ(HasKnownGpuAdapter({other, adapter}), c.known) << "any adapter of the list counts";
}

// Four ids are known for three makers, because AMD has two of them. The last two rows show that
// being a listed adapter is not enough.
INSTANTIATE_TEST_SUITE_P(Vendors, KnownAdapterTest,
                         ::testing::ValuesIn(std::vector<AdapterCase>{
                             {"Amd", 0x1002, true},
                             {"AmdSecondId", 0x1022, true},
                             {"Nvidia", 0x10DE, true},
                             {"Intel", 0x8086, true},
                             {"MicrosoftBasicDisplay", 0x1414, false},
                             {"VirtualBox", 0x80EE, false},
                         }),
                         qx::test::CaseName());

// Gives a test its own log file. The file grows through the test, so what one call wrote is still
// found after the next.
class DriverCheckLogTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientLogOpen(folder_.PathOf("QxError.log").c_str()); }
  void TearDown() override { ClientLogClose(); }
  std::string Log() const { return folder_.ReadText("QxError.log"); }
  // Matches a piece of text anywhere in the log, so it says nothing about order unless the
  // expected text itself spans several lines.
  bool Logged(const std::string& line) const { return Log().find(line) != std::string::npos; }

  qx::test::TempGameFolder folder_;
};

TEST_F(DriverCheckLogTest, AdapterLinesGiveWholeMebibytesRoundedDown) {
  DxgiAdapterInfo big;
  big.description = "NVIDIA GeForce RTX 3060";
  big.vendorId = 0x10DE;
  big.deviceId = 0x2504;
  // 8589934592 is 8192 × 1048576, so this prints as exactly 8192MB.
  big.dedicatedVideoMemory = 8589934592ull;
  big.dedicatedSystemMemory = 0;
  // One byte short of 1024 MiB: rounding to the nearest would print 1024MB, rounding down prints
  // 1023MB.
  big.sharedSystemMemory = 1073741823ull;
  DxgiAdapterInfo small;
  small.description = "Basic";
  small.vendorId = 0x1414;
  // Two hex digits only; the line has to pad them to 0x008C.
  small.deviceId = 0x8C;
  LogAdapterList({big, small});
  EXPECT_TRUE(Logged("[GPU] Installed adapters:\r\n"));
  EXPECT_TRUE(Logged("[GPU] [0] NVIDIA GeForce RTX 3060 vendorId=0x10DE deviceId=0x2504 dedicatedVRAM=8192MB "
                     "dedicatedSystemMemory=0MB sharedSystemMemory=1023MB\r\n"));
  // The memory sizes of this adapter were never set and print as 0MB.
  EXPECT_TRUE(Logged("[GPU] [1] Basic vendorId=0x1414 deviceId=0x008C dedicatedVRAM=0MB"));
  EXPECT_FALSE(Logged("No DXGI adapters"));
  // The larger adapter stands second here, so returning the first entry would fail. An empty list
  // gives 0.
  EXPECT_EQ(LargestDedicatedVideoMemoryMiB({small, big}), 8192u);
  EXPECT_EQ(LargestDedicatedVideoMemoryMiB({}), 0u);
}

TEST_F(DriverCheckLogTest, EmptyAdapterListSaysSo) {
  LogAdapterList({});
  // Both lines are in one literal, which proves that the second follows directly on the first.
  EXPECT_TRUE(Logged("[GPU] Installed adapters:\r\n[GPU] No DXGI adapters reported.\r\n"));
  // DXGI is a Windows interface, so this expectation belongs to builds for other systems.
  EXPECT_TRUE(EnumerateDxgiAdapters().empty()) << "this platform lists no adapters";
}

TEST_F(DriverCheckLogTest, DriverCheckOkForARealDriver) {
  // The first argument tells whether the generic renderer is in use, the second whether a known
  // adapter was found. Without the generic renderer a missing adapter is no error.
  WriteGraphicsDriverCheck(false, false);
  EXPECT_TRUE(Logged("[GraphicsDriverCheck] OK: OpenGL is not using Microsoft GDI Generic.\r\n"));
  EXPECT_FALSE(Logged("ERROR"));
}

TEST_F(DriverCheckLogTest, DriverCheckErrorBlockNamesTheAdapterSituation) {
  WriteGraphicsDriverCheck(true, false);
  EXPECT_TRUE(Logged("[GraphicsDriverCheck] ERROR:\r\nOpenGL is using Microsoft GDI Generic and no AMD/NVIDIA/Intel "
                     "DXGI adapter was detected.\r\nLikely causes:\r\n- Missing/broken AMD/Intel/NVIDIA driver\r\n"
                     "- GPU disabled in Device Manager\r\n- Running through Remote Desktop\r\n- ICD registry broken\r\n"
                     "- Windows Basic Display Adapter active\r\n"));
  // Goes into the same log as the block above. The two are told apart by the sentence after ERROR,
  // which is why the search text includes it.
  WriteGraphicsDriverCheck(true, true);
  EXPECT_TRUE(Logged("[GraphicsDriverCheck] ERROR:\r\nWindows has real GPU adapters installed, but OpenGL is using "
                     "Microsoft GDI Generic.\r\nLikely causes:\r\n"));
}

TEST_F(DriverCheckLogTest, DiagnosticsPrintUnavailableAndOmitANegativePixelFormat) {
  OpenGLDiagnosticTexts texts;
  texts.vendor = "Mesa/X.org";
  // Set but empty, while version and GLSL keep their defaults and the mode below is null: all of
  // them must print as unavailable.
  texts.renderer = "";
  WriteOpenGLDiagnostics(texts, nullptr, -1, false);
  EXPECT_TRUE(Logged("[OpenGL] Vendor: Mesa/X.org\r\n[OpenGL] Renderer: unavailable\r\n[OpenGL] Version: unavailable\r\n"
                     "[OpenGL] GLSL: unavailable\r\n[OpenGL] Context mode: unavailable\r\n"
                     "[OpenGL] Software renderer detected: NO\r\n"));
  // Has to come before the second call, which does write such a line into the same log.
  EXPECT_FALSE(Logged("Selected pixel format"));
  // 0 is the smallest pixel format that is printed; only a negative one leaves the line out.
  WriteOpenGLDiagnostics(texts, "modern", 0, true);
  EXPECT_TRUE(Logged("[OpenGL] Context mode: modern\r\n[OpenGL] Selected pixel format: 0\r\n"
                     "[OpenGL] Software renderer detected: YES\r\n"));
}

TEST(GdiGenericMessageTest, WithoutAdaptersBeginsWithTheGenericSentenceAndFillsUnknown) {
  const std::string text = BuildGdiGenericMessage(false, "Microsoft Corporation", "", "1.1.0");
  // rfind with position 0 can match only at the very start, so a result of 0 means that the
  // message begins with this text.
  EXPECT_EQ(text.rfind("Windows is using the Microsoft generic OpenGL renderer.\n\nInstall/update the official GPU "
                       "driver from AMD/NVIDIA/Intel.\n",
                       0),
            0u);
  EXPECT_NE(text.find("set this game to High Performance.\n\nDetected vendor: Microsoft Corporation\nDetected "
                      "renderer: unknown\nDetected OpenGL version: 1.1.0"),
            std::string::npos);
  // Nothing may follow the version, not even a line break.
  EXPECT_TRUE(text.ends_with("Detected OpenGL version: 1.1.0"));
}

TEST(GdiGenericMessageTest, WithAKnownAdapterSaysTheAdaptersAreInstalled) {
  // Three empty texts, each of which has to turn into the word unknown.
  const std::string text = BuildGdiGenericMessage(true, "", "", "");
  EXPECT_EQ(text.rfind("Your PC has graphics adapters installed, but Windows is using the Microsoft generic OpenGL "
                       "renderer.\n\n",
                       0),
            0u);
  EXPECT_TRUE(text.ends_with("Detected vendor: unknown\nDetected renderer: unknown\nDetected OpenGL version: unknown"));
}

TEST(LowercaseTextTest, ComparesByteWiseAfterLowering) {
  // The two bytes are É in UTF-8. Its small form ends in 0xA9, so a lowering that went beyond A to
  // Z would change the second byte.
  EXPECT_EQ(ToLowerCopy("GDI Generic\xC3\x89"), "gdi generic\xC3\x89") << "bytes above 127 stay as they are";
  EXPECT_TRUE(ContainsLowercase("Microsoft Corporation", "microsoft"));
  EXPECT_FALSE(ContainsLowercase("Microsoft Corporation", "Microsoft")) << "the needle is taken as lower case";
  EXPECT_TRUE(StartsWithLowercase("1.1.0", "1.1"));
  EXPECT_TRUE(StartsWithLowercase("OpenGL ES", "opengl"));
  // The text does contain 1.1, but only from its third character on; a match there must not count
  // as a start.
  EXPECT_FALSE(StartsWithLowercase("4.1.1", "1.1"));
}

}  // namespace
}  // namespace qx::client::graphics
