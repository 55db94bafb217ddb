/*
 * Plays the server side of a party finder with two fixed parties. Takes picks out the requests,
 * Answer parses one and switches on its action, and only a join of the open party yields party
 * frames. The hero's row of that party is read at the moment of the join through callbacks, each
 * with a fixed fallback, so the object itself stores no party.
 */
#include "tools/demo/DemoPartySearch.h"

#include "net/requests/RequestSubCodes.h"
#include "tools/demo/DemoPartyFrames.h"
#include "tools/demo/DemoSocial.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {

// The log function must be callable: Answer runs it without a check, and an empty std::function
// throws std::bad_function_call.
DemoPartySearch::DemoPartySearch(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

// The length is tested first, so both index reads stay inside the body.
bool DemoPartySearch::Takes(const test::Bytes& body) {
  return body.size() >= 3 && body[0] == network::kCharacterHead && body[1] == network::kSubPartySearch;
}

std::vector<test::PartySearchEntryFields> DemoPartySearch::Parties() {
  test::PartySearchEntryFields open;
  open.partyId = kDemoOpenPartyId;
  open.leader = "Brisa";
  open.map = kJoinWorld;
  open.members = 2;
  open.maxMembers = 5;
  open.minLevel = 100;
  open.maxLevel = 400;
  test::PartySearchEntryFields full;
  full.partyId = kDemoFullPartyId;
  full.leader = "Torvald";
  full.map = kJoinWorld;
  full.members = 5;
  full.maxMembers = 5;
  full.hasPassword = 1;
  full.minLevel = 200;
  full.maxLevel = 400;
  full.minReset = 1;
  return {open, full};
}

std::vector<test::Bytes> DemoPartySearch::EntryFrames() const { return {test::MakePartySearchSettingsFrame({})}; }

std::vector<test::Bytes> DemoPartySearch::Answer(const test::Bytes& body, const std::string& heroName) {
  test::PartySearchRequestFields request;
  if (!test::ReadPartySearchRequest(body, request)) {
    log_("a party search request that does not fit: ignored");
    return {};
  }
  switch (request.action) {
    case network::kPartySearchActionList:
      log_("party search list sent: 2 parties");
      return {test::MakePartySearchListFrame(Parties())};
    case network::kPartySearchActionJoin: {
      // The full party and unknown ids end here alike, with a log line and no frame to the client.
      if (request.partyId != kDemoOpenPartyId) {
        log_("party search join of party " + std::to_string(request.partyId) + " refused");
        return {};
      }
      log_("party search join of party " + std::to_string(request.partyId) + ": Brisa calls the hero");
      // Brisa leads at her cell, the hero follows at his cell, life and level as the server holds them.
      const auto [heroX, heroY] = heroCell_ ? heroCell_() : std::pair<uint8_t, uint8_t>{kJoinCellX, kJoinCellY};
      // Brisa must come first, since the list frame numbers members by position and number 0
      // leads. Her cell is kJoinCellX + 5, the same one the follow frame below names.
      const std::vector<DemoPartyMember> members = {
          {kDemoFriendName, kJoinWorld, static_cast<uint8_t>(kJoinCellX + kDemoPartyLeaderCellOffset), kJoinCellY,
           kDemoFriendLife, kDemoFriendMaxLife, kDemoPartyLevel},
          {heroName, heroWorld_ ? heroWorld_() : kJoinWorld, heroX, heroY, heroLife_ ? heroLife_() : kDemoPartyHeroMaxLife,
           heroMaxLife_ ? heroMaxLife_() : kDemoPartyHeroMaxLife, heroLevel_ ? heroLevel_() : kDemoPartyLevel}};
      return {MakeDemoPartyListFrame(members), MakeDemoPartyLifeFrame(members),
              test::MakePartyFollowFrame(kJoinWorld, static_cast<uint8_t>(kJoinCellX + kDemoPartyLeaderCellOffset),
                                         kJoinCellY, 0)};
    }
    case network::kPartySearchActionCreate:
      log_("party search: the hero's party published");
      return {test::MakePartySearchListFrame(Parties())};
    case network::kPartySearchActionFollowAll: log_("party search: follow of every member asked"); return {};
    default: log_("party search: follow of " + request.name + " asked"); return {};
  }
}

}  // namespace qx::demo
