#pragma once

#include <concepts>
#include <cstdint>

namespace Vantor {

// Every master record: read through the JSON layer and found in its table by Key() (its `id`).
template <class T>
concept IDatatableRecord = requires(const T& record) {
  { record.Key() } -> std::same_as<int32_t>;
};

}  // namespace Vantor
