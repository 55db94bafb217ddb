// The edition settings every subsystem consults: the connection record copy,
// the 308-byte feature block and the custom tables, filled once at start.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qx::client {

class ClientCustomData {
 public:
  static constexpr size_t kFeatureBlockSize = 308;

  // Loads the connection record and the custom data pack; false (after its
  // own message) when either is missing or damaged.
  bool Load();
  // Feature byte n is block byte 224 + n.
  uint8_t FeatureByte(int n) const;
  // The plug-in switch (block bytes 116..119) and library name (120..151).
  bool PluginEnabled() const;
  std::string PluginName() const;
  // Whether the frame-rate dialog is shown at start.
  bool ShowFpsDialog() const { return false; }
  void SetFrameRateLimit(int fps) { frameRateLimit_ = fps; }
  int FrameRateLimit() const { return frameRateLimit_; }

 private:
  std::array<uint8_t, kFeatureBlockSize> features_{};
  int frameRateLimit_ = 25;
};

ClientCustomData& GetClientCustomData();

}  // namespace qx::client
