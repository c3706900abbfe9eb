/*
 * Checks the HTTP header list, whose names match without regard to case and whose entries keep
 * their order, and the test that decides which addresses count as fetchable http or https URLs.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpHeaders.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

TEST(HttpHeaders, LookupIgnoresCaseAndSetReplacesInPlace) {
  HttpHeaders h;
  h.Add("Accept", "a");
  h.Add("x-token", "1");
  h.Add("Last-Modified", "Mon");
  h.Add("X-Token", "2");
  // Add keeps duplicates, and Get returns the first.
  EXPECT_EQ(h.Get("X-TOKEN"), "1");
  EXPECT_EQ(h.Get("last-modified"), "Mon");
  EXPECT_FALSE(h.Get("Missing").has_value());

  h.Set("X-Token", "3");
  ASSERT_EQ(h.Size(), 3u);
  // Set leaves one entry for the name: it takes the first one's place with the new spelling, and
  // the later duplicate goes, so four entries become three.
  EXPECT_EQ(h.Entries()[1], (HttpHeaders::Entry{"X-Token", "3"}));
  EXPECT_EQ(h.Entries()[2].first, "Last-Modified");

  h.ExtendLast("12:00");
  EXPECT_EQ(h.Get("Last-Modified"), "Mon 12:00");
  h.Remove("ACCEPT");
  EXPECT_FALSE(h.Has("Accept"));
  EXPECT_EQ(h.Size(), 2u);
}

TEST(IsHttpUrl, AcceptsOnlyAbsoluteHttpAddressesWithAHost) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"http://example.com/a", true},
      {"https://cdn.example.com:8443/assets/android/x-1", true},
      {"HTTPS://Example.COM/p?q=1", true},
      {"http://127.0.0.1:8080", true},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"market://details?id=app", false},
      {"javascript:alert(1)", false},
      {"gopher://127.0.0.1:70/", false},
      {"http://", false},
      {"//example.com/a", false},
      {"example.com/a", false},
      {"", false},
      {"http://exa mple.com/", false},
      {"http://example.com/\r\nX: y", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHttpUrl(c.url), c.ok) << c.url;
  // The explicit length carries the view past the NUL, which would end a plain C string after 11
  // characters.
  EXPECT_FALSE(IsHttpUrl(std::string_view("http://a.b/\0x", 13)));
}

}  // namespace
}  // namespace engine
