#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class RecyclingScroller;
}

namespace Vantor {

class SelectableTab;

// What the ranking and reward list scenes place, as their scene files would hold it.
namespace RankingWidgets {

// A tab button with its text and the bar that marks the focused one.
SelectableTab& Tab(engine::GameObject& parent, const std::string& name, const std::string& text,
                   engine::Vector2 position, engine::Vector2 size);
// A vertical list inside a panel, between top and bottom of it.
engine::RecyclingScroller& List(const std::string& name, engine::GameObject& panel, float width, float top, float bottom);

}  // namespace RankingWidgets
}  // namespace Vantor
