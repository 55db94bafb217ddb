#include "game/EventNpcWindowWiring.h"

#include "answers/EventEntryAnswers.h"
#include "ui/events/EventNpcWindowServices.h"

namespace qx::game {

namespace {

// The windows' defaults reach the window system, the inventory and the game
// link; the Gold Bowman's record lives with its answers.
class AnswerBackedEventNpcWindowServices final : public ui::events::IEventNpcWindowServices {
 public:
  int GoldBowmanCount() override { return network::GetGoldBowmanState().Count; }
  std::array<uint8_t, 64> GoldBowmanMessage() override { return network::GetEventNpcState().serialMessage; }
  void ClearGoldBowmanMessage() override { network::GetEventNpcState().serialMessage.fill(0); }
  void ResetGoldBowmanRecord() override {
    network::GoldBowmanState& state = network::GetGoldBowmanState();
    state.State = 0;
    state.Count = 0;
  }
};

}  // namespace

void RegisterEventNpcWindowServices() {
  static AnswerBackedEventNpcWindowServices services;
  ui::events::SetEventNpcWindowServices(&services);
}

void UnregisterEventNpcWindowServices() { ui::events::SetEventNpcWindowServices(nullptr); }

}  // namespace qx::game
