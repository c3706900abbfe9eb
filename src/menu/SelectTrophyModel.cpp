/*
 * Builds the trophy rows from the held ids and the trophy table, narrows them by a filter and acts
 * on a press. InitInfo makes the full list, and reloads copy the matching rows from it into the
 * displayed list, which is the one that row indexes refer to. A press opens the detail, closes the
 * scene or sends a request whose answer updates the shared profile and then closes. Two flags keep
 * a request or a close from being started twice.
 */
#include "menu/SelectTrophyModel.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "api/ApiRequestSchema.h"
#include "data/MasterData.h"
#include "data/MissionSettingData.h"
#include "data/RequireRecord.h"
#include "framework/GlobalCanvas.h"
#include "network/ApiResponseSchema.h"
#include "player/UserData.h"
#include "util/DataUtil.h"

namespace Vantor {
namespace {

int32_t TypeForSorting(int32_t trophyId) {
  const TrophySettingData* row = FindRecord<TrophySettingData>(trophyId);
  // The largest value puts an id without a record behind the known types.
  return row ? row->type : std::numeric_limits<int32_t>::max();
}

}  // namespace

std::vector<SelectTrophyCellData> SelectTrophyModel::BuildCellDataList(std::span<const int32_t> obtainedTrophyIds,
                                                                       int32_t currentTrophyId) {
  std::vector<SelectTrophyCellData> rows;
  // Held trophies are taken whatever their type, even when the table has no row for them.
  for (int32_t id : obtainedTrophyIds) rows.emplace_back(id, true, id == currentTrophyId);
  if (auto table = MasterData::Instance().Trophy()) {
    for (const TrophySettingData& trophy : table->Array()) {
      if (trophy.type != static_cast<int32_t>(TrophyType::General)) continue;
      // Held ids already have a row from the loop above; without this check they would be listed
      // again as not held.
      if (std::find(obtainedTrophyIds.begin(), obtainedTrophyIds.end(), trophy.id) != obtainedTrophyIds.end()) continue;
      rows.emplace_back(trophy.id, false, false);
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const SelectTrophyCellData& a, const SelectTrophyCellData& b) {
    // False sorts before true, hence the negation. With 7 in use, 3 held, 5 not held and one type
    // for them all, the order is 7, 3, 5.
    return std::make_tuple(!a.IsSelecting, TypeForSorting(a.TrophyId), a.TrophyId) <
           std::make_tuple(!b.IsSelecting, TypeForSorting(b.TrophyId), b.TrophyId);
  });
  return rows;
}

void SelectTrophyModel::InitInfo(std::vector<int32_t> obtainedTrophyIdList) {
  ObtainedTrophyIdList = std::move(obtainedTrophyIdList);
  // Reads the member because the parameter has just been moved from. The trophy in use is marked
  // as of this moment.
  _allTrophyCellDataList = BuildCellDataList(ObtainedTrophyIdList, UserData::Instance().ProfileData.TrophyId);
  _obtainedCount = static_cast<int>(ObtainedTrophyIdList.size());
  // Matches the initial filter, All, and raises no event.
  _displayedCellDataList = _allTrophyCellDataList;
}

void SelectTrophyModel::ReloadDisplayedList() {
  _displayedCellDataList.clear();
  for (const SelectTrophyCellData& row : _allTrophyCellDataList) {
    // For Unobtained the left side is false, so rows with IsObtained false are kept.
    const bool kept = _filterType == SelectTrophyFilterType::All ||
                      (_filterType == SelectTrophyFilterType::Obtained) == row.IsObtained;
    if (kept) _displayedCellDataList.push_back(row);
  }
  if (OnReloadDisplayedList) OnReloadDisplayedList(_filterType);
}

void SelectTrophyModel::SwitchFilter() {
  // The position found is used as an index, so a filter value must be present in _filterList.
  const auto at = std::find(_filterList.begin(), _filterList.end(), _filterType);
  _filterType = DataUtil::GetNextElementCircularly(_filterList, static_cast<int>(at - _filterList.begin()));
  ReloadDisplayedList();
}

// The pointer leads into the displayed list and is invalid after the next reload.
const SelectTrophyCellData* SelectTrophyModel::RowAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _displayedCellDataList.size()) return nullptr;
  return &_displayedCellDataList[static_cast<std::size_t>(index)];
}

void SelectTrophyModel::SelectTrophy(int index) {
  const SelectTrophyCellData* row = RowAt(index);
  if (!row) return;
  if (!row->IsObtained) {
    ShowDetail(index);
    return;
  }
  if (row->IsSelecting) {
    Close();
    return;
  }
  SendUpdateTrophyApi(row->TrophyId);
}

void SelectTrophyModel::SendUpdateTrophyApi(int32_t trophyId) {
  if (_isSending || _isClosing) return;
  _isSending = true;
  const Network::ApiRequestSchema::ProfileUpdateTrophyApi body{trophyId};
  // Both callbacks test this reference before touching the model, since the answer may arrive
  // after the scene has gone.
  engine::Ref<SelectTrophyModel> self(this);
  SendApi(
      ApiType::ProfileUpdateTrophy, body,
      [self](const ApiRequest& request) {
        auto read = request.DeserializeResponse<Network::ApiResponseSchema::ProfileUpdateTrophyApi>();
        // Done before the test of self, so the profile is updated even without the model. The id
        // comes from the answer, not from the request.
        if (read && *read) UserData::Instance().ProfileData.TrophyId = (*read)->trophy_id;
        if (!self) return;
        self->_isSending = false;
        self->Close();
      },
      [self](const std::optional<ApiError>&) {
        // A failure leaves the scene open and lets the player press again.
        if (self) self->_isSending = false;
      });
}

void SelectTrophyModel::ShowDetail(int index) {
  if (const SelectTrophyCellData* row = RowAt(index)) GlobalCanvas::OpenTrophyDetailPopup(row->TrophyId);
}

void SelectTrophyModel::Close() {
  if (_isClosing) return;
  // Set before unloading, so further calls return early and no new request can start.
  _isClosing = true;
  UnloadScene();
}

}  // namespace Vantor
