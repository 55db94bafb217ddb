#include "tools/writers/CameraFileWriter.h"
#include "tools/writers/CharacterScenePictures.h"
#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/HarmonyOptionWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <stdlib.h>
#include <unistd.h>

#include "tools/writers/BuildFolderCache.h"
#include "tools/writers/ChatFixtureWriter.h"
#include "tools/writers/CustomDataPackWriter.h"
#include "tools/writers/CursorPictureWriter.h"
#include "tools/writers/HudPictureWriter.h"
#include "tools/writers/FriendButtonPictureWriter.h"
#include "tools/writers/DemoServerIni.h"
#include "tools/writers/GameDataTableWriter.h"
#include "tools/writers/MixRecipeWriter.h"
#include "tools/writers/PacketKeyFileWriter.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/ModelTestKeys.h"
#include "tools/writers/FontFaceNamer.h"
#include "tools/writers/FrameworkPictureWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/CharacterSheetPictureWriter.h"
#include "tools/writers/SystemWindowPictureWriter.h"
#include "tools/writers/InventoryPictureWriter.h"
#include "tools/writers/MessageBoxPictureWriter.h"
#include "tools/writers/ShopPictureWriter.h"
#include "tools/writers/ResetPanelPictureWriter.h"
#include "tools/writers/ItemModelFixtures.h"
#include "tools/writers/MonsterModelFixtures.h"
#include "tools/writers/ResolutionsXmlWriter.h"
#include "tools/writers/SampleTexts.h"
#include "tools/writers/SceneArtFixtures.h"
#include "tools/writers/OverheadPictureWriter.h"
#include "tools/writers/EndurancePictureWriter.h"
#include "tools/writers/MiniMapFileWriter.h"
#include "tools/writers/BossBarPictureWriter.h"
#include "tools/writers/ReconnectPictureWriter.h"
#include "tools/writers/EventWindowPictureWriter.h"
#include "tools/writers/TempleHudPictureWriter.h"
#include "tools/writers/PartySearchPictureWriter.h"
#include "tools/writers/RowBarPictureWriter.h"
#include "tools/writers/QuestSystemPictureWriter.h"
#include "tools/writers/SeasonPassPictureWriter.h"
#include "tools/writers/DailyRewardFrameWriter.h"
#include "tools/writers/QuestTrackerPictureWriter.h"
#include "tools/writers/ServerSelectPictures.h"
#include "tools/writers/QuestDataWriter.h"
#include "tools/writers/ServerListWriter.h"
#include "tools/writers/SetItemTableWriter.h"
#include "tools/writers/SignedFileListWriter.h"
#include "tools/writers/BuffTableWriter.h"
#include "tools/writers/PetTableWriter.h"
#include "tools/writers/StartupAssetFixtures.h"
#include "tools/writers/TerrainFileWriter.h"
#include "tools/writers/WrappedImageWriter.h"
#include "world/character/WeaponGlows.h"
#include "tools/writers/ReplacedFile.h"

namespace qx::test {

namespace {

std::string Hex32(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "0x%08X", value);
  return text;
}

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

uint8_t TestCipherCheckSeed() { return 0x9Bu; }
uint8_t TestCipherLengthMask() { return 0x3Du; }

const StreamScrambleKeys& TestStreamScrambleKeys() {
  static const StreamScrambleKeys keys{0x47u, 0xB2u};
  return keys;
}

const std::array<uint8_t, 32>& TestRequestFilter() {
  static const std::array<uint8_t, 32> table{0x1Fu, 0x8Au, 0x33u, 0xD4u, 0x06u, 0x71u, 0xE9u, 0x5Cu,
                                             0xA2u, 0x17u, 0x6Bu, 0xF0u, 0x3Eu, 0x94u, 0x28u, 0xCDu,
                                             0x51u, 0xB7u, 0x0Cu, 0x7Au, 0xE3u, 0x46u, 0x9Fu, 0x25u,
                                             0xD8u, 0x6Eu, 0x12u, 0xABu, 0x59u, 0xC1u, 0x84u, 0x3Bu};
  return table;
}

const std::array<uint32_t, 10>& TestWarpKeyMultipliers() {
  static const std::array<uint32_t, 10> rows{0x2F6B4A1Du, 0x7C3E9B05u, 0x15D2A7E3u, 0x6A9F0C41u, 0x43B8E65Fu,
                                             0x0E71D39Bu, 0x58C4F217u, 0x3A06B8CDu, 0x71E95A29u, 0x26AD4F73u};
  return rows;
}

const std::array<uint32_t, 10>& TestWarpKeyAddends() {
  static const std::array<uint32_t, 10> rows{0x0003A5C1u, 0x00B27E49u, 0x005D1F87u, 0x00E6C033u, 0x0019A4DBu,
                                             0x00C87215u, 0x004F39E1u, 0x0093D65Bu, 0x002AE80Fu, 0x00716BC7u};
  return rows;
}

const std::array<uint32_t, 10>& TestWarpKeySubtrahends() {
  static const std::array<uint32_t, 10> rows{0x0001D4C3u, 0xFFFE9A21u, 0x00A37B5Du, 0x80000000u, 0x00000000u,
                                             0x7FFFFFFFu, 0xFFFFFFF1u, 0x0004E2B9u, 0x0000A10Fu, 0x00C0FFEEu};
  return rows;
}

const std::array<uint32_t, 10>& TestWarpKeyDivisors() {
  static const std::array<uint32_t, 10> rows{0x00000007u, 0x0000000Du, 0xFFFFFFFDu, 0xFFFFFFFFu, 0x00000011u,
                                             0x00000001u, 0x00000004u, 0x00000029u, 0xFFFFFF9Cu, 0x00000003u};
  return rows;
}

std::string DeploymentIniText() {
  const KeyWords4& mask = TestPacketKeyMask();
  const std::array<uint8_t, 3>& xor3 = TestXorMask3();
  IniWriter ini;
  ini.Line("; Deployment keys of the test and sample game folders.");
  ini.Section("Net").Key("PacketKeyMask",
                         Hex32(mask[0]) + "," + Hex32(mask[1]) + "," + Hex32(mask[2]) + "," + Hex32(mask[3]));
  const StreamScrambleKeys& scramble = TestStreamScrambleKeys();
  std::string filter;
  for (uint8_t value : TestRequestFilter()) filter += (filter.empty() ? "" : ",") + Hex8(value);
  ini.Key("CipherCheckSeed", Hex8(TestCipherCheckSeed()))
      .Key("CipherLengthMask", Hex8(TestCipherLengthMask()))
      .Key("StreamScramble", Hex8(scramble.add) + "," + Hex8(scramble.xorKey))
      .Key("RequestFilter", filter);
  std::string multipliers;
  for (uint32_t value : TestWarpKeyMultipliers()) multipliers += (multipliers.empty() ? "" : ",") + Hex32(value);
  std::string addends;
  for (uint32_t value : TestWarpKeyAddends()) addends += (addends.empty() ? "" : ",") + Hex32(value);
  ini.Key("WarpKeyMultipliers", multipliers).Key("WarpKeyAddends", addends);
  std::string subtrahends;
  for (uint32_t value : TestWarpKeySubtrahends()) subtrahends += (subtrahends.empty() ? "" : ",") + Hex32(value);
  std::string divisors;
  for (uint32_t value : TestWarpKeyDivisors()) divisors += (divisors.empty() ? "" : ",") + Hex32(value);
  ini.Key("WarpKeySubtrahends", subtrahends).Key("WarpKeyDivisors", divisors);
  ini.Section("Data")
      .Key("XorMask3", Hex8(xor3[0]) + "," + Hex8(xor3[1]) + "," + Hex8(xor3[2]))
      .Key("ItemDisplayKey", std::to_string(kTestItemDisplayKey))
      .Key("SkillKey", std::to_string(kTestSkillKey))
      .Key("ItemTableKey", std::to_string(kTestItemTableKey))
      .Key("FilterNameKey", std::to_string(kTestFilterNameKey))
      .Key("ItemSetOptionKey", std::to_string(kTestItemSetOptionKey))
      .Key("ItemSetTypeKey", std::to_string(kTestItemSetTypeKey))
      .Key("BuffEffectKey", std::to_string(kTestBuffEffectKey))
      .Key("PetTableKey", std::to_string(kTestPetTableKey))
      .Key("MiniMapMarkerKey", std::to_string(kTestMiniMapMarkerKey))
      .Key("MasterSkillTreeKey", std::to_string(kTestMasterSkillTreeKey))
      .Key("MasterSkillTooltipKey", std::to_string(kTestMasterSkillTooltipKey));
  auto byteList = [](const uint8_t* bytes, size_t count) {
    std::string list;
    for (size_t i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + Hex8(bytes[i]);
    return list;
  };
  WriteModelKeysSection(ini);
  std::string cells;
  std::string values;
  for (const AttributeCheckValue& check : TestAttributeChecks()) {
    cells += (cells.empty() ? "" : ",") + std::to_string(check.cell);
    values += (values.empty() ? "" : ",") + Hex8(check.value);
  }
  const WorldScrambleValues& terrain = TestTerrainScramble();
  const WorldScrambleValues& object = TestObjectScramble();
  ini.Section("World")
      .Key("TerrainScrambleKey", byteList(terrain.key.data(), terrain.key.size()))
      .Key("TerrainScrambleSeed", Hex8(terrain.seed))
      .Key("TerrainScrambleStep", Hex8(terrain.step))
      .Key("ObjectScrambleKey", byteList(object.key.data(), object.key.size()))
      .Key("ObjectScrambleSeed", Hex8(object.seed))
      .Key("ObjectScrambleStep", Hex8(object.step))
      .Key("AttributeCheckCells", cells)
      .Key("AttributeCheckValues", values);
  ini.Section("Updater").Key("VerifyKey", VerifyKeyEntry(TestUpdateKeyPair().publicBlob));
  return ini.Text();
}

std::string SampleConfigIniText() {
  IniWriter ini;
  ini.Section("FPS").Key("Limit", 60).Key("PerfBoost", 1);
  ini.Section("InGameShop").Key("Host", "127.0.0.1:" + std::to_string(kSampleShopPort));
  return ini.Text();
}

std::string SampleResolutionsXmlText() {
  ResolutionsXmlWriter xml;
  // The options list shows the entries in file order, so the file lists them
  // from the smallest screen up; the indices stay what a saved choice names.
  xml.Resolution(1, "800x600", 13).Resolution(0, "1024x768", 14).Resolution(2, "1280x720", 15);
  // The interface text sizes the options window offers.
  xml.FontSize("12").FontSize("14").FontSize("16").FontSize("18");
  return xml.Text();
}

void WriteFileUnder(const std::filesystem::path& root, const std::string& relative, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path target = root / relative;
  if (!ReplaceFileBytes(target, bytes)) throw std::runtime_error("cannot write " + target.string());
}

void WriteTextUnder(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
  WriteFileUnder(root, relative, std::vector<uint8_t>(text.begin(), text.end()));
}

void WriteEffectTextures(const std::filesystem::path& root) {
  constexpr int kSide = 16;
  int tint = 0;
  for (const char* name : world::kWeaponGlowTextures) {
    // A bright centre fading to black at the rim, in a colour of its own.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kSide - 0.5f, dy = (static_cast<float>(y) + 0.5f) / kSide - 0.5f;
        const float d = std::min(1.0f, 2.0f * std::sqrt(dx * dx + dy * dy));
        const float v = (1.0f - d) * (1.0f - d);
        for (int c = 0; c < 3; ++c) {
          const float weight = c == tint % 3 ? 1.0f : 0.6f;
          pixels.push_back(static_cast<uint8_t>(255.0f * v * weight));
        }
      }
    }
    ++tint;
    std::string file = name;
    file = "Data/Effect/" + file.substr(0, file.rfind('.')) + ".OZJ";
    WriteFileUnder(root, file, WrapImage(EncodeJpeg(kSide, kSide, 3, pixels), kOzjPrefix));
  }
}

void WriteTurningRingTexture(const std::filesystem::path& root) {
  constexpr int kSide = 32;
  // The turning ring: warm bands across the band's height, eight bright
  // stripes around it so its turn shows.
  std::vector<uint8_t> ring;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float across = std::sin(3.14159265f * (static_cast<float>(y) + 0.5f) / kSide);
      const float stripe = (x / 2) % 2 == 0 ? 1.0f : 0.55f;
      const float v = across * stripe;
      for (float weight : {1.0f, 0.7f, 0.25f}) ring.push_back(static_cast<uint8_t>(255.0f * v * weight));
    }
  WriteFileUnder(root, "Data/Effect/Magic_Circle1.OZJ", WrapImage(EncodeJpeg(kSide, kSide, 3, ring), kOzjPrefix));
}

void WriteBoltTexture(const std::filesystem::path& root) {
  // The lightning strip: a blue-white core along its length, fading to
  // black at both edges across it.
  constexpr int kLength = 32, kAcross = 16;
  std::vector<uint8_t> strip;
  for (int y = 0; y < kAcross; ++y)
    for (int x = 0; x < kLength; ++x) {
      const float across = std::fabs((static_cast<float>(y) + 0.5f) / kAcross - 0.5f) * 2.0f;
      const float v = std::max(0.0f, 1.0f - across * across * 1.4f);
      for (float weight : {0.8f, 0.88f, 1.0f}) strip.push_back(static_cast<uint8_t>(255.0f * v * weight));
    }
  WriteFileUnder(root, "Data/Effect/JointThunder01.OZJ",
                 WrapImage(EncodeJpeg(kLength, kAcross, 3, strip), kOzjPrefix));
}

namespace {

// Every file of the minimal game folder, written under root.
void GameFolderWriterWriteAll(const std::filesystem::path& root) {
  auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  WriteFileUnder(root, "Data/Custom/deployment.ini", text(DeploymentIniText()));
  WriteFileUnder(root, "Data/Custom/config.ini", text(SampleConfigIniText()));
  WriteFileUnder(root, "Data/Resolutions.xml", text(SampleResolutionsXmlText()));
  WriteFileUnder(root, "Data/Enc1.dat", WritePacketKeyFile(TestPacketKeys(), true, TestPacketKeyMask()));
  WriteFileUnder(root, "Data/Dec2.dat", WritePacketKeyFile(TestPacketKeys(), false, TestPacketKeyMask()));
  WriteCustomDataFiles(root);
  WriteSampleTextTables(root);
  // The start-up ends the client when one of the game data tables is missing.
  WriteSampleGameDataTables(root, "Por");
  WriteSampleMixRecipes(root);
  WriteSampleBuffTable(root, "Por");
  WriteSamplePetTable(root);
  // World 1, so a scene that enters a world has ground to stand on.
  WriteSampleWorld(root, 1, 2);
  // World 94, the login scene's background world of the sample look when
  // there is no video, and world 93, the character scene's of the same look.
  WriteSampleWorld(root, 94, 95);
  WriteSampleWorld(root, 93, 94);
  WriteSampleCameraPresets(root);
  // The model of the monster type the sample server shows, and one NPC.
  WriteSampleMonsterAndNpcModels(root);
  // The coins a monster of the demo server drops.
  WriteSampleCoinModel(root);
  // The sample hero's item models, for the inventory and the hero's hands.
  WriteSampleItemModels(root);
  // What the start-up asset load reads, so it passes without a failure box;
  // the pictures written after it replace its small ones.
  WriteStartupAssetFiles(root);
  // The cursor pictures, over the small ones of the start-up load.
  WriteCursorPictures(root);
  WriteEffectTextures(root);
  WriteTurningRingTexture(root);
  WriteBoltTexture(root);
  // The login and character scenes' art.
  WriteSceneArtFiles(root);
  // The character and loading scenes' pictures (over the small scene art).
  WriteCharacterScenePictures(root);
  // The strip texture of the classic text renderer: 256 x 32, transparent.
  WriteFileUnder(root, "Data/Interface/FontInput.OZT",
                 WrapImage(EncodeTga(256, 32, 4, std::vector<uint8_t>(256 * 32 * 4, 0)), 4));
  WriteKitPictures(root);
  // The list rows' bars: plain, hovered and chosen (the ranking panel's rows).
  WriteRowBarPicture(root);
  // The look-6 main frame's art and the skill icon sheets.
  WriteHudPictures(root);
  // The bar's social button, its calling figure and its letter mark.
  WriteFriendButtonPictures(root);
  // The framework controls' check box, arrows, edit box and combo skin.
  WriteFrameworkPictures(root);
  WriteSystemWindowPictures(root);
  WriteTitlePictures(root);
  // The server selection window's buttons, bars and frames at their real sizes.
  WriteServerSelectPictures(root);
  // The loading screen keeps its step times here for the next start.
  std::filesystem::create_directories(root / "Data" / "Cache");
  WriteFileUnder(root, "Data/Local/ServerList.bmd", WriteServerListFile(SampleServerGroups(), TestXorMask3()));
  // The harmony option table, without which the client ends at start-up.
  WriteFileUnder(root, "Data/Local/Por/JewelOfHarmonyOption.bmd",
                 WriteHarmonyOptionFile(SampleHarmonyOptions(), TestXorMask3()));
  // The quest manager's dialogue, progress and word tables.
  WriteSampleQuestDataFiles(root, "Por");
  WriteQuestBookPictures(root);
  WriteMessageBoxPictures(root);
  // The cash shop dialogs' buttons and backgrounds.
  WriteShopPictures(root);
  WriteResetPanelPictures(root);
  WriteInventoryPictures(root);
  // The chat input line's and log's pictures and the chat styles.
  WriteChatFiles(root);
  // The character scene's balloon (over its small scene art), the NPC icons and the target label.
  WriteOverheadPictures(root);
  // The durability box's icons and the pet status panel.
  WriteEndurancePictures(root);
  // The demo world's navigation map, its markers and the map's atlases.
  WriteMiniMapFiles(root);
  // The boss bar's sheet (over the small start-up one) and the damage panel's.
  WriteBossBarPictures(root);
  // The reconnect window's panel.
  WriteReconnectPicture(root);
  // The event windows' figure panel (the duel score window).
  WriteEventWindowPictures(root);
  // The temple battle HUD's clock, map, skill panel and score banner.
  WriteTempleHudPictures(root);
  // The season pass window's picture.
  WriteSeasonPassPicture(root);
  // The daily reward window's atlas.
  WriteDailyRewardPicture(root);
  // The party search window's row bars.
  WritePartySearchPicture(root);
  // The quest tracker's sheet (its map-only tick).
  WriteQuestTrackerPicture(root);
  // The quest book's atlas.
  WriteQuestSystemPicture(root);
  // The character sheet's portrait atlas and boxes, the buff icon atlases and ClientFeatures.ini.
  WriteCharacterSheetPictures(root);
  // The rooms, accounts and characters tools/demo_server serves.
  const std::string demoServer = DemoServerIniText();
  WriteFileUnder(root, "demo-server.ini", std::vector<uint8_t>(demoServer.begin(), demoServer.end()));
  // Free fonts for the interface, copied from the system when it has them.
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf"}) {
    const std::filesystem::path source = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) continue;
    std::filesystem::create_directories(root / "Data" / "Font", error);
    std::filesystem::copy_file(source, root / "Data" / "Font" / name,
                               std::filesystem::copy_options::overwrite_existing, error);
  }
  CopyGlyphAtlasFonts(root);
}

// The folder is written once and copied from there: writing it encodes the
// pictures and worlds anew, about half a second of processor time, where a
// copy takes a thirtieth of that. Under CTest (QX_TEST_CACHE_DIR set) it is
// written once per build of the test executable, under that folder, and
// every shard of the executable reads it; otherwise once per process into a
// temporary folder of its own, removed when the process ends.
class GameFolderWriterTemplate {
 public:
  ~GameFolderWriterTemplate() {
    // A forked child that ends normally leaves the parent's copy alone.
    if (!temporary_ || path_.empty() || getpid() != owner_) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!path_.empty()) return path_;
    const char* cache = std::getenv("QX_TEST_CACHE_DIR");
    if (cache != nullptr && *cache != '\0') {
      std::error_code error;
      const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
      const std::string build = error ? std::string() : BuildNameOf(executable, error);
      if (!error) {
        const std::filesystem::path root = std::filesystem::path(cache) / "minimal-game-folder" / executable.filename();
        const std::string failed = EnsureBuildFolder(
            root, build,
            [](const std::filesystem::path& folder) {
              GameFolderWriterWriteAll(folder);
              return std::string();
            },
            path_);
        if (!failed.empty()) throw std::runtime_error("cannot write the minimal game folder: " + failed);
        return path_;
      }
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-minimal-game-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
    try {
      GameFolderWriterWriteAll(pattern);
    } catch (...) {
      std::error_code error;
      std::filesystem::remove_all(pattern, error);
      throw;
    }
    owner_ = getpid();
    temporary_ = true;
    path_ = pattern;
    return path_;
  }

 private:
  std::mutex mutex_;
  std::filesystem::path path_;
  pid_t owner_ = 0;
  bool temporary_ = false;
};

}  // namespace

namespace {

// The folders of pictures, sounds, models and worlds, which hold nine in ten
// of the template's files. Nothing writes one of their files in place: the
// client writes a file through a temporary one it renames, the fixtures
// replace a file whole (WriteFileUnder). A copy links their files to the
// template's instead of copying the bytes.
bool IsSharedAssetFolder(const std::filesystem::path& relative) {
  const auto part = relative.begin();
  if (part == relative.end() || *part != "Data" || std::next(part) == relative.end()) return false;
  const std::string folder = std::next(part)->string();
  for (const char* name : {"Interface", "Sound", "Effect", "Player", "Item", "Monster", "Logo", "Skill", "Npc"}) {
    if (folder == name) return true;
  }
  return folder.rfind("World", 0) == 0 || folder.rfind("Object", 0) == 0;
}

}  // namespace

void CopyFolderLinkingAssets(const std::filesystem::path& source, const std::filesystem::path& root,
                             MinimalFolderAssets assets, std::error_code& error) {
  error.clear();
  std::filesystem::create_directories(root, error);
  if (error) return;
  const bool empty = std::filesystem::is_empty(root, error);
  if (error) return;
  auto entry = std::filesystem::recursive_directory_iterator(source, error);
  for (; !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    const std::filesystem::path relative = entry->path().lexically_relative(source);
    const std::filesystem::path target = root / relative;
    if (entry->is_directory()) {
      if (assets == MinimalFolderAssets::kNone && IsSharedAssetFolder(relative)) {
        entry.disable_recursion_pending();
        continue;
      }
      std::filesystem::create_directories(target, error);
      if (error) return;
      continue;
    }
    // A file already there is replaced, never written into: it may be a link.
    std::error_code ignored;
    if (!empty) std::filesystem::remove(target, ignored);
    if (IsSharedAssetFolder(relative.parent_path())) {
      std::filesystem::create_hard_link(entry->path(), target, ignored);
      if (!ignored) continue;
    }
    std::filesystem::copy_file(entry->path(), target, error);
    if (error) return;
  }
}

const std::filesystem::path& MinimalGameFolderTemplate() {
  static GameFolderWriterTemplate written;
  return written.Path();
}

void WriteMinimalGameFolder(const std::filesystem::path& root, MinimalFolderAssets assets) {
  std::error_code error;
  CopyFolderLinkingAssets(MinimalGameFolderTemplate(), root, assets, error);
  if (error) throw std::filesystem::filesystem_error("cannot copy the minimal game folder", root, error);
  // The update key pair is made anew by each process (the signed file lists
  // a test writes use its private half): the copy's deployment.ini names
  // this process's public half, whichever process wrote the template.
  const std::filesystem::path deployment = root / "Data" / "Custom" / "deployment.ini";
  std::ifstream in(deployment, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string key = "\nVerifyKey=";
  const size_t at = text.find(key);
  if (at == std::string::npos) return;
  const size_t value = at + key.size();
  const size_t end = text.find_first_of("\r\n", value);
  text.replace(value, (end == std::string::npos ? text.size() : end) - value,
               VerifyKeyEntry(TestUpdateKeyPair().publicBlob));
  WriteFileUnder(root, "Data/Custom/deployment.ini", std::vector<uint8_t>(text.begin(), text.end()));
}

bool CopyGlyphAtlasFonts(const std::filesystem::path& root) {
  const std::filesystem::path dejaVu = "/usr/share/fonts/truetype/dejavu";
  const std::pair<std::filesystem::path, std::string> copies[] = {
      {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Data/Engine/Fonts/NotoColorEmoji.ttf"},
      {dejaVu / "DejaVuSans.ttf", "Data/Engine/Fonts/Fonts_all.ttf"},
  };
  bool all = WriteInterfaceFaces(root);
  for (const auto& [source, relative] : copies) {
    std::error_code error;
    const std::filesystem::path target = root / relative;
    std::filesystem::create_directories(target.parent_path(), error);
    all = std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error) && all;
  }
  return all;
}

std::string DeploymentIniWithEntry(const std::string& key, const char* value) {
  std::string text = DeploymentIniText();
  const size_t start = text.find(key + "=");
  if (start == std::string::npos) return text;
  const size_t end = text.find('\n', start);
  text.erase(start, end + 1 - start);
  if (value != nullptr) text.insert(start, key + "=" + value + "\r\n");
  return text;
}

}  // namespace qx::test
