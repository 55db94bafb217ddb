// The pool of character records (players, monsters, NPCs in view): 400 slots
// and one spare record that no look-up ever answers. The look-ups and the
// hero pointer are world/CharacterLookup.h, included here.
#pragma once

#include <memory>

#include "world/CharacterLookup.h"
#include "world/character/CharacterRecords.h"

namespace qx::world {

class CGMCharacter {
 public:
  // The single pool; the first call (and the first after Release) builds all 401 records.
  static CGMCharacter& GetInstance();
  virtual ~CGMCharacter();
  CGMCharacter(const CGMCharacter&) = delete;
  CGMCharacter& operator=(const CGMCharacter&) = delete;

  // Destroys every record in place and forgets the pool.
  static void Release();
  // Record 400, handed out by creation when every slot is live.
  CHARACTER* GetSpareCharacter() { return &records_[kMaxCharacters]; }
  CHARACTER* Records() { return records_.get(); }

 private:
  CGMCharacter();
  std::unique_ptr<CHARACTER[]> records_;
};

// Every live player faces 180 degrees and takes the action (keeping its frame).
void SetAllPlayersAction(int action);
// Every slot's per-character buffer freed, its dark-spirit companion removed
// and its cloth released (ReleaseRenderData); the records and their part
// objects stay.
void ReleaseCharacterRenderData();

}  // namespace qx::world
