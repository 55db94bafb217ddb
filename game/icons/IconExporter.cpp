/*
 * Runs the export across frames: HandleCommand starts or stops it, and Step advances it by one
 * draw stage per call. Capture combines two draws of the current job into one transparent image,
 * which Step crops, saves and records in the index. jobs_, current_ and warmed_ carry the position
 * from frame to frame, and the index file stays open while running_ is true. The counters are
 * reset at the next start, so the last run's results remain readable after it ends.
 */
#include "game/icons/IconExporter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/ClientLogWrite.h"
#include "platform/GamePathResolver.h"

namespace qx::game::icons {

namespace {

constexpr const char* kIconFolder = ".\\IconExport";
constexpr const char* kIconIndex = ".\\IconExport\\index.csv";

// Both numbers are passed as long long, so a format must use %lld for them; a format with one
// number ignores b.
std::string IconText(const char* format, long long a, long long b = 0) {
  char text[256];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// A name keeps the index's one line per job and its fields.
std::string IndexField(std::string name) {
  for (char& c : name)
    if (c == ';' || c == '\n' || c == '\r') c = ' ';
  return name;
}

}  // namespace

void IconExporter::CloseIndex() {
  if (index_ == nullptr) return;
  // Closing writes out what is still buffered, so a failed write may show only here.
  if (std::fclose(index_) != 0) indexFailed_ = true;
  index_ = nullptr;
  if (indexFailed_) ClientLogWrite("[Icons] the index IconExport\\index.csv was not written in full\r\n");
  indexFailed_ = false;
}

void IconExporter::WriteIndex(const std::string& line) {
  // A short write only sets the flag; CloseIndex reports it once for the whole run.
  if (index_ != nullptr && std::fwrite(line.data(), 1, line.size(), index_) != line.size()) indexFailed_ = true;
}

bool IconExporter::HandleCommand(const std::string& text) {
  const IconExportRequest request = ParseIconExportCommand(text);
  if (!request.isCommand) return false;
  // While an export runs, the command stops it, whatever mode or size follows the word.
  if (running_) {
    running_ = false;
    CloseIndex();
    ClientLogWrite("[Icons] stopped after %u of %u jobs\r\n", static_cast<unsigned>(current_),
                   static_cast<unsigned>(jobs_.size()));
    Say(IconText("[\xC3\x8D" "cones] exporta\xC3\xA7\xC3\xA3o interrompida em %lld de %lld",
                 static_cast<long long>(current_), static_cast<long long>(jobs_.size())));
    return true;
  }
  renderer_.LoadOnDemandModels();
  size_ = request.size;
  CloseIndex();
  std::string disk;
  if (!client::data::ResolveGamePath(kIconFolder, disk)) return true;
  std::error_code error;
  // The error is not tested here: if the folder could not be made, opening the index in it fails
  // below and cancels the start.
  std::filesystem::create_directories(disk, error);
  client::data::ForgetFolderListing(".");
  folder_ = disk;
  std::string indexPath;
  // Opening with "wb" empties an earlier index, so a run for the missing items alone replaces the
  // lines of a full one.
  if (client::data::ResolveGamePath(kIconIndex, indexPath)) index_ = std::fopen(indexPath.c_str(), "wb");
  if (index_ == nullptr) {
    // Without its index the export would report a success it did not have.
    ClientLogWrite("[Icons] cannot open %s\r\n", indexPath.c_str());
    Say("[\xC3\x8D" "cones] n\xC3\xA3o foi poss\xC3\xADvel criar IconExport\\index.csv; exporta\xC3\xA7\xC3\xA3o cancelada.");
    return true;
  }
  WriteIndex(kIconIndexHeader);
  jobs_ = BuildIconJobList(lookup_, request.missingOnly);
  current_ = 0;
  saved_ = empty_ = unwritten_ = 0;
  warmed_ = false;
  running_ = true;
  char started[256];
  std::snprintf(started, sizeof started,
                "[\xC3\x8D" "cones] exportando %u imagens (%d px) para a pasta IconExport. Fique parado na cidade e "
                "n\xC3\xA3o mexa no mouse. Digite /exporticones de novo para parar.",
                static_cast<unsigned>(jobs_.size()), size_);
  Say(started);
  ClientLogWrite("[Icons] exporting %u jobs at %d px\r\n", static_cast<unsigned>(jobs_.size()), size_);
  return true;
}

// Draws the job on white and on black within the same frame, so that the two differ only by the
// background. Returns false when a read fails or is too short, and Step then records the job as
// empty.
bool IconExporter::Capture(std::vector<uint8_t>& rgba, int square) {
  const IconJob& job = jobs_[current_];
  std::vector<uint8_t> white, black;
  renderer_.Draw(job, size_, square, 1.0f);
  if (!renderer_.ReadSquare(square, white)) return false;
  renderer_.Draw(job, size_, square, 0.0f);
  if (!renderer_.ReadSquare(square, black)) return false;
  const size_t pixels = static_cast<size_t>(square) * square;
  if (white.size() < pixels * 3 || black.size() < pixels * 3) return false;
  rgba.assign(pixels * 4, 0);
  for (int y = 0; y < square; ++y) {
    // Read rows start at the bottom; the image's first row is the top.
    const size_t from = static_cast<size_t>(square - 1 - y) * square;
    for (int x = 0; x < square; ++x) {
      const size_t i = from + static_cast<size_t>(x);
      const IconPixel p = RecoverIconPixel(&white[i * 3], &black[i * 3]);
      uint8_t* out = &rgba[(static_cast<size_t>(y) * square + x) * 4];
      out[0] = p.r;
      out[1] = p.g;
      out[2] = p.b;
      out[3] = p.a;
    }
  }
  return true;
}

void IconExporter::Step() {
  if (!running_) return;
  // The end is noticed one Step after the last job, and an empty job list finishes on the first
  // Step.
  if (current_ >= jobs_.size()) {
    running_ = false;
    CloseIndex();
    ClientLogWrite("[Icons] done: %d saved, %d empty, %d not written\r\n", saved_, empty_, unwritten_);
    char text[256];
    std::snprintf(text, sizeof text, "[\xC3\x8D" "cones] pronto: %d imagens salvas, %d itens sem modelo. Pasta IconExport.",
                  saved_, empty_);
    Say(text);
    return;
  }
  // The square is wider than the icon to leave room for parts that reach outside the item's box:
  // 160 pixels give a square of 256, with 48 to spare on each side.
  const int square = static_cast<int>(size_ * 1.6);
  // Tested on every Step because the window may change size during a run, and reading back needs
  // the whole square inside it.
  if (renderer_.WindowWidth() < square || renderer_.WindowHeight() < square) {
    running_ = false;
    CloseIndex();
    ClientLogWrite("[Icons] window too small for %d px\r\n", size_);
    Say(IconText("[\xC3\x8D" "cones] janela pequena demais para %lld px", size_));
    return;
  }
  const IconJob job = jobs_[current_];
  renderer_.BeginDraws();
  // The first draw of each type is discarded and its job is captured on the next Step, so a type
  // with twelve jobs takes thirteen frames.
  if (!warmed_) {
    renderer_.Draw(job, size_, square, 0.0f);
    // The early return must also restore the pointer and the clear colour.
    renderer_.EndDraws();
    warmed_ = true;
    return;
  }
  std::vector<uint8_t> rgba;
  const bool captured = Capture(rgba, square);
  renderer_.EndDraws();
  const IconItemInfo info = lookup_(job.type);
  const std::string name = IndexField(name_ ? name_(job.type) : std::string());
  IconBox box;
  // A failed capture and an image without visible pixels are both counted as empty and still get
  // an index line.
  if (!captured || !FindIconBox(rgba, square, box)) {
    ++empty_;
    WriteIndex(IconEmptyIndexLine(job, name, info.width, info.height));
  } else {
    const int w = box.right - box.left, h = box.bottom - box.top;
    // The crop has no row padding; box.right and box.bottom are exclusive, so the differences are
    // the exact size.
    std::vector<uint8_t> crop(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      std::copy_n(&rgba[(static_cast<size_t>(box.top + y) * square + box.left) * 4], static_cast<size_t>(w) * 4,
                  &crop[static_cast<size_t>(y) * w * 4]);
    const std::string file = IconFileName(job);
    if (renderer_.SavePng(folder_ + "/" + file, w, h, crop)) {
      ++saved_;
    } else if (unwritten_++ == 0) {
      // One line for the run: a full disk would fail every image after it.
      ClientLogWrite("[Icons] %s/%s not written\r\n", folder_.c_str(), file.c_str());
    }
    // Written whether or not the PNG was saved, so the index keeps one line per job.
    WriteIndex(IconIndexLine(file, job, name, info.width, info.height));
  }
  ++current_;
  // The next job shows another model, which needs its own warm-up draw; further levels of the same
  // type do not.
  if (current_ < jobs_.size() && jobs_[current_].type != job.type) warmed_ = false;
  if (current_ % 500 == 0 && current_ < jobs_.size())
    Say(IconText("[\xC3\x8D" "cones] %lld de %lld...", static_cast<long long>(current_),
                 static_cast<long long>(jobs_.size())));
}

}  // namespace qx::game::icons
