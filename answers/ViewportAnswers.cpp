/*
 * Fills the world with characters and takes them out again as the server reports them entering and
 * leaving view. The player, monster, summon and transform handlers share one record walker: each
 * record creates a character under its key, then gets its place, target, buffs and look. The
 * preview handler walks its own record shape. Effects, paths and sounds go through the registered
 * population service or a default one. Order matters within a record: guild fields are saved
 * before the character is created anew, and gate blocking is worked out after the buffs.
 */
#include "answers/ViewportAnswers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "audio/AudioService.h"
#include "answers/AnswerReader.h"
#include "answers/DamageAnswers.h"
#include "net/LoginFlowState.h"
#include "answers/ObjectBuffPath.h"
#include "answers/WorldEntryGuard.h"
#include "answers/WorldPopulationServices.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterClasses.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterCreation.h"

namespace qx::network {

using world::CHARACTER;
using world::OBJECT;

namespace {

IWorldPopulationServices g_nullWorldPopulation;
// Null means nothing is registered; WorldPopulationServices then hands out the default object
// above.
IWorldPopulationServices* g_worldPopulation = nullptr;

constexpr int kSiegeWorld = 30;
constexpr int kCastleGateClass = 277;
constexpr int kGateOpenBuff = 13;

// The fixed part of each create record and where its buff count sits.
struct CreateRecordShape {
  // Includes the buff count byte; the buff ids follow directly behind.
  int fixedSize;
  int buffCountOffset;
};
// In these four shapes the buff count is the last fixed byte, so the ids start at fixedSize.
constexpr CreateRecordShape kPlayerShape{80, 79};
constexpr CreateRecordShape kMonsterShape{10, 9};
constexpr CreateRecordShape kSummonShape{20, 19};
constexpr CreateRecordShape kTransformShape{84, 83};
// Preview records: the ids start at 61, the record advances by 64 + count.
constexpr int kPreviewRecordSize = 64;
constexpr int kPreviewBuffCount = 60;

// A cell is 100 units wide: cell 10 has its centre at 1050.
float CellCentre(int cell) { return (static_cast<float>(cell) + 0.5f) * 100.0f; }

// The high half of the byte is the direction counted from 1: 0x30 gives (3 - 1) * 45 = 90 degrees,
// and 0 gives -45.
float FacingOf(uint8_t directionByte) { return static_cast<float>((directionByte >> 4) - 1) * 45.0f; }

bool IsRuzoruWorld(int world) { return (world >= 24 && world <= 29) || world == 36; }

// Walks the create records from byte 5: a record whose fixed part or buff
// list would reach past the frame ends the walk.
template <typename Handle>
void ForEachCreateRecord(const AnswerReader& reader, const CreateRecordShape& shape, Handle handle) {
  const int count = reader.U8(4);
  int offset = 5;
  for (int i = 0; i < count; ++i) {
    if (!reader.Has(offset, shape.fixedSize)) return;
    const int buffs = std::min<int>(reader.U8(offset + shape.buffCountOffset), kMaxRecordBuffs);
    // The frame is checked again once the list's length is known: a player record with 3 buffs
    // needs 83 bytes.
    if (!reader.Has(offset, shape.fixedSize + buffs)) return;
    // A handler that returns false ends the walk and drops the remaining records; returning true
    // after a failed creation skips just that one.
    if (!handle(offset, buffs)) return;
    offset += shape.fixedSize + buffs;
  }
}

uint16_t KeyAt(const AnswerReader& reader, int offset) { return reader.U16BE(offset); }

// The record's buff list through the object-buff path.
void ApplyRecordBuffs(CHARACTER& character, const AnswerReader& reader, int offset, int count, bool player) {
  IWorldPopulationServices& services = WorldPopulationServices();
  const bool hero = world::Hero == &character;
  const bool matchWorld = world::IsChaosCastleWorld(world::CurrentWorld());
  for (int i = 0; i < count; ++i) {
    const int id = reader.U8(offset + i);
    // Runs ahead of both filters, so a player's costume follows even a buff that is not accepted
    // or not shown.
    if (player) services.SetSiegeBuffCostume(character, id);
    if (!services.IsBuffAccepted(id)) continue;
    // In a Chaos Castle world only the hero's own buffs are applied from records.
    if (matchWorld && !hero) continue;
    CreateBuffEffect(id, character.Object);
    // The effect above exists either way; the special cases decide whether the buff is also
    // registered and started.
    if (ApplyBuffSpecialCases(id, character.Object, true)) {
      character.Object.Buffs.RegisterBuff(id);
      StartHeroBuff(id, character.Object, 0);
    }
  }
}

void CopyName(CHARACTER& character, const AnswerReader& reader, int offset) {
  // The wire name is ten bytes and may fill them all, so the eleventh is set to 0 to end it.
  std::memset(character.Name, 0, sizeof(character.Name));
  reader.Bytes(offset, character.Name, 10);
  character.Name[10] = 0;
}

void ReadAppearance(const AnswerReader& reader, int offset, uint32_t (&packed)[world::kAppearanceSlots]) {
  for (int i = 0; i < world::kAppearanceSlots; ++i) packed[i] = reader.U32LE(offset + 4 * i);
}

// What a re-creation keeps of the character that had the key.
struct KeptGuildFields {
  int16_t guildIndex = -1;
  uint8_t status = 0;
  uint8_t type = 0;
  uint8_t relationship = 0;
  uint8_t relationMark = 0;
  uint8_t costume = 0;

  // Must run before the character is created under the key, while the old one can still be found.
  // A key without a character yields the defaults, with guild index -1.
  static KeptGuildFields Of(int key) {
    KeptGuildFields kept;
    const CHARACTER* old = world::GetCharacter(world::FindCharacterIndex(key));
    if (old == nullptr) return kept;
    kept.guildIndex = old->GuildMarkIndex;
    kept.status = old->GuildStatus;
    kept.type = old->GuildType;
    kept.relationship = old->GuildRelationship;
    kept.relationMark = old->GuildRelationMark;
    kept.costume = old->CostumeKind;
    return kept;
  }
  void RestoreTo(CHARACTER& character) const {
    character.GuildMarkIndex = guildIndex;
    character.GuildStatus = status;
    character.GuildType = type;
    character.GuildRelationship = relationship;
    character.GuildRelationMark = relationMark;
    character.CostumeKind = costume;
  }
};

void WalkOrAppear(CHARACTER& character, bool isNew, int x, int y, int tx, int ty, bool placeOnNew) {
  IWorldPopulationServices& services = WorldPopulationServices();
  if (isNew) {
    if (placeOnNew) {
      character.Object.Position[0] = CellCentre(x);
      character.Object.Position[1] = CellCentre(y);
    }
    return;
  }
  // The movement flag is raised only when a path exists; otherwise the character stays where it
  // was created.
  if (services.FindPath(character, x, y, tx, ty)) character.Movement = 1;
}

// The frame goes back to 0 so that the new action plays from its start; a caller wanting another
// frame sets it afterwards.
void SetAction(OBJECT& object, int action) {
  object.CurrentAction = static_cast<uint16_t>(action);
  object.AnimationFrame = 0.0f;
}

void ApplyPoseCode(CHARACTER& character, int pose) {
  IWorldPopulationServices& services = WorldPopulationServices();
  OBJECT& object = character.Object;
  // Shifts the action numbers for some classes: pose 2 is 233 or 235, pose 3 is 239 or 240, pose 4
  // is 237 or 238. The class must therefore be set before this runs.
  const int alt = world::CCharacterManager::IsAltAnimationClass(character.Class) ? 1 : 0;
  switch (pose) {
    case 1:
      SetAction(object, 151);
      // Set after SetAction, which has just put the frame back to 0.
      object.AnimationFrame = 5.0f;
      object.FadeState = 3;
      object.BlendMeshLight = 1.0f;
      services.SpawnEffect({32049, 0, object.Position, object.Angle, nullptr, 1.0f, &object});
      services.PlaySound(118);
      break;
    case 2: SetAction(object, 233 + 2 * alt); break;
    case 3: SetAction(object, 239 + alt); break;
    case 4: SetAction(object, alt ? 238 : 237); break;
    default: break;
  }
}

// Creation effects of a monster that has just appeared.
void PlayMonsterAppearEffect(CHARACTER& character) {
  IWorldPopulationServices& services = WorldPopulationServices();
  OBJECT& object = character.Object;
  const int monster = character.MonsterIndex;
  // Sets the prior action along with the current one, so no trace of an earlier action remains.
  auto act = [&](int action) {
    SetAction(object, action);
    object.PriorAction = static_cast<uint16_t>(action);
  };
  switch (monster) {
    case 21:
    case 44:
      act(1);
      object.Alpha = 1.0f;
      services.PlaySound(monster == 21 ? 19 : 334);
      return;
    case 53:
    case 54:
      object.Timer = 60.0f;
      act(1);
      object.Alpha = 1.0f;
      return;
    case 85: case 91: case 97: case 114: case 120: case 126:
      // These types get a sound and nothing else; their action and alpha stay as creation left
      // them.
      services.PlaySound(371);
      return;
    case 362:
    case 363:
      SetAction(object, 7);
      object.Alpha = 0.0f;
      return;
    default:
      break;
  }
  // Reached by the types without a case: a player model starts opaque in action 229, other models
  // start fully transparent.
  if (object.Type == world::MODEL_PLAYER) {
    act(229);
    object.Alpha = 1.0f;
  } else {
    object.Alpha = 0.0f;
  }
}

// Reads the character's buffs and cell, so both must be set before the call. Outside world 30, or
// for another monster type, it does nothing.
void ApplyCastleGateRule(CHARACTER& character, bool previewRule) {
  if (world::CurrentWorld() != kSiegeWorld || character.MonsterIndex != kCastleGateClass) return;
  IWorldPopulationServices& services = WorldPopulationServices();
  const bool open = character.Object.Buffs.HasBuff(kGateOpenBuff);
  const int x = character.PositionX;
  const int y = character.PositionY;
  if (previewRule) {
    // Preview records block the cells only for a gate with some buff that is not the open one.
    if (open) {
      // Action 1 goes with open cells and action 0 with blocked ones. A preview gate without any
      // buff keeps its action and its cells.
      SetAction(character.Object, 1);
      services.SetCastleGateBlock(x, y, false);
    } else if (!character.Object.Buffs.Empty()) {
      SetAction(character.Object, 0);
      services.SetCastleGateBlock(x, y, true);
    }
    return;
  }
  // Here a gate without the open buff counts as closed, even when it has no buffs at all.
  SetAction(character.Object, open ? 1 : 0);
  services.SetCastleGateBlock(x, y, !open);
}

void MonsterFacing(CHARACTER& character, uint8_t directionByte, int x, int y) {
  OBJECT& object = character.Object;
  float step = 45.0f;
  if (object.Type == 876) {
    // The later tests override the earlier ones, so x decides over y. At x 183 the direction byte
    // 0x20 gives (2 - 1) * 90 = 90 degrees.
    if (y == 90) step = 0.0f;
    if (x == 62) step = -135.0f;
    if (x == 183) step = 90.0f;
  } else if (object.Type == 1244) {
    step = 90.0f;
    object.BlendMeshLight = 1.0f;
  }
  object.Angle[2] = static_cast<float>((directionByte >> 4) - 1) * step;
  const int type = object.Type;
  // From here on the angle is fixed by type and the direction byte no longer counts.
  if ((type >= 1267 && type <= 1270) || type == 1272 || type == 1273) object.Angle[2] = 90.0f;
  if (type == 1278) object.Angle[2] = 20.0f;
  if (type == 1288) object.Angle[2] = 49.0f;
}

void ClearKeyMark(int key) {
  // The mask keeps the index within 0 to 32767, whatever the upper bits of the key are.
  const int mark = key & 0x7FFF;
  // Leaving early on an unset mark keeps the counter equal to the marks taken away; a second call
  // for the same key changes nothing.
  if (world::g_byCharacterKeyMark[mark] == 0) return;
  world::g_byCharacterKeyMark[mark] = 0;
  if (world::g_iCharacterKeyMarkCount > 0) --world::g_iCharacterKeyMarkCount;
}

}  // namespace

// The default object uses this body too, so sounds play even with no service registered.
void IWorldPopulationServices::PlaySound(int id) { audio::PlaySoundEffect(id); }

IWorldPopulationServices& WorldPopulationServices() {
  return g_worldPopulation != nullptr ? *g_worldPopulation : g_nullWorldPopulation;
}

void SetWorldPopulationServices(IWorldPopulationServices* services) { g_worldPopulation = services; }

bool WorldPopulationServicesRegistered() { return g_worldPopulation != nullptr; }

// Looks for the word anywhere in the ten raw bytes, in exactly this case; the bytes need no
// terminator. The record that holds it creates no character.
bool NameSkipsViewportRecord(const uint8_t* name10) {
  static constexpr char kWord[] = "halvor";
  const uint8_t* end = name10 + 10;
  return std::search(name10, end, kWord, kWord + 6) != end;
}

int ReceiveCreatePlayerViewport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveCreatePlayerViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveCreatePlayerViewport");
  IWorldPopulationServices& services = WorldPopulationServices();
  ForEachCreateRecord(reader, kPlayerShape, [&](int at, int buffs) {
    uint8_t name[10];
    reader.Bytes(at + 6, name, sizeof(name));
    if (NameSkipsViewportRecord(name)) return true;
    // The top bit says the character has just appeared, the lower 15 are its key: 0x8123 is a new
    // character with key 0x123.
    const uint16_t wire = KeyAt(reader, at);
    const int key = wire & 0x7FFF;
    const bool isNew = (wire & 0x8000) != 0;
    const int x = reader.U8(at + 2);
    const int y = reader.U8(at + 3);
    // Saved before CreateCharacter sets up the character anew under this key, and put back once
    // its parts are in place.
    const KeptGuildFields kept = KeptGuildFields::Of(key);
    CHARACTER* c = world::CreateCharacter(key, world::MODEL_PLAYER, x, y, 0.0f);
    if (c == nullptr) return true;
    world::DeleteCloth(c, &c->Object, nullptr);
    c->Class = static_cast<uint8_t>(services.UnpackClassCode(reader.U8(at + 4)));
    c->Skin = 0;
    // Byte 78 is shared: 0x53 means level 3 from the low half and, further down, a facing of 180
    // degrees from the high half.
    c->PKLevel = reader.U8(at + 78) & 0x0F;
    c->Object.Kind = 1;
    // Follows the class assignment because the pose picks its action by class. The codes 0 and 5
    // to 7 change nothing.
    ApplyPoseCode(*c, reader.U8(at + 5) & 7);
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = reader.U8(at + 76);
    c->TargetY = reader.U8(at + 77);
    c->Object.Angle[2] = FacingOf(reader.U8(at + 78));
    // A new player is placed on the cell's centre, fully transparent and without a path; one
    // already known walks on towards its target.
    if (isNew) {
      c->Object.Position[0] = CellCentre(x);
      c->Object.Position[1] = CellCentre(y);
      services.SpawnEffect({32142, 0, c->Object.Position, c->Object.Angle, nullptr, 1.0f, &c->Object});
      c->Object.Alpha = 0.0f;
    } else {
      WalkOrAppear(*c, false, x, y, c->TargetX, c->TargetY, false);
    }
    if (IsRuzoruWorld(world::CurrentWorld())) services.SpawnJoint({32132, 8, c->Object.Position, nullptr, nullptr, 20.0f, &c->Object});
    uint32_t packed[world::kAppearanceSlots];
    ReadAppearance(reader, at + 16, packed);
    world::ChangeCharacterParts(world::GetCharacterIndex(c), packed, c, nullptr);
    // Comes before the record's buffs, so the kept values cannot overwrite anything the buff path
    // sets.
    kept.RestoreTo(*c);
    CopyName(*c, reader, at + 6);
    c->MagicSpeed = static_cast<int32_t>(reader.U32LE(at + 68));
    c->AttackSpeed = static_cast<int32_t>(reader.U32LE(at + 72));
    ApplyRecordBuffs(*c, reader, at + 80, buffs, true);
    if (world::CurrentWorld() == kSiegeWorld) services.RefreshSiegeMarks();
    return true;
  });
  services.RebindAutoHunt();
  return 1;
}

int ReceiveCreateMonsterViewport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveCreateMonsterViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveCreateMonsterViewport");
  IWorldPopulationServices& services = WorldPopulationServices();
  const int world = world::CurrentWorld();
  ForEachCreateRecord(reader, kMonsterShape, [&](int at, int buffs) {
    const uint16_t wire = KeyAt(reader, at);
    const int key = wire & 0x7FFF;
    const bool isNew = (wire & 0x8000) != 0;
    const uint8_t kindByte = reader.U8(at + 2);
    // Byte 2 packs four things: with 0xA1 and a next byte of 0x15 the type is 0x115 = 277, the
    // look flag 1 and SubType2 is 2, while bits 2 and 3 are not used.
    const int type = ((kindByte & 3) << 8) | reader.U8(at + 3);
    const int x = reader.U8(at + 4);
    const int y = reader.U8(at + 5);
    ClearKeyMark(key);
    CHARACTER* c = world::CreateMonster(type, x, y, key);
    if (c == nullptr) return true;
    // The buffs go in before the gate rule below, which reads the open buff from them.
    ApplyRecordBuffs(*c, reader, at + 10, buffs, false);
    MonsterFacing(*c, reader.U8(at + 8), x, y);
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = reader.U8(at + 6);
    c->TargetY = reader.U8(at + 7);
    c->LookFlag = static_cast<uint8_t>(kindByte >> 7);
    c->ViewportFlag = isNew ? 0x80 : 0;
    c->Object.SubType2 = (kindByte >> 4) & 7;
    // Needs the position set just above, since it blocks or frees the cells at that place.
    ApplyCastleGateRule(*c, false);
    if (isNew) {
      PlayMonsterAppearEffect(*c);
    } else if (world == 39 && c->Object.Type == 898 && (reader.U8(at) & 0x40) != 0) {
      // The 0x40 tested here is bit 14 of the key as well: a record starting with 0x4012 passes
      // the test and has the key 0x4012.
      c->Object.BlendMeshLight = 1.0f;
      services.SpawnEffect({32049, 0, c->Object.Position, c->Object.Angle, nullptr, 1.0f, &c->Object});
      services.SpawnEffect({32049, 0, c->Object.Position, c->Object.Angle, nullptr, 1.0f, &c->Object});
      services.PlaySound(720);
    }
    // In worlds 65 to 68 only the hero's own key may walk by this path. Elsewhere a newly appeared
    // monster gets a path too, unlike new players.
    const bool pathAllowed = !(world >= 65 && world <= 68) || key == g_wHeroKey;
    if (pathAllowed && services.FindPath(*c, x, y, c->TargetX, c->TargetY)) c->Movement = 1;
    return true;
  });
  return 1;
}

int ReceiveCreateSummonViewport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveCreateSummonViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveCreateSummonViewport");
  IWorldPopulationServices& services = WorldPopulationServices();
  ForEachCreateRecord(reader, kSummonShape, [&](int at, int buffs) {
    const uint16_t wire = KeyAt(reader, at);
    const int key = wire & 0x7FFF;
    const bool isNew = (wire & 0x8000) != 0;
    // Two whole bytes form the type here, with no flags packed in as in the monster record.
    const int type = reader.U16BE(at + 2);
    const int x = reader.U8(at + 4);
    const int y = reader.U8(at + 5);
    // These seven types are made as named summons, numbered 1 to 7: type 155 is number 4.
    const bool playerSummon = type >= 152 && type <= 158;
    CHARACTER* c = playerSummon ? world::CreateNamedSummon(type - 151, key, type, x, y, isNew)
                                : world::CreateMonster(type, x, y, key);
    // Unlike the other create handlers, a failed creation here gives up the rest of the packet.
    if (c == nullptr) return false;
    ApplyRecordBuffs(*c, reader, at + 20, buffs, false);
    const uint8_t directionByte = reader.U8(at + 8);
    c->Object.Angle[2] = FacingOf(directionByte);
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = reader.U8(at + 6);
    c->TargetY = reader.U8(at + 7);
    c->Object.Kind = 1;
    c->PKLevel = directionByte & 0x0F;
    if (c->PKLevel >= 6) c->LookVariant = 1;
    if (playerSummon) {
      char owner[11] = {};
      reader.Bytes(at + 9, owner, 10);
      // Joins the name creation gave the summon, the service's text and the owner's name; snprintf
      // then cuts the result to the name field and ends it with 0.
      const std::string name = std::string(c->Name) + services.SummonNameText() + owner;
      std::snprintf(c->Name, sizeof(c->Name), "%s", name.c_str());
    }
    if (isNew) {
      PlayMonsterAppearEffect(*c);
      services.SpawnEffect({401, 0, c->Object.Position, c->Object.Angle, nullptr, 1.0f, &c->Object});
      services.SpawnParticle({32066, 2, c->Object.Position, nullptr, nullptr, 1.0f, nullptr});
      if (playerSummon) {
        // Rewinds both frames after the appear effect has chosen the action, so a named summon
        // starts at the first frame.
        c->Object.AnimationFrame = 0.0f;
        c->Object.PriorAnimationFrame = 0.0f;
        services.PlaySound(97);
      }
    } else if (services.FindPath(*c, x, y, c->TargetX, c->TargetY)) {
      c->Movement = 1;
    }
    return true;
  });
  return 1;
}

int ReceiveCreateTransformViewport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveCreateTransformViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveCreateTransformViewport");
  IWorldPopulationServices& services = WorldPopulationServices();
  // Fields sit elsewhere than in the player record: the form takes bytes 4 and 5, which moves the
  // class to 16, the parts to 20 and the target to 80.
  ForEachCreateRecord(reader, kTransformShape, [&](int at, int buffs) {
    uint8_t name[10];
    reader.Bytes(at + 6, name, sizeof(name));
    if (NameSkipsViewportRecord(name)) return true;
    const uint16_t wire = KeyAt(reader, at);
    const int key = wire & 0x7FFF;
    const bool isNew = (wire & 0x8000) != 0;
    const int x = reader.U8(at + 2);
    const int y = reader.U8(at + 3);
    const int form = reader.U16BE(at + 4);
    // Saved before CreateMonster for the same reason as in the player handler: guild data belongs
    // to the player, not to the form.
    const KeptGuildFields kept = KeptGuildFields::Of(key);
    CHARACTER* c = world::CreateMonster(form, x, y, key);
    if (c == nullptr) return true;
    if (form == 7) c->Object.Scale = 0.8f;
    world::DeleteCloth(c, &c->Object, nullptr);
    kept.RestoreTo(*c);
    c->Class = static_cast<uint8_t>(services.UnpackClassCode(reader.U8(at + 16)));
    c->PKLevel = reader.U8(at + 82) & 0x0F;
    c->Object.Kind = 1;
    // The angel type alone does not count as a transformation.
    c->Transformed = form == world::kAngelMonsterType ? 0 : 1;
    ApplyRecordBuffs(*c, reader, at + 84, buffs, true);
    c->PositionX = x;
    c->PositionY = y;
    c->TargetX = reader.U8(at + 80);
    c->TargetY = reader.U8(at + 81);
    c->Object.Angle[2] = FacingOf(reader.U8(at + 82));
    if (isNew) {
      c->Object.Alpha = 0.0f;
      c->Object.Position[0] = CellCentre(x);
      c->Object.Position[1] = CellCentre(y);
      services.SpawnEffect({401, 0, c->Object.Position, c->Object.Angle, nullptr, 1.0f, &c->Object});
      services.SpawnParticle({32066, 2, c->Object.Position, nullptr, nullptr, 1.0f, nullptr});
    } else if (services.FindPath(*c, x, y, c->TargetX, c->TargetY)) {
      c->Movement = 1;
    }
    // Replaces whatever name the creation left with the player's own.
    CopyName(*c, reader, at + 6);
    c->MagicSpeed = static_cast<int32_t>(reader.U32LE(at + 72));
    c->AttackSpeed = static_cast<int32_t>(reader.U32LE(at + 76));
    uint32_t packed[world::kAppearanceSlots];
    ReadAppearance(reader, at + 20, packed);
    world::ChangeCharacterParts(world::GetCharacterIndex(c), packed, c, nullptr);
    return true;
  });
  services.RebindAutoHunt();
  return 1;
}

int ReceivePreviewPort(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceivePreviewPort")) return 1;
  const AnswerReader reader(packet, size, "ReceivePreviewPort");
  IWorldPopulationServices& services = WorldPopulationServices();
  const int count = reader.U8(4);
  int at = 5;
  for (int i = 0; i < count; ++i) {
    if (!reader.Has(at, kPreviewRecordSize)) break;
    const int buffs = std::min<int>(reader.U8(at + kPreviewBuffCount), kMaxRecordBuffs);
    if (!reader.Has(at, kPreviewRecordSize + buffs)) break;
    const int kind = reader.U8(at);
    // The top bit is masked off and not looked at: preview characters have no newly appeared
    // state.
    const int key = reader.U16BE(at + 3) & 0x7FFF;
    const int x = reader.U8(at + 5);
    const int y = reader.U8(at + 6);
    CHARACTER* c = nullptr;
    if (kind == 1) {
      c = world::CreateCharacter(key, world::MODEL_PLAYER, x, y, 0.0f);
      if (c != nullptr) {
        c->Class = static_cast<uint8_t>(services.UnpackClassCode(reader.U8(at + 1)));
        c->Skin = 0;
        c->PKLevel = 0;
        c->Object.Kind = 128;
      }
    } else if (kind == 2 || kind == 3) {
      c = world::CreateMonster(reader.U8(at + 1) * 256 + reader.U8(at + 2), x, y, key);
    }
    if (c != nullptr) {
      ApplyRecordBuffs(*c, reader, at + 61, buffs, false);
      c->PositionX = x;
      c->PositionY = y;
      // The target is the character's own cell, so it has nowhere to walk; the facing is random.
      c->TargetX = static_cast<uint8_t>(x);
      c->TargetY = static_cast<uint8_t>(y);
      c->Object.Angle[2] = static_cast<float>(std::rand() % 360);
      c->HelperEffectTimer[0] = 150.0;
      c->HelperEffectTimer[1] = 150.0;
      if (kind == 1) {
        uint32_t packed[world::kAppearanceSlots];
        ReadAppearance(reader, at + 8, packed);
        world::ChangeCharacterParts(world::GetCharacterIndex(c), packed, c, nullptr);
        std::snprintf(c->Name, sizeof(c->Name), "   ");
      } else {
        // Runs after the position and the buffs are set, in the variant that leaves a gate without
        // buffs alone.
        ApplyCastleGateRule(*c, true);
      }
    }
    // Advances for failed and unknown records too, otherwise the next one would be read from the
    // wrong place.
    at += kPreviewRecordSize + buffs;
  }
  return 1;
}

int ReceiveDeleteCharacterViewport(const uint8_t* packet, int size, bool) {
  if (!AnswerAfterWorldEntry("ReceiveDeleteCharacterViewport")) return 1;
  const AnswerReader reader(packet, size, "ReceiveDeleteCharacterViewport");
  IWorldPopulationServices& services = WorldPopulationServices();
  const CountedList keys = reader.List(reader.U8(3), 4, 2);
  for (int i = 0; i < keys.count; ++i) {
    const int key = reader.U16BE(keys.RecordOffset(i));
    CHARACTER* c = CharacterInView(key, "ReceiveDeleteCharacterViewport");
    // A key that is not in view is passed over and the remaining keys are still handled.
    if (c == nullptr) continue;
    services.ForgetShopOf(key);
    std::vector<int> ids;
    // The ids are collected first because unregistering changes the very set being queried.
    for (int id = 0; id < 256; ++id) {
      if (c->Object.Buffs.HasBuff(id)) ids.push_back(id);
    }
    // Must happen before DeleteCharacter, as it works on the object inside the character.
    for (int id : ids) UnregisterObjectBuff(id, &c->Object);
    world::DeleteCharacter(key);
  }
  return 1;
}

// The third value is the least packet size: 5 lets a create handler read its count at byte 4, 4
// lets the delete handler read byte 3. Records behind the count are checked by the handlers.
constexpr AnswerRoute kViewportRoutes[] = {
    {kPlayerViewportHead, kAnyCode, 5, ReceiveCreatePlayerViewport},
    {kMonsterViewportHead, kAnyCode, 5, ReceiveCreateMonsterViewport},
    {kDeleteCharacterViewportHead, kAnyCode, 4, ReceiveDeleteCharacterViewport},
    {kSummonViewportHead, kAnyCode, 5, ReceiveCreateSummonViewport},
    {kItemViewportHead, kAnyCode, 5, ReceiveCreateItemViewport},
    {kDeleteItemViewportHead, kAnyCode, 5, ReceiveDeleteItemViewport},
    {kTransformViewportHead, kAnyCode, 5, ReceiveCreateTransformViewport},
    {kGuildViewportHead, kAnyCode, 5, ReceiveGuildViewport},
    {kPreviewViewportHead, kAnyCode, 5, ReceivePreviewPort},
    {kBuffStateHead, kAnyCode, 7, ReceiveBuffState},
    {kHeroBuffHead, kAnyCode, kHeroBuffMinSize, ReceiveHeroBuff},
    {kDamageHead, kAnyCode, kDamageMinSize, ReceiveAttackDamage},
    {kDeathHead, kAnyCode, kDeathMinSize, ReceiveDie},
};

std::span<const AnswerRoute> WorldPopulationAnswerRoutes() { return kViewportRoutes; }

}  // namespace qx::network
