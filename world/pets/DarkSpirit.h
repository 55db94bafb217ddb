// The dark spirit: the flying companion of a character whose left hand holds
// the dark spirit item (model 7965). It circles its owner, perches on the
// owner's arm in a safe zone and dives at a target when the server reports
// an attack or the owner commands it. It has a character record of its own,
// drawn with model 345.
#pragma once

#include <memory>
#include <optional>

#include "world/character/CharacterRecords.h"
#include "world/pets/PetStatus.h"

namespace qx::world {

inline constexpr int kDarkSpiritItemModel = 7965;

// A companion with a record of its own.
class CSPetSystem {
 public:
  virtual ~CSPetSystem() = default;
  // One frame of the companion.
  virtual void Update() = 0;
  // Draws it with the render mode (10 while its owner is hidden).
  virtual void Render(int mode) = 0;
  // The small and the large glow of a status event.
  virtual void ShowStatusGlow() = 0;
  virtual void ShowStatusBurst() = 0;
};

enum class SpiritState : uint8_t { Idle = 0, SlowIdle = 1, Climb = 2, Perched = 3, Return = 4, Dive = 5, Cast = 6 };

class CSPetDarkSpirit final : public CSPetSystem {
 public:
  explicit CSPetDarkSpirit(CHARACTER& owner);
  ~CSPetDarkSpirit() override;
  CSPetDarkSpirit(const CSPetDarkSpirit&) = delete;
  CSPetDarkSpirit& operator=(const CSPetDarkSpirit&) = delete;

  void Update() override;
  void Render(int mode) override;
  // The dive's sparks, strike and claw trail and the cast's sparks and its
  // reach to the target, for the pose the last draw left; Render calls it
  // after drawing the spirit.
  void RenderAttackEffects();
  void ShowStatusGlow() override;
  void ShowStatusBurst() override;

  // The server reports an attack on the character of targetKey (kind 0 a
  // dive, 1 a cast).
  void StartAttack(int targetKey, int kind);
  // The owner's command (0 to 3); 3 follows the character of targetKey.
  void SetCommand(int targetKey, int command);
  // The status record the spirit draws with.
  void SetStatus(const PetStatus& status) { status_ = status; }
  void ClearStatus() { status_.reset(); }

  CHARACTER& Spirit() { return *spirit_; }
  OBJECT& Object() { return spirit_->Object; }
  CHARACTER& Owner() { return owner_; }
  SpiritState State() const { return state_; }
  int Command() const { return command_; }
  int Kind() const { return kind_; }
  int AttackMode() const { return attackMode_; }
  double StateTimer() const { return stateTimer_; }
  float FlySpeed() const { return flySpeed_; }
  const std::optional<PetStatus>& Status() const { return status_; }
  // Puts the spirit in a state with its timer reset (and the climb's pitch
  // where the state needs it).
  void SetState(SpiritState state);

 private:
  void EnsureBoneBuffer();
  void Idle(const float reference[3]);
  void DiveOrClimb(const float reference[3]);
  void ReturnToOwner();
  void Perch();
  CHARACTER* TargetCharacter() const;

  CHARACTER& owner_;
  CHARACTER* target_ = nullptr;
  std::unique_ptr<CHARACTER> spirit_;
  uint8_t kind_ = 0;
  std::optional<PetStatus> status_;
  int command_ = 0;
  SpiritState state_ = SpiritState::Idle;
  int attackMode_ = 0;
  double stateTimer_ = 0.0;
  float flySpeed_ = 1.0f;
  float flyAcceleration_ = 13.0f;
  double attackTime_ = 0.0;
  double priorAttackTime_ = 0.0;
  float velocity_[3] = {0.0f, 0.0f, 0.0f};
};

// ---- Companion management --------------------------------------------------

// Removes the character's spirit, then makes a new one unless pets are
// suppressed for it (a castle event world, world 190, the angel NPC).
void CreateDarkSpirit(CHARACTER& character);
// The angel NPC loses its spirit; a character holding the spirit item gets a
// new one; anyone else keeps what it has.
void RefreshDarkSpirit(CHARACTER& character);
// Detaches the spirit's effects 444 from it and deletes it.
void RemoveDarkSpirit(CHARACTER& character);
void UpdateDarkSpirit(CHARACTER& character);
// Draws with mode 10 while the owner holds buff 18; otherwise the hero's
// spirit with the hero's spirit status record, any other without a record.
void RenderDarkSpirit(CHARACTER& character);
// The server's attack report (head 0xA8) and command answer (head 0xA7).
void DarkSpiritAttackReceived(CHARACTER& owner, int targetKey, int attackKind);
void DarkSpiritCommandReceived(CHARACTER& hero, int targetKey, int command);

// What the hero control tells the command buttons.
struct SpiritCommandInput {
  bool clickPending = false;
  // The selected character's pool index (-1 none) and whether the hero may attack it.
  int selectedCharacter = -1;
  bool mayAttackSelected = false;
};
// The skill bar's spirit buttons 120 to 123: 120..122 send commands 0..2,
// 123 attacks the selected player or monster. True (and the click is used:
// clickUsed) when the hero has a spirit, a click is pending and the button
// is one of them.
bool SendDarkSpiritCommand(CHARACTER& hero, int buttonId, const SpiritCommandInput& input, bool& clickUsed);

}  // namespace qx::world
