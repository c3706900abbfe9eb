#pragma once

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Vantor {

// Makes root a screen-space root canvas with the one scaler setup that every scene root
// canvas and the overlay share: a bar handed from one to another keeps its size only when
// both scale alike, whatever the screen.
engine::Canvas& AddScreenCanvas(engine::GameObject& root, int sortingOrder = 0);

}  // namespace Vantor
