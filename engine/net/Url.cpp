/*
 * Lets libcurl's URL parser split an address and then judges only its scheme and host. All three
 * public checks go through the same parse, which yields nothing when the text is refused, so each
 * of them answers false for such text.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine {
namespace {

struct HttpAddress {
  bool https = false;
  std::string host;
};

std::optional<HttpAddress> Parse(std::string_view url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (!parsed) return std::nullopt;
  const std::string text(url);
  // c_str() ends at the first zero byte, so curl would otherwise judge only the part before it
  // while the caller keeps the longer text.
  if (text.find('\0') != std::string::npos) return std::nullopt;
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

  auto part = [&](CURLUPart which) {
    char* value = nullptr;
    std::string out;
    if (curl_url_get(parsed.get(), which, &value, 0) == CURLUE_OK && value) out = value;
    curl_free(value);
    return out;
  };
  const std::string scheme = part(CURLUPART_SCHEME);
  HttpAddress address{scheme == "https", part(CURLUPART_HOST)};
  if ((scheme != "http" && scheme != "https") || address.host.empty()) return std::nullopt;
  return address;
}

bool IsLoopbackHost(const std::string& host) {
  if (EqualsIgnoreCase(host, "localhost")) return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  // curl keeps the brackets of an IPv6 host, which inet_pton does not accept.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']' &&
      inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1)
    return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
  return false;
}

}  // namespace

bool IsHttpUrl(std::string_view url) { return Parse(url).has_value(); }

bool IsHttpsUrl(std::string_view url) {
  auto address = Parse(url);
  return address && address->https;
}

bool IsSecureOrLoopbackUrl(std::string_view url) {
  auto address = Parse(url);
  return address && (address->https || IsLoopbackHost(address->host));
}

}  // namespace engine
