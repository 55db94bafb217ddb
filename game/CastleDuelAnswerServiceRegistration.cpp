#include "game/CastleDuelAnswerServiceRegistration.h"

#include "net/answers/CastleAnswers.h"
#include "net/answers/DuelAnswers.h"
#include "ui/NewUISystem.h"

namespace qx::game {

namespace {

// A duel invitation is refused at once while a trade, shop, vault or mix
// window is open; the duel windows and boxes keep the least behaviour.
class ClientDuelAnswerServices final : public network::IDuelAnswerServices {
 public:
  bool ExchangeWindowOpen() override {
    const ui::CNewUISystem* system = ui::CNewUISystem::GetInstance();
    return system != nullptr && system->IsExchangeWindowOpen();
  }
};

}  // namespace

void RegisterCastleDuelAnswerServices() {
  static ClientDuelAnswerServices duel;
  network::SetDuelAnswerServices(&duel);
  // The guard, castle and gateman windows are not built: the castle answers
  // keep the castle's state and their chat lines.
  static network::ICastleAnswerServices castle;
  network::SetCastleAnswerServices(&castle);
}

}  // namespace qx::game
