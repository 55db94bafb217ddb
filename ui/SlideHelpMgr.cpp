#include "ui/SlideHelpMgr.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "app/ExitPaths.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"

namespace qx::ui {

namespace {

// Tips run in a warm off-white.
constexpr uint32_t kSlideTipColour = 0xFFC8DCE6u;
// The client cannot run without its tips file: the start-up failure code.
constexpr int kSlideMissingExitCode = 1;

}  // namespace

void CSlideHelpMgr::OpenSlideFile(const std::string& path) {
  const bool anyTips = std::any_of(tips_.blocks.begin(), tips_.blocks.end(),
                                   [](const SlideTipBlock& block) { return !block.tips.empty(); });
  if (anyTips) ClearTips();
  client::data::DataFileReader file;
  if (!file.Open(path)) {
    const std::string text = path + " - Arquivo não encontrado.";
    ClientLogWrite("%s\r\n", text.c_str());
    client::RequestQuitWithMessageW(client::platform::Utf8ToWide(text).c_str(), u"", 0, kSlideMissingExitCode);
    return;
  }
  std::vector<uint8_t> bytes(kSlideTipFileSize);
  // A failed read counts as 0 bytes, and the buffer shrinks to what was read, so the parser sees a
  // short file as short.
  const int read = std::max(0, file.Read(bytes.data(), static_cast<int>(bytes.size())));
  bytes.resize(static_cast<std::size_t>(read));
  std::string error;
  if (!ParseSlideTips(std::move(bytes), tips_, error))
    ClientLogWrite("[SlideHelp] %s %s\r\n", path.c_str(), error.c_str());
}

void CSlideHelpMgr::ClearTips() {
  for (SlideTipBlock& block : tips_.blocks) block = SlideTipBlock{};
  tipCursor_ = -1;
}

void CSlideHelpMgr::Start() {
  line1_.Start(0, 0);
  line2_.Start(1, 0);
  line1_.SetPosition(0, 0);
  line2_.SetPosition(0, 0);
  // The 64-bit product keeps large intervals from overflowing: 10 gives 10000 ms, 5000000 is held
  // at UINT_MAX and a negative one becomes 0.
  const long long period = std::clamp(static_cast<long long>(tips_.interval) * 1000LL, 0LL,
                                      static_cast<long long>(UINT_MAX));
  client::platform::GetTimerService().SetTimer(kSlideTipTimerId, static_cast<unsigned>(period));
  ShowRandomTip();
}

void CSlideHelpMgr::ShowRandomTip() {
  if (!SlideInMainGameScene() || !SlideHelpOptionOn() || line1_.Alpha() != 0) return;
  const int level = SlideHeroLevel();
  // The first block whose maximum reaches the level wins: with maxima 50 and 100, level 50 takes
  // the first and 51 the second.
  const auto block = std::find_if(tips_.blocks.begin(), tips_.blocks.end(),
                                  [level](const SlideTipBlock& b) { return level <= b.maxLevel; });
  if (block == tips_.blocks.end() || block->count <= 0) return;
  const int r = SlideRandom() % block->count;
  // The list may be shorter than the count, and a hook may return a negative number.
  if (r < 0 || r >= static_cast<int>(block->tips.size())) return;
  tipCursor_ = r;
  line1_.AddSlide(1, 0, block->tips[static_cast<std::size_t>(r)].c_str(), kSlideKindKeep, tips_.speed,
                  kSlideTipColour);
}

void CSlideHelpMgr::AddSlideText(int count, int interval, const char* text, int type, float speed,
                                 uint32_t colour) {
  if (!SlideInMainGameScene() || text == nullptr || *text == '\0' || count > kSlideMaxCount) return;
  if (type >= 0 && type <= 2) {
    line1_.AddSlide(count, interval, text, type - 1, speed, colour);
  } else if (type >= 3 && type <= 5) {
    line2_.AddSlide(count, interval, text, type - 4, speed, colour);
  }
}

void CSlideHelpMgr::Update() {
  line2_.Update();
  line1_.Update();
}

void CSlideHelpMgr::Render() {
  if (line2_.IsShowing()) {
    line1_.Render(1);
  } else if (line2_.Alpha() <= 0) {
    line1_.Render(0);
  }
  if (line1_.Alpha() <= 0) line2_.Render(0);
}

}  // namespace qx::ui
