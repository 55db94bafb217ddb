/*
 * Turns the command text into a request, the item table into an ordered job list, and pairs of
 * captured pixels into transparent ones, without drawing or writing files. The request's mode
 * selects the jobs, and each job later supplies its file name and index line. An item type is
 * group * 512 + index throughout, and the code splits it again by division and remainder. The
 * on-demand tables are built on first use and then shared.
 */
#include "game/icons/IconExportRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace qx::game::icons {

namespace {

// Only the text is lowered, so word must be given in lower case. This is a prefix test: letters
// following the word do not prevent a match.
bool StartsWithWord(const std::string& text, size_t at, const char* word) {
  for (size_t i = 0; word[i] != '\0'; ++i) {
    if (at + i >= text.size()) return false;
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  }
  return true;
}

// The integer the text starts with at 'at' (digits only, with an optional
// sign), or fallback.
int LeadingInteger(const std::string& text, size_t at, int fallback) {
  size_t i = at;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  size_t digits = 0;
  // Ten digits at most keep value far inside long long; anything above 1000000 then gives the
  // fallback.
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 10) {
    value = value * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0 || value > 1000000) return fallback;
  return static_cast<int>(negative ? -value : value);
}

constexpr int kLevels[] = {0, 7, 9, 11, 13, 15};

}  // namespace

IconExportRequest ParseIconExportCommand(const std::string& text) {
  IconExportRequest request;
  if (!StartsWithWord(text, 0, "/exporticones")) return request;
  request.isCommand = true;
  // The length of "/exporticones". For "/exporticones faltando 200" the scan goes on to set
  // missingOnly and reads 200 as the size.
  size_t at = 13;
  while (at < text.size() && text[at] == ' ') ++at;
  if (StartsWithWord(text, at, "faltando")) {
    request.missingOnly = true;
    at += 8;
    while (at < text.size() && text[at] == ' ') ++at;
  }
  const int size = LeadingInteger(text, at, kDefaultIconSize);
  // A size out of range is replaced by the default, not clamped: 500 gives 160, not 400.
  request.size = size >= kMinIconSize && size <= kMaxIconSize ? size : kDefaultIconSize;
  return request;
}

const std::vector<OnDemandIconModel>& OnDemandIconModels() {
  static const std::vector<OnDemandIconModel> rows = [] {
    static constexpr const char* kShopModels = "Data\\Item\\Ingameshop\\";
    static constexpr const char* kShopTextures = "Item\\Ingameshop\\";
    static constexpr const char* kItemModels = "Data\\Item\\";
    static constexpr const char* kItemTextures = "Item\\";
    std::vector<OnDemandIconModel> r;
    const auto shop = [&r](int group, int index, const char* file) {
      // Group 13, index 117 becomes type 13 * 512 + 117 = 6773.
      r.push_back({group * 512 + index, kShopModels, file, kShopTextures});
    };
    const auto item = [&r](int group, int index, const char* file) {
      r.push_back({group * 512 + index, kItemModels, file, kItemTextures});
    };
    shop(13, 117, "FRpotionD"), shop(13, 118, "FRpotionA"), shop(13, 119, "FRpotionB"), shop(13, 120, "FRpotionC");
    shop(14, 91, "charactercard"), shop(14, 169, "charactercard");
    for (int i = 150; i <= 157; ++i) shop(13, i, "charactercard");
    shop(14, 125, "package_money_item");
    item(13, 131, "ork_cham"), item(13, 133, "goldenork_cham"), item(13, 68, "Ring01");
    item(14, 247, "jewelreroll"), item(14, 248, "hydra_jewel"), item(14, 249, "jewel22");
    item(14, 250, "Jewel15"), item(14, 251, "Jewel15"), item(14, 252, "jewel22");
    item(14, 55, "giftbox_g"), item(14, 56, "giftbox_r"), item(14, 57, "giftbox_bp"), item(12, 26, "Crystal");
    return r;
  }();
  return rows;
}

const std::vector<int>& OnDemandIconTypes() {
  static const std::vector<int> types = [] {
    std::vector<int> t;
    for (const OnDemandIconModel& row : OnDemandIconModels()) t.push_back(row.type);
    return t;
  }();
  return types;
}

bool IsOnDemandIconType(int type) {
  const std::vector<int>& types = OnDemandIconTypes();
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Walks 16 groups of 512 types and skips those without a name or with a zero side. All jobs of a
// type are adjacent, which lets the exporter warm a model once per type.
std::vector<IconJob> BuildIconJobList(const IconItemLookup& lookup, bool missingOnly) {
  std::vector<IconJob> jobs;
  for (int type = 0; type < 8192; ++type) {
    const IconItemInfo info = lookup(type);
    if (!info.exists || info.width == 0 || info.height == 0) continue;
    if (missingOnly && !IsOnDemandIconType(type)) continue;
    const int group = type / 512;
    // 6144 is 12 * 512, so groups 0 to 11 get six plain and six excellent jobs per type.
    if (type < 6144) {
      for (uint8_t exc = 0; exc <= 1; ++exc)
        for (int level : kLevels) jobs.push_back({type, level, exc});
    } else if (group == 12) {
      for (int level : kLevels) jobs.push_back({type, level, 0});
    } else if (group == 13) {
      jobs.push_back({type, 0, 0});
      jobs.push_back({type, 0, 1});
    } else if (type == 14 * 512 + 11) {
      // This one type, 7179, gets a job for each of its sixteen levels; the rest of groups 14 and
      // 15 get a single job.
      for (int level = 0; level <= 15; ++level) jobs.push_back({type, level, 0});
    } else {
      jobs.push_back({type, 0, 0});
    }
  }
  return jobs;
}

// Over black a channel holds colour times opacity; over white it also holds the background showing
// through, so the mean difference is 255 - alpha. Black (100, 50, 0) and white (227, 177, 127)
// differ by 127, giving alpha 128 and the colour (199, 99, 0).
IconPixel RecoverIconPixel(const uint8_t white[3], const uint8_t black[3]) {
  const int w = white[0] + white[1] + white[2];
  const int b = black[0] + black[1] + black[2];
  const int o = (w - b) / 3;
  // A pixel brighter on black than on white has no meaningful difference and counts as opaque.
  const int alpha = o >= 0 ? 255 - o : 255;
  IconPixel p;
  // A fully transparent pixel stays all zero, which also avoids the division by zero below.
  if (alpha <= 0) return p;
  // Alpha comes from the mean of three channels, so a single channel can exceed it and needs the
  // cap at 255.
  const auto channel = [alpha](uint8_t v) { return static_cast<uint8_t>(std::min(255, v * 255 / alpha)); };
  p.r = channel(black[0]);
  p.g = channel(black[1]);
  p.b = channel(black[2]);
  p.a = static_cast<uint8_t>(alpha);
  return p;
}

std::string IconFileName(const IconJob& job) {
  const int group = job.type / 512, index = job.type % 512;
  char text[64];
  // An excellent job names its level even at 0: type 5 gives "0-5.png" when plain and
  // "0-5_0_e.png" when excellent.
  if (job.level != 0 || job.excellent != 0)
    std::snprintf(text, sizeof text, job.excellent != 0 ? "%d-%d_%d_e.png" : "%d-%d_%d.png", group, index, job.level);
  else
    std::snprintf(text, sizeof text, "%d-%d.png", group, index);
  return text;
}

std::string IconIndexLine(const std::string& file, const IconJob& job, const std::string& name, int width,
                          int height) {
  // Nothing is escaped here, so the caller must keep semicolons and line breaks out of the name.
  return file + ";" + std::to_string(job.type / 512) + ";" + std::to_string(job.type % 512) + ";" +
         std::to_string(job.level) + ";" + std::to_string(job.excellent != 0 ? 1 : 0) + ";" + name + ";" +
         std::to_string(width) + ";" + std::to_string(height) + "\n";
}

std::string IconEmptyIndexLine(const IconJob& job, const std::string& name, int width, int height) {
  return IconIndexLine("VAZIO", job, name, width, height);
}

bool FindIconBox(const std::vector<uint8_t>& rgba, int square, IconBox& box) {
  if (square <= 0 || rgba.size() < static_cast<size_t>(square) * square * 4) return false;
  // The limits start inside out, so the first visible pixel sets all four, and right stays -1 when
  // there is none.
  int left = square, top = square, right = -1, bottom = -1;
  for (int y = 0; y < square; ++y)
    for (int x = 0; x < square; ++x)
      if (rgba[(static_cast<size_t>(y) * square + x) * 4 + 3] > 8) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return false;
  // The right and bottom edges add 3 because they are exclusive: visible columns 10 to 20 give 8
  // and 23, a width of 15.
  box.left = std::max(0, left - 2);
  box.top = std::max(0, top - 2);
  box.right = std::min(square, right + 3);
  box.bottom = std::min(square, bottom + 3);
  return true;
}

}  // namespace qx::game::icons
