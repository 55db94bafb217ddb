// A hero record and pool character for the character-sheet and buff-bar
// tests, the numbered texts the sheet formats, and the recording kit
// renderers of the kit tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientCustomData.h"
#include "assets/CharacterAttribute.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/ui/KitTestSupport.h"
#include "text/GlobalText.h"
#include "ui/character/CharacterInfoWindow.h"
#include "ui/character/CharacterSheetHooks.h"
#include "ui/NewUIManager.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {
class CHARACTER;
}

namespace qx::ui::character::sheettest {

inline constexpr int kHeroPoolIndex = 170;
// The fixtures' "now": 2027-01-15 08:00:00 in the fixed zone.
inline constexpr std::time_t kSheetNow = 1'800'000'000;

// Local time is UTC while it lives (expiry dates are local times).
class FixedTimeZone {
 public:
  // The C library keeps its own copy of the zone, so tzset has to follow the change of TZ before
  // local times come out as UTC.
  FixedTimeZone() : env_(std::make_unique<test::ScopedEnvironment>()) {
    env_->Set("TZ", "UTC0");
    tzset();
  }
  ~FixedTimeZone() {
    // The environment is released first, so that tzset reads TZ as it stands without this object's
    // setting.
    env_.reset();
    tzset();
  }

 private:
  // Held by pointer so that the destructor can end it before calling tzset; a plain member would
  // only be destroyed after the destructor's body.
  std::unique_ptr<test::ScopedEnvironment> env_;
};

// Points the global hero and record at its own for the length of one test and puts the former
// pointers back at the end. Tests change attr and hero directly, and the window reads them through
// the globals.
class SheetFixture : public kittest::KitFixture {
 protected:
  SheetFixture() {
    savedAttr_ = assets::CharacterAttr;
    assets::CharacterAttr = &attr;
    savedHero_ = world::Hero;
    hero = world::GetCharacter(kHeroPoolIndex);
    hero->Initialize();
    hero->Object.Initialize();
    hero->Object.Live = 1;
    world::Hero = hero;
    // The block is saved before SetLook changes it, or the destructor would restore the changed
    // one.
    savedFeatures_ = client::GetClientCustomData().FeatureBlock();
    SetLook(0);
    ResetCharacterSheetHooks();
    // These are set after the reset, which would otherwise wipe them. They capture this, so the
    // destructor resets the hooks before the fixture's members are gone.
    GetCharacterSheetHooks().nowTick = [this] { return tick; };
    GetCharacterSheetHooks().nowTime = [this] { return now; };
    g_bAdvancedOpen = false;
    // Every numbered text names itself and takes what the sheet passes.
    struct Entry {
      int number;
      const char* text;
    };
    const Entry texts[] = {
        {166, "Forca"},        {1702, "Agilidade"}, {169, "Vitalidade"},     {168, "Energia"},
        {1900, "Comando"},     {167, "Agi"},        {203, "Dano %d~%d (%d)"}, {204, "Dano %d~%d"},
        {2044, "PvP %d"},      {208, "Def %d (%d)"}, {209, "Def %d"},         {64, "Vel %d"},
        {2045, "PvP def %d"},  {211, "Vida %d/%d"}, {3155, "Extra2 %d"},     {213, "Mana %d/%d"},
        {215, "Mag %d~%d +%d"}, {216, "Mag %d~%d"}, {1693, "Mal %d~%d +%d"}, {1694, "Mal %d~%d"},
        {582, "Extra1 %d"},    {3156, "Extra3 %d"}, {3157, "Extra4 %d"},     {927, "Fechar (%s)"},
        {1140, "Missao"},      {1217, "Pet"},       {3505, "Distribuir"},    {682, "pontos"},
    };
    for (const Entry& e : texts) text::MainTextTable().Replace(e.number, e.text);
    attr.strength = 100;
    attr.dexterity = 50;
    attr.vitality = 60;
    attr.energy = 40;
    attr.charisma = 30;
    attr.pvm_damage_rate = 5;
    attr.pvp_damage_rate = 7;
    attr.defense_total = 90;
    attr.pvm_defense_rate = 3;
    attr.pvp_defense_rate = 4;
    // The two speeds differ so that a drawn line shows which of them a class uses.
    attr.magic_speed = 111;
    attr.attack_speed = 222;
    attr.life = 80;
    attr.life_max = 100;
    attr.mana = 20;
    attr.mana_max = 30;
    // Gives 10, 20, 30 and 40, which the sheet shows in the texts Extra1 to Extra4.
    for (int i = 0; i < 4; ++i) attr.further_server_values[i] = 10 * (i + 1);
  }
  ~SheetFixture() override {
    hero->Object.Buffs.ClearBuffs();
    hero->Initialize();
    hero->Object.Initialize();
    world::Hero = savedHero_;
    assets::CharacterAttr = savedAttr_;
    ResetCharacterSheetHooks();
    g_bAdvancedOpen = false;
    text::MainTextTable().Clear();
    client::GetClientCustomData().SetFeatureBlock(savedFeatures_);
  }

  // The interface look byte (0 classic, 1 and 2 the HUD looks, 6 wide).
  static void SetLook(int look) {
    // The current block is read, changed in one byte and written back, so the other feature bytes
    // keep their values.
    auto block = client::GetClientCustomData().FeatureBlock();
    block[client::ClientCustomData::kFeatureByteOffset + 16] = static_cast<uint8_t>(look);
    client::GetClientCustomData().SetFeatureBlock(block);
  }

  // The class is stored in both the record and the character; setting only one would leave the two
  // disagreeing.
  void SetBaseClass(int base) {
    attr.class_code = static_cast<uint8_t>(base);
    hero->Class = static_cast<uint8_t>(base);
  }

  // What the stat pass gives in capture mode.
  std::vector<CapturedStatText> Capture(CNewUICharacterInfoWindow& window) {
    std::vector<CapturedStatText> captured;
    // While this pointer is set, the stat pass adds its texts to the local vector. It must be null
    // again before the vector is returned, or later passes would write to a dead object.
    g_pStatTextCapture = &captured;
    window.RenderStatTexts();
    g_pStatTextCapture = nullptr;
    return captured;
  }
  // Returns the first text at exactly this position, or null. The pointer leads into the given
  // vector, so the caller must keep that vector alive while using it.
  static const CapturedStatText* At(const std::vector<CapturedStatText>& texts, int dx, int dy) {
    for (const CapturedStatText& t : texts)
      if (t.dx == dx && t.dy == dy) return &t;
    return nullptr;
  }

  assets::CharacterAttribute attr;
  world::CHARACTER* hero = nullptr;
  // The time the window sees through the nowTick hook; a test moves it forward by adding
  // milliseconds.
  uint32_t tick = 5000;
  std::time_t now = kSheetNow;
  FixedTimeZone zone;
  CNewUIObjManager manager;

 private:
  assets::CharacterAttribute* savedAttr_ = nullptr;
  world::CHARACTER* savedHero_ = nullptr;
  std::array<uint8_t, client::ClientCustomData::kFeatureBlockSize> savedFeatures_{};
};

}  // namespace qx::ui::character::sheettest
