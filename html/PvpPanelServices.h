// What the kill log and the character overview ask of the rest of the
// client: the tick, their two look-ups, the hero's name, world and class
// names, the click sound, item bytes and the item tooltip under the mouse.
// The client's set reaches the real systems; tests hand their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx::assets {
struct ITEM;
}

namespace qxrml {

struct PvpPanelServices {
  std::function<bool()> htmlActive;
  std::function<uint32_t()> now;
  std::function<void()> sendKillLogRequest;
  std::function<void(const std::string& name)> sendOverviewRequest;
  // Empty when there is no hero.
  std::function<std::string()> heroName;
  // UTF-8 names of a world number and of a packed class byte.
  std::function<std::string(int world)> worldName;
  std::function<std::string(int packedClass)> className;
  std::function<void(int sound)> playSound;
  // The 12 item bytes as a record; false for bytes no item table row takes.
  std::function<bool(const uint8_t* bytes, qx::assets::ITEM& out)> parseItem;
  // The mouse in UI units, truncated.
  std::function<void(int& x, int& y)> mouse;
  std::function<void(int x, int y, const qx::assets::ITEM& item)> drawItemTooltip;
};

// The set over the running client.
PvpPanelServices ClientPvpPanelServices();

}  // namespace qxrml
