// Loading of the client custom data from the connection record and the
// custom data pack, and the hand-over of its tables at asset-loading time.
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "app/ClientCustomData.h"
#include "app/CustomDataKeys.h"
#include "app/CustomItemTables.h"
#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "app/PackSections.h"
#include "assets/CustomItemAssets.h"
#include "assets/ModelIdsBases.h"
#include "assets/MonsterManager.h"
#include "game/ItemEffectTable.h"
#include "game/ModelEffectTable.h"
#include "net/JsonMessageTable.h"
#include "platform/DataFileSystem.h"
#include "platform/ClientLogWrite.h"
#include "platform/PlatformServices.h"
#include "platform/TextConversion.h"
#include "world/CustomFollowers.h"
#include "world/CustomMapTable.h"
#include "world/items/ItemStackTable.h"
#include "world/ItemWings.h"
#include "world/JewelOfAction.h"
#include "world/PetCustomItems.h"
#include "world/WorldFeatureRecord.h"
#include "world/mesh/PhysicsManager.h"
#include "world/mesh/RenderGroupMesh.h"

namespace qx::client {

namespace {

// Positions within the feature block, counted from kFeatureByteOffset; Load writes
// kLatestSceneVariant to both after the pack has been read.
constexpr int kLoginSceneVariant = 45;
constexpr int kCharacterSceneVariant = 46;
constexpr uint8_t kLatestSceneVariant = 4;

// What a custom item of a kind becomes besides its model.
enum class ItemRole { kNone, kPet, kFollower };
// petAction is read for the kPet role only; the follower rows carry 0 as a filler.
struct KindRole {
  int kind;
  ItemRole role;
  int petAction;
};
// Kinds without a row, such as 9 and 10, get a model and an item type but no behaviour. The pet
// action is not a formula of the kind: kinds 0 to 4 give 3 to 7, while kind 8 gives 8.
constexpr KindRole kKindRoles[] = {
    {0, ItemRole::kPet, 3},       {1, ItemRole::kPet, 4},       {2, ItemRole::kPet, 5},
    {3, ItemRole::kPet, 6},       {4, ItemRole::kPet, 7},       {8, ItemRole::kPet, 8},
    {5, ItemRole::kFollower, 0},  {6, ItemRole::kFollower, 0},  {7, ItemRole::kFollower, 0},
    {11, ItemRole::kFollower, 0}, {12, ItemRole::kFollower, 0}, {13, ItemRole::kFollower, 0},
};

// Returns a pointer into the constant table, so it stays valid for the whole run; nullptr means
// the kind has no role, and callers must test for it.
const KindRole* RoleOfKind(int kind) {
  for (const KindRole& role : kKindRoles)
    if (role.kind == kind) return &role;
  return nullptr;
}

// The absolute path of a game path in the game folder, for messages.
std::string GameFolderPath(const std::string& gamePath) {
  // Game paths use backslashes, which only Windows treats as separators, so they are turned before
  // the folder is joined on.
  std::string relative = gamePath;
  for (char& c : relative)
    if (c == '\\') c = '/';
  // The error_code overload keeps a failed folder lookup from throwing while an error message is
  // being built; the relative path is shown then.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? relative : (folder / relative).string();
}

void ShowMissingOrInvalid(const std::string& gamePath) {
  platform::GetUserDialogService().ShowMessage(platform::Utf8ToWide(GameFolderPath(gamePath) + kFileMissingOrInvalid),
                                               u"", platform::kDialogError);
}

// The target array's length decides how many bytes are taken, so resizing a field in its struct
// also changes how much of the record is read. The copy adds no terminator.
template <size_t N>
void CopyField(std::array<char, N>& to, const uint8_t* from) {
  std::memcpy(to.data(), from, N);
}

// Reads a counted run of records and decodes each one field by field.
template <class Record, class Decode>
bool ReadRecordTable(ByteReader& reader, std::vector<Record>& table, Decode decode) {
  // The records land in a local run first, so the caller's table is untouched when the read fails.
  // Record i starts at i * kPackSize, and each entry is value-initialised before decode fills it.
  std::vector<uint8_t> run;
  if (!ReadScrambledRecords(reader, Record::kPackSize, run)) return false;
  table.assign(run.size() / Record::kPackSize, Record{});
  for (size_t i = 0; i < table.size(); ++i) decode(run.data() + i * Record::kPackSize, table[i]);
  return true;
}

// Keeps the records as undecoded bytes. The table's recordSize must be set before the call,
// because it tells the reader how long one record is.
bool ReadRecordTable(ByteReader& reader, RawRecordTable& table) {
  return ReadScrambledRecords(reader, table.recordSize, table.bytes);
}

// The offsets are the packed layout, not the struct's: the file name has to fit the 32 bytes
// between offsets 4 and 36.
void DecodeTexture(const uint8_t* r, CustomItemTexture& out) {
  out.textureNumber = RecordInt32(r, 0);
  CopyField(out.fileName, r + 4);
  out.filter = RecordInt32(r, 36);
  out.wrapMode = RecordInt32(r, 40);
}

// Bytes 10 and 11 are skipped: value ends at 10 and scale starts at 12. The last character of
// secondName is overwritten with zero, so that name is terminated whatever the record holds.
// runtimeValue does not come from the pack and starts at 0.
void DecodeItem(const uint8_t* r, CustomItem& out) {
  out.itemType = RecordInt32(r, 0);
  out.renderSubstitute = RecordInt16(r, 4);
  out.kind = RecordInt16(r, 6);
  out.value = RecordInt16(r, 8);
  out.scale = RecordFloat(r, 12);
  CopyField(out.modelFile, r + 16);
  CopyField(out.secondName, r + 32);
  out.secondName.back() = '\0';
  out.runtimeValue = 0;
}

void DecodeEffectKey(const uint8_t* r, ItemEffectKey& out) {
  out.itemIndex = RecordInt32(r, 0);
  out.value = RecordInt32(r, 4);
}

void DecodeName(const uint8_t* r, CustomName& out) {
  out.kind = RecordInt32(r, 0);
  out.firstQualifier = RecordInt32(r, 4);
  out.secondQualifier = RecordInt32(r, 8);
  CopyField(out.name, r + 12);
}

}  // namespace

// The order matters: the keys come first because ReadPack checks the pack with packKey, and the
// stream key comes last because it needs the copied connection record. Each failing step stores
// the full path of the file at fault in failedPath_ and returns at once; an empty failedPath_ goes
// with success.
bool ClientCustomData::Load() {
  failedPath_.clear();
  std::string keyError;
  if (!LoadCustomDataKeys(keyError)) {
    ClientLogWrite("[DEPLOY] %s: %s\r\n", kDeploymentPath, keyError.c_str());
    platform::GetUserDialogService().ShowMessage(
        platform::Utf8ToWide(std::string("Configuração de implantação inválida (") + kDeploymentPath +
                             "): " + keyError + "."),
        u"Erro", platform::kDialogError);
    failedPath_ = GameFolderPath(kDeploymentPath);
    return false;
  }

  ConnectionRecord& record = ConnectionRecord::Instance();
  if (!record.LoadFromFile(kConnectRecordPath)) {
    ShowMissingOrInvalid(kConnectRecordPath);
    failedPath_ = GameFolderPath(kConnectRecordPath);
    return false;
  }
  // ComputeStreamKey works from this copy, both when it asks the record to accept it and when it
  // computes the check bytes itself.
  std::memcpy(connectRecord_.data(), record.Bytes(), ConnectionRecord::kStoredSize);

  // The pack reader has already told the player why; a second box would only repeat it.
  if (!LoadSealedPack(kCustomDataPackPath, features_.data())) {
    failedPath_ = GameFolderPath(kCustomDataPackPath);
    return false;
  }
  // Reading the pack replaces the whole feature block, so these two bytes are set afterwards; set
  // earlier, they would be overwritten by the pack's values. They are also in place before the
  // world receives the block.
  features_[kFeatureByteOffset + kLoginSceneVariant] = kLatestSceneVariant;
  features_[kFeatureByteOffset + kCharacterSceneVariant] = kLatestSceneVariant;
  world::SetClientFeatureBlock(features_.data());
  ComputeStreamKey();
  return true;
}

// Reads the whole file into memory and lets ReadPack judge it. Every failure is logged and shown
// to the player here, so callers need only the result.
bool ClientCustomData::LoadSealedPack(const std::string& path, uint8_t* featureBlock) {
  data::DataFileReader reader;
  if (!reader.Open(path)) {
    ClientLogWrite("[CUSTOMDATA] %s: not found\r\n", path.c_str());
    ShowMissingOrInvalid(path);
    return false;
  }
  // A negative size counts as zero. An empty file skips the read and goes on to ReadPack, which
  // decides whether there is enough data.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max(reader.Size(), 0)));
  if (!bytes.empty() && !reader.ReadExact(bytes.data(), static_cast<int>(bytes.size()))) {
    ClientLogWrite("[CUSTOMDATA] %s: cannot be read\r\n", path.c_str());
    ShowMissingOrInvalid(path);
    return false;
  }
  reader.Close();

  std::string failedSection;
  size_t unread = 0;
  switch (ReadPack(bytes.data(), bytes.size(), featureBlock, failedSection, &unread)) {
    case PackResult::kLoaded:
      // Leftover bytes are logged but do not fail the load, so a pack with extra data at its end
      // is still accepted.
      if (unread != 0)
        ClientLogWrite("[CUSTOMDATA] %s: %zu bytes after the last section are ignored\r\n", path.c_str(), unread);
      return true;
    case PackResult::kTooShort:
      ClientLogWrite("[CUSTOMDATA] %s: shorter than its feature block\r\n", path.c_str());
      ShowMissingOrInvalid(path);
      return false;
    case PackResult::kCorrupt:
      ClientLogWrite("[CUSTOMDATA] %s: check value does not match\r\n", path.c_str());
      platform::GetUserDialogService().ShowMessage(u"Data\\av-code45.pak - Arquivo corrompido.", u"RazOveradave",
                                                   platform::kDialogWarning);
      return false;
    case PackResult::kSectionDoesNotFit:
      ClientLogWrite("[CUSTOMDATA] %s: section \"%s\" does not fit the file\r\n", path.c_str(),
                          failedSection.c_str());
      ShowMissingOrInvalid(path);
      return false;
  }
  // Reached only if ReadPack returns a value outside the cases above, which counts as a failure.
  return false;
}

// The pack holds a 32-bit check value, the feature block, then the sections back to back. This
// object's own tables are read into locals and moved into the members only after every section has
// fitted, so a failure leaves the members as they were. Tables owned by other classes are filled
// while their section is read.
PackResult ClientCustomData::ReadPack(const uint8_t* bytes, size_t size, uint8_t* featureBlock,
                                      std::string& failedSection, size_t* unread) {
  ByteReader reader(bytes, size);
  uint32_t checkValue = 0;
  std::array<uint8_t, kFeatureBlockSize> block{};
  if (!reader.U32(checkValue) || !reader.Bytes(block.data(), block.size())) return PackResult::kTooShort;
  // The check value covers the block as stored, still masked. Removing the mask before this
  // comparison would make an intact pack fail.
  if (ComputeDataChecksum(block.data(), block.size(), GetCustomDataKeys().packKey) != checkValue)
    return PackResult::kCorrupt;
  ApplyXorMask3(block.data(), block.size());

  std::vector<CustomItemTexture> textures;
  std::vector<CustomItem> items;
  std::vector<ItemEffectKey> effectKeys;
  // Each raw table takes its record size from the member it will replace, so the reader knows the
  // record length and the size survives the move.
  RawRecordTable monsters{monsters_.recordSize};
  std::vector<CustomName> names;
  RawRecordTable renderGroups{renderGroups_.recordSize};
  RawRecordTable spareGroups{spareGroups_.recordSize};
  RawRecordTable membershipOffers{membershipOffers_.recordSize};
  RawRecordTable commandFilters{commandFilters_.recordSize};
  RawRecordTable spareEntries{spareEntries_.recordSize};
  RawRecordTable renderGroupLinks{renderGroupLinks_.recordSize};
  game::ModelEffectTable& modelEffects = game::GetModelEffectTable();
  game::ModelEffectTable& monsterEffects = game::GetMonsterEffectTable();
  // Four sections load into modelEffects and two into monsterEffects, so both are cleared once,
  // ahead of the first block, and not between blocks.
  modelEffects.Clear();
  monsterEffects.Clear();

  struct Section {
    const char* name;
    std::function<bool()> read;
  };
  // The entries must stay in the file's order, because all of them advance the same reader.
  // Swapping two would decode one section's bytes with the other's layout. The names serve only to
  // report which section failed.
  const Section sections[] = {
      {"custom maps", [&] { return world::CustomMapTable::Instance().ReadPackSection(reader); }},
      {"item effects", [&] { return game::GetItemEffectTable().ReadPackSection(reader); }},
      {"jewel items", [&] { return world::CGMJewelOfAction::GetInstance().ReadPackSection(reader); }},
      {"custom item textures", [&] { return ReadRecordTable(reader, textures, DecodeTexture); }},
      {"custom wings", [&] { return world::CGMItemWings::GetInstance().ReadPackSection(reader); }},
      {"capes", [&] { return world::CGMPhysicsManager::GetInstance().LoadCapeList(reader); }},
      {"custom items", [&] { return ReadRecordTable(reader, items, DecodeItem); }},
      {"JSON messages", [&] { return network::JsonMessageTable::Instance().ReadPackSection(reader); }},
      {"item transforms", [&] { return GetCustomItemTransform().Load(reader); }},
      {"crossbows", [&] { return GetCustomItemCrossbow().Load(reader); }},
      {"item effect keys", [&] { return ReadRecordTable(reader, effectKeys, DecodeEffectKey); }},
      {"custom monsters", [&] { return ReadRecordTable(reader, monsters); }},
      {"custom names", [&] { return ReadRecordTable(reader, names, DecodeName); }},
      {"model effects 1", [&] { return modelEffects.LoadBlock(reader, 1); }},
      {"model effects 2", [&] { return modelEffects.LoadBlock(reader, 0); }},
      {"model effects 3", [&] { return modelEffects.LoadBlock(reader, 1); }},
      {"model effects 4", [&] { return modelEffects.LoadBlock(reader, 0); }},
      {"model effects 5", [&] { return monsterEffects.LoadBlock(reader, 1); }},
      {"model effects 6", [&] { return monsterEffects.LoadBlock(reader, 0); }},
      {"render groups", [&] { return ReadRecordTable(reader, renderGroups); }},
      {"spare groups", [&] { return ReadRecordTable(reader, spareGroups); }},
      {"membership offers", [&] { return ReadRecordTable(reader, membershipOffers); }},
      {"command filters", [&] { return ReadRecordTable(reader, commandFilters); }},
      {"spare entries", [&] { return ReadRecordTable(reader, spareEntries); }},
      {"render group links", [&] { return ReadRecordTable(reader, renderGroupLinks); }},
      // The older pack layout ends above; the stackable rules were added behind it.
      {"stackable items", [&] { return world::ItemStackTable::Load(reader); }},
  };
  // Stops at the first section that does not fit, since the reader's position is no use to the
  // sections after it.
  for (const Section& section : sections) {
    if (!section.read()) {
      failedSection = section.name;
      return PackResult::kSectionDoesNotFit;
    }
  }

  // A caller that passes a buffer receives the unmasked block there, as Load does with features_;
  // with null the block goes through SetFeatureBlock.
  if (featureBlock != nullptr) std::memcpy(featureBlock, block.data(), block.size());
  else SetFeatureBlock(block.data());
  itemTextures_ = std::move(textures);
  items_ = std::move(items);
  itemEffectKeys_ = std::move(effectKeys);
  monsters_ = std::move(monsters);
  names_ = std::move(names);
  renderGroups_ = std::move(renderGroups);
  spareGroups_ = std::move(spareGroups);
  membershipOffers_ = std::move(membershipOffers);
  commandFilters_ = std::move(commandFilters);
  spareEntries_ = std::move(spareEntries);
  renderGroupLinks_ = std::move(renderGroupLinks);
  if (unread != nullptr) *unread = reader.Remaining();
  return PackResult::kLoaded;
}

// Needs connectRecord_ to be filled. An already accepted record is not accepted again, because the
// second test runs only when the first is false.
void ClientCustomData::ComputeStreamKey() {
  ConnectionRecord& record = ConnectionRecord::Instance();
  if (record.IsAccepted() || record.Accept(connectRecord_.data())) {
    streamKey_ = {record.CheckByte(0), record.CheckByte(1)};
    return;
  }
  // When the record refuses the copy, the key bytes are computed directly from that copy, so
  // streamKey_ is set on either path.
  ComputeRecordCheckBytes(connectRecord_.data(), streamKey_.data());
}

void ClientCustomData::HandTablesToOwners() {
  // monsters_ is not among the tables emptied at the end, so the bytes passed here remain in place
  // after the call.
  assets::CGMMonsterMng::GetInstance().SetCustomMonsters(monsters_.bytes.data(), monsters_.bytes.size(),
                                                        static_cast<int>(monsters_.Count()));
  world::CGMRenderGroupMesh& groups = world::CGMRenderGroupMesh::GetInstance();
  // Build comes after both setters, as it works on the groups together with their links.
  groups.SetGroups(0, renderGroups_.bytes.data(), static_cast<int>(renderGroups_.Count()));
  groups.SetGroupLinks(renderGroupLinks_.bytes.data(), static_cast<int>(renderGroupLinks_.Count()));
  groups.Build();

  world::CGMJewelOfAction::GetInstance().ApplyPackSection();
  world::CGMPhysicsManager::GetInstance().ApplyCapeSection();
  world::CGMItemWings::GetInstance().ApplyPackSection();
  game::ApplyItemEffectTable();

  world::PetCustomItems& pets = world::GetPetCustomItems();
  for (const CustomItem& item : items_) {
    // An invalid item is skipped and the loop goes on. A valid one always gets its model and item
    // type, whatever its kind.
    if (!item.IsValid()) continue;
    assets::RegisterCustomItemModel(item);
    pets.AddItemType(item.itemType, item.runtimeValue);
    const KindRole* role = RoleOfKind(item.kind);
    if (role == nullptr) continue;
    // An item of kind 2 becomes a pet with action 5, and one of kind 6 a follower whose model
    // number is its item type plus MODEL_ITEM. Any listed role other than kPet takes the follower
    // branch, so a new role needs its own test here.
    if (role->role == ItemRole::kPet)
      pets.AddBehaviour(item.itemType, item.scale, 1, role->petAction, 0.0f, 0.5f, 0.0f);
    else
      world::RegisterCustomFollower(item.itemType, item.itemType + assets::MODEL_ITEM, item.kind, item.scale);
  }
  for (const CustomItemTexture& texture : itemTextures_) {
    // Unlike the items, the first invalid texture ends the list: with valid, invalid, valid, only
    // the first is loaded.
    if (!texture.IsValid()) break;
    assets::LoadCustomItemTexture(texture);
  }

  // Emptied only after Build has used them; ReadPack has to fill them again before another
  // hand-over can supply groups.
  renderGroups_.Clear();
  renderGroupLinks_.Clear();
}

}  // namespace qx::client
