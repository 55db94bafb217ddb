// The trade offer of one letter read window: whether the letter is an
// offer, the request on its way (serial, when it left), the offer's state
// and the status line and main button caption that show it. A request
// unanswered for 8 seconds gives up; only the answer to the latest request
// counts.
#pragma once

#include <cstdint>
#include <string>

namespace qx::ui::social {

inline constexpr const char* kOfferSubjectStart = "[OFERTA]";
inline constexpr const char* kOfferTextStart = "Oferta recebida pelo Discord.";
inline constexpr uint32_t kOfferAnswerTimeoutMs = 8000;
inline constexpr int kOfferStateNone = 0;
inline constexpr int kOfferStatePending = 1;
inline constexpr int kOfferStateAccepted = 2;

// Every request of every window takes the next serial; it is never reset.
uint32_t NextOfferRequestSerial();

// True when the subject and the text open as an offer letter does.
bool IsOfferLetter(const std::string& subject, const std::string& text);

class LetterOfferExchange {
 public:
  // A new letter: offer or not, nothing pending, no state, no status line.
  void Reset(uint16_t letterId, bool offer);
  // Sends the request (0 query, 1 accept, 2 refuse) with the next serial.
  void Send(uint8_t action, uint32_t now);
  // The answer to a request: ignored unless this is an offer and the serial
  // is the last one sent (an answer after the time-out still counts).
  bool Apply(uint32_t serial, int state, const std::string& button, const std::string& line);
  // A request pending for more than 8 s ends with state 0 and "Verificar".
  bool CheckTimeout(uint32_t now);
  // The main button: accept from state 1, a query otherwise; nothing while pending.
  void PressMain(uint32_t now);
  // "Recusar": refuse from state 1 with nothing pending.
  void PressRefuse(uint32_t now);

  bool IsOffer() const { return offer_; }
  bool Pending() const { return pending_; }
  int State() const { return state_; }
  uint32_t Serial() const { return serial_; }
  const std::string& StatusLine() const { return status_; }
  const std::string& MainCaption() const { return mainCaption_; }
  bool ButtonsShown() const { return offer_ && state_ < kOfferStateAccepted; }
  bool MainEnabled() const { return !pending_; }
  bool RefuseEnabled() const { return state_ == kOfferStatePending && !pending_; }

 private:
  uint16_t letterId_ = 0;
  bool offer_ = false;
  bool pending_ = false;
  int state_ = kOfferStateNone;
  uint32_t serial_ = 0;
  uint32_t sentAt_ = 0;
  std::string status_;
  std::string mainCaption_ = "Aceitar";
};

}  // namespace qx::ui::social
