// The store side of the chat log: the lists, AddText and its parts, the
// queries other windows make, creation and release.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "app/ClientClock.h"
#include "app/ClientCustomData.h"
#include "app/ClientWindowContext.h"
#include "app/UiFonts.h"
#include "assets/InventoryItem.h"
#include "assets/GlobalBitmap.h"
#include "audio/AudioService.h"
#include "platform/TextConversion.h"
#include "text/LanguageService.h"
#include "ui/ChatDrawing.h"
#include "ui/ChatInputBox.h"
#include "ui/ChatLogWindow.h"
#include "ui/ChatNeighbours.h"
#include "ui/ChatWordFilter.h"
#include "ui/NewUIManager.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/TextInputBox.h"
#include "ui/kit/KitText.h"
#include "world/items/ItemBytes.h"

namespace qx::ui {

namespace {

// Keeps the chat log as one list per message type, where each list owns its own records and list 0
// also gets a copy of what StorePart stores. A new text passes through AddText, which applies the
// sender and word filters, then InsertLine, which splits it by drawn width and moves the scroll
// position, then StorePart and Append, which write the records and hold a list to its cap. Records
// take their ids from one shared counter, and the decoded item of the hovered link is cached under
// such an id, so removing a record must also drop that cache. Create starts by calling Release, so
// it can be repeated.
constexpr const char* kTypeNames[kChatMessageTypeCount] = {
    "TYPE_ALL_MESSAGE",   "TYPE_CHAT_MESSAGE",  "TYPE_WHISPER_MESSAGE", "TYPE_SYSTEM_MESSAGE",
    "TYPE_ERROR_MESSAGE", "TYPE_PARTY_MESSAGE", "TYPE_GUILD_MESSAGE",   "TYPE_UNION_MESSAGE",
    "TYPE_GM_MESSAGE",    "TYPE_GENS_MESSAGE",  "TYPE_POST_MESSAGE"};

// Matched as lower-case pieces of the text, so "compr" finds both "compro" and "Comprar". New
// entries must be lower case, because IsTradeLine lowers the line and not the word.
constexpr const char* kTradeWords[] = {"vend", "compr", "troc", "sell", "buy", "wts", "wtb",
                                       "s>",   "b>",    "s=",   "b=",   "s>>", "zen"};

// The scroll-bar pictures the window loads and releases.
struct ChatTexture {
  int number;
  const char* file;
  bool repeat;
};
// Create loads this table and Release unloads it by the same numbers, so a picture added here is
// handled on both sides. The one tiled picture is loaded with repeat wrapping, the others are
// clamped to their edge.
constexpr ChatTexture kChatTextures[] = {
    {31269, "Interface\\newui_scrollbar_up.tga", false},    {31270, "Interface\\newui_scrollbar_m.tga", true},
    {31271, "Interface\\newui_scrollbar_down.tga", false},  {31272, "Interface\\newui_scroll_on.tga", false},
    {31273, "Interface\\newui_scroll_off.tga", false},      {31274, "Interface\\newui_scrollbar_stretch.jpg", false}};

// One counter serves all lists. It is raised before use, so the first record gets id 1 and 0 stays
// free to mean that no link is cached.
uint32_t& SequenceCounter() {
  static uint32_t counter = 0;
  return counter;
}

}  // namespace

// The name table is indexed by the type value, so its order has to follow the enum.
std::string_view ChatMessageTypeName(int type) {
  return IsChatMessageType(type) ? std::string_view(kTypeNames[type]) : std::string_view();
}

int GetMessageTypeByName(std::string_view name) {
  // Built once, on the first call. The keys are views of string literals, which live as long as
  // the program, so the map holds no dangling names.
  static const std::unordered_map<std::string_view, int> byName = [] {
    std::unordered_map<std::string_view, int> map;
    for (int t = 0; t < kChatMessageTypeCount; ++t) map.emplace(kTypeNames[t], t);
    return map;
  }();
  const auto it = byName.find(name);
  return it == byName.end() ? TYPE_CHAT_MESSAGE : it->second;
}

// The link item is created before anything else runs, because Release and ForgetLinkCache write to
// it without a null test.
CNewUIChatLogWindow::CNewUIChatLogWindow() : linkItem_(std::make_unique<assets::ITEM>()) { ResetFields(); }

CNewUIChatLogWindow::~CNewUIChatLogWindow() { Release(); }

// Sets the state a window has before Create. It leaves the lists, tabs and styles alone, which
// Release and the load methods look after.
void CNewUIChatLogWindow::ResetFields() {
  x_ = y_ = 0;
  thumbX_ = thumbY_ = 0;
  const int layout = chat::Layout();
  width_ = layout == 1 || layout == 2 ? 268 : 281;
  height_ = 0;
  shownLines_ = 6;
  shownType_ = 0;
  // -1 means that no line is at the bottom of the view, which is the state of an empty list.
  scrollIndex_ = -1;
  backgroundAlpha_ = 0.6f;
  mouseState_ = 0;
  frameShown_ = 0;
  hovered_ = false;
  hoveredLine_ = 0;
  slideOffset_ = 0.0f;
  // System messages start hidden and the other types shown. In the wide layout ApplyTabMask
  // replaces these flags when a tab is chosen.
  for (int t = 0; t < kChatMessageTypeCount; ++t) typeShown_[t] = t == TYPE_SYSTEM_MESSAGE ? 0 : 1;
  // Only the wide layout's trade tab shows trade lines alone; it sets that again as it is chosen.
  tradeOnly_ = false;
}

bool CNewUIChatLogWindow::Create(CNewUIObjManager* manager, int x, int y, int lineCount) {
  // Drops textures, lines and the registration of an earlier Create. This comes before the null
  // test, so a call with a null manager still empties the log and then returns false.
  Release();
  if (manager == nullptr) return false;
  manager_ = manager;
  manager_->AddUIObj(kChatLogWindowId, this);
  x_ = x;
  y_ = y;
  SetShownLineCount(lineCount);
  assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
  for (const ChatTexture& t : kChatTextures)
    bitmaps.LoadImage(t.number, t.file, chat::kGlLinear, t.repeat ? chat::kGlRepeat : chat::kGlClampToEdge);
  texturesLoaded_ = true;
  LoadChatStyles();
  // Layout 6 is the one with tabs. The order matters: SelectTab needs the tabs and the active
  // index that LoadChatTabs reads, and LoadChatSettings comes last so that the stored line count
  // replaces the 12 set here.
  if (chat::Layout() == 6) {
    SetShownLineCount(12);
    frameShown_ = 0;
    tabNameBox_ = std::make_unique<CUITextInputBox>();
    tabNameBox_->InitOnMainWindow(150, 14, 20, 0);
    tabNameBox_->SetTextColor(255, 255, 230, 210);
    tabNameBox_->SetBackColor(25, 0, 0, 0);
    tabNameBox_->SetFont(client::UiFontNormal);
    tabNameBox_->SetState(kTextBoxStateHidden);
    LoadChatTabs();
    SelectTab(activeTab_);
    LoadChatSettings();
  }
  return true;
}

void CNewUIChatLogWindow::Unregister() {
  // The manager holds a plain pointer to this window, so it is told to drop it before our own
  // pointer to the manager is cleared.
  if (manager_ != nullptr) manager_->RemoveUIObj(this);
  manager_ = nullptr;
}

void CNewUIChatLogWindow::Release() {
  // The flag keeps the unloading paired with one load, so calling Release twice, as Create and the
  // destructor may do, releases the pictures once.
  if (texturesLoaded_) {
    assets::CGlobalBitmap& bitmaps = assets::CGlobalBitmap::GetInstance();
    for (const ChatTexture& t : kChatTextures) bitmaps.UnloadImage(t.number, true);
    texturesLoaded_ = false;
  }
  filterWords_.clear();
  // The styles come again from the file at the next Create.
  styles_.clear();
  for (ChatLineList& list : lists_) list.clear();
  // The lists are cleared without ForgetLinkCache, so the cached link is reset by hand here.
  linkLineId_ = 0;
  linkValid_ = false;
  linkItem_->Type = -1;
  scrollIndex_ = -1;
  tabNameBox_.reset();
  tabDialogOpen_ = false;
  Unregister();
  ResetFields();
}

// The returned list stays owned by the window; a type outside the table gives null, which callers
// test for.
ChatLineList* CNewUIChatLogWindow::List(int type) { return IsChatMessageType(type) ? &lists_[type] : nullptr; }

const ChatLineList* CNewUIChatLogWindow::GetMessageList(int type) const {
  return IsChatMessageType(type) ? &lists_[type] : nullptr;
}

int CNewUIChatLogWindow::GetLineCount(int type) const {
  return IsChatMessageType(type) ? static_cast<int>(lists_[type].size()) : 0;
}

// Copies the records, so the result stays valid when lines are later removed. It covers the list
// of all messages, oldest first.
std::vector<ChatLine> CNewUIChatLogWindow::Lines() const {
  std::vector<ChatLine> out;
  out.reserve(lists_[TYPE_ALL_MESSAGE].size());
  for (const std::unique_ptr<ChatLine>& line : lists_[TYPE_ALL_MESSAGE]) out.push_back(*line);
  return out;
}

bool CNewUIChatLogWindow::IsTypeShown(int type) const { return IsChatMessageType(type) && typeShown_[type] != 0; }

// Compares ids and not texts, since copies of one message in several lists have different ids and
// just the record that was hovered owns the cache.
void CNewUIChatLogWindow::ForgetLinkCache(const ChatLine& line) {
  if (line.id != linkLineId_) return;
  linkLineId_ = 0;
  linkValid_ = false;
  linkItem_->Type = -1;
}

void CNewUIChatLogWindow::RemoveOldestLine(int type) {
  ChatLineList* list = List(type);
  if (list == nullptr || list->empty()) return;
  // Must run while the record still exists, that is before the erase below.
  ForgetLinkCache(*list->front());
  list->erase(list->begin());
  // The list is one shorter now, so an index at its end would point past it. Other lists do not
  // touch the scroll position.
  if (type == shownType_) scrollIndex_ = ClampScrollIndex(scrollIndex_);
}

void CNewUIChatLogWindow::ClearAllMessages() {
  for (int t = 0; t < kChatMessageTypeCount; ++t) {
    for (const std::unique_ptr<ChatLine>& line : lists_[t]) ForgetLinkCache(*line);
    lists_[t].clear();
    if (t == shownType_) scrollIndex_ = -1;
  }
  scrollIndex_ = -1;
}

// Takes ownership of the record. It makes room before adding, so the list never exceeds the cap
// through this path; a line for an unknown type is destroyed unstored.
void CNewUIChatLogWindow::Append(int type, std::unique_ptr<ChatLine> line) {
  ChatLineList* list = List(type);
  if (list == nullptr) return;
  while (list->size() >= kChatListCap) RemoveOldestLine(type);
  list->push_back(std::move(line));
}

// Returns null for an unknown type. A non-null itemLink must point to at least 12 readable bytes,
// which are copied, so the caller's buffer may go away afterwards.
std::unique_ptr<ChatLine> CNewUIChatLogWindow::MakeLine(const std::string& name, const std::string& text, int type,
                                                        const void* itemLink) const {
  if (!IsChatMessageType(type)) return nullptr;
  auto line = std::make_unique<ChatLine>();
  line->name = name;
  line->text = text;
  line->type = type;
  line->id = ++SequenceCounter();
  line->hasItemLink = itemLink != nullptr ? 1 : 0;
  if (itemLink != nullptr) std::memcpy(line->itemLink.data(), itemLink, kChatItemLinkSize);
  line->created = client::GetClientTickCount();
  return line;
}

// Entry point for new lines. While filter words are set, a TYPE_CHAT_MESSAGE line that matches
// none of them is not stored in any list; other types pass unfiltered.
void CNewUIChatLogWindow::AddText(const std::string& name, const std::string& text, int type, int secondType,
                                  const void* itemLink) {
  if (name.empty() && text.empty()) return;
  if (CNewUIChatInputBox* input = GetChatInputBox(); input != nullptr && input->LeavesOutLinesOf(name)) return;
  if (filterWords_.empty() || type != TYPE_CHAT_MESSAGE) {
    InsertLine(name, text, type, secondType, itemLink);
    if (type == TYPE_ERROR_MESSAGE) {
      // The system list keeps an unsplit copy of every error line.
      Append(TYPE_SYSTEM_MESSAGE, MakeLine(name, text, TYPE_ERROR_MESSAGE, itemLink));
    }
    return;
  }
  bool matched = false;
  // One matching word in either the name or the text is enough, so the search stops at the first
  // hit.
  for (const std::string& word : filterWords_)
    if (ContainsText(name, word) || ContainsText(text, word)) {
      matched = true;
      break;
    }
  if (!matched) return;
  InsertLine(name, text, TYPE_CHAT_MESSAGE, secondType, itemLink);
  // The sound belongs to filter hits alone and follows the whisper sound option.
  const CNewUISystem* system = CNewUISystem::GetInstance();
  if (system != nullptr && const_cast<CNewUISystem*>(system)->GetOptionWindow()->IsWhisperSoundOn())
    audio::PlaySoundEffect(kChatFilterSound);
}

// Stores one drawn line in the list of its type and in the list of all messages. Returns false
// when a type is out of range, which makes InsertLine stop.
bool CNewUIChatLogWindow::StorePart(const std::string& name, const std::string& text, int type, int secondType,
                                    const void* itemLink, bool continuation) {
  std::unique_ptr<ChatLine> line = MakeLine(name, text, type, itemLink);
  if (line == nullptr) return false;
  line->continuation = continuation ? 1 : 0;
  std::unique_ptr<ChatLine> all = std::make_unique<ChatLine>(*line);
  // The copy needs an id of its own, otherwise removing it from one list would drop the link cache
  // of its twin in the other.
  all->id = ++SequenceCounter();
  Append(type, std::move(line));
  Append(TYPE_ALL_MESSAGE, std::move(all));
  // A second list is used for error lines only, and 0 stands for none. The copy keeps
  // TYPE_ERROR_MESSAGE as its type, so it is still drawn as an error in the other list.
  if (type == TYPE_ERROR_MESSAGE && secondType != 0 && secondType != TYPE_ERROR_MESSAGE) {
    if (!IsChatMessageType(secondType)) return false;
    std::unique_ptr<ChatLine> copy = MakeLine(name, text, TYPE_ERROR_MESSAGE, itemLink);
    copy->continuation = continuation ? 1 : 0;
    Append(secondType, std::move(copy));
  }
  return true;
}

void CNewUIChatLogWindow::InsertLine(const std::string& name, const std::string& text, int type, int secondType,
                                     const void* itemLink) {
  if (!IsChatMessageType(type)) return;
  // Taken before storing, because Append may clamp the scroll position when it drops old lines.
  const int before = scrollIndex_;
  int visible = 0;
  const bool counts = shownType_ == 0 || shownType_ == type;
  // Measured in bytes, not characters. Shorter texts skip the width measuring and are stored
  // whole.
  if (text.size() < kChatSplitBytes) {
    if (!StorePart(name, text, type, secondType, itemLink, false)) return;
    if (counts) visible = 1;
  } else {
    std::string head, rest;
    SplitLineForWidth(name, text, head, rest);
    if (!head.empty()) {
      if (!StorePart(name, head, type, secondType, itemLink, false)) return;
      if (counts) ++visible;
    }
    if (!rest.empty()) {
      // The second part has no name and is marked as a continuation, so the sender is not drawn
      // twice.
      if (!StorePart("", rest, type, secondType, itemLink, true)) return;
      if (counts) ++visible;
    }
  }
  const int n = GetLineCount(shownType_);
  // Counts how far the view was from the end before the new lines. With 20 lines and the view at
  // index 19, one new line gives 21 - 19 - 1 - 1 = 0 and the view follows; from index 10 the gap
  // is 9, and with the frame shown the view stays where the player scrolled.
  const int gap = n - before - visible - 1;
  if (visible > 0 && gap >= 0 && gap <= 2)
    scrollIndex_ = n - 1;
  else if (frameShown_ == 0)
    scrollIndex_ = n - 1;
  // Each line the view advanced adds 15 units of slide, up to 45. A message split in two adds 30.
  // The first line of an empty list has before at -1 and does not slide.
  if (visible > 0 && scrollIndex_ > before && before >= 0 && typeShown_[type] != 0)
    slideOffset_ = std::min(45.0f, slideOffset_ + 15.0f * static_cast<float>(scrollIndex_ - before));
}

// Cuts the text once, into a head that fits beside the name and a rest. The rest is not measured
// again, so it can still be wider than a line.
void CNewUIChatLogWindow::SplitLineForWidth(const std::string& name, const std::string& text, std::string& head,
                                            std::string& rest) const {
  head.clear();
  rest.clear();
  IKitTextRenderer& renderer = KitText();
  // A line is measured in the font the log draws it in, whatever font the
  // caller's window left selected (a title's big face cuts lines at half the
  // log's width), and the caller gets its font back.
  const void* callerFont = renderer.GetFontHandle();
  renderer.SetFont(kKitFontNormal);
  // The destructor puts the font back on whatever path leaves the function.
  struct FontBack {
    IKitTextRenderer& renderer;
    const void* font;
    ~FontBack() { renderer.SetFontHandle(font); }
  } fontBack{renderer, callerFont};
  const float scale = client::UiScaleX > 0.0f ? client::UiScaleX : 1.0f;
  const auto unitsOf = [&](const std::string& s) {
    return static_cast<unsigned>(static_cast<int>(static_cast<float>(renderer.GetTextExtentPoint(s.c_str()).cx) / scale));
  };
  const std::string prefix = name + " : ";
  // The name takes its share of the 266 units: a prefix 66 units wide leaves 200 for the text.
  const int available = 266 - static_cast<int>(unitsOf(prefix));
  const unsigned limit = static_cast<unsigned>(available);  // compared unsigned: a wide name keeps the text whole
  std::u16string wide;
  const text::CLanguageService* language = text::CLanguageService::Global();
  if (language != nullptr)
    language->ToWide(wide, text);
  else
    wide = client::platform::Utf8ToWide(text);
  const auto toUtf8 = [](std::u16string_view w) {
    std::string out;
    text::CLanguageService::ToMultiByte(out, w, 65001);
    return out;
  };
  const int length = static_cast<int>(wide.size());
  int v = length;
  bool spaces = wide.find(u' ') != std::u16string::npos;
  const auto widthOf = [&](int count) { return unitsOf(toUtf8(std::u16string_view(wide).substr(0, count))); };
  while (v > 0 && widthOf(v) > limit) {
    if (spaces) {
      // Cuts before the last blank, which then opens the rest: "hello world" becomes "hello" and "
      // world". The blank found lies below v, so each round shortens the head and the loop ends.
      // Without a blank left it goes on one unit at a time.
      const size_t blank = wide.rfind(u' ', static_cast<size_t>(v - 1));
      if (blank == std::u16string::npos) {
        spaces = false;
        --v;
      } else {
        v = static_cast<int>(blank);
      }
    } else {
      --v;
    }
    // Never between the two halves of a character beyond the basic plane.
    if (v > 0 && v < length && wide[static_cast<size_t>(v - 1)] >= 0xD800 && wide[static_cast<size_t>(v - 1)] <= 0xDBFF)
      --v;
  }
  if (v < 0 || v > length) v = 0;
  head = toUtf8(std::u16string_view(wide).substr(0, static_cast<size_t>(v)));
  rest = toUtf8(std::u16string_view(wide).substr(static_cast<size_t>(v)));
}

bool CNewUIChatLogWindow::HasRecentText(std::string_view text, int count) const {
  const ChatLineList& all = lists_[TYPE_ALL_MESSAGE];
  if (count <= 0 || all.empty()) return false;
  // With 10 lines and a count of 3 the search starts at index 7; a count above the size starts at
  // 0.
  const size_t from = all.size() > static_cast<size_t>(count) ? all.size() - static_cast<size_t>(count) : 0;
  // Compares whole stored records, so a text that was split in two is matched by its halves and
  // not by its full wording.
  for (size_t i = from; i < all.size(); ++i)
    if (all[i]->text == text) return true;
  return false;
}

// The tests run from cheap to costly: type, attached item, announcement hook, and last the word
// search over a lowered copy.
bool CNewUIChatLogWindow::IsTradeLine(const ChatLine& line) const {
  if (line.type == TYPE_POST_MESSAGE) return true;
  if (line.hasItemLink != 0) return true;
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  if (!line.text.empty() && line.text[0] == '[' && !line.name.empty() && hooks.itemLinkAnnouncement &&
      hooks.itemLinkAnnouncement(line.name, line.text))
    return true;
  std::string lower = line.text;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes of UTF-8 text can have where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : kTradeWords) {
    const size_t n = std::strlen(word);
    if (n > lower.size()) continue;
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

// The returned item belongs to the window and is overwritten when another linked line is hovered,
// so callers should not keep the pointer.
const assets::ITEM* CNewUIChatLogWindow::GetHoveredLinkItem() {
  const ChatNeighbourHooks& hooks = GetChatNeighbourHooks();
  if (hooks.htmlChatPanel && hooks.htmlChatPanel() && chat::Layout() == 6) return nullptr;
  const ChatLineList* list = GetMessageList(shownType_);
  if (hovered_ && list != nullptr && hoveredLine_ >= 0 && hoveredLine_ < static_cast<int>(list->size())) {
    const ChatLine& line = *(*list)[static_cast<size_t>(hoveredLine_)];
    if (line.hasItemLink != 0) {
      // The bytes are parsed once per record and the outcome is kept, so a link that fails to
      // parse is not tried again on each call.
      if (line.id != linkLineId_) {
        *linkItem_ = assets::ITEM{};
        linkLineId_ = line.id;
        linkValid_ = world::ParseItemBytes(line.itemLink.data(), line.itemLink.size(), *linkItem_);
      }
      return linkValid_ ? linkItem_.get() : nullptr;
    }
  }
  // Nothing linked is under the pointer, so the cache is emptied and the next hover parses afresh.
  linkLineId_ = 0;
  linkValid_ = false;
  linkItem_->Type = -1;
  return nullptr;
}

CNewUIChatLogWindow* GetChatLogWindow() {
  // Never destroyed: at process exit the window manager it is registered
  // with may already be gone.
  static CNewUIChatLogWindow* const window = new CNewUIChatLogWindow;
  return window;
}

}  // namespace qx::ui
