// One server-driven NPC conversation ("NPC_TALK"): which NPC and talk it
// belongs to, the script window that shows it and the actions on offer.
// Picking an action sends it back to the server as a JSON text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace qx::framework {

struct NpcTalkAction {
  int32_t id = -1;
  std::string type;
  std::string name;
  int32_t map = -1;
  int32_t x = -1;
  int32_t y = -1;
  int32_t minLevel = -1;
  int32_t maxLevel = -1;
  int32_t minReset = -1;
  int32_t maxReset = -1;
  int32_t minMasterReset = -1;
  int32_t maxMasterReset = -1;
  int32_t accountLevel = -1;
  int32_t pkMove = -1;
  int32_t zen = 0;
  int32_t coin1 = 0;
  int32_t coin2 = 0;
  int32_t coin3 = 0;
  bool hasItem = false;
  int32_t itemIndex = -1;
  int32_t itemLevel = 0;
  int32_t itemCount = 0;
  int32_t itemExcellent = -1;
  int32_t itemAncient = -1;
  bool operator==(const NpcTalkAction&) const = default;
};

class SFDataNpcTalk {
 public:
  static constexpr const char* kDefaultWindowId = "#windows_move";
  // A server cannot grow the action list without bound.
  static constexpr size_t kMaxActions = 256;
  static constexpr size_t kMaxWindowIdLength = 64;

  SFDataNpcTalk() { Clear(); }
  virtual ~SFDataNpcTalk() = default;
  SFDataNpcTalk(const SFDataNpcTalk&) = delete;
  SFDataNpcTalk& operator=(const SFDataNpcTalk&) = delete;

  static SFDataNpcTalk& Instance();

  // The whole message as parsed JSON (an object with "metadata" and
  // "data"); true when its "Action" is exactly "OPEN" and it was loaded.
  bool HandleNpcTalkMessage(const Json::Value& message);
  // The same from the message's text; false for text that does not parse.
  bool HandleNpcTalkText(const std::string& text);
  bool LoadConversation(const Json::Value& message);

  bool SendAction(int actionId);
  bool SendSelectedAction();
  bool SelectAction(int index);
  void Clear();

  // A window id the server may name: plain characters (letters, digits,
  // '_', '-', a leading '#'), no separators, no "..".
  static bool IsPlainWindowId(const std::string& id);

  int32_t GetTalkId() const { return talkId_; }
  int32_t GetNpcIndex() const { return npcIndex_; }
  int32_t GetNpcClass() const { return npcClass_; }
  int32_t GetNpcMap() const { return npcMap_; }
  int32_t GetNpcX() const { return npcX_; }
  int32_t GetNpcY() const { return npcY_; }
  const std::string& GetWindowId() const { return windowId_; }
  int32_t GetSelectedIndex() const { return selectedIndex_; }
  // Null when no action is selected.
  const NpcTalkAction* GetSelectedAction() const;
  int32_t GetSelectedActionId() const;
  const std::vector<NpcTalkAction>& GetActions() const { return actions_; }
  int GetActionCount() const { return static_cast<int>(actions_.size()); }
  uint32_t GetVersion() const { return version_; }

 private:
  int32_t talkId_ = -1;
  int32_t npcIndex_ = -1;
  int32_t npcClass_ = -1;
  int32_t npcMap_ = -1;
  int32_t npcX_ = -1;
  int32_t npcY_ = -1;
  std::string windowId_;
  int32_t selectedIndex_ = -1;
  std::vector<NpcTalkAction> actions_;
  // Construction's Clear brings it to 1.
  uint32_t version_ = 0;
};

}  // namespace qx::framework
