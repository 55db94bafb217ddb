// The client in damaged copies of the sample folder, for
// tools/damaged_folders.sh (disabled in the suite: its runs take a while).
// Each row damages one data file the client opens on its road (missing,
// empty, cut in half, or the same length of random bytes) and runs the road
// up to the point that reads it: the server list for the files start-up
// reads, the world for the terrain files of the world the hero enters
// (world 1, whose folder is World2). The row's outcome:
//   refused with a box  a message box (or the login flow's message window)
//                       the undamaged run does not show, its text or a
//                       line beside it naming the file;
//   box naming no file  a box, and nothing names the file;
//   logged and went on  a log line naming the file that the undamaged run
//                       does not write;
//   silent              neither (the case the readers must not allow);
//   crashed / hung      the client ended on a signal, or never reached the
//                       road's end nor ended.
// The undamaged run of each road (DamagedFolderBaseline, run first) keeps
// its log in the build tree; its lines, digits left out, are what a damaged
// run's lines are compared with.
//   QX_DAMAGE_REPORT  a file the rows are appended to (tab separated)
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/main/EndToEndRun.h"
#include "tests/support/ClientRunSupport.h"
#include "tools/writers/ReplacedFile.h"
#include "TestPaths.h"

namespace damaged_folder_run_test {

using namespace std::chrono_literals;

enum class Road { kStartup, kWorld };
enum class Damage { kNone, kMissing, kEmpty, kHalf, kRandom };

struct DamagedFile {
  const char* path;
  Road road;
  // What else a line may name for the file: the face a font file holds.
  const char* alsoNamed = nullptr;
};

// The data files of the road, as the sample folder names them.
constexpr DamagedFile kFiles[] = {
    {"Data/Custom/deployment.ini", Road::kStartup},
    {"Data/Custom/config.ini", Road::kStartup},
    {"Data/Local/Connect.msil", Road::kStartup},
    {"Data/Enc1.dat", Road::kStartup},
    {"Data/Dec2.dat", Road::kStartup},
    {"Data/Local/ServerList.bmd", Road::kStartup},
    {"Data/Local/Por/Text.bmd", Road::kStartup},
    {"Data/Local/Por/GlobalText.bmd", Road::kStartup},
    {"Data/Local/Por/Item.bmd", Road::kStartup},
    {"Data/Local/Por/Skill.bmd", Road::kStartup},
    {"Data/Local/Por/Dialog.bmd", Road::kStartup},
    {"Data/Local/Por/movereq.bmd", Road::kStartup},
    {"Data/Local/Por/NpcName.txt", Road::kStartup},
    {"Data/Local/Por/MonsterLevel.txt", Road::kStartup},
    {"Data/Local/Por/Quest.bmd", Road::kStartup},
    {"Data/Local/Por/BuffEffect.bmd", Road::kStartup},
    {"Data/Local/Filter.bmd", Road::kStartup},
    {"Data/Local/FilterName.bmd", Road::kStartup},
    {"Data/Local/ItemSetType.bmd", Road::kStartup},
    {"Data/Local/Mix.bmd", Road::kStartup},
    {"Data/Local/Pet.bmd", Road::kStartup},
    {"Data/Gate.bmd", Road::kStartup},
    {"Data/Player/Player.bmd", Road::kStartup},
    {"Data/Player/ArmorClass01.bmd", Road::kStartup},
    {"Data/Engine/Fonts/Fonts_all.ttf", Road::kStartup},
    // The face the interface's text font (Arial Unicode MS) is drawn with in
    // the sample folder, whose "arial unicode ms.ttf" holds another family.
    {"Data/Font/DejaVuSans.ttf", Road::kStartup, "'arial unicode ms'"},
    {"Data/Resolutions.xml", Road::kStartup},
    {"Data/UI/Loading.rml", Road::kStartup},
    {"Data/Engine/bg_login.mpg", Road::kStartup},
    {"Data/Custom/ClientFeatures.ini", Road::kWorld},
    {"Data/Engine/PostProcess.ini", Road::kWorld},
    {"Data/World2/TerrainHeight.OZB", Road::kWorld},
    {"Data/World2/EncTerrain2.map", Road::kWorld},
    {"Data/World2/EncTerrain2.att", Road::kWorld},
    {"Data/World2/EncTerrain2.obj", Road::kWorld},
};

const char* DamageName(Damage d) {
  switch (d) {
    case Damage::kNone: return "none";
    case Damage::kMissing: return "missing";
    case Damage::kEmpty: return "empty";
    case Damage::kHalf: return "half";
    case Damage::kRandom: return "random";
  }
  return "?";
}

struct Row {
  DamagedFile file;
  Damage damage;
};
void PrintTo(const Row& row, std::ostream* os) { *os << row.file.path << " " << DamageName(row.damage); }

std::vector<Row> AllRows() {
  std::vector<Row> rows;
  for (const DamagedFile& file : kFiles)
    for (Damage d : {Damage::kMissing, Damage::kEmpty, Damage::kHalf, Damage::kRandom}) rows.push_back({file, d});
  return rows;
}

// A damaged file replaces the road's file, never writes into it: the road's
// copy of the sample folder shares its pictures, models and worlds with the
// cached folder by links.
void DamageFile(const std::filesystem::path& path, Damage damage, unsigned seed) {
  std::error_code error;
  if (damage == Damage::kNone) return;
  if (damage == Damage::kMissing) {
    std::filesystem::remove(path, error);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  if (damage == Damage::kEmpty) bytes.clear();
  if (damage == Damage::kHalf) bytes.resize(bytes.size() / 2);
  if (damage == Damage::kRandom) {
    std::mt19937 random(seed);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() & 0xFF);
  }
  if (!qx::test::ReplaceFileBytes(path, bytes)) std::fprintf(stderr, "cannot damage %s\n", path.c_str());
}

// A log line with its digits left out, so times and counts compare equal.
std::string WithoutDigits(const std::string& line) {
  std::string out;
  for (char c : line)
    if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whether a line names the damaged file (its name, any case, or what else it may be named by).
bool Names(const std::string& line, const DamagedFile& file, const std::string& lowerName) {
  const std::string lower = Lower(line);
  return lower.find(lowerName) != std::string::npos ||
         (file.alsoNamed != nullptr && lower.find(file.alsoNamed) != std::string::npos);
}

class DamagedFolderRun : public qx::test::EndToEndRun, public ::testing::WithParamInterface<Row> {
 protected:
  // A damaged text table shows its numbers: the layout check has nothing to say there.
  DamagedFolderRun() : EndToEndRun("damaged-") { layoutCheck_ = false; }

  // Runs the road in a folder with the damage; true when it reached its end.
  // Whether the client ended on its own, and its exit code, are kept.
  bool RunRoad(const Row& row) {
    prepareFolder_ = [row](qx::test::TempGameFolder& folder) {
      DamageFile(folder.PathOf(row.file.path), row.damage, 144u + static_cast<unsigned>(row.damage));
    };
    // The road's own ASSERTs are expected to fail where the damage stops it.
    ::testing::TestPartResultArray failures;
    bool reached = false;
    {
      ::testing::ScopedFakeTestPartResultReporter intercept(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      if (row.file.road == Road::kWorld) {
        qx::test::HeroScreenPoint hero;
        qx::test::ScreenPicture world;
        [&] { WalkIntoTheWorld(hero, world); }();
        reached = failures.size() == 0;
      } else {
        [&] {
          StartServerAndClient({});
          reached = WaitForLog("Success Receive Server List.", kStepLimit);
        }();
      }
    }
    if (client_) {
      ended_ = client_->WaitFor(0ms);
      if (!ended_) {
        client_->Signal(SIGTERM);
        client_->WaitFor(30s);
      }
      exitCode_ = client_->ExitCode();
    }
    return reached;
  }

  bool ended_ = false;
  int exitCode_ = -1;
};

// The undamaged roads first, so that the rows compare with them.
class DamagedFolderBaseline : public DamagedFolderRun {};

TEST_P(DamagedFolderBaseline, DISABLED_TheUndamagedRoadReachesItsEnd) {
  const Row row = GetParam();
  ASSERT_TRUE(RunRoad(row)) << Log();
  const char* name = row.file.road == Road::kWorld ? "world" : "startup";
  std::ofstream(std::string(QX_TEST_OUTPUT_DIR) + "/damaged-baseline-" + name + ".log", std::ios::binary) << Log();
}

INSTANTIATE_TEST_SUITE_P(Roads, DamagedFolderBaseline,
                         ::testing::Values(Row{{"Data/none", Road::kStartup}, Damage::kNone},
                                           Row{{"Data/none", Road::kWorld}, Damage::kNone}));

TEST_P(DamagedFolderRun, DISABLED_TheDamageIsRefusedOrLogged) {
  const Row row = GetParam();
  // The undamaged road's lines, from this process's first run of it.
  static std::set<std::string> baseline[2];
  const int road = row.file.road == Road::kWorld ? 1 : 0;
  if (baseline[road].empty()) {
    const char* name = road == 1 ? "world" : "startup";
    const std::string path = std::string(QX_TEST_OUTPUT_DIR) + "/damaged-baseline-" + name + ".log";
    std::ifstream kept(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty()) << "no undamaged log at " << path << ": run DamagedFolderBaseline first";
    for (const std::string& line : Lines(text)) baseline[road].insert(WithoutDigits(line));
  }

  const bool reached = RunRoad(row);
  std::string name = row.file.path;
  name = Lower(name.substr(name.rfind('/') + 1));
  std::string box, named;
  for (const std::string& line : Lines(Log())) {
    if (baseline[road].count(WithoutDigits(line)) != 0) continue;
    const bool isBox = line.rfind("[MessageBox]", 0) == 0 || line.rfind("[MSGWIN] PopUp", 0) == 0;
    if (box.empty() && isBox) box = line;
    // The reader's own line, which says what is wrong with the file.
    if (named.empty() && !isBox && Names(line, row.file, name)) named = line;
  }
  const char* outcome = "silent";
  std::string evidence;
  if (ended_ && exitCode_ >= 128) {
    outcome = "crashed";
    evidence = "exit code " + std::to_string(exitCode_);
  } else if (!box.empty() && (Names(box, row.file, name) || !named.empty())) {
    // A box whose fixed text cannot name the file has a line that does;
    // the reader's line beside the box says what is wrong.
    outcome = "refused with a box";
    evidence = named.empty() ? box : box + " / " + named;
  } else if (!box.empty()) {
    outcome = "box naming no file";
    evidence = box;
  } else if (!named.empty()) {
    outcome = "logged and went on";
    evidence = named;
  } else if (!reached && !ended_) {
    outcome = "hung";
  }
  for (char& c : evidence)
    if (c == '\t' || c == '|') c = ' ';
  if (const char* path = std::getenv("QX_DAMAGE_REPORT")) {
    std::ofstream report(path, std::ios::app);
    report << row.file.path << '\t' << DamageName(row.damage) << '\t' << outcome << '\t' << evidence << '\n';
  }
  std::printf("%s %s: %s %s\n", row.file.path, DamageName(row.damage), outcome, evidence.c_str());
  EXPECT_STRNE(outcome, "silent") << Log();
  EXPECT_STRNE(outcome, "box naming no file") << Log();
  EXPECT_STRNE(outcome, "crashed") << Log();
  EXPECT_STRNE(outcome, "hung") << Log();
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedFolderRun, ::testing::ValuesIn(AllRows()), [](const auto& row) {
  std::string name = std::string(row.param.file.path) + "_" + DamageName(row.param.damage);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace damaged_folder_run_test
