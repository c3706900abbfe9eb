#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/Model.h"

namespace Vantor {

// The deck screen pushes a picker over itself and fills it with the deck being edited; the
// picker hands the server's new list back through the callback before it closes.
using DeckSlotIdList = std::vector<std::optional<int32_t>>;
using OnChangeDeckSlotIdList = std::function<void(int32_t deckId, const DeckSlotIdList& newList)>;

class DeckMemberSelectModel : public Model {
 public:
  void InitInfo(int32_t deckId, DeckSlotIdList editingDeckCardIdList, int32_t selectingIndexInDeck,
                OnChangeDeckSlotIdList onChangeMemberCardIdList) {
    _deckId = deckId;
    _editingDeckCardIdList = std::move(editingDeckCardIdList);
    _selectingIndexInDeck = selectingIndexInDeck;
    _onChangeMemberCardIdList = std::move(onChangeMemberCardIdList);
  }
  void Init() override {}

  int32_t _deckId = 0;
  DeckSlotIdList _editingDeckCardIdList;
  int32_t _selectingIndexInDeck = 0;
  OnChangeDeckSlotIdList _onChangeMemberCardIdList;
};

class DeckItemSelectModel : public Model {
 public:
  void InitInfo(int32_t deckId, DeckSlotIdList editingDeckItemIdList, int32_t selectingIndexInDeck,
                OnChangeDeckSlotIdList onChangeDeckItemIdList) {
    _deckId = deckId;
    _editingDeckItemIdList = std::move(editingDeckItemIdList);
    _selectingIndexInDeck = selectingIndexInDeck;
    _onChangeDeckItemIdList = std::move(onChangeDeckItemIdList);
  }
  void Init() override {}

  int32_t _deckId = 0;
  DeckSlotIdList _editingDeckItemIdList;
  int32_t _selectingIndexInDeck = 0;
  OnChangeDeckSlotIdList _onChangeDeckItemIdList;
};

void BuildDeckMemberSelectScene(engine::Scene& scene);
void BuildDeckItemSelectScene(engine::Scene& scene);

}  // namespace Vantor
