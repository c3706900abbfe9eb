#include "battle/core/BattleMasterData.h"

#include "data/MasterData.h"

namespace Vantor::BattleMasterData {

const GeneralSettingData& General() {
  // The store keeps the record alive until the next load replaces the tables; the battle never
  // outlives a load.
  auto general = MasterData::Instance().General();
  if (!general) throw std::runtime_error("Missing general setting");
  return *general;
}

}  // namespace Vantor::BattleMasterData
