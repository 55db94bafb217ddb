#include "app/DataFileFault.h"
#include "world/pets/PetProcess.h"

#include <algorithm>
#include <cstring>

#include "app/DataFileHelpers.h"
#include "app/DeploymentSettings.h"
#include "app/ExitPaths.h"
#include "assets/ModelIdsBases.h"
#include "platform/ByteReader.h"
#include "platform/ClientLogWrite.h"
#include "platform/DataFileSystem.h"
#include "platform/TextConversion.h"
#include "world/CharacterLookup.h"
#include "world/character/CharacterEquipment.h"
#include "world/character/CharacterRecords.h"
#include "world/pets/CollectorPetActions.h"
#include "world/pets/EscortPetActions.h"
#include "world/pets/PetObject.h"

namespace qx::world {

std::shared_ptr<PetProcess> g_PetProcess;

namespace {

uint16_t g_petKey = 0;
bool g_petKeyKnown = false;

// Far above any real table; a larger file is refused before it is read.
constexpr int kLargestPetFile = 4 << 20;
// The start-up failure code: the client cannot run without the table.
constexpr int kPetTableExitCode = 1;

bool PetTableFail(const std::string& path, const char* why) {
  // Missing, empty or damaged: the box says which.
  const std::string text = path + " - " + client::DataFileFaultText(client::FindDataFileFault(path), true) + ".";
  ClientLogWrite("[Pet] %s (%s)\r\n", text.c_str(), why);
  client::RequestQuitWithMessageW(client::platform::Utf8ToWide(text).c_str(), u"", 0, kPetTableExitCode);
  return false;
}

int32_t PetI32At(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<int32_t>(v);
}

float PetF32At(const uint8_t* p) {
  const uint32_t bits = static_cast<uint32_t>(PetI32At(p));
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

}  // namespace

bool LoadPetTableKey(std::string& error) {
  std::string text;
  if (!client::ReadDataFileText(client::kDeploymentPath, text)) {
    error = std::string("cannot read ") + client::kDeploymentPath;
    return false;
  }
  std::vector<unsigned long long> values;
  if (!client::ReadDeploymentNumbers(text, "Data", "PetTableKey", 1, 0xFFFFull, values, error)) return false;
  SetPetTableKey(static_cast<uint16_t>(values[0]));
  return true;
}

void SetPetTableKey(uint16_t key) {
  g_petKey = key;
  g_petKeyKnown = true;
}

void ForgetPetTableKey() {
  g_petKey = 0;
  g_petKeyKnown = false;
}

PetProcess::~PetProcess() {
  for (const auto& pet : pets_) pet->Release();
  pets_.clear();
  actions_.clear();
}

void PetProcess::RegisterActions() {
  actions_[1] = std::make_shared<PetActionStand>();
  actions_[2] = std::make_shared<PetActionRound>();
  actions_[3] = std::make_shared<PetActionDemon>();
  actions_[4] = std::make_shared<PetActionCollecter>();
  actions_[5] = std::make_shared<PetActionCollecterAdd>();
  actions_[6] = std::make_shared<PetActionUnicorn>();
  actions_[7] = std::make_shared<PetActionCollecterSkeleton>();
  actions_[8] = std::make_shared<PetActionWisp>();
}

void PetProcess::Initialize(const std::string& path) {
  RegisterActions();
  LoadPetTable(path);
}

bool PetProcess::CreatePet(int itemType, int model, const float* spawn, CHARACTER* owner, int subType, int slot) {
  if (owner == nullptr || spawn == nullptr) return false;
  if (IsAngelPlayerNpc(*owner)) {
    DeletePet(owner, -1, false, -1);
    return false;
  }
  auto pet = std::make_shared<PetObject>();
  if (!pet->Create(itemType, model, spawn, owner, subType, slot)) return false;
  const auto info = FindPetInfo(itemType);
  if (!info) return false;
  pet->SetScale(info->Scale);
  pet->SetBlendMesh(info->BlendMesh);
  for (int i = 0; i < info->ActionCount; ++i) {
    const auto action = actions_.find(info->ActionKinds[static_cast<size_t>(i)]);
    pet->AddAction(i, action == actions_.end() ? nullptr : action->second, info->ActionSpeeds[static_cast<size_t>(i)]);
  }
  pets_.push_back(std::move(pet));
  return true;
}

void PetProcess::DeletePet(const CHARACTER* owner, int itemType, bool stopAfterFirst, int slot) {
  if (owner == nullptr) return;
  const OBJECT* ownerObject = &owner->Object;
  for (auto it = pets_.begin(); it != pets_.end();) {
    const PetObject& pet = **it;
    const bool matches =
        itemType == -1 ? pet.IsOwner(ownerObject) && (slot == -1 || pet.CompanionSlot() < 0 || pet.CompanionSlot() == slot)
                       : pet.Matches(ownerObject, itemType, slot);
    if (!matches) {
      ++it;
      continue;
    }
    (*it)->Release();
    it = pets_.erase(it);
    if (stopAfterFirst) return;
  }
}

void PetProcess::UpdatePets() {
  for (size_t i = 0; i < pets_.size();) {
    const std::shared_ptr<PetObject> pet = pets_[i];  // alive through its own step
    pet->Update(false);
    // A pet turned inert never comes back; keeping it would only grow the
    // list with every owner that leaves the view.
    if (pet->IsLive()) {
      ++i;
      continue;
    }
    pet->Release();
    pets_.erase(pets_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void PetProcess::RenderPets() {
  for (size_t i = 0; i < pets_.size(); ++i) {
    const std::shared_ptr<PetObject> pet = pets_[i];
    pet->Render(false);
  }
}

bool PetProcess::LoadPetTable(const std::string& path) {
  client::data::DataFileReader file;
  if (!file.Open(path)) return PetTableFail(path, "cannot be opened");
  const int size = file.Size();
  if (size < 16 || size > kLargestPetFile) return PetTableFail(path, "size");
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!file.ReadExact(bytes.data(), size)) return PetTableFail(path, "short read");
  return ParsePetTable(bytes.data(), bytes.size(), path);
}

bool PetProcess::ParsePetTable(const uint8_t* data, size_t size, const std::string& path) {
  if (data == nullptr || size < 16) return PetTableFail(path, "shorter than its header");
  const int64_t slots = PetI32At(data + 4);
  const int64_t records = PetI32At(data + 8);
  const int64_t body = static_cast<int64_t>(size) - 16;
  if (slots <= 0 || records < 0 || slots > body / 8) return PetTableFail(path, "header");
  const int64_t recordSize = 16 + 8 * slots;
  if (records > body / recordSize || records * recordSize != body) return PetTableFail(path, "size does not match");
  std::vector<uint8_t> block(data + 12, data + 12 + records * recordSize);
  const uint32_t stored = static_cast<uint32_t>(PetI32At(data + 12 + records * recordSize));
  if (!g_petKeyKnown) {
    std::string error;
    if (!LoadPetTableKey(error)) return PetTableFail(path, "no checksum key");
  }
  if (client::ComputeDataChecksum(block.data(), block.size(), g_petKey) != stored) return PetTableFail(path, "checksum");
  std::map<int, std::shared_ptr<PetInfo>> table;
  for (int64_t r = 0; r < records; ++r) {
    uint8_t* record = block.data() + r * recordSize;
    client::ApplyXorMask3(record, static_cast<size_t>(recordSize));
    const int32_t used = PetI32At(record + 12);
    if (used < 0 || used > slots) return PetTableFail(path, "used slots");
    auto info = std::make_shared<PetInfo>();
    info->BlendMesh = PetI32At(record + 4);
    info->Scale = PetF32At(record + 8);
    info->ActionCount = used;
    for (int32_t i = 0; i < used; ++i) {
      info->ActionKinds.push_back(PetI32At(record + 16 + 4 * i));
      info->ActionSpeeds.push_back(PetF32At(record + 16 + 4 * slots + 4 * i));
    }
    const int64_t key = int64_t{kPetItemBase} + PetI32At(record);
    if (key < INT32_MIN || key > INT32_MAX) continue;  // no item type can name it
    table.emplace(static_cast<int>(key), std::move(info));
  }
  table_ = std::move(table);
  for (auto [from, alias] : {std::pair{kPetItemBase + 80, kPetItemBase + 469}, {kPetItemBase + 123, kPetItemBase + 470}}) {
    const auto it = table_.find(from);
    if (it != table_.end()) table_.emplace(alias, it->second);
  }
  return true;
}

void PetProcess::RegisterPetInfo(int itemType, float scale, int count, const int* kinds, const float* speeds) {
  if (table_.count(itemType) != 0) return;
  auto info = std::make_shared<PetInfo>();
  info->Scale = scale;
  if (count > 0 && kinds != nullptr && speeds != nullptr) {
    info->ActionKinds.assign(kinds, kinds + count);
    info->ActionSpeeds.assign(speeds, speeds + count);
    info->ActionCount = count;
  }
  table_.emplace(itemType, std::move(info));
}

void PetProcess::SetCollectRange(int itemType, int range) { collectRanges_[itemType] = std::max(range, 0); }

std::shared_ptr<const PetInfo> PetProcess::FindPetInfo(int itemType) const {
  const auto it = table_.find(itemType);
  return it == table_.end() ? nullptr : it->second;
}

int PetProcess::CollectRange(int itemType) const {
  const auto it = collectRanges_.find(itemType);
  return it == collectRanges_.end() ? -1 : it->second;
}

std::shared_ptr<PetProcess> CreatePetProcess() {
  auto process = std::make_shared<PetProcess>();
  process->Initialize();
  return process;
}

PetProcess* GetPetProcess() { return g_PetProcess.get(); }

float GetPetWorkRange(const OBJECT* pet) {
  const int range = pet != nullptr && g_PetProcess ? g_PetProcess->CollectRange(pet->Type - assets::MODEL_ITEM) : -1;
  return range < 0 ? 300.0f : std::max(100.0f * static_cast<float>(range), 300.0f);
}

float GetPetPickupRadius(const OBJECT* pet) {
  if (pet == nullptr) return 0.0f;
  const int range = g_PetProcess ? g_PetProcess->CollectRange(pet->Type - assets::MODEL_ITEM) : -1;
  return range < 0 ? 300.0f : 100.0f * static_cast<float>(range);
}

}  // namespace qx::world
