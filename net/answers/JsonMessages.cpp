/*
 * Reads JSON messages out of game frames and applies them. ReceiveJsonPacket checks the frame,
 * parses its text into a JsonMessageRecord and passes that to JsonMessage, which picks a handler
 * by command: item permissions, attack state, a server setting or an NPC window. The handlers read
 * fields through getters that return a fallback for a missing value, so they need few checks of
 * their own. The move rule, the services pointer and the registered window names are shared state
 * that outlives a message.
 */
#include "net/answers/JsonMessages.h"

#include <exception>
#include <set>
#include <sstream>
#include <vector>

#include "app/DebugConsole.h"
#include "assets/CharacterAttribute.h"
#include "net/answers/HeroStateServices.h"
#include "platform/ClientLogWrite.h"
#include "world/character/ItemAttributes.h"

namespace qx::network {

namespace {

IJsonMessageServices g_nullJsonMessageServices;
IJsonMessageServices* g_jsonMessageServices = nullptr;

int g_moveLevelByClass = 0;

// The set is built on first use, so a name can be registered even while other static objects are
// still being initialised.
std::set<std::string>& NpcTalkWindows() {
  static std::set<std::string> names;
  return names;
}

// Treats a non-object, a missing name and a JSON null alike, so a field set to null gets the
// fallback too. The object test comes first because find accepts only objects or null. The result
// points into the given value and is valid only as long as that value lives unchanged.
const Json::Value* Member(const Json::Value& object, const char* name) {
  if (!object.isObject()) return nullptr;
  const Json::Value* member = object.find(name, name + std::char_traits<char>::length(name));
  if (member == nullptr || member->isNull()) return nullptr;
  return member;
}

void ApplyAttackState(const JsonMessageRecord& message) {
  if (message.DataCount() < 1) return;
  // A message without data changes nothing, but an entry without the field sets the state to 0.
  const int state = message.Data(0).GetInt("AttackState", 0);
  if (assets::CharacterAttr != nullptr) assets::CharacterAttr->attack_state = state;
}

void ApplyServerConfig(const JsonMessageRecord& message) {
  if (message.DataCount() < 1) return;
  // Stored before the services are told, so that an update which asks MoveLevelByClassRule sees
  // the new value. An entry without the field sets the rule back to 0.
  g_moveLevelByClass = message.Data(0).GetInt("MoveLevelByClass", 0);
  HeroStateServices().UpdateMoveAvailability();
}

void ApplyNpcTalk(const JsonMessageRecord& message) {
  if (message.GetMetaString("Action", "") != "OPEN") return;
  IJsonMessageServices& services = JsonMessageServices();
  // The services see the message before any check on the window and answer with its name; an empty
  // name ends the handling.
  const std::string window = services.TakeNpcTalk(message);
  if (window.empty() || !services.ScriptWindowManagerExists()) return;
  // The provider's name comes from the message; only a window registered
  // under it or made by a script already loaded opens, so the server's text
  // never picks a file.
  if (!IsNpcTalkWindowRegistered(window) && !services.ScriptWindowLoaded(window)) {
    ClientLogWrite("[JSON] NPC_TALK names a script window that is not registered (%zu bytes): ignored\r\n",
                   window.size());
    return;
  }
  services.OpenScriptWindow(window);
}

// Drops the result of ReceiveJsonPacket: a text that fails to parse is still answered with 1 and
// so is not reported as a malformed frame.
int ReceiveJsonRoute(const uint8_t* packet, int size, bool) {
  ReceiveJsonPacket(packet, size);
  return 1;
}

constexpr AnswerRoute kJsonMessageRoutes[] = {
    {kJsonMessageHead, 0x00, 3, ReceiveJsonRoute},
};

}  // namespace

// ---- Entries ----------------------------------------------------------------

int JsonEntry::GetInt(const char* name, int fallback) const {
  const Json::Value* member = Member(value_, name);
  // asInt throws on a value it cannot convert, hence the question first. A number beyond the int
  // range, such as 3000000000, or a text gives the fallback.
  if (member == nullptr || !member->isConvertibleTo(Json::intValue)) return fallback;
  return member->asInt();
}

bool JsonEntry::GetBool(const char* name, bool fallback) const {
  const Json::Value* member = Member(value_, name);
  // A text such as "true" is not converted and gives the fallback.
  if (member == nullptr || !member->isConvertibleTo(Json::booleanValue)) return fallback;
  return member->asBool();
}

std::string JsonEntry::GetString(const char* name, const std::string& fallback) const {
  const Json::Value* member = Member(value_, name);
  if (member == nullptr) return fallback;
  if (member->isConvertibleTo(Json::stringValue)) return member->asString();
  // Arrays and objects have no plain text form, so they are returned as JSON; the empty
  // indentation keeps it on one line.
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, *member);
}

// ---- The message ------------------------------------------------------------

bool JsonMessageRecord::Parse(const std::string& text) {
  // Everything is reset before reading, so a record that is parsed again keeps no command or
  // validity from the message before. The raw text is kept even when parsing fails.
  valid_ = false;
  raw_ = text;
  root_ = Json::Value();
  command_.clear();
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  // The messages nest a few levels; past the limit the reader throws (the
  // caller logs it) instead of recursing through the whole frame.
  builder["stackLimit"] = kJsonMessageNestingLimit;
  std::istringstream in(text);
  std::string errors;
  if (!Json::parseFromStream(builder, in, &root_, &errors)) return false;
  if (!root_.isObject()) return false;
  const Json::Value* command = Member(root_, "cmd");
  const Json::Value* data = Member(root_, "data");
  // Both a text "cmd" and an array "data" are required, while "metadata" may be missing.
  if (command == nullptr || !command->isString() || data == nullptr || !data->isArray()) return false;
  command_ = command->asString();
  valid_ = true;
  return true;
}

int JsonMessageRecord::DataCount() const {
  const Json::Value* data = Member(root_, "data");
  return data != nullptr && data->isArray() ? static_cast<int>(data->size()) : 0;
}

JsonEntry JsonMessageRecord::Data(int index) const {
  // An index out of range gives an empty entry, whose getters return their fallbacks.
  if (index < 0 || index >= DataCount()) return JsonEntry();
  return JsonEntry(root_["data"][static_cast<Json::ArrayIndex>(index)]);
}

JsonEntry JsonMessageRecord::Metadata() const {
  const Json::Value* metadata = Member(root_, "metadata");
  return metadata != nullptr ? JsonEntry(*metadata) : JsonEntry();
}

int JsonMessageRecord::GetMetaInt(const char* name, int fallback) const { return Metadata().GetInt(name, fallback); }

bool JsonMessageRecord::GetMetaBool(const char* name, bool fallback) const {
  return Metadata().GetBool(name, fallback);
}

std::string JsonMessageRecord::GetMetaString(const char* name, const std::string& fallback) const {
  return Metadata().GetString(name, fallback);
}

// ---- Item permissions -----------------------------------------------------------

void ApplyItemPermissions(const JsonMessageRecord& message) {
  for (int i = 0; i < message.DataCount(); ++i) {
    const JsonEntry entry = message.Data(i);
    // The fallback of -1 makes an entry without an index fail the range test below.
    const int index = entry.GetInt("Index", -1);
    // Only item types have a row: any other number would grow the table
    // without end, one row per message.
    if (index < 0 || index >= world::kItemTypes) continue;
    ItemMovePermission permission;
    // A missing flag counts as false, so an entry that holds only AllowDrop as true forbids
    // selling, trading and the vault.
    permission.drop = entry.GetBool("AllowDrop", false);
    permission.sell = entry.GetBool("AllowSell", false);
    permission.trade = entry.GetBool("AllowTrade", false);
    permission.vault = entry.GetBool("AllowVault", false);
    ItemMovePermissions::Instance().Set(index, permission);
  }
}

// ---- Settings, services, registry ---------------------------------------------------

int MoveLevelByClassRule() { return g_moveLevelByClass; }
void SetMoveLevelByClassRule(int rule) { g_moveLevelByClass = rule; }

IJsonMessageServices& JsonMessageServices() {
  return g_jsonMessageServices != nullptr ? *g_jsonMessageServices : g_nullJsonMessageServices;
}

void SetJsonMessageServices(IJsonMessageServices* services) { g_jsonMessageServices = services; }

bool JsonMessageServicesRegistered() { return g_jsonMessageServices != nullptr; }

void RegisterNpcTalkWindow(const std::string& name) { NpcTalkWindows().insert(name); }
bool IsNpcTalkWindowRegistered(const std::string& name) { return NpcTalkWindows().count(name) != 0; }
void ClearNpcTalkWindows() { NpcTalkWindows().clear(); }

// ---- Dispatch -----------------------------------------------------------------

void JsonMessage(const JsonMessageRecord& message) {
  if (message.IsCommand("ITEM_MOVE")) {
    ApplyItemPermissions(message);
  } else if (message.IsCommand("STATE_ATK")) {
    ApplyAttackState(message);
  } else if (message.IsCommand("SERVER_CONFIG")) {
    ApplyServerConfig(message);
  } else if (message.IsCommand("NPC_TALK")) {
    ApplyNpcTalk(message);
  } else {
    DebugConsoleWrite(GetDebugConsole(), 3, "[JsonMessage] Unsupported command: %s", message.Command().c_str());
  }
}

// True means that the message was parsed and dispatched without an exception, which includes a
// command that JsonMessage does not support.
bool ReceiveJsonPacket(const uint8_t* packet, int size) {
  if (packet == nullptr || size < 1 || size > kJsonMessageMaxSize) return false;
  // The size is tested before byte 3 is read, since the check above promises only one byte.
  if (packet[0] != 0xC2 || size < 4 || packet[3] != kJsonMessageHead) return false;
  // The frame states its own length, high byte first, and it has to equal the size received: bytes
  // 0x01 and 0x2C stand for 300.
  if (packet[1] * 256 + packet[2] != size || size < kJsonMessageMinSize) return false;
  // Parsing throws when the nesting passes its limit, and a handler may throw too; catching here
  // drops that one message instead of unwinding into the caller.
  try {
    // The text ends at the frame's end or at a zero byte before it.
    std::string text(reinterpret_cast<const char*>(packet) + 5, static_cast<size_t>(size - 5));
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    JsonMessageRecord message;
    if (!message.Parse(text)) return false;
    JsonMessage(message);
    return true;
  } catch (const std::exception& error) {
    ClientLogWrite("[JSON] excecao ao processar pacote JSON (%d bytes): %s\r\n", size, error.what());
  } catch (...) {
    ClientLogWrite("[JSON] excecao desconhecida ao processar pacote JSON (%d bytes)\r\n", size);
  }
  return false;
}

std::span<const AnswerRoute> JsonMessageAnswerRoutes() { return kJsonMessageRoutes; }

}  // namespace qx::network
