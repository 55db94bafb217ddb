#include "answers/AnswerRoutes.h"
#include "answers/CharacterAnswers.h"
#include "answers/ConnectServerAnswers.h"
#include "answers/LoginAnswers.h"

namespace qx::network {

namespace {

// Minimum sizes: those the dispatcher demands, or else the last field the
// handler cannot do without (shorter frames are malformed).
constexpr AnswerRoute kLoginFlowRoutes[] = {
    // Connect server: head 0xF4 (its greeting, head 0x00, is a chat row).
    {0xF4, 0x03, kServerAddressAnswerSize, ReceiveServerConnect},
    {0xF4, 0x05, 4, ReceiveServerListPrompt},
    {0xF4, 0x06, kServerListHeaderSize, ReceiveServerList},
    {0xF4, 0x0B, 4, ReceiveUpdaterMessage},
    {0xF4, 0x0C, 4, ReceiveUpdaterMessage},
    {0xF4, 0x0D, 4, ReceiveUpdaterMessage},
    {0xF4, 0x10, 4, ReceiveUpdaterMessage},
    {0xF4, 0x11, 4, ReceiveUpdaterMessage},
    {0xF4, 0x12, 4, ReceiveUpdaterMessage},
    {0xF4, 0x13, 4, ReceiveUpdaterMessage},
    // Server immigration: byte 3 is the result.
    {0x99, kAnyCode, 4, ReceiveServerImmigration},
    // Server move.
    {0xB1, 0x00, 22, ReceiveServerMoveTarget},
    {0xB1, 0x01, 4, ReceiveChangeMapServerResult},
    // Login, logout and account answers.
    {0xF1, 0x00, 7, ReceiveJoinResult},
    {0xF1, 0x01, 5, ReceiveLoginResult},
    {0xF1, 0x02, 5, ReceiveLogOut},
    {0xF1, 0x03, 5, ReceiveAccountAnswer},
    {0xF1, 0x04, 5, ReceiveAccountAnswer},
    {0xF1, 0x05, 5, ReceiveAccountAnswer},
    {0xF1, 0x12, 5, ReceiveAccountAnswer},
    // Character selection.
    {0xF3, 0x00, 4, ReceiveCharacterList},
    {0xF3, 0x01, kCreateResultSize, ReceiveCreateCharacter},
    {0xF3, 0x02, 5, ReceiveDeleteCharacter},
    {0xF3, 0x03, kJoinMapAnswerSize, ReceiveJoinMapServer},
    {0xF3, 0xBA, 4, ReceiveVaultExpansionState},
    {kClassUnlockHead, 0x00, kClassUnlockAnswerSize, ReceiveClassUnlock},
};

}  // namespace

std::span<const AnswerRoute> LoginFlowAnswerRoutes() { return kLoginFlowRoutes; }

}  // namespace qx::network
