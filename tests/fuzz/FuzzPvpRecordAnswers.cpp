// The kill log's (0xF3 0xBE) and the character overview's (0xF3 0xC3)
// answers read by their panels, whose models are then built; and any head
// 0xF3 body through the game dispatcher (the client's panels and the
// detailed-statistics route among its rows). Whatever the bytes, no read
// leaves the frame and no list outgrows what its count byte can announce.
//
// Input: byte 0 picks the step (mod 3): 0 the rest as a kill-log C2 frame
// body from the status byte on, 1 the same for the overview, 2 the rest as a
// head 0xF3 C2 body (the sub-code first) for the dispatcher.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "html/CharacterOverviewPanel.h"
#include "html/KillLogPanel.h"
#include "answers/GamePacketDispatcher.h"
#include "tests/fuzz/FuzzAnswerFrame.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/RecordingPanelDocuments.h"

namespace {

qxrml::PvpPanelServices FuzzServices() {
  qxrml::PvpPanelServices s;
  s.htmlActive = [] { return true; };
  s.now = [] { return 1000u; };
  s.sendKillLogRequest = [] {};
  s.sendOverviewRequest = [](const std::string&) {};
  s.heroName = [] { return std::string("Halvard"); };
  s.worldName = [](int) { return std::string("Vale"); };
  s.className = [](int) { return std::string("Class"); };
  s.playSound = [](int) {};
  s.parseItem = [](const uint8_t* bytes, qx::assets::ITEM& out) {
    out.Type = bytes[0];
    return bytes[1] != 0;
  };
  s.mouse = [](int& x, int& y) { x = y = 0; };
  s.drawItemTooltip = [](int, int, const qx::assets::ITEM&) {};
  return s;
}

std::vector<uint8_t> Frame(uint8_t sub, const uint8_t* data, size_t size) {
  std::vector<uint8_t> body{sub};
  body.insert(body.end(), data, data + size);
  return qx::fuzz::MakeFuzzAnswerFrame(0xF3, true, body.data(), body.size());
}

}  // namespace

QX_FUZZ_TARGET(FuzzPvpRecordAnswers)(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static qx::test::RecordingPanelDocuments calls;
  static const qxrml::PvpPanelServices services = FuzzServices();
  static qxrml::CharacterOverviewPanel overview(calls, services);
  static qxrml::KillLogPanel killLog(calls, services, &overview);
  switch (data[0] % 3) {
    case 0: {
      if (!killLog.IsOpen()) killLog.Toggle();
      const std::vector<uint8_t> frame = Frame(0xBE, data + 1, size - 1);
      killLog.Receive(frame.data(), frame.size());
      const qxrml::Data model = killLog.BuildModel();
      if (model.object.at("Opp").array.size() > 255 || model.object.at("Hist").array.size() > 255) std::abort();
      killLog.UpdateKillLogPanel();
      break;
    }
    case 1: {
      const std::vector<uint8_t> frame = Frame(0xC3, data + 1, size - 1);
      qxrml::CharacterOverviewAnswer answer;
      if (qxrml::ReadCharacterOverviewAnswer(frame.data(), frame.size(), answer)) {
        if (answer.name.size() > 10 || answer.guild.size() > 10 || answer.items.size() > 255) std::abort();
        overview.Open(answer.name);
      }
      overview.Receive(frame.data(), frame.size());
      const qxrml::Data model = overview.BuildModel();
      if (model.object.at("Slots").array.size() != 12 || model.object.at("Extras").array.size() > 10) std::abort();
      overview.UpdateOverviewPanel();
      break;
    }
    default: {
      if (size < 2) return 0;
      const std::vector<uint8_t> frame = Frame(data[1], data + 2, size - 2);
      qx::network::DispatchGamePacket(0xF3, frame.data(), static_cast<int>(frame.size()), false);
      break;
    }
  }
  return 0;
}
