/*
 * Opens the member and item pickers for tests and gives access to their views, cells and displayed
 * ids. OpenMembers and OpenItems pass the deck, the edited slot and a recording callback to the
 * picker's model before the test goes on. A test then turns an id into a row, the row into a cell,
 * and taps it. What the picker reports is collected in handed_. The view and cell helpers need the
 * matching picker to be open.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "characters/CharacterTestSupport.h"
#include "data/MasterData.h"
#include "data/MasterDataRegistry.h"
#include "data/MasterDataTables.h"
#include "decks/DeckItemSelectView.h"
#include "decks/DeckMemberSelectView.h"
#include "decks/DeckPickerModels.h"
#include "framework/SampleTables.h"
#include "framework/SceneName.h"

namespace Vantor::testing {

// What the deck screen's callback was handed, and whether the picker was still open then.
struct HandedList {
  int32_t deckId = 0;
  DeckSlotIdList list;
  // Taken from the scene stack inside the callback, since the order of handing back and closing
  // cannot be seen afterwards.
  bool pickerWasOpen = false;
};

// The pickers opened as the deck screen opens them: a child scene over "Screen", filled with
// the deck being edited, reporting to a callback that records what it is handed.
class DeckPickerTest : public CharacterScreenTest {
 protected:
  static constexpr int32_t kDeckId = 3;

  DeckMemberSelectModel& OpenMembers(DeckSlotIdList deck, int32_t editing) {
    // The callback runs long after this function has returned. It therefore captures the pointer
    // by value, pointing at the fixture's vector; capturing this local by reference would leave it
    // dangling.
    std::vector<HandedList>* handed = &handed_;
    auto& model = OpenChildScreen<DeckMemberSelectModel>(
        SceneName::DeckMemberSelect, [deck, editing, handed](DeckMemberSelectModel& picker) {
          picker.InitInfo(kDeckId, deck, editing, [handed](int32_t deckId, const DeckSlotIdList& list) {
            handed->push_back({deckId, list, Stack().back() == SceneName::DeckMemberSelect});
          });
        });
    // Lets the opened screen settle, so callers can look up the view and its cells straight away.
    ui.WaitIdle();
    return model;
  }
  DeckItemSelectModel& OpenItems(DeckSlotIdList deck, int32_t editing) {
    std::vector<HandedList>* handed = &handed_;
    auto& model = OpenChildScreen<DeckItemSelectModel>(
        SceneName::DeckItemSelect, [deck, editing, handed](DeckItemSelectModel& picker) {
          picker.InitInfo(kDeckId, deck, editing, [handed](int32_t deckId, const DeckSlotIdList& list) {
            // Same recording as for members, but compared with the item picker's scene name; with
            // the other name the flag would stay false.
            handed->push_back({deckId, list, Stack().back() == SceneName::DeckItemSelect});
          });
        });
    ui.WaitIdle();
    return model;
  }

  static DeckMemberSelectView& MemberView() {
    return *engine::testing::UiDriver::Get("DeckMemberSelect/DeckMemberSelect").GetComponent<DeckMemberSelectView>();
  }
  static DeckItemSelectView& ItemView() {
    return *engine::testing::UiDriver::Get("DeckItemSelect/DeckItemSelect").GetComponent<DeckItemSelectView>();
  }
  static DeckMemberSelectMemberCell& MemberCell(int index) {
    DeckMemberSelectMemberCell* cell = MemberView().ShownCell(index);
    // A missing cell becomes an error that names the index, rather than a null dereference that
    // would end the whole test run.
    if (!cell) throw engine::testing::UiDriverError("no shown member cell " + std::to_string(index));
    return *cell;
  }
  static DeckItemSelectCell& ItemCell(int index) {
    DeckItemSelectCell* cell = ItemView().ShownCell(index);
    if (!cell) throw engine::testing::UiDriverError("no shown item cell " + std::to_string(index));
    return *cell;
  }
  // Ids in displayed order, after the picker's filter and sort, so a position in this list is also
  // the index of a cell.
  static std::vector<int32_t> MemberIds(const DeckMemberSelectModel& model) {
    std::vector<int32_t> ids;
    for (const auto& row : model.DisplayedCardList()) ids.push_back(row.Parameter->CardId());
    return ids;
  }
  static std::vector<int32_t> ItemIds(const DeckItemSelectModel& model) {
    std::vector<int32_t> ids;
    for (const auto& row : model.DisplayedItemList()) ids.push_back(row.ItemId);
    return ids;
  }
  // The displayed row of an id, for tapping its cell.
  static int MemberRowOf(const DeckMemberSelectModel& model, int32_t cardId) {
    // Looked up afresh on each call. A row kept from before a change of filter or sort may point
    // at another card.
    const auto ids = MemberIds(model);
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == cardId) return static_cast<int>(i);
    throw engine::testing::UiDriverError("card " + std::to_string(cardId) + " is not listed");
  }
  static int ItemRowOf(const DeckItemSelectModel& model, int32_t itemId) {
    const auto ids = ItemIds(model);
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] == itemId) return static_cast<int>(i);
    throw engine::testing::UiDriverError("item " + std::to_string(itemId) + " is not listed");
  }

  // New for each test, as gtest builds a new fixture object. Within a test it keeps growing, so a
  // test that makes several choices has to clear it.
  std::vector<HandedList> handed_;
};

}  // namespace Vantor::testing
