/*
 * Builds the chat's test files from constants and from values the caller gives. Each picture
 * starts as RGBA texels, loses its alpha, is encoded as JPEG and wrapped, and then goes under the
 * root; the blocked panel's picture takes the shared kit list path instead. The JSON and ini
 * builders only return text and check nothing, so a test can feed them odd values. WriteChatFiles
 * stores the sample styles on disk but leaves the ini text to its caller.
 */
#include "tools/writers/ChatFixtureWriter.h"

#include "tools/writers/GameFolderWriter.h"
#include "tools/writers/IniWriter.h"
#include "tools/writers/JsonTextWriter.h"
#include "tools/writers/KitPictureWriter.h"
#include "tools/writers/WrappedImageWriter.h"

namespace qx::test {

namespace {

// Length and range pass through untouched: three values give an array of three and 300 stays 300,
// so a test can write a malformed colour.
JsonNode Numbers(const std::vector<int>& values) {
  JsonNode array = JsonNode::Array();
  for (int v : values) array.Push(JsonNode::Int(v));
  return array;
}

struct ChatPicture {
  const char* relative;
  int width, height;
  bool jpeg;
  uint8_t r, g, b;
};

// The input line's back and its cell highlights, the frame buttons, the
// resize band and the gear.
constexpr ChatPicture kChatPictures[] = {
    {"Data/Interface/newui_chat_back.OZJ", 281, 47, true, 28, 26, 34},
    {"Data/Interface/newui_chat_normal_on.OZJ", 27, 26, true, 120, 120, 130},
    {"Data/Interface/newui_chat_party_on.OZJ", 27, 26, true, 60, 120, 170},
    {"Data/Interface/newui_chat_guild_on.OZJ", 27, 26, true, 60, 150, 90},
    {"Data/Interface/newui_chat_gens_on.OZJ", 27, 26, true, 130, 130, 150},
    {"Data/Interface/newui_chat_whisper_on.OZJ", 27, 26, true, 170, 80, 140},
    {"Data/Interface/newui_chat_system_on.OZJ", 27, 26, true, 70, 100, 170},
    {"Data/Interface/newui_chat_chat_on.OZJ", 27, 26, true, 150, 150, 150},
    {"Data/Interface/newui_chat_frame_on.OZJ", 27, 26, true, 150, 120, 70},
    {"Data/Interface/newui_chat_btn_size.OZJ", 27, 26, true, 90, 90, 100},
    {"Data/Interface/newui_chat_btn_alpha.OZJ", 27, 26, true, 90, 90, 100},
    {"Data/Interface/newui_scrollbar_stretch.OZJ", 281, 10, true, 70, 62, 48},
    {"Data/Interface/chat_gear.OZJ", 16, 16, true, 200, 190, 160},
};

// The input line's back of the HUD folder, which carries the extra buttons
// below the top row (the block list's toggle at 254, 26), and the block
// list panel's name line.
constexpr ChatPicture kChatHudBack = {"Data/Interface/HUD/newui_chat_back.OZJ", 281, 47, true, 28, 26, 34};
const std::vector<KitPictureFile>& ChatBlockedPanelPictures() {
  static const std::vector<KitPictureFile> files = {{"Data/Interface/HUD/newui_input_box.OZT", 100, 18, false}};
  return files;
}

// Paints one button over the plain panel. It covers columns 255 to 279 and rows 27 to 45, one
// texel inside the right and bottom edges of the 281 x 47 picture. Nothing here clips, so a larger
// button would spill into the next row or past the vector's end.
std::vector<uint8_t> ChatHudBackPixels() {
  std::vector<uint8_t> pixels = PanelPixels(kChatHudBack.width, kChatHudBack.height, kChatHudBack.r, kChatHudBack.g,
                                            kChatHudBack.b);
  for (int y = 27; y < 46; ++y)
    for (int x = 255; x < 280; ++x) {
      // Rows come first, four bytes per texel: the button's first texel (255, 27) starts at (27 *
      // 281 + 255) * 4 = 31368.
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(kChatHudBack.width) + static_cast<size_t>(x)) * 4;
      const bool edge = y == 27 || y == 45 || x == 255 || x == 279;
      // A crossed-out speech mark: a bar across the button's middle.
      const bool mark = y >= 35 && y <= 37 && x >= 260 && x <= 274;
      // The edge is tested before the mark. The mark is red because only its first channel keeps
      // 220 while the other two drop to 80; the alpha byte is left as PanelPixels set it.
      const uint8_t value = edge ? 150 : mark ? 220 : 70;
      pixels[at] = value;
      pixels[at + 1] = mark ? 80 : value;
      pixels[at + 2] = mark ? 80 : value;
    }
  return pixels;
}

// Expects four bytes per texel in p's own size, because the encoder gets p.width and p.height and
// not the vector's length. For 281 x 47 texels, 52828 bytes come in and 39621 RGB bytes go to the
// encoder.
void WriteChatPicture(const std::filesystem::path& root, const ChatPicture& p, const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size() / 4 * 3);
  for (size_t i = 0; i < pixels.size(); i += 4) rgb.insert(rgb.end(), {pixels[i], pixels[i + 1], pixels[i + 2]});
  WriteFileUnder(root, p.relative, WrapImage(EncodeJpeg(p.width, p.height, 3, rgb), kOzjPrefix));
}

}  // namespace

std::string ChatStylesJson(const std::vector<ChatStyleEntry>& entries) {
  JsonNode styles = JsonNode::Array();
  for (const ChatStyleEntry& e : entries) {
    JsonNode entry = JsonNode::Object();
    entry.Set("type", JsonNode::String(e.type));
    entry.Set("bg", Numbers(e.background));
    entry.Set("text", Numbers(e.text));
    entry.Set("font", JsonNode::String(e.font));
    styles.Push(entry);
  }
  JsonNode root = JsonNode::Object();
  root.Set("chat_styles", styles);
  return root.Text();
}

const std::vector<ChatStyleEntry>& SampleChatStyles() {
  static const std::vector<ChatStyleEntry> styles = {
      {"TYPE_SYSTEM_MESSAGE", {0, 0, 0, 110}, {120, 180, 255, 255}, "bold"},
      {"TYPE_ERROR_MESSAGE", {0, 0, 0, 110}, {255, 90, 70, 255}, "bold"},
      {"TYPE_WHISPER_MESSAGE", {0, 0, 0, 0}, {255, 200, 235, 255}, "normal"},
      {"TYPE_POST_MESSAGE", {0, 0, 0, 0}, {248, 166, 116, 255}, "normal"},
  };
  return styles;
}

std::string ChatSettingsIni(int alpha, int lines, int count, int active, const std::vector<ChatTabEntry>& slots) {
  IniWriter ini;
  ini.Section("CHATUI").Key("Alpha", alpha).Key("Lines", lines);
  ini.Section("CHATTABS2").Key("Count", count).Key("Active", active);
  // These keys follow the [CHATTABS2] section call, so they belong to it; a section opened in
  // between would take them away. Slots number from 0 (Name0, Mask0, Name1, Mask1), whatever count
  // says.
  for (size_t i = 0; i < slots.size(); ++i)
    ini.Key("Name" + std::to_string(i), slots[i].name).Key("Mask" + std::to_string(i), std::to_string(slots[i].mask));
  return ini.Text();
}

void WriteChatFiles(const std::filesystem::path& root) {
  for (const ChatPicture& p : kChatPictures) WriteChatPicture(root, p, PanelPixels(p.width, p.height, p.r, p.g, p.b));
  // The same file name exists in the table for the parent folder, without the button; the HUD copy
  // needs its own texels.
  WriteChatPicture(root, kChatHudBack, ChatHudBackPixels());
  WriteKitPictureList(root, ChatBlockedPanelPictures());
  const std::string json = ChatStylesJson(SampleChatStyles());
  WriteFileUnder(root, "Data/Engine/chatting.json", std::vector<uint8_t>(json.begin(), json.end()));
}

}  // namespace qx::test
