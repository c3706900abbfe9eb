#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Scene.h"
#include "framework/Model.h"
#include "records/ItemData.h"

namespace Vantor {

enum class StorageTabCategory : int32_t { All = 0, CraftOrBattle = 1, BuildUp = 2, Other = 3 };

// The storage screen: the player's items by tab, the selected one, the storage level-up.
class StorageModel : public Model {
 public:
  std::optional<int32_t> SelectedItemId;
  StorageTabCategory CurrentTabCategory = StorageTabCategory::All;
  std::vector<ItemData> StorageItemDataList;
  std::function<void(StorageTabCategory)> OnChangeCategory;
  std::function<void()> OnReloadStorageItemList;
  std::function<void()> OnLevelUp;
  std::function<void()> OnUpdateStorageCount;
  std::function<void(std::optional<int32_t>)> OnChangeSelectedItemId;

  void Init() override {}
  void OnBeforeUnloadChildScene(bool isTopScene) override;

  void ReloadItemList();
  void ChangeCategory(StorageTabCategory category);
  void ChangeSelectedItemIndex(std::optional<int32_t> index);
  engine::Task<bool> LevelUp();
  void AddDisposeItemScene();
};

enum class DisposeItemChangedCountType : int32_t { Reset = 0, Max = 1, Plus1 = 2, Plus10 = 3, Minus1 = 4, Minus10 = 5 };

// The disposal screen: how many of one item to throw away.
class DisposeItemModel : public Model {
 public:
  static constexpr int32_t DisposedCountMin = 1;
  int32_t DisposedItemId = 0;
  int32_t WillDisposeCount = 1;
  std::function<void()> OnChangeDisposedCount;
  std::function<void()> OnFinishDisposeItem;

  void Init() override {}
  int32_t PossessedCount() const;
  void ChangeDisposedCount(DisposeItemChangedCountType type);
  // Sends nothing for a count outside 1 to the possessed count.
  void SendDisposeItemApi();
};

void BuildStorageScene(engine::Scene& scene);
void BuildDisposeItemScene(engine::Scene& scene);

}  // namespace Vantor
