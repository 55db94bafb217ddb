#include "tools/demo/DemoPartySearch.h"

#include "net/requests/RequestSubCodes.h"
#include "tools/demo/DemoWorld.h"

namespace qx::demo {

namespace {

// The party the join makes (head 0x42): Brisa leads at her cell, the hero follows.
test::Bytes PartySearchRosterFrame(const std::string& heroName) {
  test::Bytes data{0, 2};
  int number = 0;
  for (const std::string& name : {std::string("Brisa"), heroName}) {
    test::Bytes record(28, 0);
    for (size_t k = 0; k < 10 && k < name.size(); ++k) record[k] = static_cast<uint8_t>(name[k]);
    record[10] = static_cast<uint8_t>(number);
    record[11] = kJoinWorld;
    record[12] = static_cast<uint8_t>(number == 0 ? kJoinCellX + kDemoPartyLeaderCellOffset : kJoinCellX);
    record[13] = kJoinCellY;
    record[16] = 100, record[20] = 100;  // life and maximum life
    record[24] = 150;                    // level
    data.insert(data.end(), record.begin(), record.end());
    ++number;
  }
  return test::MakeC2Frame(0x42, data);
}

}  // namespace

DemoPartySearch::DemoPartySearch(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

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
    case network::kPartySearchActionJoin:
      if (request.partyId != kDemoOpenPartyId) {
        log_("party search join of party " + std::to_string(request.partyId) + " refused");
        return {};
      }
      log_("party search join of party " + std::to_string(request.partyId) + ": Brisa calls the hero");
      return {PartySearchRosterFrame(heroName),
              test::MakePartyFollowFrame(kJoinWorld, static_cast<uint8_t>(kJoinCellX + kDemoPartyLeaderCellOffset),
                                         kJoinCellY, 0)};
    case network::kPartySearchActionCreate:
      log_("party search: the hero's party published");
      return {test::MakePartySearchListFrame(Parties())};
    case network::kPartySearchActionFollowAll: log_("party search: follow of every member asked"); return {};
    default: log_("party search: follow of " + request.name + " asked"); return {};
  }
}

}  // namespace qx::demo
