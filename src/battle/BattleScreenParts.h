#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "items/ItemIconUiData.h"
#include "items/ItemType.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Vantor {

class BlockMultiTouchButton;
class ItemIconUi;

// What the battle's result screens share.

using ShowItemDetailCallback = std::function<void(ItemType itemType, int32_t itemId)>;

// Copies of the icon template under root, one per reward in the reward order, each opening the
// reward's detail on a tap or a long press. The icons made last time are destroyed first.
void ShowRewardIcons(const ItemIconUi& iconTemplate, engine::GameObject& root, const std::vector<ItemIconUiData>& rewards,
                     const ShowItemDetailCallback& showItemDetail, std::vector<engine::Ref<ItemIconUi>>& createdIcons);

// The tutorial's highlight on button, which becomes the one button that reacts.
void BindTutorialButtonWithHighlight(BlockMultiTouchButton& button);

// After the popup hide animation of its root: the panel hidden, then then run.
void HidePanelThen(engine::GameObject& panel, engine::CanvasGroup* popupRoot, std::function<void()> then = {});
// After the popup hide animation of its root: the popup destroyed, then then run.
void DestroyPopupThen(engine::GameObject& popup, engine::CanvasGroup* popupRoot, std::function<void()> then);

}  // namespace Vantor
