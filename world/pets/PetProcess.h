// The one pet manager: the pet table read from Data\Local\Pet.bmd (per pet
// item type its scale, blend mesh and behaviour slots) and the collect
// ranges per pet item type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qx::world {

class CHARACTER;
class OBJECT;
class PetAction;
class PetObject;

inline constexpr const char* kPetTablePath = "Data\\Local\\Pet.bmd";
inline constexpr int kPetItemBase = 13 * 512;  // pet item types are group 13

class PetInfo {
 public:
  virtual ~PetInfo() = default;
  int BlendMesh = -1;
  float Scale = 1.0f;
  std::vector<int> ActionKinds;
  std::vector<float> ActionSpeeds;
  int ActionCount = 0;
};

// [Data] PetTableKey of the deployment file: the checksum key of the table.
bool LoadPetTableKey(std::string& error);
void SetPetTableKey(uint16_t key);
void ForgetPetTableKey();

class PetProcess {
 public:
  PetProcess() = default;
  virtual ~PetProcess();
  PetProcess(const PetProcess&) = delete;
  PetProcess& operator=(const PetProcess&) = delete;

  // Registers the behaviour kinds, then loads the table; a failure ends the
  // client (see LoadPetTable).
  void Initialize(const std::string& path = kPetTablePath);
  // Reads the file into a new table that replaces the old one on success.
  // Any failure logs "<path> - Arquivo ausente ou corrompido." and ends the
  // client with the start-up failure code; the old table stays.
  bool LoadPetTable(const std::string& path = kPetTablePath);
  // The same over the file's bytes.
  bool ParsePetTable(const uint8_t* data, size_t size, const std::string& path);

  // A custom pet: blend mesh -1 and the first count kinds and speeds; an
  // item type with an entry keeps it.
  void RegisterPetInfo(int itemType, float scale, int count, const int* kinds, const float* speeds);
  // Negative ranges are stored as 0.
  void SetCollectRange(int itemType, int range);
  bool IsPetType(int itemType) const { return table_.count(itemType) != 0; }
  std::shared_ptr<const PetInfo> FindPetInfo(int itemType) const;
  // -1 when the type has no entry.
  int CollectRange(int itemType) const;

  // The behaviour kinds 1 to 8; kinds without a behaviour give their slot none.
  void RegisterActions();
  // A pet of the type for the owner in the companion slot; false (no pet)
  // for a null owner, the angel NPC (whose pets all go), or a type the table
  // does not hold.
  bool CreatePet(int itemType, int model, const float* spawn, CHARACTER* owner, int subType, int slot);
  // Item type -1 and slot -1 match any; see PetObject::Matches for the rest.
  void DeletePet(const CHARACTER* owner, int itemType, bool stopAfterFirst, int slot);
  // Updates every pet; a pet turned inert leaves the list.
  void UpdatePets();
  void RenderPets();
  const std::vector<std::shared_ptr<PetObject>>& Pets() const { return pets_; }

 private:
  std::vector<std::shared_ptr<PetObject>> pets_;
  std::map<int, std::shared_ptr<PetAction>> actions_;
  std::map<int, std::shared_ptr<PetInfo>> table_;
  std::map<int, int> collectRanges_;
};

std::shared_ptr<PetProcess> CreatePetProcess();
extern std::shared_ptr<PetProcess> g_PetProcess;
PetProcess* GetPetProcess();

// max(100 x collect range, 300) for the pet's item type; 300 without an entry or object.
float GetPetWorkRange(const OBJECT* pet);
// 100 x collect range; 300 without an entry, 0 without an object.
float GetPetPickupRadius(const OBJECT* pet);

}  // namespace qx::world
