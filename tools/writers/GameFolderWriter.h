// Writes the files of a minimal game folder with our test deployment values:
// the deployment settings, the two packet key files, config.ini and the
// resolution list. Tests, the loopback peer and the sample folder tool share
// the values.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace qx::test {

// Our own deployment values for tests and the sample folder.
// The mask of the packet key files (a KeyWords4 of tools/writers/PacketKeyFileWriter.h).
const std::array<uint32_t, 4>& TestPacketKeyMask();
const std::array<uint8_t, 3>& TestXorMask3();
// The packet cipher's check seed and length mask.
uint8_t TestCipherCheckSeed();
uint8_t TestCipherLengthMask();
// The stream scramble of game-server ports: add key, then XOR key.
struct StreamScrambleKeys {
  uint8_t add;
  uint8_t xorKey;
};
const StreamScrambleKeys& TestStreamScrambleKeys();
// The 32 bytes of the request filter.
const std::array<uint8_t, 32>& TestRequestFilter();
// The rows of the warp key generator: multipliers and addends.
const std::array<uint32_t, 10>& TestWarpKeyMultipliers();
const std::array<uint32_t, 10>& TestWarpKeyAddends();
// The third and fourth constants of the warp key rows (signed 32-bit values).
const std::array<uint32_t, 10>& TestWarpKeySubtrahends();
const std::array<uint32_t, 10>& TestWarpKeyDivisors();

// The [Model] keys: the cipher container's fixed key (32 printable
// characters) and the two byte scrambles of protected model files.
const std::array<uint8_t, 32>& TestModelCipherKey();
struct ModelScrambleValues {
  std::array<uint8_t, 16> key;
  uint8_t seed;
  uint8_t step;  // scramble A only
};
const ModelScrambleValues& TestModelScrambleA();
const ModelScrambleValues& TestModelScrambleB();
// [Data] ItemDisplayKey: the checksum key of the item display table.
inline constexpr uint16_t kTestItemDisplayKey = 0x5A3C;
// [Data] SkillKey and FilterNameKey: the checksum keys of Skill.bmd and FilterName.bmd.
inline constexpr uint16_t kTestSkillKey = 0x3C71;
inline constexpr uint16_t kTestFilterNameKey = 0x61D4;
// [Data] ItemTableKey: the checksum key of Item.bmd and the tooltip tables.
inline constexpr uint16_t kTestItemTableKey = 0x5A17;
// The checksum key of the mini map marker files.
inline constexpr uint16_t kTestMiniMapMarkerKey = 0x3C71;
// [Data] MasterSkillTreeKey and MasterSkillTooltipKey: the master skill tree's two files.
inline constexpr uint16_t kTestMasterSkillTreeKey = 0x4E29;
inline constexpr uint16_t kTestMasterSkillTooltipKey = 0x2B86;

// The text of Data/Custom/deployment.ini with the test values.
std::string DeploymentIniText();
// DeploymentIniText with one entry replaced, or removed when value is null.
std::string DeploymentIniWithEntry(const std::string& key, const char* value);
// The text of Data/Custom/config.ini of the sample folder; its cash shop
// fetches from the demo's shop file server on this port.
inline constexpr uint16_t kSampleShopPort = 55982;
std::string SampleConfigIniText();

// The text of Data/Resolutions.xml of the sample folder (index 0 is 1024x768).
std::string SampleResolutionsXmlText();

// What a minimal game folder holds: everything, or its settings, keys and
// text tables without the folders of pictures, sounds, models and worlds
// (nine in ten of its files), for tests that load none of them.
enum class MinimalFolderAssets { kAll, kNone };
// Writes every file of the minimal game folder under root: copies of a
// folder written once (per build of the test executable under CTest, else
// per process) and the process's own deployment.ini.
void WriteMinimalGameFolder(const std::filesystem::path& root,
                            MinimalFolderAssets assets = MinimalFolderAssets::kAll);
// The folder those copies are made from, written on the first call.
const std::filesystem::path& MinimalGameFolderTemplate();
// Copies the folder source into root: each file of the folders of pictures,
// sounds, models and worlds linked to source's (copied where it cannot be
// linked), every other file copied; with kNone those folders are left out.
// A file already under root is replaced, never written into. error tells
// what failed.
void CopyFolderLinkingAssets(const std::filesystem::path& source, const std::filesystem::path& root,
                             MinimalFolderAssets assets, std::error_code& error);
// The loose effect textures the weapon glows name, small radial glows as
// wrapped JPEGs under Data/Effect.
void WriteEffectTextures(const std::filesystem::path& root);
// The turning ring's texture (32142) of the effect runtime.
void WriteTurningRingTexture(const std::filesystem::path& root);
// The lightning bolts' strip (the thunder joint's texture).
void WriteBoltTexture(const std::filesystem::path& root);
// The glyph atlas's fonts from the system: the colour emoji face and DejaVu
// Sans as Fonts_all.ttf under Data/Engine/Fonts, Liberation Sans (Arial's
// metrics) under the Arial Unicode MS files of Data/Font and DejaVu under its
// other interface face files. False when one could not be copied.
bool CopyGlyphAtlasFonts(const std::filesystem::path& root);

// Writes one file under root (creating folders); relative paths use '/'.
void WriteFileUnder(const std::filesystem::path& root, const std::string& relative, const std::vector<uint8_t>& bytes);
// The same with a text (documents, JSON, INI).
void WriteTextUnder(const std::filesystem::path& root, const std::string& relative, const std::string& text);

}  // namespace qx::test
