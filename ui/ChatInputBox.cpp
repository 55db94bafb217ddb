/*
 * Runs the chat input line: a message field, a whisper name field, the strip of buttons around
 * them and the block list panel. Keys arrive through UpdateKeyEvent and HandleKey, the mouse
 * through UpdateMouseEvent, and Enter in an open line leads to SendTypedLine, which decides
 * whether the text is a command, a whisper, a warp or plain chat. The interface layout chooses the
 * look: 1 and 2 draw no strip here, 6 draws the wide one and the others the classic one. Create
 * must succeed before the fields and the chat log can be used, and Release undoes it.
 */
#include "ui/ChatInputBox.h"

#include <algorithm>
#include <cstring>

#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/InputState.h"
#include "app/IniFile.h"
#include "app/UiFonts.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "net/requests/ChatRequests.h"
#include "platform/ClientLogWrite.h"
#include "platform/ServiceShortcuts.h"
#include "platform/TextConversion.h"
#include "text/GlobalText.h"
#include "text/LanguageService.h"
#include "ui/ChatDrawing.h"
#include "ui/ChatLogWindow.h"
#include "ui/ChatNeighbours.h"
#include "ui/ChatWordFilter.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/TextInputBox.h"
#include "ui/hud/HudMetrics.h"
#include "ui/kit/ImageHelpers.h"
#include "ui/kit/KeyStates.h"
#include "ui/kit/KitDrawLayer.h"
#include "ui/kit/KitText.h"
#include "ui/movemap/MoveCommandWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterRecords.h"

namespace qx::ui {

namespace {

// The box that GetChatInputBox hands out. Create sets it and Release clears it, and it is null
// before and after.
CNewUIChatInputBox*& Current() {
  static CNewUIChatInputBox* current = nullptr;
  return current;
}

constexpr int kChatBackTexture = 31278;
struct InputTexture {
  int number;
  const char* file;
};
// The order of the numbers matters: RenderClassic adds the input mode to 31279, so the lit
// pictures of modes 0 to 3 must follow one another.
constexpr InputTexture kInputTextures[] = {
    {31278, "Interface\\newui_chat_back.jpg"},       {31279, "Interface\\newui_chat_normal_on.jpg"},
    {31280, "Interface\\newui_chat_party_on.jpg"},   {31281, "Interface\\newui_chat_guild_on.jpg"},
    {31282, "Interface\\newui_chat_gens_on.jpg"},    {31283, "Interface\\newui_chat_whisper_on.jpg"},
    {31284, "Interface\\newui_chat_system_on.jpg"},  {31285, "Interface\\newui_chat_chat_on.jpg"},
    {31286, "Interface\\newui_chat_frame_on.jpg"},   {31287, "Interface\\newui_chat_btn_size.jpg"},
    {31288, "Interface\\newui_chat_btn_alpha.jpg"}};

// ClassifyLine picks from this table by position, and entries 0 to 3 must stay in the order of the
// input modes. The fourth has no label because a whisper shows its target's name instead. The
// literal of the fifth is split after the \xA7 because the letter a that follows would otherwise
// be read as one more hex digit.
constexpr ChatLineClass kClasses[] = {
    {0, "Normal:", 238, 238, 238}, {1, "Party:", 120, 200, 255}, {2, "Guild:", 130, 235, 150},
    {3, "Gens:", 210, 210, 225},   {4, "", 255, 150, 220},       {5, "Alian\xC3\xA7" "a:", 220, 235, 120},
    {6, "Post:", 242, 122, 52},    {7, "Comando:", 190, 190, 200}};
// Indexed by the input mode; ClassifyLine recognises the same marks when they are typed by hand.
constexpr const char16_t* kModePrefixes[] = {u"", u"~", u"@", u"$"};
// Hero costume models during which the emote step waits for the hero flag.
constexpr int kEmoteCostumes[] = {7962, 7963, 7964, 7997};
constexpr int kMasterSkillTreeWindow = 57, kInGameShopWindow = 65, kChaosCastleTimeWindow = 44;

using chat::Layout;

// The language service's code page and bytes per character; without a
// service UTF-8, one byte per character.
int CodePage() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->GetCodePage() : 65001;
}
int BytesPerCharacter() {
  const text::CLanguageService* service = text::CLanguageService::Global();
  return service != nullptr ? service->GetUtf8Bytes() : 1;
}
std::u16string ToWide(const std::string& text) {
  const text::CLanguageService* service = text::CLanguageService::Global();
  std::u16string wide;
  if (service != nullptr)
    service->ToWide(wide, text);
  else
    wide = client::platform::Utf8ToWide(text);
  return wide;
}

using chat::Fill;
using chat::PlayClick;
using chat::Rgba;

CNewUISystem* System() { return CNewUISystem::GetInstance(); }

int InputTextOffsetY() {
  // Read on the first call and kept for the run, so a change in the file shows only after a
  // restart.
  static const int offset = clientconfig::ReadIniInt(".\\Data\\Custom\\config.ini", "CHAT", "InputTextOffsetY", 4);
  return offset;
}

std::u16string Trimmed(const std::u16string& text, size_t max) { return text.substr(0, std::min(text.size(), max)); }

// Moves an existing entry to the end, or appends and drops the oldest past the cap.
template <typename T>
void PushHistory(std::vector<T>& history, const T& entry, size_t cap) {
  // An entry already present moves to the end without the list growing: a, b, c with a pushed
  // again becomes b, c, a. Only a new entry can push out the oldest. The cap must be at least 1,
  // because at zero the erase would run on an empty list.
  const auto it = std::find(history.begin(), history.end(), entry);
  if (it != history.end()) {
    history.erase(it);
  } else if (history.size() >= cap) {
    history.erase(history.begin());
  }
  history.push_back(entry);
}

}  // namespace

CNewUIChatInputBox* GetChatInputBox() { return Current(); }

// Shortens the bytes to at most max without leaving half a character at the end. UTF-8 and the
// four double-byte code pages each get their own search for the cut; in any other code page a byte
// counts as a character and the cut falls at max.
std::string CutAtCharacter(std::string bytes, size_t max, int codePage) {
  if (bytes.size() <= max) return bytes;
  size_t end = max;
  if (codePage == 65001) {
    // Back to the first byte of the sequence the cut would split.
    size_t start = end;
    while (start > 0 && (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80) --start;
    end = start;
  } else if (codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950) {
    // Double-byte text has to be walked from the front, because a trail byte can have the same
    // value as a lead byte and so cannot be told apart from behind. In code page 949, 41 B0 A1
    // with max 2 stops at 1, since the pair would end at 3.
    size_t i = 0;
    while (i < max) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      const bool lead = codePage == 932 ? ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) : c >= 0x81;
      const size_t step = lead ? 2 : 1;
      if (i + step > max) break;
      i += step;
    }
    end = i;
  }
  bytes.resize(end);
  return bytes;
}

CNewUIChatInputBox::CNewUIChatInputBox() { ResetFields(); }

CNewUIChatInputBox::~CNewUIChatInputBox() { Release(); }

void CNewUIChatInputBox::ResetFields() {
  visible_ = 1;
  enabled_ = 1;
  owner_ = nullptr;
  x_ = y_ = width_ = height_ = 0;
  historyIndex_ = whisperHistoryIndex_ = 0;
  hoveredButton_ = -1;
  inputMode_ = 0;
  systemLogSeparate_ = 0;
  allTypesShown_ = 1;
  whisperBoxShown_ = 1;
  f2State_ = 0;
  std::fill(std::begin(typeToggles_), std::end(typeToggles_), uint8_t{1});
  blockEditorOpen_ = 0;
  // The line's limit is in characters, worked out from a limit in bytes: 180 bytes at three bytes
  // per character would allow 60. The floor of 1 keeps a language service that reports zero from
  // causing a division by zero.
  const int bytes = std::max(1, BytesPerCharacter());
  maximumLength_ = static_cast<int>(kChatLineBytes) / bytes;
}

bool CNewUIChatInputBox::Create(CNewUIObjManager* manager, CNewUIChatLogWindow* chatLog, int x, int y) {
  // Releasing first lets Create run again on a box in use. The arguments are tested only
  // afterwards, so a call with a null manager or log leaves the box released.
  Release();
  if (manager == nullptr || chatLog == nullptr) return false;
  manager_ = manager;
  chatLog_ = chatLog;
  manager_->AddUIObj(kChatInputWindowId, this);
  messageBox_ = std::make_unique<CUITextInputBox>();
  messageBox_->InitOnMainWindow(176, 14, maximumLength_ - 1, 0);
  messageBox_->SetTextColor(255, 255, 230, 210);
  messageBox_->SetBackColor(0, 0, 0, 0);
  messageBox_->SetPlaceholderText("Escreva aqui...");
  whisperBox_ = std::make_unique<CUITextInputBox>();
  whisperBox_->InitOnMainWindow(50, 14, kChatWhisperNameMax, 0);
  whisperBox_->SetTextColor(255, 200, 200, 200);
  whisperBox_->SetBackColor(0, 0, 0, 0);
  SetFont(client::UiFontNormal);
  // The two fields name each other as tab target, so both must exist before this point.
  messageBox_->SetTabTarget(whisperBox_.get());
  whisperBox_->SetTabTarget(messageBox_.get());
  SetPosition(x, y);
  const int layout = Layout();
  // Layouts 1 and 2 never reach RenderClassic and so load no pictures; texturesLoaded_ tells
  // Release whether there is anything to unload.
  if (layout != 1 && layout != 2) {
    assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
    for (const InputTexture& t : kInputTextures) {
      // Byte 17 takes the background from the HUD folder.
      const std::string file = t.number == kChatBackTexture && client::GetClientCustomData().Flag17()
                                   ? std::string("Interface\\Hud\\newui_chat_back.jpg")
                                   : std::string(t.file);
      bitmaps.LoadImage(t.number, file, chat::kGlLinear, chat::kGlClampToEdge);
    }
    texturesLoaded_ = true;
  }
  blockList_.Create();
  // The panel's place is counted up from the bottom of the screen: a height of 480 puts its top at
  // 25.
  blockPanel_.Create(150, static_cast<int>(client::GetScreenHeight()) - 455);
  Show(false);
  // The flag is the reverse of the log's setting: it is 1, and its button lit, when the log does
  // not show system messages.
  systemLogSeparate_ = chatLog_->IsTypeShown(TYPE_SYSTEM_MESSAGE) ? 0 : 1;
  // Registered last, so GetChatInputBox does not hand out a box that is only partly built.
  Current() = this;
  return true;
}

void CNewUIChatInputBox::Release() {
  // Create calls this first and the destructor calls it again, so each step tests what it has to
  // give back and a second run finds nothing left to do.
  if (texturesLoaded_) {
    assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
    for (const InputTexture& t : kInputTextures) bitmaps.UnloadImage(t.number, true);
    texturesLoaded_ = false;
  }
  messageHistory_.clear();
  whisperHistory_.clear();
  messageBox_.reset();
  whisperBox_.reset();
  // The manager drops its entry for this box before the pointer to the manager is forgotten.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
  chatLog_ = nullptr;
  // Only the registered box clears the entry; releasing another one leaves the current box in
  // place.
  if (Current() == this) Current() = nullptr;
  ResetFields();
}

int CNewUIChatInputBox::WideY() const {
  const float s = hud::CurrentHudMetrics().scale;
  const float screenWidth = client::GetScreenWidth();
  // The margin comes down to half of what the screen width leaves beside 1224 scaled units. At
  // scale 1 and width 1280 it is 28, below 290, so the strip is lifted by 180 - 22 = 158; at
  // height 720 its top is then 720 - 480 + 382 - 158 = 464. From width 1804 on, the margin reaches
  // 290 and the lift is zero.
  const float margin = (640.0f - 1224.0f * s) / 2.0f + (screenWidth - 640.0f) / 2.0f;
  const int lift = margin >= 290.0f ? 0 : std::max(0, static_cast<int>(180.0f * s - 22.0f));
  return static_cast<int>(client::GetScreenHeight()) - 480 + 382 - lift;
}

void CNewUIChatInputBox::SetPosition(int x, int y) {
  const int layout = Layout();
  const int offset = InputTextOffsetY();
  int mx = 0, my = 0, wx = 0, wy = 0;
  // These layouts ignore the given position and centre the line: on a 640 by 480 screen it stands
  // at 186, 410. The others take x as given, and layout 6 replaces y with WideY. The fields are
  // placed from x_ and y_, so those must be set first.
  if (layout == 1 || layout == 2) {
    x_ = static_cast<int>((client::GetScreenWidth() - 640.0f) / 2.0f) + 186;
    y_ = static_cast<int>(client::GetScreenHeight()) - 480 + 410;
    width_ = 268;
    height_ = 22;
    mx = x_ + 10;
    my = y_ + 10;
    wx = x_ + 195;
    wy = y_ + 10;
  } else {
    x_ = x;
    y_ = layout == 6 ? WideY() : y;
    width_ = 281;
    height_ = 47;
    mx = x_ + (layout == 6 ? 70 : 72);
    my = y_ + 30 + offset;
    wx = x_ + (layout == 6 ? 17 : 5);
    wy = my;
  }
  if (messageBox_) messageBox_->SetPosition(mx, my);
  if (whisperBox_) whisperBox_->SetPosition(wx, wy);
}

bool CNewUIChatInputBox::IsOpen() const {
  // The window system's answer counts when there is one; the box's own visible flag serves only
  // without it.
  const CNewUISystem* system = System();
  return system != nullptr ? system->IsVisible(kChatInputWindowId) : IsVisible();
}

void CNewUIChatInputBox::HideSelf() {
  // Hiding goes through the window system only if it holds this very box under the id, so that
  // another box registered there is not hidden by mistake.
  if (CNewUISystem* system = System(); system != nullptr && system->GetWindow(kChatInputWindowId) == this)
    system->Hide(kChatInputWindowId);
  else
    Show(false);
}

void CNewUIChatInputBox::SetInputMode(int mode) {
  // Mode 4 is whispering, which is a state of the name field and not an input mode: inputMode_
  // keeps its value, and with it the prefix. The caret goes to the message if a name is already
  // there, otherwise to the name field.
  if (mode == 4) {
    if (whisperBoxShown_ == 0) {
      whisperBoxShown_ = 1;
      if (whisperBox_) whisperBox_->SetState(kTextBoxStateNormal);
    }
    if (!WhisperTarget().empty()) {
      if (messageBox_) messageBox_->GiveFocus(false);
    } else if (whisperBox_) {
      whisperBox_->GiveFocus(false);
    }
    return;
  }
  // A mode outside 0 to 3 becomes 0, which keeps the index into the prefixes and the lit picture
  // in range. Choosing one of these modes puts the whisper field away but does not erase the name
  // in it.
  inputMode_ = mode >= 0 && mode <= 3 ? mode : 0;
  if (whisperBoxShown_ != 0) {
    whisperBoxShown_ = 0;
    if (whisperBox_) whisperBox_->SetState(kTextBoxStateHidden);
  }
  if (IsVisible() && messageBox_) messageBox_->GiveFocus(false);
}

void CNewUIChatInputBox::SetWhisperText(const std::string& name) {
  if (whisperBox_) whisperBox_->SetText(name.c_str());
}

void CNewUIChatInputBox::SetWhisperTarget(const std::string& name) {
  // While the block list is open, a chosen name is meant for its name line and the whisper target
  // stays as it was.
  if (blockEditorOpen_ != 0) {
    blockPanel_.SetInputText(name);
    return;
  }
  SetWhisperText(name);
}

std::string CNewUIChatInputBox::WhisperTarget() const {
  if (!whisperBox_) return std::string();
  char name[kChatWhisperNameMax + 1] = {};
  whisperBox_->GetText(name, sizeof(name));
  // The length is bounded as well, so a name that fills the buffer without a terminator is still
  // read within it.
  return std::string(name, strnlen(name, kChatWhisperNameMax));
}

bool CNewUIChatInputBox::IsBlockedName(const std::string& name) const { return blockList_.IsBlocked(name); }

bool CNewUIChatInputBox::LeavesOutLinesOf(const std::string& name) {
  if (!IsBlockedName(name)) return false;
  // The log line is written only the first time a name is met; without the list of logged names
  // each line from a blocked sender would add one.
  if (std::find(leftOutNamesLogged_.begin(), leftOutNamesLogged_.end(), name) == leftOutNamesLogged_.end()) {
    leftOutNamesLogged_.push_back(name);
    ClientLogWrite("[ChatBlocked] Lines from \"%s\" are left out of the chat: the name is blocked.\r\n", name.c_str());
  }
  return true;
}

bool CNewUIChatInputBox::AddBlockedName(const std::string& name) {
  if (name.empty()) return false;
  if (IsBlockedName(name)) return true;
  // Takes the same path as a typed name, so it is cut to ten characters and saved. The answer then
  // comes from asking the list for the full name again, so a refused name and a name that had to
  // be cut both answer false.
  blockList_.SetInputText(name);
  blockList_.AddFromInput();
  return IsBlockedName(name);
}

bool CNewUIChatInputBox::UnblockName(const std::string& name) { return blockList_.Unblock(name); }

void CNewUIChatInputBox::SetBlockEditorOpen(bool open) {
  // Both values are read before the panel changes, because SetOpen hides the name line and the
  // flag is overwritten; they decide the focus and the log line below.
  const bool hadFocus = blockPanel_.HasFocus();
  const bool changed = (blockEditorOpen_ != 0) != open;
  blockEditorOpen_ = open ? 1 : 0;
  blockPanel_.SetOpen(open);
  if (changed && open) {
    // Where its first name and its remove button stand, for who drives it from outside.
    CUIListBox& list = blockPanel_.List();
    const CNewUIButton& remove = blockPanel_.RemoveButton();
    ClientLogWrite("> Block list opened with %d name(s); first row at %d,%d, %d high; remove at %d,%d.\r\n",
                   static_cast<int>(blockList_.GetNames().size()), list.X() + 20, list.Y() + 7 + list.LineHeight() / 2,
                   list.LineHeight(), static_cast<int>(remove.GetX() + remove.GetWidth() / 2),
                   static_cast<int>(remove.GetY() + remove.GetHeight() / 2));
  } else if (changed) {
    ClientLogWrite("> Block list closed.\r\n");
  }
  // Closing the panel hands the keys back to the open input line.
  if (!open && hadFocus && inputOpen_ && messageBox_) messageBox_->GiveFocus(false);
  // The owner handle must follow the focus that was just moved.
  KeepFocusOwner();
}

void CNewUIChatInputBox::KeepFocusOwner() {
  // A closed line has no owner: CloseInput sets owner_ to null, and this test keeps a later frame
  // from filling it again.
  if (!inputOpen_) return;
  if (blockEditorOpen_ != 0 && blockPanel_.HasFocus())
    owner_ = blockPanel_.NameInput()->GetHandle();
  else if (messageBox_)
    owner_ = messageBox_->GetHandle();
}


bool CNewUIChatInputBox::IsTyping() const {
  return (messageBox_ && messageBox_->HaveFocus()) || (whisperBox_ && whisperBox_->HaveFocus()) ||
         (blockEditorOpen_ != 0 && blockPanel_.HasFocus());
}

// One switch with the chat senders' local commands, which the whisper answer reads.
void CNewUIChatInputBox::SetWhisperBlocked(bool blocked) { network::SetWhisperRefused(blocked); }
bool CNewUIChatInputBox::IsWhisperBlocked() const { return network::IsWhisperRefused(); }

void CNewUIChatInputBox::SetFont(void* font) {
  if (messageBox_) messageBox_->SetFont(font);
  if (whisperBox_) whisperBox_->SetFont(font);
}

void CNewUIChatInputBox::SetInputText(const std::u16string& text) {
  if (messageBox_) messageBox_->SetTextW(text.c_str());
}

std::string CNewUIChatInputBox::GetInputText() const {
  if (!messageBox_) return std::string();
  // The buffer has two units more than the line can hold, and a negative count from the field is
  // read as an empty text.
  std::vector<char16_t> buffer(static_cast<size_t>(maximumLength_) + 2, 0);
  const int n = messageBox_->GetTextW(buffer.data(), static_cast<int>(buffer.size()));
  std::u16string wide(buffer.data(), static_cast<size_t>(std::max(0, n)));
  for (char16_t& c : wide) c = text::CLanguageService::ToHalfWidthChar(c);
  std::string out;
  text::CLanguageService::ToMultiByte(out, wide, CodePage());
  return out;
}

ChatLineClass CNewUIChatInputBox::ClassifyLine() const {
  const std::string text = GetInputText();
  const auto starts = [&](std::string_view p) { return text.compare(0, p.size(), p) == 0; };
  // The tests run in order of precedence. A whisper target wins over every prefix but a slash, so
  // commands can be typed while whispering. "@@" must come before "@", or such a line would be
  // taken for a guild line. Only a line without a mark falls back to the input mode.
  if (whisperBoxShown_ != 0 && !WhisperTarget().empty() && !starts("/")) return kClasses[4];
  if (starts("@@")) return kClasses[5];
  if (starts("~")) return kClasses[1];
  if (starts("@")) return kClasses[2];
  if (starts("$")) return kClasses[3];
  if (starts("/")) {
    // Five characters decide, whatever their case: "/Post hello" gives "/post" and class 6, and a
    // slash line with another start gives class 7. The cast to unsigned char is needed because
    // tolower is undefined for negative values.
    std::string head = text.substr(0, 5);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head == "/post" ? kClasses[6] : kClasses[7];
  }
  return kClasses[std::clamp(inputMode_, 0, 3)];
}

int CNewUIChatInputBox::GetInputWidth() const {
  const int layout = Layout();
  return IsVisible() && (layout == 1 || layout == 2) ? 268 : 281;
}

void CNewUIChatInputBox::OpenInput() {
  if (messageBox_) {
    messageBox_->SetState(kTextBoxStateNormal);
    messageBox_->SetTextW(u"");
    messageBox_->GiveFocus(false);
    owner_ = messageBox_->GetHandle();
  }
  if (whisperBox_) whisperBox_->SetState(whisperBoxShown_ != 0 ? kTextBoxStateNormal : kTextBoxStateHidden);
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  if (hooks.setCommandFilterText) hooks.setCommandFilterText("");
  // Comes before inputOpen_ is set, so closing the editor neither moves the focus nor touches
  // owner_, both of which were just set for the message field.
  SetBlockEditorOpen(false);
  inputOpen_ = true;
  ClientLogWrite("> Chat input opened.\r\n");
}

void CNewUIChatInputBox::CloseInput() {
  const int layout = Layout();
  if (layout != 1 && layout != 2 && chatLog_ != nullptr) chatLog_->HideFrame();
  // Comes before the fields are hidden and owner_ is cleared, because with the line still open it
  // can give the message field the focus and set owner_ again.
  SetBlockEditorOpen(false);
  if (messageBox_) messageBox_->SetState(kTextBoxStateHidden);
  if (whisperBox_) whisperBox_->SetState(kTextBoxStateHidden);
  owner_ = nullptr;
  client::platform::FocusMainWindow();
  // The window system runs the closing step of a hidden window too: only a
  // line that took input is logged as closed.
  if (inputOpen_) ClientLogWrite("> Chat input closed.\r\n");
  inputOpen_ = false;
}

// The caller passes the flag to flip, and F2 and the classic button each keep their own. f2State_
// starts at 0, so the first F2 shows all types, while allTypesShown_ starts at 1, so the first
// click hides them. Both overwrite the single type toggles.
void CNewUIChatInputBox::ToggleAllTypes(uint8_t& state) {
  if (chatLog_ == nullptr) return;
  if (state != 0) {
    chatLog_->HideAllTypes();
  } else {
    chatLog_->ShowAllTypes();
    // Showing all types leaves system messages out, so they are switched off again right after.
    chatLog_->SetTypeShown(TYPE_SYSTEM_MESSAGE, false);
  }
  state = state != 0 ? 0 : 1;
  std::fill(std::begin(typeToggles_), std::end(typeToggles_), state);
}

// Takes the line through its possible readings, and the first that fits ends it: empty text, a
// command that a hook handles, a whisper, a warp, and last plain chat with its emote. The word
// filter runs after the command hook and before the rest. Each way out calls finish, which empties
// and hides the line. Two forms of the text go along, bytes for comparing and logging and wide
// text for sending, and a change to one must be made to the other.
void CNewUIChatInputBox::SendTypedLine() {
  std::vector<char16_t> buffer(static_cast<size_t>(maximumLength_) + 2, 0);
  const int n = messageBox_ ? messageBox_->GetTextW(buffer.data(), static_cast<int>(buffer.size())) : 0;
  const std::u16string typed = Trimmed(std::u16string(buffer.data(), static_cast<size_t>(std::max(0, n))),
                                       static_cast<size_t>(maximumLength_));
  const std::string whisperName = WhisperTarget();
  std::u16string wide = typed;
  // In mode 1 the text hi becomes ~hi. A line that starts with a slash gets no mark, because
  // commands are recognised by their first character.
  if (wide.empty() || wide[0] != u'/') wide = std::u16string(kModePrefixes[std::clamp(inputMode_, 0, 3)]) + wide;
  const int codePage = CodePage();
  std::string text;
  text::CLanguageService::ToMultiByte(text, wide, codePage);
  if (text.size() > kChatLineBytes) {
    // The line keeps what fits, whole characters only, in both forms.
    text = CutAtCharacter(text, kChatLineBytes, codePage);
    wide = client::platform::MultiByteToWideString(text, static_cast<unsigned>(codePage));
  }

  // The history positions go back to 0 here, so the next Up starts from the newest entry.
  const auto finish = [this] {
    if (messageBox_) messageBox_->SetTextW(u"");
    historyIndex_ = whisperHistoryIndex_ = 0;
    SaveIMEStatus();
    HideSelf();
  };
  if (text.empty()) {
    finish();
    return;
  }
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  // A command taken by the hook ends here: it is not filtered, sent or put into the history.
  if (hooks.processChatCommand && hooks.processChatCommand(text)) {
    finish();
    return;
  }
  if (ContainsFilteredWord(text, true)) {
    // A line with a filtered word is not dropped; its whole text is replaced, and the replacement
    // goes on through the steps below.
    text = text::GetGlobalText(kChatFilteredText);
    wide = ToWide(text);
  }
  const world::CHARACTER* hero = world::Hero;
  // Both the shown field and a name are needed. With the field put away by F3 or a mode button,
  // the same line goes out as chat although the name is kept.
  if (whisperBoxShown_ != 0 && !whisperName.empty()) {
    // Cut once more, because a text that fits in the code page can be longer in UTF-8: 90 Korean
    // syllables take 180 bytes in code page 949 but 270 in UTF-8.
    const std::string utf8 = CutAtCharacter(client::platform::WideToUtf8(wide), kChatLineBytes, 65001);
    network::SendRequestWhisper(whisperName.c_str(), utf8.c_str());
    // The log names the other side of the talk, as with a whisper received:
    // under the hero's own name the line would not say whom it went to.
    if (chatLog_ != nullptr) chatLog_->AddText(whisperName, text, TYPE_WHISPER_MESSAGE, 0, nullptr);
    ClientLogWrite("[CHAT] whisper sent to %s\r\n", whisperName.c_str());
    PushHistory(whisperHistory_, whisperName, static_cast<size_t>(kChatWhisperHistoryMax));
    finish();
    return;
  }
  const std::string moveWord = text::GetGlobalText(kChatMoveCommandText);
  if (!moveWord.empty() && text.compare(0, moveWord.size(), moveWord) == 0) {
    // The extra 1 skips the separator after the command word: if the word is "/move", then "/move
    // abc" gives "abc". The word alone, or with only a space after it, gives an empty target.
    const std::string target = text.size() > moveWord.size() + 1 ? text.substr(moveWord.size() + 1) : std::string();
    // Without the hook no warp can be found, and -1 leads to the message for the player below.
    const int index = hooks.moveTargetIndex ? hooks.moveTargetIndex(target) : -1;
    SaveOptionsBeforeMove(world::CurrentWorld(), index);
    if (index < 0) {
      // No warp of the list goes by that name: the player reads why nothing moves.
      const std::string why = "Nenhum destino \"" + target + "\" na lista de teleporte.";
      ClientLogWrite("[WARP] no warp named \"%s\" in the warp list; nothing sent\r\n", target.c_str());
      if (chatLog_ != nullptr) chatLog_->AddText("", why, TYPE_ERROR_MESSAGE, 0, nullptr);
      finish();
      return;
    }
    if (hooks.sendMoveCommand) hooks.sendMoveCommand(hooks.moveCheckValue ? hooks.moveCheckValue() : 0, index);
    finish();
    return;
  }
  const bool costume = hero != nullptr && std::find(std::begin(kEmoteCostumes), std::end(kEmoteCostumes),
                                                    hero->Object.Type) != std::end(kEmoteCostumes);
  const bool heroFlag = hooks.heroEmoteFlag && hooks.heroEmoteFlag();
  // The emote step is left out only for a hero in one of the listed costumes whose flag is not
  // set; a missing flag hook counts as not set. The line itself is sent either way.
  if (!(costume && !heroFlag) && hooks.processChatEmote) hooks.processChatEmote(text);
  // The sender cuts at 180 UTF-8 bytes; a cut of ours ends on a character.
  const std::u16string sent =
      client::platform::Utf8ToWide(CutAtCharacter(client::platform::WideToUtf8(wide), kChatLineBytes, 65001));
  network::SendRequestChatWide(sent);
  // The history keeps the text as it was sent, with its mark and after any cut. Whispers record
  // only the target's name, in their own list, and warps record nothing.
  PushHistory(messageHistory_, sent, static_cast<size_t>(kChatMessageHistoryMax));
  finish();
}

// Answers true when the key was used and false when it means nothing in the present state, so that
// UpdateKeyEvent can go on to the next key.
bool CNewUIChatInputBox::HandleKey(int vk) {
  CNewUISystem* system = System();
  const bool open = IsOpen();
  const bool frame = chatLog_ != nullptr && chatLog_->IsFrameShown();
  switch (vk) {
    case kChatKeyF2:
      ToggleAllTypes(f2State_);
      PlayClick();
      return true;
    case kChatKeyF3:
      if (whisperBoxShown_ != 0) {
        whisperBoxShown_ = 0;
        if (whisperBox_) whisperBox_->SetState(kTextBoxStateHidden);
        if (open && messageBox_) messageBox_->GiveFocus(false);
      } else {
        whisperBoxShown_ = 1;
        // With the line closed only the flag changes; OpenInput reads it and shows the field then.
        if (whisperBox_ && open) whisperBox_->SetState(kTextBoxStateNormal);
      }
      return true;
    case kChatKeyF4:
      // Without the log's frame there is nothing to resize, and the key is left unused.
      if (!frame) return false;
      chatLog_->GrowShownLines();
      chatLog_->UpdateHeight();
      chatLog_->UpdateScrollThumb();
      PlayClick();
      return true;
    case kChatKeyF5:
      if (!open || chatLog_ == nullptr) return false;
      if (frame)
        chatLog_->HideFrame();
      else
        chatLog_->ShowFrame();
      PlayClick();
      return true;
    case kChatKeyF6:
    case kChatKeyF8:
    case kChatKeyF9: {
      if (!IsVisible() || chatLog_ == nullptr) return false;
      // The slots follow the input modes, so F6, F8 and F9 flip slots 0, 2 and 3; no key here
      // flips slot 1 on its own.
      const int slot = vk == kChatKeyF6 ? 0 : vk == kChatKeyF8 ? 2 : 3;
      const int type = vk == kChatKeyF6 ? TYPE_CHAT_MESSAGE : vk == kChatKeyF8 ? TYPE_GUILD_MESSAGE : TYPE_GENS_MESSAGE;
      typeToggles_[slot] = typeToggles_[slot] != 0 ? 0 : 1;
      chatLog_->SetTypeShown(type, typeToggles_[slot] != 0);
      PlayClick();
      return true;
    }
    case kChatKeyPageUp:
    case kChatKeyPageDown: {
      if (!frame) return false;
      // One page is as many lines as the log shows at present.
      const int step = chatLog_->GetShownLineCount();
      chatLog_->SetScrollIndex(chatLog_->GetScrollIndex() + (vk == kChatKeyPageUp ? -step : step));
      chatLog_->UpdateScrollThumb();
      return true;
    }
    case kChatKeyEnter:
      // Enter has three meanings, tested in this order: it opens a closed line, blocks the name
      // typed in the block panel, or sends the message. The master skill tree and the shop window
      // keep a closed line from opening and leave the key unused.
      if (!open) {
        const bool blocked = system != nullptr &&
                             (system->IsVisible(kMasterSkillTreeWindow) || system->IsVisible(kInGameShopWindow));
        if (blocked) return false;
        const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
        const bool razoz = hooks.razozUdezovWorld && hooks.razozUdezovWorld();
        if (!(razoz && system != nullptr && system->IsVisible(kChaosCastleTimeWindow))) {
          // When the window system holds this box, showing it there is enough; otherwise the box
          // is shown and OpenInput is called directly.
          if (system != nullptr && system->GetWindow(kChatInputWindowId) == this)
            system->Show(kChatInputWindowId);
          else {
            Show(true);
            OpenInput();
          }
          client::platform::RestoreImeConversion();
        }
        // The key counts as used even when the castle time window kept the line closed.
        return true;
      }
      // Must come before IsTyping, which is also true while the block panel's name line has the
      // focus; in the other order Enter there would send the chat line.
      if (blockEditorOpen_ != 0 && blockPanel_.HasFocus()) {
        blockPanel_.AddFromInput();
        return true;
      }
      if (IsTyping()) {
        SendTypedLine();
        return true;
      }
      return false;
    case kChatKeyUp:
    case kChatKeyDown: {
      const int delta = vk == kChatKeyUp ? -1 : 1;
      if (messageBox_ && messageBox_->HaveFocus() && !messageHistory_.empty()) {
        const int count = static_cast<int>(messageHistory_.size());
        // The index wraps at both ends. With three entries and the index at 0, Up gives -1 and so
        // 2, the newest, and the next Up gives 1. The text in the field is replaced by the entry.
        historyIndex_ += delta;
        if (historyIndex_ < 0) historyIndex_ = count - 1;
        if (historyIndex_ >= count) historyIndex_ = 0;
        messageBox_->SetTextW(messageHistory_[static_cast<size_t>(historyIndex_)].c_str());
        return true;
      }
      if (whisperBox_ && whisperBox_->HaveFocus() && whisperBoxShown_ != 0 && !whisperHistory_.empty()) {
        const int count = static_cast<int>(whisperHistory_.size());
        whisperHistoryIndex_ += delta;
        if (whisperHistoryIndex_ < 0) whisperHistoryIndex_ = count - 1;
        if (whisperHistoryIndex_ >= count) whisperHistoryIndex_ = 0;
        whisperBox_->SetText(whisperHistory_[static_cast<size_t>(whisperHistoryIndex_)].c_str());
        return true;
      }
      return false;
    }
    case kChatKeyEscape:
      if (!open) return false;
      HideSelf();
      PlayClick();
      return true;
    default:
      return false;
  }
}

bool CNewUIChatInputBox::UpdateKeyEvent() {
  static constexpr int kKeys[] = {kChatKeyF2,     kChatKeyF3,       kChatKeyF4,    kChatKeyF5,  kChatKeyF6,
                                  kChatKeyF8,     kChatKeyF9,       kChatKeyPageUp, kChatKeyPageDown,
                                  kChatKeyEnter,  kChatKeyUp,       kChatKeyDown,  kChatKeyEscape};
  // The first pressed key that HandleKey uses ends the step with false; a pressed key that it
  // refuses does not stop the later ones from being tried.
  for (int vk : kKeys)
    if (IsKeyPress(vk) && HandleKey(vk)) return false;
  return true;
}

bool CNewUIChatInputBox::Update() {
  KeepFocusOwner();
  if (Layout() == 6) {
    // The wide strip's height depends on the screen size and the HUD scale, which can change while
    // the game runs, so it is worked out on each update and the fields move only when it differs.
    const int y = WideY();
    if (y != y_) SetPosition(0, y);
  }
  return true;
}

// The factors are not used: the position is worked out again from the current screen, with x back
// at 0.
void CNewUIChatInputBox::Rescale(double, double) { SetPosition(0, y_); }

float CNewUIChatInputBox::GetLayerDepth() {
  if (!IsVisible()) return 6.9f;
  // While visible, layouts 3, 4 and 6 lift the line to 10.7; a hidden box keeps the lower depth in
  // every layout.
  const int layout = Layout();
  return layout == 3 || layout == 4 || layout == 6 ? 10.7f : 6.9f;
}

bool CNewUIChatInputBox::HandleClassicMouse() {
  // The ten cells are 27 units wide and stand in groups of four, three and three with small gaps:
  // the fourth ends at 108 and the fifth starts at 114, the seventh ends at 195 and the eighth
  // starts at 200.
  static constexpr int kCellX[] = {0, 27, 54, 81, 114, 141, 168, 200, 227, 254};
  static constexpr int kTooltips[] = {1681, 1682, 1683, 3321, 1684, 1685, 1774, 1686, 751, 752};
  (void)kTooltips;
  hoveredButton_ = -1;
  for (int cell = 0; cell < 10; ++cell) {
    const int hoverX = x_ + kCellX[cell] + (cell >= 7 ? 1 : 0);
    if (CheckMouseIn(static_cast<float>(hoverX), static_cast<float>(y_), 27, 26)) hoveredButton_ = cell;
  }
  // The hovered cell is found on every step because RenderClassic draws its tooltip; clicks are
  // looked at only when the left button is released.
  if (!IsKeyRelease(kKeyLeftButton)) return false;
  if (HandleExtraButtons()) return true;
  for (int cell = 0; cell < 10; ++cell) {
    if (!press_.ReleasedIn(static_cast<float>(x_ + kCellX[cell]), static_cast<float>(y_), 27, 26)) continue;
    const bool frame = chatLog_ != nullptr && chatLog_->IsFrameShown();
    switch (cell) {
      case 0: case 1: case 2: case 3: SetInputMode(cell); break;
      // This cell switches whether whispers are refused and is not an input mode, which is why it
      // does not go to SetInputMode.
      case 4: SetWhisperBlocked(!IsWhisperBlocked()); break;
      case 5: systemLogSeparate_ = systemLogSeparate_ != 0 ? 0 : 1; break;
      case 6: ToggleAllTypes(allTypesShown_); break;
      case 7:
        if (chatLog_ == nullptr) break;
        if (frame) chatLog_->HideFrame(); else chatLog_->ShowFrame();
        break;
      case 8:
        // Without the frame the click is still taken, so it does not reach what lies behind, but
        // nothing changes and no sound plays.
        if (!frame) return true;
        chatLog_->GrowShownLines();
        chatLog_->UpdateHeight();
        chatLog_->UpdateScrollThumb();
        break;
      case 9:
        if (!frame) return true;
        chatLog_->CycleBackgroundAlpha();
        break;
    }
    PlayClick();
    return true;
  }
  return false;
}

// The extra buttons sit 26 units below the top edge (on the wide layout's
// strip, past the message field), the first at x + 254, the second 27 units
// to its left; a click on either is taken.
bool CNewUIChatInputBox::HandleExtraButtons() {
  // Bit 0x02 is the block list's button and bit 0x01 the other one. With both set they stand at x_
  // + 254 and x_ + 227; with only 0x01 set, that button moves into the first place.
  const int extras = client::GetClientCustomData().FeatureByte(17) & 0x03;
  const float buttonY = static_cast<float>(y_ + 26);
  float buttonX = static_cast<float>(x_ + 254);
  if ((extras & 0x02) != 0) {
    if (press_.ReleasedIn(buttonX, buttonY, 27, 21)) {
      SetBlockEditorOpen(blockEditorOpen_ == 0);
      PlayClick();
      return true;
    }
    buttonX -= 27;
  }
  return (extras & 0x01) != 0 && CheckMouseIn(buttonX, buttonY, 27, 21);
}


bool CNewUIChatInputBox::UpdateMouseEvent() {
  if (!IsOpen()) return true;
  // The press has to be brought up to date before the button tests below ask where it began or
  // ended.
  press_.Update();
  // The open panel gets the mouse before the line, and a mouse over it ends the step. Its name
  // line may have just taken the focus, so the owner is set before that exit.
  if (blockEditorOpen_ != 0) {
    blockPanel_.UpdateInput();
    KeepFocusOwner();
    if (blockPanel_.UpdateMouseEvent()) return false;
  }
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  if (IsVisible() && IsKeyRelease(2) && hooks.playerNameUnderMouse) {
    const std::string name = hooks.playerNameUnderMouse();
    // An empty name, with no player under the mouse, leaves the present whisper target alone.
    if (!name.empty()) SetWhisperText(name);
  }
  // A press on either field puts the caret there.
  if (messageBox_) messageBox_->DoMouseAction();
  if (whisperBox_ && whisperBoxShown_ != 0) whisperBox_->DoMouseAction();
  const int layout = Layout();
  const int offset = InputTextOffsetY();
  if (layout == 6) {
    const float stripY = static_cast<float>(y_ + offset + 26);
    const bool overIcon = CheckMouseIn(static_cast<float>(x_), stripY, 15, 18);
    // The label reacts only while the whisper field is put away; when it is shown, the field
    // stands there and needs the click itself.
    const bool overLabel = whisperBoxShown_ == 0 && CheckMouseIn(static_cast<float>(x_ + 15), stripY, 52, 18);
    const bool began = press_.BeganIn(static_cast<float>(x_), stripY, 15, 18) ||
                       (whisperBoxShown_ == 0 && press_.BeganIn(static_cast<float>(x_ + 15), stripY, 52, 18));
    // The press must have begun on the icon or label as well as ended there, so a drag that is let
    // go over them does not open the menu.
    if ((overIcon || overLabel) && began && IsKeyRelease(kKeyLeftButton) && chatLog_ != nullptr) {
      chatLog_->ToggleModeMenu();
      return false;
    }
    // The extra buttons stand at the strip's right end, past the message field.
    if (HandleExtraButtons()) return false;
    // False over the strip keeps the mouse for the input line; elsewhere true lets it pass on.
    return !CheckMouseIn(static_cast<float>(x_), stripY, 281, 18);
  }
  if (layout != 1 && layout != 2 && HandleClassicMouse()) return false;
  return !CheckMouseIn(static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(width_),
                       static_cast<float>(height_));
}

void CNewUIChatInputBox::RenderClassic() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTestWhite();
  RenderImage(kChatBackTexture, static_cast<float>(x_), static_cast<float>(y_), 281, 47);
  const float y = static_cast<float>(y_);
  // Mode 2 draws picture 31281 at x_ + 54, over the third cell. The lit pictures below lie on the
  // background at the cell positions that HandleClassicMouse tests.
  RenderImage(31279 + inputMode_, static_cast<float>(x_ + 27 * inputMode_), y, 27, 26);
  if (IsWhisperBlocked()) RenderImage(31283, static_cast<float>(x_ + 114), y, 27, 26);
  if (allTypesShown_ != 0) RenderImage(31285, static_cast<float>(x_ + 168), y, 27, 26);
  if (systemLogSeparate_ != 0) RenderImage(31284, static_cast<float>(x_ + 141), y, 27, 26);
  if (chatLog_ != nullptr && chatLog_->IsFrameShown()) {
    RenderImage(31286, static_cast<float>(x_ + 200), y, 27, 26);
    RenderImage(31287, static_cast<float>(x_ + 227), y, 27, 26);
    RenderImage(31288, static_cast<float>(x_ + 254), y, 27, 26);
  }
  if (hoveredButton_ >= 0) {
    static constexpr int kTooltips[] = {1681, 1682, 1683, 3321, 1684, 1685, 1774, 1686, 751, 752};
    const int d = hoveredButton_;
    const std::string tip = text::GetGlobalText(kTooltips[d]);
    IKitTextRenderer& text = KitText();
    // The text's width comes in pixels and is divided by the horizontal scale to give UI units; a
    // scale that is not positive counts as 1 to avoid dividing by zero.
    const float scale = KitScaleX() > 0 ? KitScaleX() : 1.0f;
    const int half = static_cast<int>(static_cast<float>(text.GetTextExtentPoint(tip.c_str()).cx) / scale) / 2;
    // Follows the gaps between the groups of cells, then steps back by half the text to centre it.
    // For cell 5 it is 135 + 6 + 16, so x_ + 157, close to the middle of the cell's span from 141
    // to 168.
    const int tx = x_ + 27 * d + 6 * (d / 3) + (d >= 4 && d <= 6 ? 16 : 10) + (d >= 7 ? 12 : 0) - half;
    RenderTextWithColors(tip.c_str(), tx, y_ - 13, 0, 0, 0xFFFFFFFFu, Rgba(0, 0, 0, 180), 1);
  }
}

void CNewUIChatInputBox::RenderWide() {
  IKitDrawLayer& layer = KitDraw();
  layer.EnableAlphaTest(true);
  // The same height that UpdateMouseEvent tests in layout 6; the two must change together.
  const float stripY = static_cast<float>(y_ + 26 + InputTextOffsetY());
  Fill(static_cast<float>(x_), stripY, 281, 18, 0, 0, 0, 0.55f);
  // The whisper box shows its panel only while it holds a name or is being
  // typed into; the ":" after the name marks whisper mode.
  const bool named = whisperBoxShown_ != 0 && !WhisperTarget().empty();
  const bool whisperInUse = named || (whisperBoxShown_ != 0 && whisperBox_ && whisperBox_->HaveFocus());
  if (whisperInUse) Fill(static_cast<float>(x_ + 15), stripY + 2, 52, 14, 0.35f, 0.05f, 0.08f, 0.8f);
  const bool hover = CheckMouseIn(static_cast<float>(x_), stripY, 15, 18);
  const float bright = hover ? 0.95f : 0.65f;
  for (int bar = 0; bar < 3; ++bar)
    Fill(static_cast<float>(x_ + 4), stripY + 5.0f + 3.5f * static_cast<float>(bar), 8, 1.5f, bright, bright, bright, 1);
  IKitTextRenderer& text = KitText();
  text.SetFont(kKitFontNormal);
  text.SetBgColor(0);
  // One of three things stands at the left: the colon after a target's name, nothing while an
  // empty name field is being typed into, or the label of the line's class, which follows the text
  // as it is typed.
  if (named) {
    text.SetTextColor(Rgba(255, 150, 220, 255));
    text.RenderText(x_ + 66, static_cast<int>(stripY) + 3, ":", 0, 0, 1);
  } else if (!whisperInUse) {
    const ChatLineClass line = ClassifyLine();
    text.SetTextColor(Rgba(line.r, line.g, line.b, 255));
    text.RenderText(x_ + 16, static_cast<int>(stripY) + 3, line.label, 0, 0, 1);
  }
  if ((client::GetClientCustomData().FeatureByte(17) & 0x02) != 0) RenderWideBlockButton(stripY);
}

// The block list's button on the wide strip: a padlock, lit while the list is open.
void CNewUIChatInputBox::RenderWideBlockButton(float stripY) {
  const float left = static_cast<float>(x_ + 256);
  // The hover area starts 2 units left of the picture, at x_ + 254, where HandleExtraButtons tests
  // the click.
  const bool hover = CheckMouseIn(left - 2, stripY, 27, 18);
  const float back = blockEditorOpen_ != 0 ? 0.45f : hover ? 0.3f : 0.18f;
  Fill(left, stripY + 2, 23, 14, back, back * 0.8f, back * 0.4f, 0.85f);
  const float c = blockEditorOpen_ != 0 || hover ? 1.0f : 0.75f;
  // The shackle's two posts and bar, then the body.
  Fill(left + 8, stripY + 4, 1.5f, 5, c, c * 0.85f, c * 0.5f, 1);
  Fill(left + 13.5f, stripY + 4, 1.5f, 5, c, c * 0.85f, c * 0.5f, 1);
  Fill(left + 8, stripY + 4, 7, 1.5f, c, c * 0.85f, c * 0.5f, 1);
  Fill(left + 6.5f, stripY + 8.5f, 10, 6, c, c * 0.85f, c * 0.5f, 1);
}

bool CNewUIChatInputBox::Render() {
  const int layout = Layout();
  // The background goes first, so the fields and their text lie over it.
  if (layout == 6)
    RenderWide();
  else if (layout != 1 && layout != 2)
    RenderClassic();
  if (messageBox_) messageBox_->Render();
  if (whisperBox_) {
    if (whisperBoxShown_ != 0) {
      whisperBox_->Render();
    } else if (!WhisperTarget().empty() && layout != 6) {
      // The wide strip draws the line's class label where the put-away name
      // would stand, so there the name is left out until F3 shows it again.
      Fill(static_cast<float>(whisperBox_->GetX()), static_cast<float>(whisperBox_->GetY()), 50, 14, 0.4f, 0.0f,
           0.0f, 0.25f);
      RenderTextWithColors(WhisperTarget().c_str(), whisperBox_->GetX(), whisperBox_->GetY(), 0, 0,
                           Rgba(255, 255, 255, 100), 0, 1);
    }
  }
  if (inputOpen_) {
    const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
    const std::string typed = GetInputText();
    if (hooks.renderCommandSuggestions && !typed.empty() && typed[0] == '/') {
      // The box stands over the chat log's lines: it reaches left to where
      // their text starts (a unit left of it in the wide look), else the
      // first letters of the lines behind it show beside its edge.
      int boxX = x_ + 5, boxWidth = GetInputWidth();
      if (chatLog_ != nullptr && chatLog_->IsLogShown() && chatLog_->LineTextLeft() < boxX &&
          chatLog_->X() + chatLog_->Width() > boxX) {
        // Only the left edge moves: for a box at 105 and log text starting at 98, the width grows
        // by 7 and the box starts at 98, with its right edge unchanged. The width must be worked
        // out before boxX is overwritten.
        boxWidth += boxX - chatLog_->LineTextLeft();
        boxX = chatLog_->LineTextLeft();
      }
      hooks.renderCommandSuggestions(boxX, y_ - 10, typed, boxWidth);
    }
  }
  // Drawn last, so the open panel covers the line and the suggestions where they overlap.
  if (blockEditorOpen_ != 0) blockPanel_.Render();
  KitDraw().DisableAlphaBlend();
  return true;
}

}  // namespace qx::ui
