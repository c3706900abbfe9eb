/*
 * Packs glyphs row by row into fixed-size pages and stores each one as white pixels with its
 * coverage as alpha. Insert tries the newest page, adds another while the page limit allows, and
 * answers nothing when neither gives room. Reset then drops every page, and the new generation
 * tells holders of slots that these are gone.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
constexpr int kPadding = 1;  // a clear pixel between glyphs, so that filtering never bleeds
}  // namespace

std::optional<GlyphAtlas::Slot> GlyphAtlas::Insert(int width, int height, const uint8_t* coverage, int pitch) {
  if (width <= 0 || height <= 0 || width + kPadding > kPageSize || height + kPadding > kPageSize) return std::nullopt;
  auto place = [&](Page& p) -> std::optional<Slot> {
    // A glyph that would cross the right edge opens a new row below the tallest glyph of this one.
    // On an empty page a glyph of 20 by 30 lands at (1, 1) and leaves cursorX at 21 and
    // shelfHeight at 31.
    if (p.cursorX + width + kPadding > kPageSize) {
      p.shelfY += p.shelfHeight;
      p.shelfHeight = 0;
      p.cursorX = 0;
    }
    if (p.shelfY + height + kPadding > kPageSize) return std::nullopt;
    Slot slot{0, p.cursorX + kPadding, p.shelfY + kPadding, width, height};
    p.cursorX += width + kPadding;
    p.shelfHeight = std::max(p.shelfHeight, height + kPadding);
    return slot;
  };
  std::optional<Slot> slot;
  int index = static_cast<int>(pages_.size()) - 1;
  if (index >= 0) slot = place(pages_.back());
  if (!slot) {
    if (static_cast<int>(pages_.size()) >= kMaxPages) return std::nullopt;
    pages_.push_back({Bitmap(kPageSize, kPageSize), 0, 0, 0, 0});
    index = static_cast<int>(pages_.size()) - 1;
    slot = place(pages_.back());
    if (!slot) return std::nullopt;
  }
  slot->page = index;
  Page& page = pages_[static_cast<std::size_t>(index)];
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = coverage + static_cast<std::ptrdiff_t>(y) * pitch;
    uint8_t* dst = page.pixels.At(slot->x, slot->y + y);
    for (int x = 0; x < width; ++x) {
      dst[x * 4 + 0] = 255;
      dst[x * 4 + 1] = 255;
      dst[x * 4 + 2] = 255;
      dst[x * 4 + 3] = src[x];
    }
  }
  ++page.version;
  return slot;
}

void GlyphAtlas::Reset() {
  pages_.clear();
  ++generation_;
}

}  // namespace engine
