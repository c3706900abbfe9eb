#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vantor::Network {

// Texts and lists of the wire may be null, and a key the body lacks leaves them null.
using Text = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;

}  // namespace Vantor::Network
