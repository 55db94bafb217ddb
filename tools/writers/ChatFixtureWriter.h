// Writes what the chat reads from a game folder: the chat input line's and
// the log's pictures, and chatting.json with its per-type styles, plus the
// [CHATUI] and [CHATTABS2] settings of config.ini.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::test {

struct ChatStyleEntry {
  std::string type;                  // a type name, or any text
  std::vector<int> background;       // written as given (tests give three to break it)
  std::vector<int> text;
  std::string font;                  // "bold" or anything else
};

// chatting.json text with these entries under "chat_styles".
std::string ChatStylesJson(const std::vector<ChatStyleEntry>& entries);
// The styles of the sample folder: system and error lines bold on a dark band,
// whispers pink, posts orange.
const std::vector<ChatStyleEntry>& SampleChatStyles();

struct ChatTabEntry {
  std::string name;
  long long mask = 0;  // written as a signed decimal
};

// config.ini text of the chat settings: [CHATUI] Alpha and Lines, and
// [CHATTABS2] Count, Active and the slots given (count may differ from the
// slots, as a hand-edited file may).
std::string ChatSettingsIni(int alpha, int lines, int count, int active, const std::vector<ChatTabEntry>& slots);

// The pictures 31269 to 31288 and the gear of the wide frame, wrapped as the
// client reads them, and Data/Engine/chatting.json with the sample styles.
void WriteChatFiles(const std::filesystem::path& root);

}  // namespace qx::test
