/*
 * Turns a talk to one NPC and the castle entry request into answer frames, then runs the castle's
 * countdown. The hero's items and the world are held by reference, so both must outlive this
 * object. An accepted entry warps the hero and sets running_, secondsLeft_ and nextStepMs_, which
 * Tick then works through. The next step is an absolute time, so Answer and Tick must be given
 * nowMs from the same clock.
 */
#include "tools/demo/DemoEventGatekeeper.h"

#include <utility>

#include "net/requests/EventEntryRequests.h"
#include "tools/demo/DemoCastleDuelRoad.h"
#include "tools/writers/CastleDuelFrameWriter.h"
#include "tools/writers/EventBracketWriter.h"
#include "tools/writers/ItemAnswerWriter.h"
#include "tools/writers/NpcShopFrameWriter.h"
#include "tools/writers/SamplePlaces.h"

namespace qx::demo {

namespace {

constexpr uint8_t kGatekeeperTalkHead = 0x30;
// The talk answer's NPC kind that opens the blood castle's entry window.
constexpr uint8_t kGatekeeperEntryWindow = 6;
constexpr uint8_t kGatekeeperBracketList = 0;
// The castle's match states: the start, and the running clock.
constexpr uint8_t kGatekeeperCastleStart = 0;
constexpr uint8_t kGatekeeperCastleRunning = 1;
constexpr uint16_t kGatekeeperCastleMonsters = 40;

// The NPC key follows the head with its high byte first: key 1121 arrives as 0x04 0x61. The exact
// size is tested before the bytes are read.
bool TalksToTheGatekeeper(const test::Bytes& body) {
  return body.size() == 3 && body[0] == kGatekeeperTalkHead && (body[1] << 8 | body[2]) == kEventGatekeeper.key;
}

// Every place an item can stand in the hero's bag and equipment.
constexpr int kHeroItemPlaces = 256;

const test::SamplePlace* GatekeeperCastlePlace() {
  for (const test::SamplePlace& place : test::SamplePlaces())
    if (place.world == test::kSampleBloodCastleWorld) return &place;
  return nullptr;
}

}  // namespace

DemoEventGatekeeper::DemoEventGatekeeper(DemoItemMoves& hero, DemoWorld& world,
                                         std::function<void(const std::string&)> log)
    : hero_(hero), world_(world), log_(std::move(log)) {}

// An entry request is taken by its head alone, whatever its length; Answer deals with the short
// ones.
bool DemoEventGatekeeper::Takes(const test::Bytes& body) {
  return TalksToTheGatekeeper(body) || (!body.empty() && body[0] == network::kBloodCastleEnterRequestHead);
}

std::vector<test::Bytes> DemoEventGatekeeper::Answer(const test::Bytes& body, int64_t nowMs) {
  if (TalksToTheGatekeeper(body)) {
    // The brackets come first: the window reads them as it opens.
    std::vector<test::Bytes> answers{test::BracketListFrame(kGatekeeperBracketList, {{0, 1, kDemoCastleBracketMax, 0}})};
    const test::ItemBytes12 ticket = test::MakeItemBytes(kDemoCastleTicketType, 0, 1);
    // Looking for a ticket first keeps repeated talks from piling up tickets. If PutAt fails, no
    // item frame is sent, but the window still opens.
    if (!HeroHoldsATicket() && hero_.PutAt(kDemoCastleTicketPosition, ticket)) {
      answers.push_back(test::MakeGetItemAnswer(kDemoCastleTicketPosition, ticket));
      log_("talk to the event gatekeeper: a castle ticket at " + std::to_string(kDemoCastleTicketPosition));
    }
    log_("talk to the event gatekeeper: the blood castle's entry window opens");
    answers.push_back(test::MakeTalkNpcAnswer(kGatekeeperEntryWindow));
    return answers;
  }
  // [0x9A, level, cell]
  const test::SamplePlace* castle = GatekeeperCastlePlace();
  // This has to precede the reads of body[1] and body[2]. A short request, or sample places
  // without a castle, gets result 1 and changes nothing.
  if (body.size() < 3 || castle == nullptr) return {test::MakeEventEntryResult(network::kBloodCastleEnterRequestHead, 1)};
  log_("entry to the blood castle level " + std::to_string(body[1]) + " with the item of cell " +
       std::to_string(body[2]) + " accepted");
  std::vector<test::Bytes> answers{test::MakeEventEntryResult(network::kBloodCastleEnterRequestHead, 0)};
  // The ticket the entry names is spent.
  const test::ItemBytes12* named = hero_.ItemAt(body[2]);
  // The type test keeps any other item in the named cell from being deleted.
  if (named != nullptr && test::ItemTypeOfBytes(*named) == kDemoCastleTicketType) {
    hero_.RemoveItem(body[2]);
    answers.push_back(test::MakeDeleteInventoryAnswer(1, body[2]));
    log_("the castle ticket of cell " + std::to_string(body[2]) + " is spent");
  }
  for (test::Bytes& frame : world_.Warp(static_cast<uint16_t>(castle->destination))) answers.push_back(std::move(frame));
  // The castle's match holds the entered state until the event ends.
  answers.push_back(test::MakeMatchStateAnswer(kDemoEnteredMatchState));
  running_ = true;
  secondsLeft_ = kDemoCastleSeconds;
  // The start frame shows the full 600 seconds; the first running frame, with 599, falls due one
  // step later.
  nextStepMs_ = nowMs + kDemoCastleClockStepMs;
  answers.push_back(test::MakeMatchStateFrame(kGatekeeperCastleStart, {secondsLeft_, kGatekeeperCastleMonsters, 0}));
  return answers;
}

bool DemoEventGatekeeper::HeroHoldsATicket() const {
  // Each place is searched, not just the one where tickets are put, so a ticket lying elsewhere
  // counts as well.
  for (int position = 0; position < kHeroItemPlaces; ++position) {
    const test::ItemBytes12* item = hero_.ItemAt(position);
    if (item != nullptr && test::ItemTypeOfBytes(*item) == kDemoCastleTicketType) return true;
  }
  return false;
}

std::vector<test::Bytes> DemoEventGatekeeper::Tick(int64_t nowMs) {
  std::vector<test::Bytes> due;
  // Checked before any step is worked out, so no clock frame is sent once the hero is in another
  // world.
  if (running_ && world_.HeroWorld() != test::kSampleBloodCastleWorld) {
    running_ = false;
    log_("the hero left the blood castle: its clock stops");
  }
  // Late calls catch up one step at a time. After an entry at 0 ms, a first Tick at 3500 ms gives
  // frames for 599, 598 and 597 seconds and leaves the next step at 4000 ms.
  while (running_ && nowMs >= nextStepMs_) {
    nextStepMs_ += kDemoCastleClockStepMs;
    // The frame showing 0 has already gone out, and the step after it ends the run. Without this
    // stop the unsigned counter would wrap to 65535.
    if (secondsLeft_ == 0) {
      running_ = false;
      break;
    }
    --secondsLeft_;
    if (secondsLeft_ == kDemoCastleSeconds - kDemoCastleLoggedAfter)
      log_("the blood castle's clock at " + std::to_string(secondsLeft_) + " s");
    due.push_back(test::MakeMatchStateFrame(kGatekeeperCastleRunning, {secondsLeft_, kGatekeeperCastleMonsters, 0}));
  }
  return due;
}

}  // namespace qx::demo
