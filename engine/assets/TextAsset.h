#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text or raw bytes stored in a bundle.
class TextAsset {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}

  const std::string& name() const { return name_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

 private:
  std::string name_;
  std::vector<uint8_t> bytes_;
};

using TextAssetPtr = std::shared_ptr<const TextAsset>;

}  // namespace engine
