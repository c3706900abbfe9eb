#pragma once

#include <string_view>

namespace engine {

// Whether url is a well-formed absolute http or https address with a host. Addresses that
// reach the client from a server answer are checked with it before anything is fetched.
bool IsHttpUrl(std::string_view url);
// Whether url is a well-formed https address with a host.
bool IsHttpsUrl(std::string_view url);
// Whether url is an https address, or an http one whose host is this machine ("localhost", an
// address in 127.0.0.0/8, or [::1]): one whose exchanges nobody else can read or change.
bool IsSecureOrLoopbackUrl(std::string_view url);

}  // namespace engine
