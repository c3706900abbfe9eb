#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// One trophy of the picker.
struct SelectTrophyCellData {
  SelectTrophyCellData(int32_t trophyId, bool isObtained, bool isSelecting)
      : TrophyId(trophyId), IsObtained(isObtained), IsSelecting(isSelecting) {}

  int32_t TrophyId;
  bool IsObtained;
  bool IsSelecting;  // the trophy the profile shows

  bool operator==(const SelectTrophyCellData&) const = default;
};

enum class SelectTrophyFilterType { All = 0, Obtained = 1, Unobtained = 2 };

// The trophy picker ("SelectTrophy"), a child scene of the profile: every trophy held and every
// general trophy not yet held, the one in use first.
class SelectTrophyModel : public Model {
 public:
  void Init() override {}
  // Set by the opener before Init: the trophies the player holds, as the server listed them.
  void InitInfo(std::vector<int32_t> obtainedTrophyIdList);

  // The held trophies, then the general ones not held; ordered by the one in use first, then
  // the trophy's type (general before special), then id. A held id the table lacks goes last.
  static std::vector<SelectTrophyCellData> BuildCellDataList(std::span<const int32_t> obtainedTrophyIds,
                                                             int32_t currentTrophyId);

  const std::vector<SelectTrophyCellData>& AllTrophyCellDataList() const { return _allTrophyCellDataList; }
  const std::vector<SelectTrophyCellData>& DisplayedCellDataList() const { return _displayedCellDataList; }
  int ObtainedCount() const { return _obtainedCount; }
  int TotalCount() const { return static_cast<int>(_allTrophyCellDataList.size()); }
  SelectTrophyFilterType FilterType() const { return _filterType; }

  // Raised after every reload of the displayed rows, with the filter in force.
  std::function<void(SelectTrophyFilterType)> OnReloadDisplayedList;

  void ReloadDisplayedList();
  // All, Obtained, Unobtained, then All again.
  void SwitchFilter();
  // Not held: its detail. In use: closes. Otherwise puts it on the profile and closes.
  void SelectTrophy(int index);
  void ShowDetail(int index);
  // Closes the scene, once.
  void Close();

  std::vector<int32_t> ObtainedTrophyIdList;

 private:
  const SelectTrophyCellData* RowAt(int index) const;
  void SendUpdateTrophyApi(int32_t trophyId);

  std::vector<SelectTrophyCellData> _allTrophyCellDataList;
  std::vector<SelectTrophyCellData> _displayedCellDataList;
  int _obtainedCount = 0;
  SelectTrophyFilterType _filterType = SelectTrophyFilterType::All;
  std::vector<SelectTrophyFilterType> _filterList{SelectTrophyFilterType::All, SelectTrophyFilterType::Obtained,
                                                  SelectTrophyFilterType::Unobtained};
  bool _isSending = false;
  bool _isClosing = false;
};

void BuildSelectTrophyScene(engine::Scene& scene);

}  // namespace Vantor
