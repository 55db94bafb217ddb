#include "world/character/MonsterCreation.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "app/ClientCustomData.h"
#include "assets/GameDataTables.h"
#include "assets/ModelIdsAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/ModelManager.h"
#include "assets/MonsterManager.h"
#include "platform/Random.h"
#include "world/CharacterLookup.h"
#include "world/EffectSpawner.h"
#include "world/MonsterModelTables.h"
#include "world/MonsterModels.h"
#include "world/NpcModels.h"
#include "world/character/BoneLinks.h"
#include "world/character/CharacterActions.h"
#include "world/character/CharacterCreation.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterGround.h"
#include "world/character/CharacterModelIds.h"
#include "world/character/MonsterTypeTable.h"
#include "world/maps/WorldModuleChains.h"

namespace qx::world {

namespace {

constexpr int kFirstMonsterModel = 777;
constexpr int kLastMonsterModel = 1177;
constexpr int kDevilSquareWorld = 9;

MapMonsterCreator g_mapCreators[kMapMonsterCreatorSlots];
IMonsterCreationServices g_defaultCreationServices;
IMonsterCreationServices* g_creationServices = &g_defaultCreationServices;

bool MonsterTypeIn(int type, int first, int last) { return type >= first && type <= last; }

void CopyMonsterName(CHARACTER& c, const char* name, size_t limit) {
  const size_t n = std::min(strnlen(name, limit), sizeof c.Name - 1);
  std::memcpy(c.Name, name, n);
  c.Name[n] = '\0';
}

void LoadMonsterRowModel(int model) {
  if (model >= kFirstMonsterModel && model <= kLastMonsterModel)
    MonsterCreationServices().OpenMonsterModel(model - kFirstMonsterModel);
  else if (model >= assets::MODEL_MERCHANT_FEMALE && model != MODEL_PLAYER)
    MonsterCreationServices().OpenNpcModel(model);
}

void SetRowPart(_PART_t& part, const MonsterRowPart& p) {
  if (p.type == kRowKeep) return;
  part.Type = p.type;
  if (p.level != kRowKeep) part.Level = static_cast<uint8_t>(p.level);
  if (p.excellent != 0) part.ExcellentOption = p.excellent;
}

void SpawnFollowingJoint(OBJECT& o, int type, int subType, float scale) {
  GetEffectSpawner().SpawnJoint(type, o.Position, o.Position, o.Angle, subType, &o, scale);
}

void ApplyMonsterRow(CHARACTER& c, const MonsterTypeRow& row) {
  OBJECT& o = c.Object;
  if (row.scale > 0.0f) o.Scale = row.scale;
  SetRowPart(c.Weapon[0], row.right);
  SetRowPart(c.Weapon[1], row.left);
  for (int i = 0; i < 5; ++i) {
    if (row.body[i] == 0) continue;
    c.BodyPart[i + 1].Type = row.body[i];
    if (row.bodyLevel != kRowKeep) c.BodyPart[i + 1].Level = static_cast<uint8_t>(row.bodyLevel);
  }
  if (row.wing != 0) c.Wing.Type = row.wing;
  if (row.name != nullptr) CopyMonsterName(c, row.name, sizeof c.Name);
  if (row.lookVariant != kRowKeep) c.LookVariant = row.lookVariant;
  if (row.blendMesh != kRowKeep) o.BlendMesh = row.blendMesh;
  if (row.blendMeshLight >= 0.0f) o.BlendMeshLight = row.blendMeshLight;
  if (row.hiddenMesh != kRowKeep) o.HiddenMesh = row.hiddenMesh;
  if (row.subType != kRowKeep) o.SubType = row.subType;
  if (row.outlineScale >= 0.0f) o.OutlineScale = row.outlineScale;
  if (row.kind != 0) o.Kind = row.kind;
  if (row.pkLevel != 0) c.PKLevel = row.pkLevel;
  if (row.flags & kRowNoCastShadow) o.CastShadow = 0;
  if (row.flags & kRowNoDrawAsShadow) o.DrawAsShadow = 0;
  if (row.flags & kRowUnlit) o.LightEnable = 0;
  if (row.flags & kRowFixed) c.FixedFlag = 1;
  if (row.flags & kRowDeathEffectDone) c.DeathEffectDone = 1;
  if (row.flags & kRowHidden) o.Visible = 0;
  if (row.height == MonsterRowHeight::kOffset) o.Position[2] += row.zValue;
  if (row.height == MonsterRowHeight::kTerrainPlus)
    o.Position[2] = CharacterGround().Height(o.Position[0], o.Position[1]) + row.zValue;
  if (row.flags & kRowTrailPair) {
    SpawnFollowingJoint(o, 32223, 2, 30.0f);
    SpawnFollowingJoint(o, 32223, 3, 30.0f);
  }
  if (row.flags & kRowPlayerLook) UpdatePlayerLook(c);
}

// Model tweaks write the shared model record: they hold for every character
// of the model and are the same on every creation.
void SetActionSpeeds(int model, std::initializer_list<int> actions, float speed) {
  assets::BMD* m = assets::GetModel(model);
  if (m == nullptr) return;
  for (int a : actions)
    if (assets::ModelAction* action = m->GetAction(a)) action->PlaySpeed = speed;
}

void SetMeshEffectFlags(int model, std::initializer_list<uint8_t> flags) {
  assets::BMD* m = assets::GetModel(model);
  if (m == nullptr) return;
  int mesh = 0;
  for (uint8_t f : flags)
    if (assets::ModelMesh* record = m->GetMesh(mesh++)) record->ChromeOff = f;
}

bool InTypeList(int type, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// What rows do beyond their plain writes, after them.
void ApplyMonsterExtras(CHARACTER& c, int type, int model, int x, int y) {
  OBJECT& o = c.Object;
  const int world = CurrentWorld();
  if (InTypeList(type, {88, 94, 111, 117, 123, 129, 142, 432}))
    c.Weapon[0].Level = static_cast<uint8_t>((world - 10) / 3 == 0 ? 8 : 0);
  if (InTypeList(type, {163, 165, 167, 169, 171, 173, 427})) {
    c.Weapon[0].Type = static_cast<int16_t>(model == 848 ? 3371 : 3869);
    c.Weapon[0].Level = 0;
  }
  if (MonsterTypeIn(type, 152, 158)) {
    o.AnimationFrame = o.PriorAnimationFrame = 10.0f;
    c.LookFlag = 0;
  }
  if (MonsterTypeIn(type, 205, 209)) {
    const std::string name = std::string("\xEF\xBF\xBD") + static_cast<char>('0' + type - 204);
    CopyMonsterName(c, name.c_str(), name.size());
  }
  if (MonsterTypeIn(type, 468, 475)) {
    SetActionSpeeds(model, {0, 1, 4}, 0.4f);
    SetActionSpeeds(model, {2, 3}, 0.5f);
  }
  if (InTypeList(type, {258, 371, 414})) o.PartStyle = 1;
  switch (type) {
    case 8:
      o.Buffs.RegisterBuff(55);
      break;
    case 11:
      o.AuxScale = 0.4f;
      c.MoveSpeed = 15;
      break;
    case 34:
      if (world == kDevilSquareWorld) o.Scale = 1.0f;
      break;
    case 42:
      o.BoundingBoxMax[0] = 200.0f;
      o.BoundingBoxMax[1] = 150.0f;
      o.BoundingBoxMax[2] = 280.0f;
      break;
    case 73:
    case 75:
      SetMeshEffectFlags(831, {1, 0, 0, 1, 1});
      break;
    case 77:
      if (assets::BMD* m = assets::GetModel(832)) m->StreamMesh = 0;
      break;
    case 204:
      o.Live = 0;
      break;
    case 224:
      o.SubType = 10 + client::Rand() % 2;
      break;
    case 234:
      SetObjectAction(o, 0, 1);
      break;
    case 247:
      MonsterCreationServices().ApplyNpc247Config(c, world, x, y);
      break;
    case 257:
      DressSpecialNpc(c);
      SpawnFollowingJoint(o, 32131, 42, 15.0f);
      break;
    case 376:
    case 377:
      o.Angle[2] = type == 376 ? 0.0f : 90.0f;
      MonsterCreationServices().CreateWorldObject(assets::MODEL_BC_BOX, o.Position, o.Angle, 1.0f);
      break;
    case 413:
      o.SubType = client::Rand() % 3;
      o.SubType2 = 0;
      AddBoneLink(&c, "Rabbit_1", 3);
      AddBoneLink(&c, "Rabbit_2", 16);
      AddBoneLink(&c, "Rabbit_3", 15);
      AddBoneLink(&c, "Rabbit_4", 2);
      break;
    case 477:
      o.AuxTimer = {100.0, 100.0};
      break;
    case 492:
    case 568:
      o.AuxTimer = {100.0, 100.0};
      SetActionSpeeds(model, {0, 1, 2, 3, 4, 5}, 0.33f);
      break;
    case 495:
      AddBoneLink(&c, "Monster101_L_Arm", 12);
      AddBoneLink(&c, "Monster101_R_Arm", 20);
      AddBoneLink(&c, "Monster101_Head", 6);
      break;
    case 498:
      o.Angle[0] = 0.0f;
      o.Gravity = 0.0f;
      o.PhaseOffset = static_cast<float>(client::Rand() % 20) / 10.0f;
      AddBoneLink(&c, "Twintail_Hair24", 16);
      AddBoneLink(&c, "Twintail_Hair32", 24);
      break;
    case 579:
      SetActionSpeeds(model, {0}, 0.45f);
      SetActionSpeeds(model, {1}, 0.5f);
      break;
    default:
      break;
  }
}

CHARACTER* CreateFromMonsterRow(int type, int x, int y, int key) {
  const MonsterTypeRow* row = FindMonsterTypeRow(type);
  int model = row != nullptr ? MonsterRowModel(*row, type) : kDefaultMonsterRowModel;
  int cellX = x;
  int cellY = y;
  float angle = 0.0f;
  if (InTypeList(type, {163, 165, 167, 169, 171, 173, 427})) model = client::Rand() % 2 == 0 ? 848 : 849;
  if (type == 368) {
    cellX = static_cast<uint8_t>(x + 1);
    cellY = static_cast<uint8_t>(y - 1);
  }
  if (type == 408) angle = 90.0f;
  if (type == 236) MonsterCreationServices().OpenNpcModel(MODEL_PLAYER);
  if (type == 77) {
    MonsterCreationServices().OpenMonsterModel(55);
    MonsterCreationServices().OpenMonsterModel(56);
  } else {
    LoadMonsterRowModel(model);
  }
  CHARACTER* c = CreateCharacter(key, model, cellX, cellY, angle);
  if (row != nullptr) ApplyMonsterRow(*c, *row);
  ApplyMonsterExtras(*c, type, model, x, y);
  return c;
}

bool IsNpcTypeFrom260(int type) {
  struct Span {
    int first, last;
  };
  static constexpr Span kNpcSpans[] = {
      {367, 371}, {375, 385}, {406, 408}, {414, 417}, {450, 453}, {464, 465}, {467, 475}, {478, 479},
      {492, 492}, {522, 522}, {540, 547}, {566, 568}, {577, 584}, {604, 604}, {643, 643}, {651, 651},
  };
  for (const Span& s : kNpcSpans)
    if (type >= s.first && type <= s.last) return true;
  return false;
}

}  // namespace

void IMonsterCreationServices::OpenMonsterModel(int n) { world::OpenMonsterModel(n); }
void IMonsterCreationServices::OpenNpcModel(int model) { world::OpenNpcModel(model); }
void IMonsterCreationServices::OpenAngelModel() {
  assets::CGMModelManager& models = assets::CGMModelManager::GetInstance();
  const assets::BMD* angel = models.AcquireModel(MODEL_ANGEL);
  if (angel != nullptr && angel->NumMeshs > 0) return;
  models.OpenModel(MODEL_ANGEL, "Data\\Player\\", "Angel", -1);
  models.LoadModelTextures(MODEL_ANGEL, "Npc\\", kGlRepeat, kGlNearest, true);
}

IMonsterCreationServices& MonsterCreationServices() { return *g_creationServices; }
bool MonsterCreationServicesRegistered() { return g_creationServices != &g_defaultCreationServices; }
void SetMonsterCreationServices(IMonsterCreationServices* services) {
  g_creationServices = services != nullptr ? services : &g_defaultCreationServices;
}

void SetMapMonsterCreator(int slot, MapMonsterCreator creator) {
  if (slot < 1 || slot > kMapMonsterCreatorSlots) return;
  g_mapCreators[slot - 1] = std::move(creator);
}

void ClearMapMonsterCreators() {
  for (MapMonsterCreator& c : g_mapCreators) c = nullptr;
}

int MonsterKindOfType(int type) {
  if (type == 200) return 2;
  int kind = 2;
  if (type >= 260)
    kind = IsNpcTypeFrom260(type) ? 4 : 2;
  else if (type >= 201)
    kind = 4;
  else if (type >= 111)
    kind = 2;
  else if (type >= 100)
    kind = 8;
  if (MonsterTypeIn(type, 480, 491)) kind = 2;
  if (type == 451) kind = 128;
  return kind;
}

void FinishMonsterSetup(CHARACTER& c, int type, int x, int y) {
  OBJECT& o = c.Object;
  const int world = CurrentWorld();
  if (MonsterTypeIn(world, 10, 17) && MonsterTypeIn(type, 84, 143)) {
    c.LookVariant = 0;
    o.Scale += 0.05f * static_cast<float>((world - 9) / 3);
  }
  // Only filled rows are searched: an unfilled row is type 0 with an empty name.
  const assets::MonsterNames& names = assets::MonsterNameTable();
  for (int i = 0; i < names.Count && i < assets::kMonsterNameRows; ++i) {
    if (names.Rows[i].Type != type) continue;
    CopyMonsterName(c, names.Rows[i].Name, assets::kMonsterNameSize);
    break;
  }
  c.MonsterIndex = static_cast<int16_t>(type);
  o.StatusByte = 0;
  c.TargetIndex = static_cast<int16_t>(GetCharacterIndex(Hero));
  o.Kind = static_cast<uint8_t>(MonsterKindOfType(type));
  if (o.Kind != 4) return;
  char name[sizeof c.Name] = {};
  if (client::GetClientCustomData().FindCustomName(type, name, sizeof name, x, y))
    CopyMonsterName(c, name, sizeof name);
}

void DressSpecialNpc(CHARACTER& c) {
  static constexpr int16_t kBody[5] = {4912, 5424, 5936, 6448, 6960};
  for (int i = 0; i < 5; ++i) {
    c.BodyPart[i + 1].Type = kBody[i];
    c.BodyPart[i + 1].Level = 13;
  }
  c.Wing.Type = 7451;
  c.Class = 2;
  c.Object.CurrentAction = 11;
  c.Object.BoundingBoxMax[2] += 70.0f;
}

CHARACTER* CreateCustomMonster(int type, int x, int y, int key) {
  assets::CGMMonsterMng& monsters = assets::CGMMonsterMng::GetInstance();
  assets::CustomMonster* record = monsters.FindEntry(type);
  if (record == nullptr) return nullptr;
  monsters.EnsureModel(type, record);
  if (record->model != type + assets::kCustomMonsterModelBase) return nullptr;
  CHARACTER* character = CreateCharacter(key, record->model, x, y, 0.0f);

  OBJECT& object = character->Object;
  object.Live = true;
  object.StatusByte = 0;
  object.Kind = static_cast<uint8_t>(record->kind & 0xFF);
  object.Scale = record->scale;
  character->MonsterIndex = static_cast<int16_t>(type);
  character->TargetIndex = static_cast<int16_t>(GetCharacterIndex(Hero));
  if (record->name[0] != '\0') {
    std::strncpy(character->Name, record->name.data(), sizeof character->Name - 1);
    character->Name[sizeof character->Name - 1] = '\0';
  }
  if (record->kind == 4) {
    char name[sizeof character->Name] = {};
    if (client::GetClientCustomData().FindCustomName(type, name, sizeof name, x, y)) {
      std::memcpy(character->Name, name, sizeof name);
      character->Name[sizeof character->Name - 1] = '\0';
    }
  }
  return character;
}

CHARACTER* CreateMonster(int type, int x, int y, int key) {
  const int cx = static_cast<uint8_t>(x);
  const int cy = static_cast<uint8_t>(y);
  if (type == kAngelMonsterType) {
    MonsterCreationServices().OpenAngelModel();
    CHARACTER* c = CreateCharacter(key, MODEL_PLAYER, cx, cy, 0.0f);
    c->Object.Kind = 1;
    c->MonsterIndex = static_cast<int16_t>(kAngelMonsterType);
    c->Transformed = 0;
    return c;
  }
  if (const GoldenMonster* golden = FindGoldenMonster(type)) {
    CHARACTER* c = CreateMonster(golden->baseType, cx, cy, key);
    c->MonsterIndex = static_cast<int16_t>(type);
    CopyMonsterName(*c, golden->name, sizeof c->Name);
    return c;
  }
  for (const MapMonsterCreator& creator : g_mapCreators) {
    if (!creator) continue;
    if (CHARACTER* c = creator(type, cx, cy, key)) {
      FinishMonsterSetup(*c, type, cx, cy);
      return c;
    }
  }
  if (CHARACTER* c = ChainCreateMonster(type, cx, cy, key)) {
    FinishMonsterSetup(*c, type, cx, cy);
    return c;
  }
  if (CHARACTER* c = CreateCustomMonster(type, cx, cy, key)) return c;
  CHARACTER* c = CreateFromMonsterRow(type, cx, cy, key);
  FinishMonsterSetup(*c, type, cx, cy);
  return c;
}

}  // namespace qx::world
