#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// Glyph pictures packed into pages (white, with the coverage as alpha, so that a vertex colour
// tints them). Rows of glyphs fill each page top down; when every page is full the atlas starts
// over empty and its generation moves on, so that whoever kept places in it lays out again.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 4;

  struct Slot {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };

  // Copies a coverage bitmap (8 bits a pixel, pitch bytes a row) into a page. None when it is
  // larger than a page or no room is left (then the caller resets the atlas and tries again).
  std::optional<Slot> Insert(int width, int height, const uint8_t* coverage, int pitch);
  void Reset();

  uint32_t generation() const { return generation_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const Bitmap& page(int index) const { return pages_[static_cast<std::size_t>(index)].pixels; }
  // Moves on with every glyph put into the page.
  uint32_t pageVersion(int index) const { return pages_[static_cast<std::size_t>(index)].version; }

 private:
  struct Page {
    Bitmap pixels;
    uint32_t version = 0;
    int shelfY = 0;       // top of the row being filled
    int shelfHeight = 0;  // its height so far
    int cursorX = 0;
  };
  std::vector<Page> pages_;
  uint32_t generation_ = 0;
};

}  // namespace engine
