// npc247.json and the custom feature frames from arbitrary bytes. The first
// byte picks the input: even, the rest is the file's text, read as the
// client reads it and applied to an NPC; odd, the rest is a run of frames
// (each after its one-byte length) fed to the item-link board as head 0xD7
// and to the mount state and item skins as head 0xF3. No input may crash,
// keep a part the models cannot name, grow the ring past 64 entries, show
// more than 16 listed items, or put a control byte into the client log.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/ItemLinkBoard.h"
#include "game/ItemSkins.h"
#include "game/MountAndCrow.h"
#include "game/Npc247Configs.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/character/CharacterRecords.h"

namespace {

using qx::fuzz::Fail;

void CheckFeaturesFile(std::string_view text) {
  std::vector<qx::game::Npc247Config> configs;
  std::string line;
  const bool kept = qx::game::ParseNpc247Configs(text, qx::game::kNpc247ConfigPath, configs, line);
  if (line.rfind("[NPC247] ", 0) != 0) Fail("no log line");
  if (!kept) return;
  for (const qx::game::Npc247Config& config : configs) {
    for (const qx::game::Npc247Item& item : config.items) {
      if (item.level < 0 || item.level > 15) Fail("a level out of 0..15");
      const int model = qx::game::Npc247PartModel(item);
      if (model != -1 && (model < 1304 || model >= 1304 + 16 * 512)) Fail("a part no model names");
    }
  }
}

// Every log line the board writes is built from escaped texts.
void CheckEscape(const std::string& text) {
  for (char c : qx::game::EscapeForLog(text))
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Fail("a control byte reached the log text");
}

void CheckFrames(const uint8_t* data, size_t size) {
  qx::game::ItemLinkBoard board;
  qx::game::ItemSkins skins;
  qx::game::ItemSkinNeighbours quiet;
  qx::game::IMountNeighbours none;
  qx::game::MountAndCrow mounts(none);
  size_t at = 0;
  while (at < size) {
    const size_t length = std::min<size_t>(data[at], size - at - 1);
    std::vector<uint8_t> frame(data + at + 1, data + at + 1 + length);
    at += 1 + length;
    const int n = static_cast<int>(frame.size());
    if (n >= 3 && frame[2] == 0xD7) board.Receive(frame.data(), n);
    if (n >= 4 && frame[2] == 0xF3) {
      mounts.ReceiveMountState(frame.data(), n);
      mounts.ReceiveOtherMount(frame.data(), n);
      mounts.ReceiveOtherCrow(frame.data(), n);
    }
    if (n >= 4 && frame[3] == 0xF3) skins.Receive(frame.data(), n, quiet);
    if (board.ListItems().size() > 16) Fail("more than 16 listed items");
    std::string text(frame.begin(), frame.end());
    CheckEscape(text);
    uint8_t rgb[3];
    board.FindItemLinkColor(text.substr(0, 10), text, rgb);
  }
  for (int i = 0; i < qx::game::kItemLinkRing; ++i) {
    const qx::game::ItemLinkAnnouncement& entry = board.Entry(i);
    if (entry.name.size() > 10 || entry.text.size() > 59) Fail("an entry longer than its field");
  }
}

}  // namespace

QX_FUZZ_TARGET(FuzzCustomFeatures)(const uint8_t* data, size_t size) {
  if (data == nullptr || size == 0) return 0;
  if ((data[0] & 1) == 0) CheckFeaturesFile(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  else CheckFrames(data + 1, size - 1);
  return 0;
}
