/*
 * Builds a small game folder: deployment keys, config, resolutions and two packet key files. The
 * text functions return contents without touching the disk, and WriteMinimalGameFolder passes each
 * through WriteFileUnder. The mask written into deployment.ini is the one the packet key files are
 * made with, so both must keep coming from TestPacketKeyMask.
 */
#include "tests/support/GameFolderWriter.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "tests/support/IniWriter.h"
#include "tests/support/ResolutionsXmlWriter.h"

namespace qx::test {

namespace {

std::string Hex32(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08X", value);
  return text;
}

// Pads to two digits, so 5 becomes 0x05.
std::string Hex8(uint8_t value) {
  char text[8];
  std::snprintf(text, sizeof(text), "0x%02X", value);
  return text;
}

}  // namespace

const KeyWords4& TestPacketKeyMask() {
  static const KeyWords4 mask{0x3C5A9F21u, 0xA17E44D3u, 0x5B0C6E98u, 0xE2931F07u};
  return mask;
}

const std::array<uint8_t, 3>& TestXorMask3() {
  static const std::array<uint8_t, 3> mask{0x5Eu, 0xA3u, 0x17u};
  return mask;
}

std::string DeploymentIniText() {
  const KeyWords4& mask = TestPacketKeyMask();
  const std::array<uint8_t, 3>& xor3 = TestXorMask3();
  IniWriter ini;
  ini.Line("; Deployment keys of the test and sample game folders.");
  ini.Section("Net").Key("PacketKeyMask",
                         Hex32(mask[0]) + "," + Hex32(mask[1]) + "," + Hex32(mask[2]) + "," + Hex32(mask[3]));
  ini.Section("Data").Key("XorMask3", Hex8(xor3[0]) + "," + Hex8(xor3[1]) + "," + Hex8(xor3[2]));
  return ini.Text();
}

std::string SampleConfigIniText() {
  IniWriter ini;
  ini.Section("FPS").Key("Limit", 60).Key("PerfBoost", 1);
  return ini.Text();
}

std::string SampleResolutionsXmlText() {
  ResolutionsXmlWriter xml;
  xml.Resolution(0, "1024x768", 14).Resolution(1, "800x600", 13).Resolution(2, "1280x720", 15);
  return xml.Text();
}

// Creates the missing parent folders and replaces an existing file. Pass a relative path: an
// absolute one would discard root when joined.
void WriteFileUnder(const std::filesystem::path& root, const std::string& relative, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path target = root / relative;
  std::filesystem::create_directories(target.parent_path());
  // Binary mode keeps the line ends as the writers made them on every platform.
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed too, so this one check covers both opening and writing.
  if (!out) throw std::runtime_error("cannot write " + target.string());
}

void WriteMinimalGameFolder(const std::filesystem::path& root) {
  auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  WriteFileUnder(root, "Data/Custom/deployment.ini", text(DeploymentIniText()));
  WriteFileUnder(root, "Data/Custom/config.ini", text(SampleConfigIniText()));
  WriteFileUnder(root, "Data/Resolutions.xml", text(SampleResolutionsXmlText()));
  WriteFileUnder(root, "Data/Enc1.dat", WritePacketKeyFile(TestPacketKeys(), true, TestPacketKeyMask()));
  // Same keys and mask as Enc1.dat; just the flag differs.
  WriteFileUnder(root, "Data/Dec2.dat", WritePacketKeyFile(TestPacketKeys(), false, TestPacketKeyMask()));
}

}  // namespace qx::test
