/*
 * Runs the request and answer cycle of one letter's trade offer. Send marks a request pending
 * under a new serial, and either Apply or CheckTimeout ends it; the button presses do nothing in
 * between. The time is passed in by the caller, so a time-out shows only when CheckTimeout is
 * called.
 */
#include "ui/social/LetterOfferExchange.h"

#include <cstring>

#include "net/requests/FriendLetterRoomRequests.h"

namespace qx::ui::social {

namespace {

constexpr size_t kOfferStatusLimit = 199;
uint32_t g_offerRequestSerial = 0;

bool OfferStartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

uint32_t NextOfferRequestSerial() { return ++g_offerRequestSerial; }

bool IsOfferLetter(const std::string& subject, const std::string& text) {
  return OfferStartsWith(subject, kOfferSubjectStart) && OfferStartsWith(text, kOfferTextStart);
}

// serial_ is kept; the next Send replaces it, after which an answer for the earlier letter no
// longer matches.
void LetterOfferExchange::Reset(uint16_t letterId, bool offer) {
  letterId_ = letterId;
  offer_ = offer;
  pending_ = false;
  state_ = kOfferStateNone;
  status_.clear();
  mainCaption_ = "Aceitar";
}

void LetterOfferExchange::Send(uint8_t action, uint32_t now) {
  serial_ = NextOfferRequestSerial();
  sentAt_ = now;
  pending_ = true;
  status_ = action == network::kLetterOfferQuery ? "Consultando oferta..." : "Registrando resposta...";
  network::SendRequestLetterOffer(letterId_, action, serial_);
}

bool LetterOfferExchange::Apply(uint32_t serial, int state, const std::string& button, const std::string& line) {
  if (!offer_ || serial != serial_) return false;
  pending_ = false;
  state_ = state;
  mainCaption_ = button;
  status_ = line.substr(0, kOfferStatusLimit);
  return true;
}

// The unsigned difference stays right when the clock wraps: sent at 0xFFFFFFF0 and checked at 0x10
// is 32 ms. Exactly 8000 ms is still in time.
bool LetterOfferExchange::CheckTimeout(uint32_t now) {
  if (!pending_ || now - sentAt_ <= kOfferAnswerTimeoutMs) return false;
  pending_ = false;
  state_ = kOfferStateNone;
  mainCaption_ = "Verificar";
  status_ = "Sem resposta. Clique em Verificar para consultar a oferta.";
  return true;
}

void LetterOfferExchange::PressMain(uint32_t now) {
  if (!offer_ || pending_) return;
  Send(state_ == kOfferStatePending ? network::kLetterOfferAccept : network::kLetterOfferQuery, now);
}

void LetterOfferExchange::PressRefuse(uint32_t now) {
  if (!offer_ || pending_ || state_ != kOfferStatePending) return;
  Send(network::kLetterOfferRefuse, now);
}

}  // namespace qx::ui::social
