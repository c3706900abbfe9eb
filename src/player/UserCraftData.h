#pragma once

#include <cstdint>

#include "engine/json/OrderedMap.h"
#include "network/ApiResponseSchema.h"
#include "player/UserCraftFacilityData.h"

namespace Vantor {

// The player's craft facilities by facility id, as the server last reported them.
class UserCraftData {
 public:
  using FacilityMap = engine::OrderedMap<int32_t, UserCraftFacilityData>;

  UserCraftData();

  // The server's facilities once the tutorial is completed; before that the tutorial's one.
  const FacilityMap& AvailableFacilityDataList() const;
  FacilityMap& AvailableFacilityDataList();
  bool HasFacilityData(int32_t facilityId) const { return AvailableFacilityDataList().Contains(facilityId); }
  // Null when the facility is not available. The object lives until the next UpdateFromServer.
  const UserCraftFacilityData* GetFacilityData(int32_t facilityId) const {
    return AvailableFacilityDataList().Find(facilityId);
  }
  UserCraftFacilityData* GetFacilityData(int32_t facilityId) { return AvailableFacilityDataList().Find(facilityId); }

  // Replaces every facility. A repeated id keeps the last one (reported); a null list empties.
  void UpdateFromServer(const Network::List<Network::ApiResponseSchema::Definition::FacilityQueue>& facilities);

 private:
  FacilityMap _availableFacilityDataList;
  // This state's own copy of the tutorial's facility, which the tutorial's dummy craft fills.
  FacilityMap _tutorialFacilityDataList;
};

}  // namespace Vantor
