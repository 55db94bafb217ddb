/*
 * Turns the event box values of the network answers into the matching UI message boxes. Each value
 * picks a layout type at compile time through a template argument, except the Santa box, which has
 * its own function because it needs text from the caller.
 */
#include "game/EventNpcBoxes.h"

#include "ui/inventory/ItemUseBoxes.h"
#include "ui/npc/EventCoinNpcBoxes.h"

namespace qx::game {

void RaiseHelperEventBox(network::EventBox box) {
  switch (box) {
    case network::EventBox::LuckyCoinUse: ui::RaiseEventCoinNpcBox<ui::CUseRegistLuckyCoinMsgBoxLayout>(); break;
    case network::EventBox::LuckyCoinOver: ui::RaiseEventCoinNpcBox<ui::CRegistOverLuckyCoinMsgBoxLayout>(); break;
    case network::EventBox::LuckyCoinExchange: ui::RaiseEventCoinNpcBox<ui::CExchangeLuckyCoinMsgBoxLayout>(); break;
    case network::EventBox::LuckyCoinExchangeInventoryFull:
      ui::RaiseEventCoinNpcBox<ui::CExchangeLuckyCoinInvenErrMsgBoxLayout>();
      break;
  }
}

// The line is used only for SantaTownSanta and ignored for the other boxes. With no default case,
// a value outside the enumerators raises nothing.
void RaiseServerEventBox(network::ServerEventBox box, const std::string& line) {
  switch (box) {
    case network::ServerEventBox::WhiteAngelEvent: ui::RaiseEventCoinNpcBox<ui::CWhiteAngelEventLayout>(); break;
    case network::ServerEventBox::HarvestEvent: ui::RaiseEventCoinNpcBox<ui::CHarvestEventLayout>(); break;
    case network::ServerEventBox::SantaTownSanta: ui::RaiseSantaTownSantaBox(line); break;
    case network::ServerEventBox::SantaTownLeave: ui::RaiseEventCoinNpcBox<ui::CSantaTownLeaveMsgBoxLayout>(); break;
    case network::ServerEventBox::RingSkinChange:
      ui::RaiseItemUseBox<ui::CRingSkinChangeMsgBoxLayout>();
      break;
  }
}

}  // namespace qx::game
