// The demo server's custom features: after the world entry a player of the
// valley announces an item (the announcement, then its chat line), the
// hero's mount lies in the bag in use while the hero is dismounted, and
// the server answers the toggle-ride request with the new hero state, an
// announce request with the hero's announcement of the bag or equipment item
// at its position (and the chat line it goes with), and a list request with
// the announcer's items.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qx::demo {

class DemoCustomFeatures {
 public:
  using Bytes = std::vector<uint8_t>;
  explicit DemoCustomFeatures(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

  // The toggle-ride request (0xF3/0xCD), the announce request (0xD7/0x70)
  // and the announced-items list request (0xD7/0x72).
  static bool Takes(const Bytes& body);
  // heroName: the character in the world, who announces.
  std::vector<Bytes> Answer(const Bytes& body, const std::string& heroName = "");
  // After the world entry: the bag's mount in use, dismounted; the announcement and its chat line.
  std::vector<Bytes> EntryFrames();

 private:
  std::function<void(const std::string&)> log_;
  bool dismounted_ = true;
  // What the hero announced, newest last (at most 16 listed).
  std::vector<std::array<uint8_t, 12>> heroAnnounced_;
};

}  // namespace qx::demo
