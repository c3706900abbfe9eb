#include "data/MasterData.h"

namespace Vantor {

std::shared_ptr<const GeneralSettingData> MasterData::General() const {
  auto table = tables_.Get<GeneralSettingData>();
  if (!table || table->Count() == 0) return nullptr;
  // Shares the table's lifetime, so the record stays valid across a later load.
  return std::shared_ptr<const GeneralSettingData>(table, &table->First());
}

bool MasterData::HasData() { return Instance().General() != nullptr; }

}  // namespace Vantor
