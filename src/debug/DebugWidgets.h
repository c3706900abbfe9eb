#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class Slider;
}  // namespace engine

// The plain toolkit controls of the development screens.
namespace Vantor::DebugWidgets {

engine::GameObject& Box(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                        engine::Vector2 position);
engine::Label& Text(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                    engine::Vector2 position, const std::string& text = "", float fontSize = 36);
// A grey box with its caption.
engine::GameObject& ButtonBox(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                              engine::Vector2 position, const std::string& caption);
engine::Button& Button(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                       engine::Vector2 position, const std::string& caption);
// Its list opens upwards, over what lies above it.
engine::Dropdown& Dropdown(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                           engine::Vector2 position);
engine::Slider& Slider(const std::string& name, engine::GameObject& parent, engine::Vector2 size,
                       engine::Vector2 position);

}  // namespace Vantor::DebugWidgets
