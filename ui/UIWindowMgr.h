// The manager of the older social windows: it creates them by kind, owns them
// by window id, keeps them stacked back to front, places new ones so they do
// not cover each other, keeps the one modal window, routes focus, mouse and
// its own messages (activate, minimise, maximise, close, send to back), draws
// them, and keeps the friend window's geometry between openings. It also
// holds the chat rooms the network pump polls.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/NetworkWindowHooks.h"
#include "ui/kit/MixListBoxes.h"
#include "ui/WorldOverlayClearance.h"
#include "ui/kit/UIBaseWindow.h"

namespace qx::ui {

// The id of the open modal window of the old windows, 0 while none is open.
inline uint32_t SocialModalWindowId = 0;
// Where the last letter read window stood when it closed; (-1, -1) when none did.
inline int LastLetterWindowX = -1;
inline int LastLetterWindowY = -1;

// Window kinds of CUIWindowMgr::AddWindow.
inline constexpr int kWindowKindPlain = 0;
inline constexpr int kWindowKindChat = 1;
inline constexpr int kWindowKindInvitedChat = 2;
inline constexpr int kWindowKindFriend = 3;
inline constexpr int kWindowKindTextInput = 4;
inline constexpr int kWindowKindModalQuestion = 5;
inline constexpr int kWindowKindLetterRead = 6;
inline constexpr int kWindowKindLetterWrite = 7;
inline constexpr int kWindowKindModalNotice = 8;
inline constexpr int kWindowKindQuestion = 9;
inline constexpr int kWindowKindNotice = 10;

// AddWindow flag: place at the position given, even over another window.
inline constexpr int kAddWindowNoClashPlacement = 0x01;

// The friend window's geometry as it was when it closed (width 0: never).
struct SavedFriendWindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int savedY = 0;
  int savedHeight = 0;
  bool maximised = false;
};

// Moves the window into the screen and shrinks it to fit; with the bottom
// margin the HUD's band stays free. False when nothing changed.
bool ClampWindowToScreen(CUIBaseWindow& window, bool bottomMargin, bool relayout);
// Where a window of the size that opens where the player did not put it
// goes (x, y in UI units): where it covers no shown window (but those of the
// ids) and no open box, as near to its place as there is room, inside the
// screen above the HUD, and, when a window or the box sends it off its
// place, clear of the HUD's fixed parts where such a place is (else
// covering least of them); where no place is free, the nearest clear of the
// windows (the box that waits for an answer is drawn over it); where the
// windows leave none, the nearest clear of the box. False, (x, y) unchanged,
// when it stays.
bool TakeFreePlaceForOpening(float width, float height, const std::vector<unsigned>& except, float& x, float& y);

class CUIWindowMgr : public CUIMessage {
 public:
  CUIWindowMgr();
  ~CUIWindowMgr() override;
  CUIWindowMgr(const CUIWindowMgr&) = delete;
  CUIWindowMgr& operator=(const CUIWindowMgr&) = delete;

  // The manager of the friend window; null while it does not exist.
  static CUIWindowMgr* GetInstance();
  static void Create();
  static void Destroy();

  // ---- Windows --------------------------------------------------------------
  // Builds a window of the kind, placed at (x, y) (-1: 0 and 332) or, unless
  // the flag says otherwise, stepped down-right past the windows that sit
  // there. 0 when the kind is refused (a modal window is open, the friend
  // window exists) or no place is left.
  uint32_t AddWindow(int kind, int x, int y, const char* title, uint32_t parentId, int flags);
  // Registers a window that someone else owns (the friend window's tabs);
  // FindWindow finds it after the owned windows.
  void RegisterTabWindow(CUIBaseWindow* window);
  void ForgetTabWindow(uint32_t windowId) { tabWindows_.erase(windowId); }
  // The window registered under the id, owned or tab; null when none is.
  CUIBaseWindow* FindWindow(uint32_t windowId) const;
  bool IsWindowId(uint32_t windowId) const;
  bool HasWindow(uint32_t windowId) const { return IsWindowId(windowId); }
  // Queues the message on the window registered under the id; no window, no message.
  static void SendToWindow(uint32_t windowId, int messageId, int param1, int param2);
  // Deletes the window; the friend window's geometry is kept first.
  void CloseWindow(uint32_t windowId);
  // Every window closed, the lists emptied; the friend window's saved
  // geometry stays.
  void Reset();
  // The per-frame work: the modal id checked, a minimised friend window
  // closed, Escape heard while a text box holds the keyboard (as
  // EscapeClosesTopBox, then EscapeClosesFrontLetter), every shown window's
  // messages and mouse front to back (the boxes first), then the manager's
  // own messages.
  // The windows' requests queued since (a close, an activation): handled
  // each frame, also when the mouse pass that runs Update stops short of
  // the friend window (a box over the world takes the mouse).
  void HandleQueuedMessages();
  void Update();
  // Which windows RenderAll draws: all of them, or apart the boxes (the
  // questions, notices and the modal window) from the rest, which lie under
  // every other box of the screen while the boxes lie over them.
  enum class Drawn { kAll, kAllButBoxes, kBoxes };
  // Every shown window (of that set) clamped and drawn, back to front, the
  // boxes over the other windows.
  void RenderAll(Drawn drawn = Drawn::kAll);
  // The window is a box that waits for an answer: a question, a notice or the modal window.
  bool IsBox(uint32_t windowId) const;
  // The pointer lies on a shown box.
  bool PointerOnBox() const;

  // Each shown window that a window of the interface opened (or moved) over
  // it now covers, as the bag or the sheet opened over the friend window or
  // a letter, or that a part of the HUD shown since lies under (the helper
  // started: its hunting log and its badge), moves to the free place nearest to it, clear of the others, of
  // the HUD's fixed parts and of the other shown windows here (or, where
  // none is, clear of the others alone); it keeps its size. It looks again
  // only when the windows of the interface or those parts stand
  // otherwise than at its last look, so a window the player drags over them
  // stays where he puts it; a window that opens here looks at once. Once a
  // frame.
  void KeepClearOfInterfaceWindows();
  // When the notice board's band above the hero first shows or moves, the
  // friend window (the one window here the client places by itself, clear of
  // the others, when it opens) that now lies over it moves to the free place nearest to it clear of the band, of the other
  // windows (here and of the interface) and of the HUD's fixed parts, else
  // clear of the band and the windows over a part of the HUD drawn under
  // them; where none is it stays. A window the player dragged stays where he
  // put it, and the windows that open at their own places (a letter being
  // written) stay there: a notice shown while one is open does not move it
  // from under the pointer.
  // Part of KeepClearOfInterfaceWindows' look, once for each place the band
  // takes.
  void KeepClearOfNoticeBand();
  // The player drags the social window, and the boxes it draws (the
  // questions, the notices, the modal box) go with the window that asks: a
  // box that comes to lie over a fixed part of the HUD (the main frame, the
  // top bar) moves to the free place nearest to it, clear of those parts and
  // of the other windows here, where he did not put it. Part of
  // KeepClearOfInterfaceWindows, every frame.
  void KeepBoxesClearOfHud();

  // The front-most window id, 0 when none.
  uint32_t GetFrontWindow() const;
  // The front-most window id other than the friend window, 0 when none.
  uint32_t GetFrontOtherWindow() const;
  const std::vector<uint32_t>& StackingOrder() const { return stacking_; }
  void AddQuestionWindow(uint32_t windowId) { questions_.push_back(windowId); }
  const std::vector<uint32_t>& QuestionWindows() const { return questions_; }
  // A question, a notice or a modal window is open, and when the last of them opened.
  bool AsksQuestion() const { return !questions_.empty() || SocialModalWindowId != 0; }
  // Escape heard before the windows' frame: the box on top closes and takes
  // the key, the windows under it stay. The modal box goes first (a text box,
  // the friend name, closes as its Cancel closes it; a question answers as
  // its Cancel does, a notice as its OK), else the front-most question still
  // asking. False when no box is open.
  bool EscapeClosesTopBox();
  // Escape heard while no box asks: a letter window in front of the others
  // (read or being written) closes as its Close button closes it and takes
  // the key; the friend window and whatever else lies under it stay. False
  // when the front window is no letter.
  bool EscapeClosesFrontLetter();
  uint64_t QuestionStamp() const { return questionStamp_; }
  // Minimises every normal window but the modal one (the social window
  // hides); a question or notice still asking answers as Escape on it does.
  void MinimiseAll();
  const std::vector<uint32_t>& HiddenWindows() const { return hidden_; }
  void ClearHiddenWindows() { hidden_.clear(); }
  // The conversations tab's button: every normal window but the friend
  // window and the modal one is minimised (none of them joins the hidden list).
  void MinimiseOtherWindows();
  // The friend window's list of windows filled again: every window but the
  // friend window and the hidden ones, by title.
  void RefreshWindowList();
  // True while a shown window's text input box holds the keyboard focus: the
  // keys are text then, not hot keys.
  bool TextInputHasFocus() const;
  // True while any of its windows is on the screen (not minimised, not hidden).
  bool ShowsAnyWindow() const;
  // The friend window toggles: restored, closed, or opened where it was.
  void ShowSocialWindow(int x, int y);
  // 1 with a friend list, 0 when the friend service reported itself away.
  void SetFriendServiceMode(int mode);
  int FriendServiceMode() const { return friendServiceMode_; }
  int FriendWindowTitleTextId() const { return friendTitleTextId_; }
  uint32_t FriendWindowId() const { return friendWindowId_; }
  const SavedFriendWindowGeometry& SavedFriendGeometry() const { return savedGeometry_; }
  int SavedFriendTab() const { return savedTab_; }
  uint32_t MouseOwnerWindowId() const { return mouseOwner_; }
  // The add-friend text-input window (0 when none is open).
  uint32_t AddFriendInputId() const { return addFriendInputId_; }
  void SetAddFriendInputId(uint32_t windowId) { addFriendInputId_ = windowId; }
  // 1 while the hero refuses chat invitations (kept past the friend window).
  int RefuseChat() const { return refuseChat_; }
  void SetRefuseChat(int refuse) { refuseChat_ = refuse; }
  // A text-input window's text, kept for its owner with message 11 (whose
  // parameter 1 is the sender's id); taking it forgets it.
  void PostEnteredText(uint32_t senderId, const std::string& text) { enteredTexts_[senderId] = text; }
  std::string TakeEnteredText(uint32_t senderId);

  // ---- Open letters ---------------------------------------------------------
  // Marks the letter open; true when it already was.
  bool OpenLetter(uint16_t letterId);
  uint32_t FindLetterWindow(uint16_t letterId) const;
  // The letter's read window; the letter counts as open.
  void BindLetterWindow(uint16_t letterId, uint32_t windowId) { openLetters_[letterId] = windowId; }
  void ForgetLetter(uint16_t letterId) { openLetters_.erase(letterId); }

  // ---- Chat rooms -----------------------------------------------------------
  // The chat rooms by room number.
  const std::map<int, network::ChatRoomConnection>& ChatRooms() const { return rooms_; }
  // Registers or replaces a room; the link stays owned by the caller.
  void AddChatRoom(const network::ChatRoomConnection& room) { rooms_[room.roomNumber] = room; }
  void RemoveChatRoom(int roomNumber) { rooms_.erase(roomNumber); }

  // 1 once the windows have been drawn since the last update; held scroll
  // buttons of their lists step only then.
  int drawnSinceUpdate = 1;

 private:
  std::unique_ptr<CUIBaseWindow> MakeWindow(int kind, const char* title, uint32_t parentId);
  // The open friend window's list of windows; null while it is closed.
  CUIWindowListBox* FriendWindowList() const;
  // Where the social windows shown stand, each apart, for the windows that
  // open in the same pass before they draw.
  void NoteShownArea() const;
  // The boxes are drawn over the windows here: a shown box the client placed
  // that the window just opened would lie under (its buttons hidden under
  // the box) moves to the free place nearest to it, clear of that window, of
  // the others here and of the HUD's fixed parts; one the player dragged
  // stays where he put it.
  void KeepBoxesClearOfOpenedWindow(uint32_t openedId);
  // Steps (x, y) past the windows that sit there; false when no place is left.
  bool FindFreePlace(int& x, int& y, int width, int height, bool bottomMargin) const;
  // The stacking order, back to front, with the boxes (in their own order)
  // over every other window: the order the windows are drawn in.
  std::vector<uint32_t> BoxesOverWindows() const;
  void HandleManagerMessage(const UIMessageRecord& message);
  void Activate(uint32_t windowId);
  // After a minimise or close: the new front window gets the focus, or none.
  void FocusNextFront();
  void MoveToFront(uint32_t windowId);
  void MoveToBack(uint32_t windowId);
  void EraseFromStacking(uint32_t windowId);

  uint32_t mouseOwner_ = 0;
  uint32_t friendWindowId_ = 0;
  std::map<uint32_t, std::unique_ptr<CUIBaseWindow>> windows_;
  std::map<uint32_t, CUIBaseWindow*> tabWindows_;
  std::vector<uint32_t> stacking_;
  std::map<uint16_t, uint32_t> openLetters_;
  std::vector<uint32_t> hidden_;
  std::vector<uint32_t> questions_;
  uint64_t questionStamp_ = 0;
  SavedFriendWindowGeometry savedGeometry_;
  // How the windows of the interface stood at KeepClearOfInterfaceWindows' last look.
  std::vector<float> interfaceLayout_;
  bool interfaceLayoutKnown_ = false;
  // The areas of the shown windows here but the one of the id, where they stand.
  std::vector<std::array<float, 4>> ShownAreasBut(uint32_t id) const;
  // Where the HUD's parts that come and go stood at that look.
  std::vector<FixedHudPanelArea> hudParts_;
  // Where the notice board's band stood at KeepClearOfNoticeBand's last look.
  std::array<float, 4> noticeBand_{};
  bool noticeBandKnown_ = false;
  int refuseChat_ = 0;
  int savedTab_ = 0;
  int friendServiceMode_ = 1;
  int friendTitleTextId_ = 990;
  uint32_t addFriendInputId_ = 0;
  std::map<uint32_t, std::string> enteredTexts_;
  std::map<int, network::ChatRoomConnection> rooms_;
};

}  // namespace qx::ui
