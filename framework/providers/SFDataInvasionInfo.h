// The invasions the server announces: per invasion its name, a countdown in
// seconds that runs down between updates, and per monster kind the killed
// and remaining counts. Rows stay sorted by invasion number; both lists are
// capped so a server cannot grow them without bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/providers/ProviderCountdown.h"

namespace qx::framework {

struct InvasionMonsterRow {
  int32_t monster_index = 0;
  int32_t monster_kill = 0;
  int32_t remaining = 0;
  bool operator==(const InvasionMonsterRow&) const = default;
};

struct InvasionInfoRow {
  int32_t index = 0;
  std::string name;
  int32_t time_remaining = 0;
  std::vector<InvasionMonsterRow> monsters;
  bool operator==(const InvasionInfoRow&) const = default;
};

class SFDataInvasionInfo {
 public:
  static constexpr size_t kMaxInvasionRows = 64;
  static constexpr size_t kMaxMonstersPerInvasion = 64;

  SFDataInvasionInfo() = default;
  virtual ~SFDataInvasionInfo() = default;
  SFDataInvasionInfo(const SFDataInvasionInfo&) = delete;
  SFDataInvasionInfo& operator=(const SFDataInvasionInfo&) = delete;

  static SFDataInvasionInfo& Instance();

  // Nothing for a negative index, or for a new invasion once the list is full.
  void SetInvasion(int index, int seconds, const std::string& name);
  // Nothing for a negative index or monster, or past either cap.
  void SetMonster(int index, int monster, int kill, int remaining);
  bool Tick();

  const std::vector<InvasionInfoRow>& GetInvasions() const { return invasions_; }
  int GetInvasionCount() const { return static_cast<int>(invasions_.size()); }
  int GetActiveCount() const;
  uint32_t GetVersion() const { return version_; }

 private:
  // Null when the index is missing and no row may be added.
  InvasionInfoRow* FindOrInsert(int index);

  std::vector<InvasionInfoRow> invasions_;
  ProviderCountdown clock_;
  uint32_t version_ = 1;
};

}  // namespace qx::framework
