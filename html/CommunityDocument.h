// The HTML face of the friend window: with the "Community" panel on, window
// 1 shows the document "Community" (model "community_model") instead of the
// older social windows. Each frame the window is shown, the click that came
// in since the last frame acts, the whole model is built from the friend
// list, the letter store and the chat block list, and it is pushed only when
// its change key moved. The HTML panel pass closes the document once the
// window stops building it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "html/RmlData.h"
#include "html/RmlPanelCalls.h"
#include "ui/social/NewUIFriendWindow.h"

namespace qxrml {

inline constexpr char kCommunityDocument[] = "Community";
inline constexpr char kCommunityModel[] = "community_model";
inline constexpr uint32_t kCommunityStatusMs = 4000;
inline constexpr int kCommunityNameBytes = 10;
inline constexpr size_t kCommunityBlockCapacity = 50;

// A friend's state byte: below 252, or 253, is online.
bool IsFriendOnline(uint8_t state);
// Where an online friend is: text 1041 for 253, else text 1042 with the server number.
std::string FormatFriendLocation(uint8_t state);
// The text without its carriage returns.
std::string StripCarriageReturns(const std::string& text);

// What the document asks of the rest of the client.
struct CommunityServices {
  std::function<uint32_t()> now;
  // Empty when there is no hero.
  std::function<std::string()> heroName;
  std::function<void(int sound)> playSound;
  // Hides window 1.
  std::function<void()> hideWindow;
  // The friend menu's new-letter mark cleared.
  std::function<void()> clearNewLetter;
  // The chat input line's whisper name.
  std::function<void(const std::string& name)> setWhisperName;
  // The chat block list: its names, an exact test, a block (true when the
  // name is listed afterwards) and an unblock (true when it was listed).
  std::function<std::vector<std::string>()> blockedNames;
  std::function<bool(const std::string& name)> isBlocked;
  std::function<bool(const std::string& name)> block;
  std::function<bool(const std::string& name)> unblock;
  // The requests: names as zero-padded 10 bytes, letters by their 16-bit id.
  std::function<void(const char* name)> sendAddFriend;
  std::function<void(const char* name)> sendDeleteFriend;
  std::function<void(uint16_t id)> sendLetterRead;
  std::function<void(uint16_t id)> sendLetterDelete;
  // Where the last click in the document landed, in the document's pixels.
  std::function<void(float& x, float& y)> clickPosition;
};

CommunityServices ClientCommunityServices();

// One record for the whole run, all zero or empty at start.
struct CommunityPanelState {
  bool open = false;
  uint32_t buildPass = 0;
  int tab = 0;  // 0 friends, 1 letters, 2 blocked
  bool onlineCollapsed = false, offlineCollapsed = false, blockedCollapsed = false;
  std::string selectedName;
  std::string menuTarget;
  bool menuTargetOnline = false;
  std::string friendPendingDeletion;
  uint32_t selectedLetter = 0, letterPendingDeletion = 0, lastRequestedLetter = 0;
  std::string pendingAction, pendingValue;
  int pendingButton = 0;
  std::string statusText;
  bool statusError = false;
  uint32_t statusTime = 0;
  std::string changeKey;
  // The friends the document last showed (-1 before the first push), for the log.
  int shownFriends = -1;
};

class CommunityDocument final : public qx::ui::social::ICommunityDocument {
 public:
  CommunityDocument(IRmlPanelCalls& calls, CommunityServices services)
      : calls_(calls), services_(std::move(services)) {}

  bool PanelOn() override;
  // True when the document took the frame (the friend window draws nothing
  // else); false with the panel off or when the document did not open.
  bool UpdateCommunityDocument() override;
  // The document's click handler (attribute "data-name"): only the last
  // click before a build counts.
  void OnCommunityClick(const std::string& action, const std::string& value, int button);
  // The HTML pass: the window did not build the document since the last pass.
  void CloseIfStale();

  // The model of the stores and the state now, and its change key.
  Data BuildModel(std::string& key);
  const CommunityPanelState& State() const { return state_; }
  CommunityPanelState& MutableState() { return state_; }

 private:
  // False when the build stops here (the window was closed).
  bool HandleAction(const std::string& action, const std::string& value);
  void SelectLetter(const std::string& value);
  void SelectRow(const std::string& value);
  void PlaceMenu();
  void Block();
  void Unblock();
  void AddFriend();
  void SetStatus(const std::string& text, bool error);

  IRmlPanelCalls& calls_;
  CommunityServices services_;
  CommunityPanelState state_;
};

CommunityDocument& ClientCommunityDocument();
// The client document's stale check, in the HTML panel pass.
void UpdateCommunityPanel();
// Makes the client's document the friend window's face.
void RegisterCommunityDocument();

}  // namespace qxrml
