// The chat, whisper, notice, party, guild, war, union, friend and letter answers over any
// frame, through the dispatcher with the real character pool, chat log and
// guild cache, and the classic social windows' stores behind the friend and
// letter answers: whatever the bytes, no read leaves the frame and no count
// leaves its list.
//
// Input: byte 0 picks the head (mod the list below), byte 1 bit 0 asks for a
// C2 frame, bit 1 for the character scene instead of the main scene; the
// rest follows the head.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/SceneId.h"
#include "game/SocialWindowServices.h"
#include "net/SocialState.h"
#include "answers/GamePacketDispatcher.h"
#include "net/requests/ChatRequests.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/ChatLogWindow.h"
#include "ui/kit/GuildMarks.h"
#include "ui/social/SocialWindowSet.h"
#include "world/CharacterPool.h"

namespace {

constexpr uint8_t kSocialHeads[] = {0x00, 0x01, 0x02, 0x0C, 0x0D, 0x40, 0x41, 0x42, 0x43, 0x44, 0x50,
                                    0x51, 0x52, 0x53, 0x54, 0x56, 0xE1, 0x66, 0x67, 0x60, 0x61, 0x62,
                                    0x63, 0x64, 0xE5, 0xE6, 0xE9, 0xEB, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4,
                                    0xC5, 0xC6, 0xC7, 0xC8, 0xCB};

// The hero (key 7) and a player (key 300) in view, one guild in the cache.
void FreshSocialWorld() {
  qx::world::CGMCharacter::Release();
  qx::world::CGMCharacter::GetInstance();
  qx::world::Hero = qx::world::GetCharacter(0);
  for (int slot : {0, 1}) {
    qx::world::CHARACTER* c = qx::world::GetCharacter(slot);
    c->Object.Live = 1;
    c->Object.Kind = 1;
    c->Key = slot == 0 ? 7 : 300;
    std::strncpy(c->Name, slot == 0 ? "Hero" : "Other", sizeof(c->Name) - 1);
  }
  qx::ui::GuildMarkTable()[5].key = 55;
  std::strncpy(qx::ui::GuildMarkTable()[5].guildName, "Enemies", 8);
  qx::network::ResetChatRequestState();
  qx::network::g_nPartyCount = 0;
  qx::network::GetGuildWarState() = qx::network::GuildWarState{};
  if (qx::ui::CNewUIChatLogWindow* chat = qx::ui::GetChatLogWindow()) chat->Clear();
  static qx::game::SocialFriendLetterService friendLetters;
  qx::network::SetFriendLetterServices(&friendLetters);
  qx::ui::social::ResetSocial();
}

}  // namespace

QX_FUZZ_TARGET(FuzzSocialAnswers)(const uint8_t* data, size_t size) {
  static int runs = 0;
  if (runs++ % 64 == 0) FreshSocialWorld();
  if (size < 2) return 0;
  const uint8_t head = kSocialHeads[data[0] % sizeof(kSocialHeads)];
  const bool c2 = (data[1] & 1) != 0;
  qx::client::CurrentSceneId = (data[1] & 2) != 0 ? qx::client::kSceneCharacterSelect : qx::client::kSceneMainGame;
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(head, c2, data + 2, size - 2);
  qx::network::DispatchGamePacket(head, frame.data(), static_cast<int>(frame.size()), false);
  return 0;
}
