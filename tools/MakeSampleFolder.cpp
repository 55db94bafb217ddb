// Writes the sample game folder the README's run command starts the client in.
// Usage: make_sample_folder [--html-items] [--modern-plates] [--publisher DIR] <folder>
// --html-items switches the HTML inventory, item grids and item tooltip on.
// --modern-plates gives players and monsters the modern name plates.
// --publisher DIR writes the update publisher's folder for the demo server:
// the private half of the folder's update key (update-key.der; the public
// half is in the folder's deployment.ini) and, below DIR/files, the official
// copies of the sample files the demo server publishes in its signed list.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/ToolUsage.h"
#include "tools/writers/ItemDocumentWriter.h"
#include "tools/writers/SignedFileListWriter.h"
#include "tools/sample/SampleDebugSettings.h"
#include "tools/sample/SamplePlaceWorlds.h"
#include "tools/sample/SampleWorldContent.h"

namespace {

// The sample files the demo server publishes, as the list names them.
constexpr const char* kPublishedSampleFiles[] = {"Data/Local/ServerList.bmd", "Data/Local/UpdateNotes.txt"};
constexpr const char* kUpdateNotes = "Sample game folder, as the demo server publishes it.\n";
constexpr const char* kUsage =
    "usage: make_sample_folder [--html-items] [--modern-plates] [--publisher DIR] <folder>\n"
    "Writes the sample game folder the client plays in; --html-items switches the HTML\n"
    "inventory on, --modern-plates the modern name plates over players and monsters,\n"
    "--publisher DIR writes the demo server's update publisher folder.\n";

void WriteBytes(const std::filesystem::path& path, const char* bytes, size_t size) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes, static_cast<std::streamsize>(size));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void WritePublisherFolder(const std::filesystem::path& folder, const std::filesystem::path& publisher) {
  const qx::test::Bytes& key = qx::test::TestUpdateKeyPair().privateKey;
  WriteBytes(publisher / "update-key.der", reinterpret_cast<const char*>(key.data()), key.size());
  std::filesystem::permissions(publisher / "update-key.der", std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::owner_write);
  WriteBytes(folder / "Data/Local/UpdateNotes.txt", kUpdateNotes, std::strlen(kUpdateNotes));
  std::filesystem::remove_all(publisher / "files");
  for (const char* relative : kPublishedSampleFiles) {
    std::filesystem::create_directories((publisher / "files" / relative).parent_path());
    std::filesystem::copy_file(folder / relative, publisher / "files" / relative);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = qx::tools::AnswerUsage(argc, argv, "make_sample_folder", kUsage, {"--html-items", "--modern-plates"},
                                                   {"--publisher"}))
    return *answered;
  bool htmlItems = false;
  bool modernPlates = false;
  const char* publisher = nullptr;
  int at = 1;
  for (; at + 1 < argc; ++at) {
    if (std::strcmp(argv[at], "--html-items") == 0) {
      htmlItems = true;
    } else if (std::strcmp(argv[at], "--modern-plates") == 0) {
      modernPlates = true;
    } else if (std::strcmp(argv[at], "--publisher") == 0 && at + 2 < argc) {
      publisher = argv[++at];
    } else {
      break;
    }
  }
  if (at != argc - 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const char* folder = argv[at];
  try {
    // The [Debug] lines a player added to config.ini outlive the rewrite.
    const qx::sample::DebugSettings kept = qx::sample::ReadSampleDebugSettings(folder);
    const qx::sample::SampleMediaWritten media = qx::sample::WriteSampleGameFolder(folder);
    qx::sample::WriteSampleDebugSettings(folder, kept);
    if (htmlItems) qx::test::EnableItemPanels(folder);
    if (modernPlates) qx::sample::WriteSampleModernPlatesPack(folder);
    if (publisher != nullptr) {
      const std::string game = std::filesystem::weakly_canonical(folder).string();
      const std::string keys = std::filesystem::weakly_canonical(publisher).string();
      if (keys == game || keys.rfind(game + "/", 0) == 0) {
        throw std::runtime_error("the publisher folder must lie outside the game folder");
      }
      WritePublisherFolder(folder, publisher);
    }
    if (!media.music) std::fprintf(stderr, "make_sample_folder: no login music (ffmpeg)\n");
    if (!media.video)
      std::fprintf(stderr, "make_sample_folder: no login video (ffmpeg); the login scene shows its still art\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_sample_folder: %s\n", e.what());
    return 1;
  }
  std::printf("sample game folder written to %s\n", folder);
  return 0;
}
