/*
 * Turns the chat frames into chat log lines, bubbles, sounds and notices. A frame enters through
 * the handler its row in the route table names, and each handler checks the length it needs before
 * acting, since the table asks for only three bytes. Chat lines go on to ShowChatLine, which picks
 * the kind from the first characters and hands the text to AddLine, Bubble or both. Bubbles and
 * on-screen notices leave through the registered chat service, log lines through the chat log
 * window when there is one. The handlers return 1 even for a frame they drop.
 */
#include "answers/ChatAnswers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "app/FrameClock.h"
#include "app/SceneId.h"
#include "audio/AudioService.h"
#include "answers/AnswerReader.h"
#include "answers/ChatAnswerServices.h"
#include "net/requests/ChatRequests.h"
#include "net/requests/ConnectServerRequests.h"
#include "net/requests/ItemRequests.h"
#include "platform/ClientLogWrite.h"
#include "text/GlobalText.h"
#include "text/TextArgFormat.h"
#include "ui/ChatLogWindow.h"
#include "ui/NewUISystem.h"
#include "ui/OptionWindow.h"
#include "ui/SlideHelpMgr.h"
#include "ui/SlideWindow.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::network {

namespace {

constexpr std::string_view kPostLabel = "[POST]";
// A post's "[sender]: " part is taken off only when its "]: " starts within
// this many characters of the "[".
constexpr size_t kPostSenderReach = 40;
constexpr int kGameMasterBuff = 28;
constexpr int kPlayerKind = 1;
constexpr int kSpeakerBubble = 0;
constexpr int kNoticeBubble = 1;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // std::equal reads as many characters of the text as the prefix has, so a shorter text must be
  // turned away first.
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    // The casts keep bytes of 0x80 and above from reaching tolower as negative values, which it
    // does not accept.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// What follows a post's label: leading spaces skipped, then a "[sender]: "
// part taken off when it closes near enough.
std::string PostText(std::string_view rest) {
  const size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  rest.remove_prefix(start);
  if (rest.front() == '[') {
    const size_t close = rest.find("]: ");
    // For "[Bob]: hi" the "]: " is found at 4, so 7 characters go and "hi" is left. A bracket that
    // closes at 40 or later is kept as part of the message.
    if (close != std::string_view::npos && close < kPostSenderReach) rest.remove_prefix(close + 3);
  }
  return std::string(rest);
}

// Whole values are compared, not bits: a code of 0x28 does not match.
bool IsGameMasterCode(const world::CHARACTER& c) { return c.CtlCode == 0x20 || c.CtlCode == 0x08; }
bool IsLivePlayer(const world::CHARACTER& c) { return c.Object.Live != 0 && c.Object.Kind == kPlayerKind; }
bool Carries(const world::CHARACTER& c, const std::string& name) {
  // The length is bounded by the array because a name that fills it has no closing zero.
  return std::string_view(c.Name, strnlen(c.Name, sizeof(c.Name))) == name;
}

// A "#" line is a game master's when a live player of the speaker's name is one.
bool SpeaksAsGameMaster(const std::string& speaker) {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    const world::CHARACTER& c = *world::GetCharacter(i);
    if (IsLivePlayer(c) && Carries(c, speaker) && (c.Object.Buffs.HasBuff(kGameMasterBuff) || IsGameMasterCode(c))) {
      return true;
    }
  }
  return false;
}

// Plain chat is a game master's when a live player of the name has the buff,
// or any record of the name, live or not, has the control code.
bool ChatsAsGameMaster(const std::string& speaker) {
  for (int i = 0; i < world::kMaxCharacters; ++i) {
    const world::CHARACTER& c = *world::GetCharacter(i);
    if (!Carries(c, speaker)) continue;
    if ((IsLivePlayer(c) && c.Object.Buffs.HasBuff(kGameMasterBuff)) || IsGameMasterCode(c)) return true;
  }
  return false;
}

void AddLine(const std::string& speaker, const std::string& text, int type) {
  // Without a chat log window the line is dropped.
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) chat->AddText(speaker, text, type, 0, nullptr);
}

void Bubble(const std::string& speaker, const std::string& text, int colourType) {
  ChatAnswerServices().AddHeadChatByName(speaker, text, colourType);
}

void ShowChatLine(const std::string& speaker, std::string_view text) {
  // Empty when the text has no "$", and an empty text can never match the post label below.
  const std::string_view afterDollar = StartsWith(text, "$") ? text.substr(1) : std::string_view();
  // This test must come before the plain "$" one: "$[post] hi" would otherwise be shown as a
  // faction line reading "[post] hi". Unlike a post without the dollar, it gets no bubble.
  if (StartsWithNoCase(afterDollar, kPostLabel)) {
    AddLine(speaker, PostText(afterDollar.substr(kPostLabel.size())), ui::TYPE_POST_MESSAGE);
  } else if (StartsWith(text, "~")) {
    AddLine(speaker, std::string(text.substr(1)), ui::TYPE_PARTY_MESSAGE);
  } else if (StartsWith(text, "$")) {
    AddLine(speaker, std::string(afterDollar), ui::TYPE_GENS_MESSAGE);
  } else if (StartsWith(text, "@@")) {
    // Tested before the single "@", or "@@hi" would be shown as the guild line "@hi".
    AddLine(speaker, std::string(text.substr(2)), ui::TYPE_UNION_MESSAGE);
  } else if (StartsWith(text, "@")) {
    AddLine(speaker, std::string(text.substr(1)), ui::TYPE_GUILD_MESSAGE);
  } else if (StartsWithNoCase(text, kPostLabel)) {
    const std::string post = PostText(text.substr(kPostLabel.size()));
    AddLine(speaker, post, ui::TYPE_POST_MESSAGE);
    Bubble(speaker, post, kNoticeBubble);
  } else if (StartsWith(text, "#")) {
    const std::string line(text.substr(1));
    // A game master's "#" line gets a bubble and a log line; anyone else's gets only the bubble,
    // in the notice colour.
    if (SpeaksAsGameMaster(speaker)) {
      Bubble(speaker, line, kSpeakerBubble);
      AddLine(speaker, line, ui::TYPE_GM_MESSAGE);
    } else {
      Bubble(speaker, line, kNoticeBubble);
    }
  } else {
    const std::string line(text);
    if (ChatsAsGameMaster(speaker)) {
      Bubble(speaker, line, kSpeakerBubble);
      AddLine(speaker, line, ui::TYPE_GM_MESSAGE);
    } else if (!ChatAnswerServices().IsBlocked(speaker)) {
      // The block list is asked only here, so posts and party, faction, alliance and guild lines
      // of a blocked name still show. A game master's plain chat is taken by the branch above and
      // cannot be blocked either.
      Bubble(speaker, line, kSpeakerBubble);
      AddLine(speaker, line, ui::TYPE_CHAT_MESSAGE);
    }
  }
}

}  // namespace

int ReceiveChat(const uint8_t* packet, int size, bool) {
  // Nothing of the frame is read in this scene, so its length does not matter.
  if (client::CurrentSceneId == client::kSceneLogin) {
    ClientLogWrite("Send Request Server List.\r\n");
    RequestServerListOrUpdate();
    return 1;
  }
  if (client::CurrentSceneId != client::kSceneCharacterSelect && client::CurrentSceneId != client::kSceneMainGame) {
    return 1;
  }
  const AnswerReader fields(packet, size, "ReceiveChat");
  if (!fields.Has(kChatNameOffset, kChatNameSize)) {
    ClientLogWrite("[NET] ReceiveChat: %d bytes, shorter than the speaker's name; dropped\r\n", size);
    return 1;
  }
  const std::string speaker = fields.Text(kChatNameOffset, kChatNameSize);
  // A frame of 20 bytes has 7 bytes of text; one of exactly 13 has none and goes on as an empty
  // plain chat line.
  const int textBytes = std::min(kChatTextSize, size - kChatTextOffset);
  const std::string text = textBytes > 0 ? fields.Text(kChatTextOffset, textBytes) : std::string();
  ShowChatLine(speaker, text);
  return 1;
}

namespace {

// The zero-terminated text at offset, read no further than width bytes and
// the frame's end.
std::string TextUpTo(const AnswerReader& fields, int offset, int width) {
  const int available = std::min(width, fields.Size() - offset);
  return available > 0 ? fields.Text(offset, available) : std::string();
}

constexpr int kBubbleKeyOffset = 3;
constexpr int kBubbleTextOffset = 5;
constexpr int kWhisperFailedFlag = 2;
constexpr int kNoticeSystemLine = 1;
constexpr int kNoticeGuild = 2;
constexpr int kNoticeTimed = 3;
constexpr int kFirstSlideKind = 10;
constexpr int kLastSlideKind = 15;

void ReceiveSlideNotice(const AnswerReader& fields, int kind, const std::string& text) {
  // Text starts at 13, so a frame that has some also holds the fields at 4 to 12 read below. This
  // check therefore guards those reads too.
  if (text.empty()) return;
  ui::CNewUISlideWindow* slide = ui::GetSlideWindow();
  if (slide == nullptr || slide->GetSlideMgr() == nullptr) return;
  // Kind 12 is passed on as slide type 2, and a byte of 15 at offset 12 becomes 1.5.
  slide->GetSlideMgr()->AddSlideText(fields.U8(4), fields.U16LE(6), text.c_str(), kind - kFirstSlideKind,
                                     static_cast<float>(fields.U8(12)) / 10.0f, fields.U32LE(8));
}

}  // namespace

int ReceiveChatBubble(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveChatBubble");
  if (!fields.Has(kBubbleKeyOffset, 2)) return 1;
  // The key is stored high byte first, unlike the low-byte-first numbers of the notices.
  const int index = world::FindCharacterIndex(fields.U16BE(kBubbleKeyOffset));
  // The lookup may find nobody; the range must hold before the index reaches the pool.
  if (index < 0 || index >= world::kMaxCharacters) return 1;
  const world::CHARACTER& c = *world::GetCharacter(index);
  const std::string name(c.Name, strnlen(c.Name, sizeof(c.Name)));
  // Passing the whole size as the width leaves the frame's end as the only limit, where a whisper
  // stops at 180 bytes.
  ChatAnswerServices().AddHeadChat(name, TextUpTo(fields, kBubbleTextOffset, size), index, kSpeakerBubble);
  return 1;
}

int ReceiveWhisper(const uint8_t* packet, int size, bool) {
  if (IsWhisperRefused()) return 1;
  const AnswerReader fields(packet, size, "ReceiveWhisper");
  if (!fields.Has(kChatNameOffset, kChatNameSize)) return 1;
  const std::string sender = fields.Text(kChatNameOffset, kChatNameSize);
  // Checked before the sound and the line, so a blocked sender causes neither.
  if (ChatAnswerServices().IsBlocked(sender)) return 1;
  const std::string text = TextUpTo(fields, kChatTextOffset, kChatTextSize);
  ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
  // A missing interface or a switched-off option silences only the sound; the line is still added.
  if (system != nullptr && system->GetOptionWindow()->IsWhisperSoundOn()) audio::PlaySoundEffect(kWhisperSound);
  AddLine(sender, text, ui::TYPE_WHISPER_MESSAGE);
  return 1;
}

int ReceiveWhisperFailed(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveWhisperFailed");
  if (!fields.Has(3, 1) || fields.U8(3) != 0) return 1;
  if (ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow()) {
    // No name is read from the frame; the line depends on the target remembered for the last
    // whisper.
    chat->AddText(LastWhisperTarget(), text::GetGlobalText(kWhisperFailedText), ui::TYPE_ERROR_MESSAGE,
                  kWhisperFailedFlag, nullptr);
  }
  return 1;
}

int ReceiveNotice(const uint8_t* packet, int size, bool) {
  const AnswerReader fields(packet, size, "ReceiveNotice");
  if (!fields.Has(3, 1)) return 1;
  const int kind = fields.U8(3);
  const std::string text = TextUpTo(fields, kNoticeTextOffset, size);
  // One line per notice, whatever bytes the text holds.
  std::string shown = text;
  // Only the logged copy is changed; the text shown to the player keeps its bytes. The cast
  // matters where char is signed, as bytes from 0x80 up would count as below 0x20 and turn into
  // question marks.
  std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
  ClientLogWrite("[NOTICE] kind %d: %s\r\n", kind, shown.c_str());
  IChatAnswerServices& services = ChatAnswerServices();
  if (kind == 0) {
    services.CreateNotice(text, 0);
  } else if (kind == kNoticeTimed) {
    services.CreateNotice(text, 0);
    // The time is in milliseconds, counted at 25 ticks a second: the default 3000 gives 75 ticks,
    // which are then converted to frames. The division rounds down, so less than 40 ms gives 0
    // ticks.
    const unsigned ms = fields.U16LE(6) != 0 ? fields.U16LE(6) : kDefaultNoticeMs;
    // Must follow CreateNotice, because the time applies to the last notice made.
    services.SetNoticeDisplayFrames(client::TicksToFrames(ms * 25 / 1000));
  } else if (kind == kNoticeSystemLine) {
    ui::CNewUIChatLogWindow* chat = ui::GetChatLogWindow();
    // The character scene gets the message window even if a chat log exists; elsewhere that window
    // is the fallback when there is no log.
    if (client::CurrentSceneId != client::kSceneCharacterSelect && chat != nullptr) {
      chat->AddText("", text, ui::TYPE_SYSTEM_MESSAGE, 0, nullptr);
      // The item wait ends only when the line goes to the chat log; the other notices leave it
      // alone.
      g_iUseItemWait = 0;
    } else {
      services.ShowLoginMessage(text);
    }
  } else if (kind == kNoticeGuild) {
    // Cut once here so that the notice on screen and the stored one hold the same text, 300 bytes
    // at most.
    const std::string notice = text.substr(0, kGuildNoticeTextSize);
    services.CreateNotice(text::FormatTextArgs(text::GetGlobalText(kGuildNoticeText), {notice}), 1);
    services.StoreGuildNotice(notice);
  } else if (kind >= kFirstSlideKind && kind <= kLastSlideKind) {
    ReceiveSlideNotice(fields, kind, text);
  }
  return 1;
}

namespace {

// The dispatcher demands no more than the head for the chat answers.
constexpr AnswerRoute kChatRoutes[] = {
    {kChatLineHead, kAnyCode, 3, ReceiveChat},          {kChatBubbleHead, kAnyCode, 3, ReceiveChatBubble},
    {kWhisperHead, kAnyCode, 3, ReceiveWhisper},        {kWhisperFailedHead, kAnyCode, 3, ReceiveWhisperFailed},
    {kNoticeHead, kAnyCode, 3, ReceiveNotice},
};

}  // namespace

std::span<const AnswerRoute> ChatAnswerRoutes() { return kChatRoutes; }

}  // namespace qx::network
