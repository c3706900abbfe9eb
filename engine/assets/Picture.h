#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The encoded pixels (a PNG file) that sprites are cut from: one per sprite file or atlas. A
// renderer decodes it into a texture when a sprite of it is first drawn, and frees that texture
// when the bundle it came from unloads (its generation moves on); drawn again afterwards, it is
// decoded again from the bytes the picture keeps while sprites hold it.
class Picture {
 public:
  Picture(std::string name, std::string encoded, uint32_t width, uint32_t height)
      : name_(std::move(name)), encoded_(std::move(encoded)), width_(width), height_(height) {}

  const std::string& name() const { return name_; }
  std::string_view encoded() const { return encoded_; }
  // The size the header states; what decoding must find.
  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  // Moves on each time the textures made from it must go.
  uint32_t generation() const { return generation_; }
  void ReleaseTextures() { ++generation_; }

 private:
  std::string name_;
  std::string encoded_;
  uint32_t width_;
  uint32_t height_;
  uint32_t generation_ = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
