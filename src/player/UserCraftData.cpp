/*
 * Keeps two facility maps, the server's and the tutorial's, and picks between them by the
 * completed flag at each access. Server updates write only the first, so one that arrives during
 * the tutorial shows once the flag is set.
 */
#include "player/UserCraftData.h"

#include "data/DataErrorReport.h"
#include "player/TutorialConstant.h"
#include "player/UserData.h"

namespace Vantor {

UserCraftData::UserCraftData() : _tutorialFacilityDataList(TutorialConstant::DummyCraftFacilityData()) {}

const UserCraftData::FacilityMap& UserCraftData::AvailableFacilityDataList() const {
  return UserData::Instance().TutorialData.IsTutorialCompleted ? _availableFacilityDataList : _tutorialFacilityDataList;
}

UserCraftData::FacilityMap& UserCraftData::AvailableFacilityDataList() {
  return UserData::Instance().TutorialData.IsTutorialCompleted ? _availableFacilityDataList : _tutorialFacilityDataList;
}

void UserCraftData::UpdateFromServer(
    const Network::List<Network::ApiResponseSchema::Definition::FacilityQueue>& facilities) {
  // Built aside and moved in whole, so a facility absent from the answer drops out.
  FacilityMap rebuilt;
  if (facilities) {
    for (const auto& queue : *facilities) {
      if (rebuilt.Contains(queue.id)) ReportRepeatedId("available_facilities", queue.id);
      rebuilt.Set(queue.id, UserCraftFacilityData(queue.id, queue));
    }
  }
  _availableFacilityDataList = std::move(rebuilt);
}

}  // namespace Vantor
