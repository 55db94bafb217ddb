// The warp destinations the warp window and the "/MOVE" command offer: one
// record per destination (id, name, required level and zen, gate), read once
// at start-up from movereq.bmd of the language folder:
//   int32 count, then count records of 84 bytes, each scrambled with the
//   3-byte record mask: id (int32), display name (32 bytes, zero-terminated),
//   second name (32 bytes, zero-terminated; the name searches match it too),
//   required level (int32), 4 bytes not read, required zen (int32), gate (int32).
// The file has no checksum and no version. A short file keeps the records
// read before it; the list never holds more than kMaxMoveCommands records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

namespace qx::world {

inline constexpr size_t kMoveCommandRecordSize = 84;
inline constexpr int kMoveCommandNameSize = 32;
inline constexpr int kMaxMoveCommands = 1024;
inline constexpr int kMoveCommandGateCount = 1024;

struct MoveCommandRecord {
  int32_t id = 0;
  std::string name;        // the display name, at most 32 characters
  std::string secondName;  // the name searches' other name (empty: none), at most 32 characters
  int32_t requiredLevel = 0;
  int32_t requiredZen = 0;
  int32_t gate = 0;
  // The warp window's own marks: available, its second mark, and the byte
  // it clears on each availability update.
  uint8_t available = 0;
  uint8_t marked = 0;
  uint8_t updateMark = 0;
  // Whether gate names an entry of the gate table (0..1023).
  bool HasGate() const { return gate >= 0 && gate < kMoveCommandGateCount; }
};

class CMoveCommandData {
 public:
  virtual ~CMoveCommandData() = default;
  static CMoveCommandData& GetInstance();
  // The accessor followed by the load (the start-up loader's call).
  static bool LoadFile(const std::string& path);

  // Reads the file through the data file system; false when it cannot be
  // opened or a read is short (the records read so far stay).
  bool Load(const std::string& path);
  // The same over the file's bytes; path only names the file in log lines.
  bool Parse(const uint8_t* data, size_t size, const std::string& path);
  // The first record of the id in file order; null when none.
  const MoveCommandRecord* FindById(int id) const;
  MoveCommandRecord* FindById(int id);
  const std::list<MoveCommandRecord>& GetList() const { return list_; }
  std::list<MoveCommandRecord>& GetList() { return list_; }
  // Empties the list (tests, a second load).
  void Clear() { list_.clear(); }

 private:
  std::list<MoveCommandRecord> list_;
};

}  // namespace qx::world
