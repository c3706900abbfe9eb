#pragma once

#include <functional>
#include <span>
#include <vector>

#include "data/CardParameterData.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/CardTypes.h"

namespace Vantor {

// One row of the favourite picker.
struct EditFavoriteCardCellData {
  CardParameterData Card;
  bool IsSelecting = false;
};

// The favourite card picker, a child scene of the profile screen.
class EditFavoriteCardModel : public Model {
 public:
  std::function<void()> OnChangeListingCondition;

  void Init() override {}
  // The rows of the owned cards, then the list.
  void OnAfterSceneInit();
  const std::vector<EditFavoriteCardCellData>& DisplayedList() const { return _displayedList; }

  // The filter, the favourite first, then the sort key and card id descending unless the key is
  // the id; stable.
  static std::vector<EditFavoriteCardCellData> ListWithCondition(std::span<const EditFavoriteCardCellData> rows,
                                                                 const CardListingConditionData& condition);

  void ReloadCardList();
  void ChangeFilteredUnitType(BattleUnitType unitType);
  void SortCard(CardSortType sortType);
  void SwitchOrder();
  void SelectCard(int selectedDataIndex);
  void SendUpdateFavoriteCardApi(const CardParameterData& selectedCard);
  void ShowCardDetail(int dataIndex);
  // Closes the scene, once.
  void Close();

 private:
  void SaveAndReload();

  std::vector<EditFavoriteCardCellData> _rows;
  std::vector<EditFavoriteCardCellData> _displayedList;
  bool _isClosing = false;
};

void BuildEditFavoriteCardScene(engine::Scene& scene);

}  // namespace Vantor
