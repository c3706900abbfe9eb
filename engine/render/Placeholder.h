#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/render/Bitmap.h"
#include "engine/core/Math.h"

namespace engine {

class TextEngine;

// A colour of its own for a name, so that two placeholders are told apart.
std::array<uint8_t, 3> PlaceholderColour(std::string_view name);

// Placeholder art: the rectangle (x, y, width, height in pixels from the top left) of bitmap
// filled with the colour, framed, with the name written across it in black or white, whichever
// reads better. Without a text engine the name is left out.
void PaintNamedRect(Bitmap& bitmap, int x, int y, int width, int height, std::string_view name,
                    std::array<uint8_t, 3> colour, TextEngine* text);

}  // namespace engine
