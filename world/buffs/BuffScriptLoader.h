// The buff table of the chosen language (BuffEffect.bmd): per buff id its
// name, description lines, icon-bar category, group and granting item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qx::world {

inline constexpr size_t kBuffRecordSize = 158;
inline constexpr int kBuffIdLimit = 206;  // ids from here on are never looked up
// The category lookups give for an id the table does not hold.
inline constexpr int kNoSuchBuffCategory = 2;

class BuffInfo {
 public:
  virtual ~BuffInfo() = default;

  uint16_t BuffId = 0;
  uint8_t Group = 0;
  uint8_t ItemGroup = 255;
  uint8_t ItemIndex = 255;
  std::string Name;
  uint8_t Category = 0;
  uint8_t Reserved[2] = {0, 0};
  std::string Description;
  std::vector<std::string> DescriptionLines;
};

// Cuts the description at every '/' (at most 100 characters scanned).
std::vector<std::string> SplitBuffDescription(const std::string& description);

// [Data] BuffEffectKey of the deployment file: the checksum key of the table.
bool LoadBuffTableKey(std::string& error);
void SetBuffTableKey(uint16_t key);
void ForgetBuffTableKey();

// "Data\Local\<code>\BuffEffect.bmd".
std::string BuffTablePath(const std::string& languageCode);

class BuffScriptLoader {
 public:
  BuffScriptLoader() = default;
  // Reads the table at path (see Load).
  explicit BuffScriptLoader(const std::string& path) { Load(path); }
  virtual ~BuffScriptLoader() = default;

  // A file that cannot be opened, is cut short or fails its checksum leaves
  // the table empty, logs the path's message and ends the client with the
  // start-up failure code.
  bool Load(const std::string& path);
  // The same over the file's bytes; path only names the file in messages.
  bool Parse(const uint8_t* data, size_t size, const std::string& path);

  BuffInfo GetBuffInfo(int id) const;
  int GetBuffCategory(int id) const;
  // The group of the first record (ascending ids) granted by the item type; -1 when none.
  int GetBuffGroupOfItem(int itemType) const;
  size_t Size() const { return table_.size(); }

 private:
  std::map<int, BuffInfo> table_;
};

}  // namespace qx::world
