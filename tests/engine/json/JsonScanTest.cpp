#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/Scanner.h"
#include "Mutations.h"

namespace json = engine::json;

namespace {

enum class Kind : std::int32_t { A = 1, B = 2 };

struct Part {
  int id = 5;
  std::vector<int> ids;
  VANTOR_JSON(Part, id, ids)
};

// Every kind of member the scanner fills itself, and some it leaves to the general reader.
struct Sample {
  int id = -1;
  std::int64_t at = 7;
  std::uint32_t flags = 9;
  std::int8_t small = 0;
  bool on = false;
  Kind kind = Kind::A;
  std::string name = "none";
  std::vector<int> list = {1};
  std::vector<std::string> words;
  std::vector<bool> bits;
  std::optional<int> maybe = 3;
  std::optional<std::string> note;
  Part part;
  std::vector<Part> parts;
  std::vector<std::vector<int>> grid;
  double ratio = 0.5;
  int default_ = 0;
  int slashed = 0;
  int hooks = 0;
  void OnDeserialized() { ++hooks; }
  VANTOR_JSON(Sample, id, at, flags, small, on, kind, name, list, words, bits, maybe, note, part, parts, grid, ratio,
              (default_, "default"), (slashed, "a\\b"))
};

// What the general reader alone makes of the text.
template <class T>
json::Result<T> ReadByTheGeneralReader(std::string_view text) {
  T value{};
  json::Error error;
  const bool ok = json::detail::ReadDocument(
      text, &value, [](void* out, json::ValueReader& r) { return json::Codec<T>::Read(r, *static_cast<T*>(out)); },
      error);
  if (!ok) return engine::Fail(std::move(error));
  return json::Result<T>(std::move(value));
}

// A read must come out as the general reader's, whether the scanner took the text or gave it up.
template <class T>
void ExpectAsTheGeneralReader(const std::string& text) {
  const auto read = json::Read<T>(text);
  const auto general = ReadByTheGeneralReader<T>(text);
  ASSERT_EQ(read.ok(), general.ok()) << text << "\n" << (general ? read.error().Message() : general.error().Message());
  if (read) {
    EXPECT_EQ(json::Write(*read), json::Write(*general)) << text;
  } else {
    EXPECT_EQ(read.error().Message(), general.error().Message()) << text;
  }
}

}  // namespace

TEST(JsonScan, ReadsAsTheGeneralReaderDoes) {
  const std::string deep = std::string(80, '[') + std::string(80, ']');
  const char* texts[] = {
      R"({})",
      (R"({"id":1,"at":2,"flags":3,"small":4,"on":true,"kind":2,"name":"n","list":[1,2],"words":["a","b"],)"
       R"("bits":[true,false],"maybe":null,"note":"x","part":{"ids":[3]},"parts":[{"id":1},{}],"grid":[[1],[]]})"),
      // Integers at and past the edges of their members, and the forms only the general reader takes.
      R"({"id":2147483647,"small":-128,"flags":4294967295,"at":-999999999999999999})",
      R"({"id":-2147483648,"at":1000000000000000000,"flags":0})",
      R"({"id":2147483648})", R"({"small":128})", R"({"flags":-1})", R"({"at":9223372036854775807})",
      R"({"at":9223372036854775808})", R"({"id":-0})", R"({"id":0})", R"({"id":01})", R"({"id":-01})",
      R"({"id":1.0})", R"({"id":1e2})", R"({"id":1E2})", R"({"id":12345678})", R"({"id":123456789})",
      R"({"id":-12345678})", R"({"id":00000000})", R"({"id":-})", R"({"id":+1})", R"({"id":1x})", R"({"id":"1"})",
      R"({"list":[1,-2,30000000,2147483647,-2147483648]})", R"({"list":[1,2147483648]})", R"({"list":[1,]})",
      R"({"list":[,1]})", R"({"list":[1 2]})", R"({"list":[]})", R"({"list":null})", R"({"list":[1.5]})",
      // Blanks wherever JSON allows them.
      " {\n \"id\" :\t1 ,\r\n \"list\" : [ 1 , 2 ] , \"name\" : \"a\" , \"parts\" : [ { \"id\" : 2 } ] } \n",
      // Keys out of order, repeated, unknown or escaped; texts with escapes.
      R"({"list":[4],"id":3,"list":[5,6],"id":8})", R"({"zz":[1,{"a":null,"b":[true,1.5e3,"s"]}],"id":2})",
      R"({"i\u0064":4,"default":5,"a\\b":6,"a\b":7})", R"({"name":"a\"b\\c\/\b\f\n\r\t\u00e9\u20ac"})",
      R"({"name":"\ud83d\ude00"})", R"({"name":"\ud800"})", R"({"name":"\x"})", R"({"name":"a)",
      "{\"name\":\"a\x01\"}", "{\"name\":\"\xc3\xa9\"}", "{\"name\":\"\xc3\"}", R"({"words":["\u0041",""]})",
      // UTF-8, valid or not, in texts, keys and between tokens, before and after other non-ASCII.
      "{\"name\":\"\xc3\xa9\",\"note\":\"\xff\"}", "{\"name\":\"a\",\"note\":\"\xc3\x28\"}",
      "{\"name\":\"\xe2\x82\xac\",\"id\":1\xff}", "{\"id\":1\xc3\xa9}", "{\"\xff\":1}", "{\"\xc3\xa9\":1,\"id\":2}",
      "{\"zz\":\"\xc3\x28\",\"id\":2}", "{\"words\":[\"\xc3\xa9\\n\xc3\xa9\",\"\xc3\"]}",
      // Nested records are built anew; optionals take null.
      R"({"part":{"ids":[1]},"part":{"id":9}})", R"({"maybe":4,"maybe":null,"note":null})", R"({"part":null})",
      R"({"parts":[{"id":1,"ids":[2]},{"ids":[]}],"parts":[{}]})", R"({"bits":[true,false,true]})",
      R"({"bits":[1]})", R"({"on":tru})", R"({"on":truex})", R"({"on":null})", R"({"maybe":nul})",
      // Members the scanner leaves alone, shapes that are no record, deep and broken documents.
      R"({"ratio":2.5,"id":1})", R"({"ratio":1})", R"([])", R"(null)", R"("x")", "", "  ",
      R"({"id":1} x)", R"({"id":1}})", R"({"id":1,})", R"({"id" 1})", R"({"id":1 "at":2})", R"({,"id":1})",
      R"({"id":1)", R"({"x":)", R"({"x":[})", R"({"x":{"a"}})", R"({"x":{"a":1,}})", R"({"x":1e400,"y":-0.0})",
      R"({"x":0e40000000000000000000})", R"({"x":1.})", R"({"x":.5})", R"({"x":[[[[]]]]})",
      // Invalid JSON inside members that nothing reads is still invalid.
      R"({"id":7,"junk":tru})", R"({"id":7,"junk":01})", R"({"junk":-01,"id":7})", R"({"junk":[00]})",
      R"({"junk":{"a":1.2.3}})", R"({"junk":"\x"})", R"({"junk":"\u12"})", R"({"junk":1e})", R"({"junk":1e+})",
      R"({"junk":-})", R"({"junk":[1,]})", R"({"junk":{"a":1,}})", R"({"junk":{"a"}})", R"({"junk":nul})",
      "{\"junk\":\"\xed\xa0\x80\"}", "{\"junk\":\"\xc0\xaf\"}", "{\"junk\":[\"\xf4\x90\x80\x80\"]}",
      // Numbers of any length where nothing reads them; long ones where something does.
      R"({"junk":123456789012345678901234567890.123456789e-123456789})", R"({"junk":-0.0e0})",
      R"({"ratio":0.95000000000000000000})", R"({"at":-9223372036854775808})", R"({"at":-9223372036854775809})",
      R"({"flags":18446744073709551616})", R"({"id":1.2.3})", R"({"name":"\x"})",
  };
  for (const char* text : texts) ExpectAsTheGeneralReader<Sample>(text);
  ExpectAsTheGeneralReader<Sample>(R"({"grid":)" + deep + "}");
  ExpectAsTheGeneralReader<Sample>(R"({"unknown":)" + deep + R"(,"id":3})");
  ExpectAsTheGeneralReader<std::vector<Sample>>(R"([{"id":1},{"id":2,"hooks":5}])");
  ExpectAsTheGeneralReader<std::vector<int>>(" [1, 2, 3] ");
  ExpectAsTheGeneralReader<std::optional<Part>>("null");
  ExpectAsTheGeneralReader<std::string>(R"("a\nb")");
  ExpectAsTheGeneralReader<bool>("false");
}

// A declared key holding a backslash is its unescaped text: "a\\b" in JSON, never the raw a\b,
// also where it is the member that the text is expected to name next. The fraction leaves the
// text to the general reader, which matches keys the same way.
TEST(JsonScan, AKeyThatJsonEscapesIsMatchedUnescaped) {
  for (std::string before : {R"("default":5)", R"("ratio":1.5,"default":5)"}) {
    auto escaped = json::Read<Sample>("{" + before + R"(,"a\\b":6})");
    ASSERT_TRUE(escaped) << escaped.error().Message();
    EXPECT_EQ(escaped->slashed, 6) << before;
    auto backspace = json::Read<Sample>("{" + before + R"(,"a\b":7})");
    ASSERT_TRUE(backspace) << backspace.error().Message();
    EXPECT_EQ(backspace->slashed, 0) << before;
  }
}

TEST(JsonScan, HooksRunOnceOnEachRecordThatIsKept) {
  auto read = json::Read<std::vector<Sample>>(R"([{"id":1},{"id":2,"ratio":1.5},{"id":3}])");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 3u);
  for (const Sample& s : *read) EXPECT_EQ(s.hooks, 1);
}

// Every one-byte change of a document that the scanner takes whole reads as the general reader reads it.
TEST(JsonScan, EveryOneByteChangeReadsAsTheGeneralReaderReadsIt) {
  const std::string text =
      R"({"id":12,"at":-3,"on":true,"name":"ab","list":[1,20],"words":["x"],"maybe":null,)"
      R"("part":{"id":4,"ids":[5]},"parts":[{"ids":[]}],"zz":{"q":[false,0]},"kind":1})";
  ASSERT_TRUE(json::Read<Sample>(text));
  const std::string replacements = "{}[]\",:\\ tfnrue0129-.eE+xa";
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (char c : replacements) {
      if (c == text[i]) continue;
      std::string changed = text;
      changed[i] = c;
      ExpectAsTheGeneralReader<Sample>(changed);
    }
    ExpectAsTheGeneralReader<Sample>(text.substr(0, i) + text.substr(i + 1));
  }
}

TEST(JsonScan, RandomDocumentsReadAsTheGeneralReaderReadsThem) {
  std::mt19937 random(11);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char* const integers[] = {"0",         "7",           "-7",          "99999999",   "100000000",
                                  "-12345678", "2147483647",  "-2147483648", "2147483648", "123456789012345678",
                                  "-1",        "4294967295",  "1.5",         "-0",         "1e3"};
  const char* const texts[] = {R"("")", R"("plain")", R"("tab\there")", R"("\u00e9")", R"("x\"y")", "null", "5"};
  auto blank = [&] { return pick(4) == 0 ? std::string(" \n\t\r").substr(static_cast<std::size_t>(pick(4)), 1) : ""; };
  auto integer = [&] { return std::string(integers[pick(std::size(integers))]); };
  auto list = [&] {
    std::string s = "[";
    for (int n = pick(5), i = 0; i < n; ++i) s += (i ? "," : "") + blank() + integer() + blank();
    return s + "]";
  };
  for (int round = 0; round < 400; ++round) {
    std::string doc = "{";
    for (int n = pick(9), i = 0; i < n; ++i) {
      if (i) doc += ",";
      doc += blank();
      switch (pick(9)) {
        case 0: doc += R"("id":)" + integer(); break;
        case 1: doc += R"("at":)" + integer(); break;
        case 2: doc += R"("flags":)" + integer(); break;
        case 3: doc += R"("list":)" + list(); break;
        case 4: doc += std::string(R"("name":)") + texts[pick(std::size(texts))]; break;
        case 5: doc += std::string(R"("note":)") + texts[pick(std::size(texts))]; break;
        case 6: doc += R"("parts":[{"id":)" + integer() + R"(,"ids":)" + list() + "}]"; break;
        case 7: doc += R"("other":)" + list(); break;
        default: doc += R"("maybe":)" + (pick(2) ? std::string("null") : integer()); break;
      }
      doc += blank();
    }
    ExpectAsTheGeneralReader<Sample>(doc + "}");
  }
}

namespace {

// Documents of every member of Sample, with values of all the forms JSON has, unknown members
// holding anything, blanks, raw and escaped UTF-8 and texts longer than the scanner's steps.
class SampleWriter {
 public:
  explicit SampleWriter(engine::testing::Mutator& m) : m_(m) {}

  std::string Document() {
    std::string doc = "{";
    for (int n = m_.Pick(10), i = 0; i < n; ++i) {
      if (i) doc += ",";
      doc += Blank() + Member() + Blank();
    }
    return doc + Blank() + "}";
  }

 private:
  template <std::size_t N>
  std::string Any(const char* const (&options)[N]) {
    return options[m_.Pick(static_cast<int>(N))];
  }
  std::string Blank() { return m_.Pick(5) == 0 ? Any({" ", "\n", "\t", "\r", "  "}) : ""; }
  std::string Number() {
    if (m_.Pick(3)) return Any({"0", "1", "-1", "42", "12345678", "-99"});
    return Any({"0", "7", "-7", "99999999", "100000000", "-12345678", "2147483647", "-2147483648", "2147483648",
                "127", "-129", "255", "4294967295", "4294967296", "123456789012345678", "1234567890123456789",
                "-9223372036854775808", "9223372036854775807", "18446744073709551616",
                "123456789012345678901234567890", "-0", "1.5", "-0.0", "1e3", "2E-2", "0.95000000000000000000",
                "1e400", "0e40000000000000000000"});
  }
  std::string Text() {
    std::string s = "\"";
    for (int n = m_.Pick(5), i = 0; i < n; ++i) {
      s += Any({"plain", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\\n", "\\u00e9", "\\u20ac", "\\ud83d\\ude00",
                "\\\"", "\\\\", "\\/", " ", "x", "0123456789012345678901234567890123456789012345678901234567890123456789"});
    }
    return s + "\"";
  }
  std::string List(std::string (SampleWriter::*element)()) {
    std::string s = "[" + Blank();
    for (int n = m_.Pick(5), i = 0; i < n; ++i) s += (i ? "," : "") + Blank() + (this->*element)() + Blank();
    return s + "]";
  }
  std::string Bool() { return Any({"true", "false"}); }
  std::string OrNull(std::string value) { return m_.Pick(4) == 0 ? "null" : value; }
  std::string Junk(int depth) {
    switch (depth > 3 ? m_.Pick(4) : m_.Pick(6)) {
      case 0: return Number();
      case 1: return Text();
      case 2: return Any({"true", "false", "null"});
      case 3: return Any({"[]", "{}", "\"\""});
      case 4: {
        std::string s = "[";
        for (int n = m_.Pick(4), i = 0; i < n; ++i) s += (i ? "," : "") + Blank() + Junk(depth + 1);
        return s + "]";
      }
      default: {
        std::string s = "{";
        for (int n = m_.Pick(4), i = 0; i < n; ++i) s += (i ? "," : "") + Text() + Blank() + ":" + Junk(depth + 1);
        return s + "}";
      }
    }
  }
  std::string Part() {
    std::string s = "{";
    if (m_.Pick(2)) s += R"("id":)" + Number();
    if (m_.Pick(2)) s += std::string(s.size() > 1 ? "," : "") + R"("ids":)" + List(&SampleWriter::Number);
    return s + "}";
  }
  std::string Member() {
    switch (m_.Pick(20)) {
      case 0: return R"("id":)" + Number();
      case 1: return R"("at":)" + Number();
      case 2: return R"("flags":)" + Number();
      case 3: return R"("small":)" + Number();
      case 4: return R"("on":)" + Bool();
      case 5: return R"("kind":)" + Number();
      case 6: return R"("name":)" + Text();
      case 7: return R"("list":)" + List(&SampleWriter::Number);
      case 8: return R"("words":)" + List(&SampleWriter::Text);
      case 9: return R"("bits":)" + List(&SampleWriter::Bool);
      case 10: return R"("maybe":)" + OrNull(Number());
      case 11: return R"("note":)" + OrNull(Text());
      case 12: return R"("part":)" + OrNull(Part());
      case 13: return R"("parts":)" + List(&SampleWriter::Part);
      case 14: return R"("grid":[)" + List(&SampleWriter::Number) + "]";
      case 15: return R"("ratio":)" + Number();
      case 16: return Any({R"("default":)", R"("a\\b":)", R"("i\u0064":)"}) + Number();
      default: return Text() + Blank() + ":" + Blank() + Junk(0);
    }
  }

  engine::testing::Mutator& m_;
};

// The scanner alone over text: whether it read the whole document, and into what.
std::optional<std::string> ScannedAlone(const std::string& text) {
  json::ParseBuffer buffer;
  auto bytes = buffer.Resize(text.size());
  std::copy(text.begin(), text.end(), bytes.begin());
  json::detail::Scanner scanner(buffer);
  Sample sample;
  if (!json::detail::kDocumentReader<Sample>.scan(&sample, scanner) || !scanner.AtEnd()) return std::nullopt;
  return json::Write(sample);
}

}  // namespace

// Thousands of documents, valid and changed in one to three places: whatever the scanner reads
// whole, the general reader reads to the same value, and every read ends as the general reader's.
TEST(JsonScan, GeneratedAndChangedDocumentsReadAsTheGeneralReaderReadsThem) {
  engine::testing::Mutator mutator(2026);
  SampleWriter writer(mutator);
  int scannedValid = 0, scannedChanged = 0;
  for (int round = 0; round < 5000; ++round) {
    const std::string valid = writer.Document();
    const std::string texts[] = {valid, mutator.Mutate(valid), mutator.Mutate(valid)};
    for (const std::string& text : texts) {
      const auto general = ReadByTheGeneralReader<Sample>(text);
      if (const auto scanned = ScannedAlone(text)) {
        ASSERT_TRUE(general) << text << "\n" << general.error().Message();
        ASSERT_EQ(*scanned, json::Write(*general)) << text;
        ++(&text == &texts[0] ? scannedValid : scannedChanged);
      }
      ExpectAsTheGeneralReader<Sample>(text);
    }
  }
  // The scanner must have taken a fair share of both, or the comparison shows little.
  EXPECT_GT(scannedValid, 1000);
  EXPECT_GT(scannedChanged, 150);
}
