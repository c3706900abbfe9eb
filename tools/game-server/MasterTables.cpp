/*
 * Turns the bytes of a master-data zip into lookup tables held in memory and answers questions by
 * id from them. FromArchive reads seven JSON entries through ReadTable, reports the first that
 * failed, and only then fills the maps. Reward pools stay a plain list, since several rows can
 * share one pool_id. The lookups change nothing and signal an unknown id by null, nullopt, false,
 * zero or an empty list, so callers have to check for it.
 */
#include "tools/game-server/MasterTables.h"

#include <optional>

#include "engine/zip/Zip.h"

namespace Vantor::GameServer {
namespace {

// The shape of a table's JSON: an object whose "data" member holds the rows. The field name
// doubles as the JSON key, so renaming it changes what is read.
template <class Row>
struct Rows {
  std::vector<Row> data;
  VANTOR_JSON(Rows, data)
};

// Looks for the entry by its exact name and takes the first match. Read and parse errors get the
// entry's name in front, because FromArchive passes them on as they are.
template <class Row>
engine::Result<std::vector<Row>, std::string> ReadTable(const engine::zip::ZipReader& zip, std::string_view name) {
  const auto& entries = zip.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name != name) continue;
    auto bytes = zip.Read(i);
    if (!bytes) return engine::Fail(std::string(name) + ": " + bytes.error());
    auto rows = engine::json::Read<Rows<Row>>(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!rows) return engine::Fail(std::string(name) + ": " + rows.error().Message());
    // The vector is a member of a local, not a local itself, so without the move it would be
    // copied.
    return std::move(rows->data);
  }
  return engine::Fail("the archive has no " + std::string(name));
}

}  // namespace

engine::Result<MasterTables, std::string> MasterTables::FromArchive(std::span<const std::uint8_t> archive) {
  auto zip = engine::zip::ZipReader::Open(std::vector<std::uint8_t>(archive.begin(), archive.end()));
  if (!zip) return engine::Fail("the master-data archive does not open: " + zip.error());

  auto stages = ReadTable<StageRow>(*zip, "battle_stages.json");
  auto pools = ReadTable<RewardPoolRow>(*zip, "battle_reward_pools.json");
  auto items = ReadTable<ItemRow>(*zip, "items.json");
  auto bastions = ReadTable<BastionLevelRow>(*zip, "bastion_levels.json");
  auto cards = ReadTable<CardRow>(*zip, "character_cards.json");
  auto rarities = ReadTable<RarityRow>(*zip, "rarities.json");
  auto exp = ReadTable<ExpTableRow>(*zip, "exp_tables.json");
  // This check has to come before the tables are dereferenced below. With several failures the
  // earliest in this list is reported, battle_stages.json first.
  for (const std::string* error : {stages ? nullptr : &stages.error(), pools ? nullptr : &pools.error(),
                                   items ? nullptr : &items.error(), bastions ? nullptr : &bastions.error(),
                                   cards ? nullptr : &cards.error(), rarities ? nullptr : &rarities.error(),
                                   exp ? nullptr : &exp.error()})
    if (error) return engine::Fail(*error);

  MasterTables tables;
  // Where two rows share an id, the later one replaces the earlier; the other maps below do the
  // same.
  for (const auto& row : *stages) tables.stages_[row.id] = row;
  tables.rewardPools_ = std::move(*pools);
  for (const auto& row : *items) tables.itemTypes_[row.id] = row.type;
  for (const auto& row : *bastions) tables.maxStamina_[row.id] = row.max_stamina;
  for (const auto& row : *cards) tables.cards_[row.id] = row.rarity;
  for (const auto& row : *rarities) tables.maxLevels_[row.id] = row.max_level;
  for (const auto& row : *exp) tables.expTable_[row.id] = row;
  return tables;
}

// The pointer leads into this object's own map, so it must not outlive the MasterTables.
const StageRow* MasterTables::Stage(int32_t id) const {
  auto it = stages_.find(id);
  return it == stages_.end() ? nullptr : &it->second;
}

std::vector<RewardPoolRow> MasterTables::RewardPool(int32_t poolId) const {
  std::vector<RewardPoolRow> rows;
  for (const auto& row : rewardPools_)
    if (row.pool_id == poolId) rows.push_back(row);
  return rows;
}

std::optional<HeldAs> MasterTables::ItemKind(int32_t itemId) const {
  auto it = itemTypes_.find(itemId);
  if (it == itemTypes_.end()) return std::nullopt;
  // Types without a count of their own fall to Item. Type 102, for one, is Item here and also
  // makes IsBattleItem true.
  switch (it->second) {
    case 2: return HeldAs::Gem;
    case 11: return HeldAs::GachaTicket;
    case 12: return HeldAs::SkipTicket;
    case 13: return HeldAs::StaminaItem;
    default: return HeldAs::Item;
  }
}

bool MasterTables::IsBattleItem(int32_t itemId) const {
  auto it = itemTypes_.find(itemId);
  return it != itemTypes_.end() && it->second == 102;
}

int32_t MasterTables::MaxStamina(int32_t bastionLevel) const {
  auto it = maxStamina_.find(bastionLevel);
  return it == maxStamina_.end() ? 0 : it->second;
}

// The rarity is used twice: it finds the highest level, then picks the column. A rarity 3 card
// whose rarity row says max_level 60 gets required_total_exp_3 from the row with id 60. A missing
// link, or a rarity outside 1 to 4, gives 0.
int32_t MasterTables::MaxExp(int32_t cardId) const {
  auto card = cards_.find(cardId);
  if (card == cards_.end()) return 0;
  auto maxLevel = maxLevels_.find(card->second);
  if (maxLevel == maxLevels_.end()) return 0;
  auto row = expTable_.find(maxLevel->second);
  if (row == expTable_.end()) return 0;
  switch (card->second) {
    case 1: return row->second.required_total_exp_1;
    case 2: return row->second.required_total_exp_2;
    case 3: return row->second.required_total_exp_3;
    case 4: return row->second.required_total_exp_4;
    default: return 0;
  }
}

}  // namespace Vantor::GameServer
