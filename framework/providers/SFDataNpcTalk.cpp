/*
 * Reads an NPC conversation from JSON, keeps it for the window that shows it, and sends the chosen
 * action back. Text is parsed, checked for the opening action and then loaded, and each load
 * replaces the whole conversation. The readers at the top give a fallback for a missing or
 * unsuitable member, so an incomplete message still loads. Sending works from the stored talk and
 * its list of actions, so a conversation has to be loaded first.
 */
#include "framework/providers/SFDataNpcTalk.h"

#include <jsoncpp/json/json.h>

#include <cstdio>
#include <memory>

#include "net/requests/ScriptWindowRequests.h"

namespace qx::framework {

namespace {

// Looks a member up without adding it. A value that is not an object, a missing name and a JSON
// null all give null, which the readers below turn into their fallback.
const Json::Value* NpcTalkMember(const Json::Value& object, const char* name) {
  if (!object.isObject()) return nullptr;
  const Json::Value* member = object.find(name, name + std::char_traits<char>::length(name));
  if (member == nullptr || member->isNull()) return nullptr;
  return member;
}

int32_t NpcTalkInt(const Json::Value& object, const char* name, int32_t fallback) {
  const Json::Value* value = NpcTalkMember(object, name);
  // asInt throws on a value it cannot convert, so this is tested first: 5000000000 does not fit
  // and a text is not a number, and both give the fallback.
  if (value == nullptr || !value->isConvertibleTo(Json::intValue)) return fallback;
  return value->asInt();
}

bool NpcTalkBool(const Json::Value& object, const char* name, bool fallback) {
  const Json::Value* value = NpcTalkMember(object, name);
  if (value == nullptr || !value->isConvertibleTo(Json::booleanValue)) return fallback;
  return value->asBool();
}

std::string NpcTalkString(const Json::Value& object, const char* name, const std::string& fallback) {
  const Json::Value* value = NpcTalkMember(object, name);
  if (value == nullptr || !value->isConvertibleTo(Json::stringValue)) return fallback;
  return value->asString();
}

NpcTalkAction NpcTalkActionFrom(const Json::Value& object) {
  NpcTalkAction action;
  // An action without a usable Id gets -1, the mark by which LoadConversation leaves it out.
  action.id = NpcTalkInt(object, "Id", -1);
  action.type = NpcTalkString(object, "Type", "");
  action.name = NpcTalkString(object, "Name", "");
  action.map = NpcTalkInt(object, "Map", -1);
  action.x = NpcTalkInt(object, "X", -1);
  action.y = NpcTalkInt(object, "Y", -1);
  action.minLevel = NpcTalkInt(object, "MinLevel", -1);
  action.maxLevel = NpcTalkInt(object, "MaxLevel", -1);
  action.minReset = NpcTalkInt(object, "MinReset", -1);
  action.maxReset = NpcTalkInt(object, "MaxReset", -1);
  action.minMasterReset = NpcTalkInt(object, "MinMasterReset", -1);
  action.maxMasterReset = NpcTalkInt(object, "MaxMasterReset", -1);
  action.accountLevel = NpcTalkInt(object, "AccountLevel", -1);
  action.pkMove = NpcTalkInt(object, "PkMove", -1);
  action.zen = NpcTalkInt(object, "Zen", 0);
  action.coin1 = NpcTalkInt(object, "Coin1", 0);
  action.coin2 = NpcTalkInt(object, "Coin2", 0);
  action.coin3 = NpcTalkInt(object, "Coin3", 0);
  action.hasItem = NpcTalkBool(object, "HasItem", false);
  action.itemIndex = NpcTalkInt(object, "ItemIndex", -1);
  action.itemLevel = NpcTalkInt(object, "ItemLevel", 0);
  action.itemCount = NpcTalkInt(object, "ItemCount", 0);
  action.itemExcellent = NpcTalkInt(object, "ItemExcellent", -1);
  action.itemAncient = NpcTalkInt(object, "ItemAncient", -1);
  return action;
}

// One lasting null value, so that LoadConversation can bind a reference when the metadata is
// absent; each read from it then gives its fallback.
const Json::Value& NpcTalkNullValue() {
  static const Json::Value value;
  return value;
}

}  // namespace

SFDataNpcTalk& SFDataNpcTalk::Instance() {
  static SFDataNpcTalk instance;
  return instance;
}

bool SFDataNpcTalk::IsPlainWindowId(const std::string& id) {
  if (id.empty() || id.size() > kMaxWindowIdLength || id.find("..") != std::string::npos) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(id[i]);
    // The '#' passes only in first place: "#windows_move" is accepted, "a#b" is not. Bytes above
    // 127 fall in none of the ranges and are refused.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || (c == '#' && i == 0);
    if (!plain) return false;
  }
  return true;
}

bool SFDataNpcTalk::HandleNpcTalkMessage(const Json::Value& message) {
  const Json::Value* metadata = NpcTalkMember(message, "metadata");
  // Tested before anything is cleared, so a message with another action leaves the current
  // conversation as it is.
  if (metadata == nullptr || NpcTalkString(*metadata, "Action", "") != "OPEN") return false;
  return LoadConversation(message);
}

bool SFDataNpcTalk::HandleNpcTalkText(const std::string& text) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  // Limits the nesting depth. The parser throws when text goes deeper, and the catch below turns
  // that into false like any other parse failure.
  builder["stackLimit"] = 64;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return false;
  } catch (const std::exception&) {
    return false;
  }
  return HandleNpcTalkMessage(root);
}

bool SFDataNpcTalk::LoadConversation(const Json::Value& message) {
  // Clearing first keeps values of the previous talk, its actions above all, from mixing with this
  // one. It also ends the life of action pointers handed out earlier.
  Clear();
  const Json::Value* found = NpcTalkMember(message, "metadata");
  const Json::Value& metadata = found != nullptr ? *found : NpcTalkNullValue();
  talkId_ = NpcTalkInt(metadata, "TalkId", -1);
  windowId_ = NpcTalkString(metadata, "WindowId", kDefaultWindowId);
  // The window id picks what opens: anything but a plain id opens the default.
  if (!IsPlainWindowId(windowId_)) windowId_ = kDefaultWindowId;
  npcClass_ = NpcTalkInt(metadata, "NpcClass", -1);
  npcIndex_ = NpcTalkInt(metadata, "NpcIndex", -1);
  npcMap_ = NpcTalkInt(metadata, "NpcMap", -1);
  npcX_ = NpcTalkInt(metadata, "NpcX", -1);
  npcY_ = NpcTalkInt(metadata, "NpcY", -1);
  const Json::Value* data = NpcTalkMember(message, "data");
  if (data != nullptr && data->isArray()) {
    for (const Json::Value& element : *data) {
      // The cap counts the actions kept, so elements left out for their id do not use it up.
      if (actions_.size() >= kMaxActions) break;
      NpcTalkAction action = NpcTalkActionFrom(element);
      if (action.id != -1) actions_.push_back(std::move(action));
    }
  }
  // Clear has already raised the version once, so a load moves it by two; a reader should look for
  // a difference, not for a step of one.
  ++version_;
  selectedIndex_ = actions_.empty() ? -1 : 0;
  return true;
}

bool SFDataNpcTalk::SendAction(int actionId) {
  if (talkId_ < 0 || actionId < 0) return false;
  bool offered = false;
  // Only an id from the current list may go out, so a choice left over from an earlier talk is
  // refused unless this talk offers the same id.
  for (const NpcTalkAction& action : actions_) offered = offered || action.id == actionId;
  if (!offered) return false;
  // The fixed text takes 71 characters and the three numbers at most 11 each, 104 in all, so the
  // buffer holds the longest request. Only numbers are filled in, so nothing needs escaping.
  char text[256];
  std::snprintf(text, sizeof(text), R"({"cmd":"NPC_TALK","sub":1,"data":[{"TalkId":%d,"ActionId":%d,"NpcIndex":%d}]})",
                talkId_, actionId, npcIndex_);
  return network::SendRequestNpcTalkAction(text);
}

// With nothing selected the id is -1, which SendAction refuses.
bool SFDataNpcTalk::SendSelectedAction() { return SendAction(GetSelectedActionId()); }

bool SFDataNpcTalk::SelectAction(int index) {
  if (index < 0 || index >= GetActionCount()) return false;
  selectedIndex_ = index;
  // Rises even when the same index is selected again.
  ++version_;
  return true;
}

void SFDataNpcTalk::Clear() {
  talkId_ = npcIndex_ = npcClass_ = npcMap_ = npcX_ = npcY_ = -1;
  windowId_ = kDefaultWindowId;
  selectedIndex_ = -1;
  actions_.clear();
  ++version_;
}

// The pointer leads into the action list and is good only until the next Clear or load.
const NpcTalkAction* SFDataNpcTalk::GetSelectedAction() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= GetActionCount()) return nullptr;
  return &actions_[static_cast<size_t>(selectedIndex_)];
}

int32_t SFDataNpcTalk::GetSelectedActionId() const {
  const NpcTalkAction* action = GetSelectedAction();
  return action != nullptr ? action->id : -1;
}

}  // namespace qx::framework
