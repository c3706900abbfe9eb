#pragma once

#include <string_view>

namespace engine {

// Whether url is a well-formed absolute http or https address with a host. Addresses that
// reach the client from a server answer are checked with it before anything is fetched.
bool IsHttpUrl(std::string_view url);

}  // namespace engine
