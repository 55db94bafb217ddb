// JSON messages of the newer server features: a C2 frame of head 0xFE,
// sub-code 0x00, carrying a JSON object {"cmd": text, "data": [entries],
// "metadata": {...}}, parsed into a JsonMessageRecord and dispatched by its
// command: "ITEM_MOVE" (per-item permissions), "STATE_ATK" (the hero's
// attack state), "SERVER_CONFIG" (the move-level rule) and "NPC_TALK"
// (dialogue data for a script window).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

#include <jsoncpp/json/json.h>

#include "answers/AnswerRoutes.h"
#include "world/items/ItemPermissionTable.h"

namespace qx::network {

inline constexpr uint8_t kJsonMessageHead = 0xFE;
inline constexpr int kJsonMessageMaxSize = 12288;
inline constexpr int kJsonMessageMinSize = 6;
// Arrays and objects nest at most this deep in a message.
inline constexpr int kJsonMessageNestingLimit = 32;

// One object of "data" (or the metadata object): getters by member name
// with a default for a member that is missing, null or not convertible.
class JsonEntry {
 public:
  JsonEntry() = default;
  explicit JsonEntry(const Json::Value& value) : value_(value) {}
  int GetInt(const char* name, int fallback) const;
  bool GetBool(const char* name, bool fallback) const;
  // Any non-null value as text.
  std::string GetString(const char* name, const std::string& fallback) const;
  const Json::Value& Value() const { return value_; }

 private:
  Json::Value value_;
};

class JsonMessageRecord {
 public:
  // Parses the text; Valid() only when it parses, the root is an object,
  // "cmd" is a string and "data" an array. Exceptions of the parser pass on.
  bool Parse(const std::string& text);
  bool Valid() const { return valid_; }
  bool IsCommand(const char* name) const { return command_ == name; }
  const std::string& Command() const { return command_; }
  const std::string& RawText() const { return raw_; }
  int DataCount() const;
  // An empty entry for an index out of range.
  JsonEntry Data(int index) const;
  int GetMetaInt(const char* name, int fallback) const;
  bool GetMetaBool(const char* name, bool fallback) const;
  std::string GetMetaString(const char* name, const std::string& fallback) const;

 private:
  JsonEntry Metadata() const;

  Json::Value root_;
  std::string command_;
  std::string raw_;
  bool valid_ = false;
};

// What "ITEM_MOVE" allows an item index, and the table the item rules read.
using ItemMovePermission = world::ItemMovePermission;
using ItemMovePermissions = world::ItemMovePermissions;

// "SERVER_CONFIG" MoveLevelByClass: not 0 lowers the move list's level
// requirement to two thirds for the classes the warp window names.
int MoveLevelByClassRule();
void SetMoveLevelByClassRule(int rule);

// What the messages ask of the NPC-talk data provider and the script windows.
class IJsonMessageServices {
 public:
  virtual ~IJsonMessageServices() = default;
  // The NPC-talk provider takes an "OPEN" message and names the script
  // window that shows it; empty when it names none.
  virtual std::string TakeNpcTalk(const JsonMessageRecord& /*message*/) { return {}; }
  virtual bool ScriptWindowManagerExists() { return false; }
  // Whether a window script already loaded made a window that answers to the
  // name (no file is looked for).
  virtual bool ScriptWindowLoaded(const std::string& /*name*/) { return false; }
  // Opens a script window that the manager registered under the name.
  virtual void OpenScriptWindow(const std::string& /*name*/) {}
};
IJsonMessageServices& JsonMessageServices();
void SetJsonMessageServices(IJsonMessageServices* services);
// True while a service other than the null one is registered.
bool JsonMessageServicesRegistered();

// The script windows that NPC_TALK may open: those registered by name and
// those the loaded window scripts made; a name the provider gives that is
// neither opens nothing.
void RegisterNpcTalkWindow(const std::string& name);
bool IsNpcTalkWindowRegistered(const std::string& name);
void ClearNpcTalkWindows();

void ApplyItemPermissions(const JsonMessageRecord& message);
void JsonMessage(const JsonMessageRecord& message);
// The frame checks, the parse and the dispatch; false when the frame or the
// text is refused or applying it threw.
bool ReceiveJsonPacket(const uint8_t* packet, int size);

// The dispatcher's row of head 0xFE sub-code 0x00.
std::span<const AnswerRoute> JsonMessageAnswerRoutes();

}  // namespace qx::network
