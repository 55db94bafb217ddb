// The chat-server dispatcher over any frame of a room link, and the room
// address answer of the game link, with the classic room windows behind
// them: whatever the bytes, no read leaves the frame and no room link opens
// on a bad address.
//
// Input: byte 0 picks the head (0xCA for the room address when it is 0xFF,
// else a chat-server head, mod 16), byte 1 bit 0 asks for a C2 frame; the
// rest follows the head.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/SocialWindowServices.h"
#include "net/ChatConnectionRegistry.h"
#include "net/MemorySocketBackend.h"
#include "answers/ChatRoomAnswers.h"
#include "answers/ChatServerDispatcher.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "ui/ChatLogWindow.h"
#include "ui/social/SocialWindowSet.h"

QX_FUZZ_TARGET(FuzzChatServerDispatcher)(const uint8_t* data, size_t size) {
  static int runs = 0;
  if (runs++ == 0) {
    qx::network::CChatConnectionRegistry::Instance().SetBackendFactory(
        []() -> std::unique_ptr<qx::network::INetworkSocketBackend> {
          return std::make_unique<qx::network::MemorySocketBackend>(true);
        });
    static qx::game::SocialChatRoomService rooms;
    qx::network::SetChatRoomServices(&rooms);
  }
  if (runs % 64 == 0) {
    qx::ui::social::ResetSocial();
    qx::network::CChatConnectionRegistry::Instance().CloseAll();
    if (qx::ui::CNewUIChatLogWindow* chat = qx::ui::GetChatLogWindow()) chat->Clear();
  }
  if (size < 2) return 0;
  const bool c2 = (data[1] & 1) != 0;
  if (data[0] == 0xFF) {
    const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(0xCA, c2, data + 2, size - 2);
    qx::network::ReceiveChatRoomAddress(frame.data(), static_cast<int>(frame.size()), false);
    return 0;
  }
  const uint8_t head = data[0] % 16;
  const std::vector<uint8_t> frame = qx::fuzz::MakeFuzzAnswerFrame(head, c2, data + 2, size - 2);
  // The frames go to the first room window the addresses opened.
  const auto windows = qx::ui::social::GetSocialWindows().ChatWindows();
  qx::network::DispatchChatServerPacket(windows.empty() ? 1 : windows.front()->Id(), head, frame.data());
  return 0;
}
