// What the hero-state answers (vitals, progression, health bars, the short
// answers of head 0xF3, the skill list) ask of the HUD, the master skill
// tree, the hunting log, the data providers, the event and feature windows
// and the world around the hero. Each system registers its own
// implementation as it lands; until then the null service does the least
// (nothing shown, no skill taken by the master tree).
#pragma once

#include <cstdint>
#include <string>

namespace qx::network {

class AnswerReader;

// One bar of the health-bar overlay, as the health-bar answer reports it.
struct HealthBarEntry {
  int key = 0;
  int level = 0;
  int lifePercent = 0;
  int shieldPercent = 0;
  uint32_t life = 0;
  uint32_t maximumLife = 0;
};

// Windows and data providers that take a whole answer of head 0xF3.
enum class PacketConsumer {
  OverheadTexts,       // name plates and chat bubbles (0xD4)
  RankingFirst,        // the ranking data provider's three operations (0xE6, 0xE7, 0xEF)
  RankingSecond,
  RankingThird,
  EventInformation,    // the event information provider (0xE8); the scheduled-event window refreshes
  SeasonPass,          // the season-pass data provider (0xF2)
  CharacterInformation,  // the character information window, when it exists (0xF3)
  SpotMarkers,         // the map's spot-marker list (0xD6)
  ItemSkinResult,      // an item skin operation's outcome (0x9F)
  MountState,          // the hero's mount and crow in use (0xCC)
  OtherMount,          // another character's mount (0xCA)
  OtherCrow,           // another character's crow (0xCB)
};

class IHeroStateServices {
 public:
  virtual ~IHeroStateServices() = default;

  // ---- Main frame and HUD ----
  // The experience bar shows a gain over the old experience (master experience in master mode).
  virtual void ShowExperienceGain(uint64_t /*oldExperience*/, uint64_t /*gain*/, bool /*master*/) {}
  virtual void UpdateMoveAvailability() {}
  // One bar of the health-bar overlay (`HealthBarOverlay::SetBar`).
  virtual void SetHealthBar(const HealthBarEntry& /*entry*/) {}
  virtual void ShowRoomSwitchResult(int /*result*/, int /*detail*/) {}

  // ---- Instant hunting log (damage goes through the world-population services) ----
  virtual void AddHuntingKill() {}
  virtual void AddHuntingExperience(uint64_t /*gain*/) {}
  virtual void AddHuntingLevel() {}

  // ---- Master skill tree ----
  // Puts a learned master skill into the hero's skill list (numbers 300 to 608).
  virtual void AddSkillToHeroList(int /*number*/) {}
  virtual void UpdateLearnedSkill(int /*number*/, int /*level*/, float /*current*/, float /*next*/) {}
  virtual void ClearLearnedSkills() {}
  virtual void ResetTreePoints() {}
  // Also adds the level to its tree's total.
  virtual void AddLearnedSkill(int /*index*/, int /*level*/, float /*current*/, float /*next*/) {}

  // ---- Client custom data and message boxes ----
  // The level at which the level message shows; 0 when the option is off.
  virtual int LevelMessageLevel() { return 0; }
  virtual void ShowMessageBox(const std::string& /*text*/) {}

  // ---- The world around the hero (revival) ----
  // The input layer's flag and the pending-teleport hold are released.
  virtual void ReleaseInputHolds() {}
  // The terrain and objects of the current world are loaded (by default as
  // a warp loads its world).
  virtual void LoadWorld(int world);
  // Whether the world's files can be read (by default as a warp asks).
  virtual bool CanEnterWorld(int world);
  virtual void ClearShopTitles() {}
  // Leaving the temple worlds resets the temple event's state.
  virtual void ResetCursedTemple();
  virtual void RefreshDarkSpirit() {}
  virtual void StartMapNameBanner(int /*world*/) {}
  // Bit 0 of the selected server's flags in the server list.
  virtual bool SelectedServerFlag0() { return false; }
  virtual void CaptureHeroStatSnapshot() {}

  // ---- Windows and providers of head 0xF3 ----
  virtual void HandPacket(PacketConsumer /*consumer*/, const uint8_t* /*packet*/, int /*size*/) {}
  // The guild information window's four values, when the window exists.
  virtual void SetGuildInformationValues(const uint32_t (&/*values*/)[4]) {}
  // The NPC shop takes the slot to buy and raises its purchase confirmation.
  virtual void ConfirmShopPurchase(int /*slot*/) {}
  // The event match of kind 6 takes its state (byte 4, four 16-bit values,
  // byte 14), created when none of that kind is current.
  virtual void SetIceMatchState(int /*state*/, const uint16_t (&/*values*/)[4], int /*last*/) {}
  // The current event match of kind 6 becomes the previous one.
  virtual void EndIceMatch() {}
  // The inventory's part of an item change of the hero (the cursor item and
  // the request waits, the item at the position replaced); position is the
  // inventory position (the answer's value less 22).
  virtual void ChangeHeroItem(int /*position*/, const uint8_t* /*itemBytes12*/) {}
  // The wait that holds back the next use-item request ends (0x26 with 0xFD);
  // by default the item requests' own wait.
  virtual void ReleaseUseItemWait();
  // A potion at the inventory position was used: its count drops by one and
  // an item whose count was or becomes 0 leaves the inventory.
  virtual void UsePotionAt(int /*position*/) {}
  // The item type belongs to the gem-mix table.
  virtual bool IsGemBundleItem(int /*itemType*/) { return false; }
  virtual bool IsGambleOpen() { return false; }
  // Through the audio facade by default.
  virtual void StopSound(int id);
};

IHeroStateServices& HeroStateServices();
// Null puts the null service back.
void SetHeroStateServices(IHeroStateServices* services);
// True while a service other than the null one is registered.
bool HeroStateServicesRegistered();

// True when the frame holds the answer's whole fixed layout; otherwise one
// client-log line names the answer and its sizes, and the caller ignores it.
bool AnswerHoldsLayout(const AnswerReader& reader, int layoutSize, const char* name);
// A 32-bit little-endian float of an answer (0 when it does not fit).
float AnswerFloat(const AnswerReader& reader, int offset);

}  // namespace qx::network
