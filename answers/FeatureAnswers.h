// Answers that feed newer client features: inventory extensions, reset and
// master-reset requirements and the invasion HUD (head 0x4E), a character
// leaving its guild (0x5D), the warp key chain's start (0x8E), the Reravor
// and Thornvale events (0xD1), letter trade offers and item links (0xD7),
// and the hero's attack and magic speed (0xEC); the creatable classes of
// head 0xDE are the login flow's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "answers/AnswerRoutes.h"

namespace qx::network {

inline constexpr int kReravorThirdWorld = 39;
inline constexpr int kThornvaleWorld = 57;
inline constexpr int kReravorInfoWindow = 40;
inline constexpr int kInventoryExtensionWindow = 77;
inline constexpr int kGuildWindow = 6;
inline constexpr int kMaxInvasions = 50;
inline constexpr int kLetterOfferSize = 23;
inline constexpr size_t kLetterOfferLineLimit = 200;

// The requirements of a reset or master reset: the values in the order the
// provider takes them, then up to ten (item id, count) pairs.
struct ResetRequirements {
  std::vector<uint32_t> values;
  std::array<uint32_t, 10> itemIds{};
  std::array<uint32_t, 10> counts{};
};

struct InvasionRow {
  uint32_t monster = 0;
  uint32_t first = 0;
  uint32_t second = 0;
  bool operator==(const InvasionRow&) const = default;
};

// What a letter's read window shows of its trade offer.
struct LetterOfferView {
  int state = 0;
  std::string button;
  std::string line;
};
// The view of offer state and error byte (error 0 takes the state).
LetterOfferView MakeLetterOfferView(int state, int error);

// What the answers ask of the windows, providers, events and the item-link feed.
class IFeatureAnswerServices {
 public:
  virtual ~IFeatureAnswerServices() = default;
  virtual bool IsWindowVisible(int /*id*/) { return false; }
  // The world the hero is in (the map manager's).
  virtual int CurrentWorld();
  // ---- Inventory extensions, resets, invasions (0x4E) ----
  virtual int MaxInventoryExtensions() { return 0; }
  // The price of the next extension, told just before the open count.
  virtual void SetInventoryExtensionPrice(uint32_t /*price*/) {}
  virtual void SetInventoryExtensions(int /*open*/, bool /*furtherAvailable*/) {}
  virtual void SetResetInfo(const ResetRequirements& /*requirements*/) {}
  virtual void SetMasterResetInfo(const ResetRequirements& /*requirements*/) {}
  virtual bool InvasionHudEnabled() { return false; }
  virtual void UpdateInvasionMonster(int /*invasion*/, const InvasionRow& /*row*/) {}
  virtual void StartInvasion(int /*invasion*/, uint32_t /*value*/, const std::string& /*name*/) {}
  // A row of the invasion state that follows its start; by default as an update.
  virtual void AddInvasionMonster(int invasion, const InvasionRow& row) { UpdateInvasionMonster(invasion, row); }
  // ---- Guild (0x5D) ----
  virtual void GuildLeft() {}
  // ---- Reravor and Thornvale (0xD1) ----
  virtual void SetReravorEntryInfo(const uint8_t (&/*bytes*/)[4], uint32_t /*value*/) {}
  virtual void SetReravorEntryResult(int /*result*/) {}
  // The world 39 direction takes the event's stage and its detail.
  virtual void SetReravorState(int state, int detail);
  // The boss world's ground layout follows the same two bytes.
  virtual void SetReravorTerrainState(int state, int detail);
  // Maya's effect stage.
  virtual void SetReravorBossFlag(int flag);
  virtual void SetReravorTime(uint32_t /*value*/) {}
  virtual void SetReravorResult(int result);
  virtual void SetReravorCounts(int first, int second);
  // World 57's map takes the event code and its value.
  virtual void SetThornvaleState(int state, int detail);
  // ---- Letters and item links (0xD7) ----
  // The read window of the letter takes the view when it waits for that offer.
  virtual void SetLetterOfferState(uint16_t /*letter*/, uint32_t /*offer*/, const LetterOfferView& /*view*/) {}
  virtual void OfferItemLinkFrame(const uint8_t* /*packet*/, int /*size*/) {}
};
IFeatureAnswerServices& FeatureAnswerServices();
void SetFeatureAnswerServices(IFeatureAnswerServices* services);
// True while a service other than the null one is registered.
bool FeatureAnswerServicesRegistered();

std::span<const AnswerRoute> FeatureAnswerRoutes();

}  // namespace qx::network
