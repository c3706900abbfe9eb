/*
 * Measures how fast engine::json reads and writes large texts, with simdjson's bare parse of the
 * same texts as the yardstick. Two generated texts feed it: a table of 40000 rows and a map of
 * 60000 keys. Each is built on first use, before the timed loop of the benchmark that asks for it,
 * and then shared. The benchmarks report bytes processed, so their rates can be compared across
 * the two texts.
 */
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "text/TextTable.h"

namespace json = engine::json;

namespace {

// Shaped like a master-data row: mostly integers, a text and an id list.
struct CardRow {
  int id = 0;
  std::string name;
  int rarity = 0;
  int cost = 0;
  int hp = 0;
  int atk = 0;
  int def = 0;
  int speed = 0;
  int range = 0;
  std::vector<int> skill_ids;
  int leader_skill_id = 0;
  int unit_type = 0;
  int max_level = 0;
  int exp_table_id = 0;
  bool is_limited = false;
  // TableText writes these same names as its keys, so a member renamed here has to be renamed
  // there too.
  VANTOR_JSON(CardRow, id, name, rarity, cost, hp, atk, def, speed, range, skill_ids, leader_skill_id, unit_type,
              max_level, exp_table_id, is_limited)
};

struct CardTable {
  std::vector<CardRow> data;
  VANTOR_JSON(CardTable, data)
};

// The same rows read by a record that takes two of their members: the rest is only checked.
struct CardIdRow {
  int id = 0;
  int max_level = 0;
  VANTOR_JSON(CardIdRow, id, max_level)
};

struct CardIdTable {
  std::vector<CardIdRow> data;
  VANTOR_JSON(CardIdTable, data)
};

const std::string& TableText() {
  static const std::string text = [] {
    std::string s = "{\"data\":[";
    for (int i = 0; i < 40000; ++i) {
      if (i) s += ',';
      auto n = [](long v) { return std::to_string(v); };
      // The remainders vary the values while keeping the text the same in every run. Row 10, for
      // example, gets id 100010, rarity 1, cost 10, hp 1010, range 1600, skill_ids 1011 and 1021,
      // and is_limited false; only rows whose index divides by 9 are limited.
      s += "{\"id\":" + n(100000 + i) + ",\"name\":\"card_name_" + n(i) + "\",\"rarity\":" + n(i % 5 + 1) +
           ",\"cost\":" + n(i % 20) + ",\"hp\":" + n(1000 + i % 977) + ",\"atk\":" + n(300 + i % 311) +
           ",\"def\":" + n(100 + i % 97) + ",\"speed\":1500,\"range\":" + n(1000 + i % 3 * 600) +
           ",\"skill_ids\":[" + n(i * 100 + 11) + "," + n(i * 100 + 21) + "],\"leader_skill_id\":" + n(i % 7) +
           ",\"unit_type\":" + n(i % 3 + 1) + ",\"max_level\":60,\"exp_table_id\":" + n(i % 4) +
           ",\"is_limited\":" + (i % 9 ? "false" : "true") + "}";
    }
    return s + "]}";
  }();
  return text;
}

// A text table: key to text, with non-ASCII texts and a few escapes.
const std::string& TextTableText() {
  static const std::string text = [] {
    std::string s = "{\"data\":{";
    for (int i = 0; i < 60000; ++i) {
      if (i) s += ',';
      s += "\"card_name_";
      s += std::to_string(i);
      // Three characters of three UTF-8 bytes each, then a space and the index.
      s += "\":\"\xe3\x82\xab\xe3\x83\xbc\xe3\x83\x89 ";
      s += std::to_string(i);
      // Every tenth text, from index 0 on, ends in a word between escaped quotes, so a reader has
      // to unescape it and cannot take the bytes as they are.
      s += i % 10 ? "\"" : " \\\"quoted\\\"\"";
    }
    return s + "}}";
  }();
  return text;
}

// A plain ordered map read through the generic reader, distinct from Vantor::TextTable, which
// BM_TextTableMerge measures on the same text.
struct TextTable {
  engine::OrderedMap<std::string, std::string> data;
  VANTOR_JSON(TextTable, data)
};

void RawParse(benchmark::State& state, const std::string& text) {
  // The copy adds the padding simdjson needs past the end of a text. It is made before the loop
  // and so is not timed.
  simdjson::padded_string padded(text);
  // One parser serves all iterations, so its internal buffers are reused and later parses need not
  // allocate them again.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The baseline: simdjson's own full parse (validation and tape) of the same bytes.
void BM_RawSimdjsonDomParse(benchmark::State& state) { RawParse(state, TableText()); }
BENCHMARK(BM_RawSimdjsonDomParse)->Unit(benchmark::kMillisecond);

void BM_RawSimdjsonDomParseTextTable(benchmark::State& state) { RawParse(state, TextTableText()); }
BENCHMARK(BM_RawSimdjsonDomParseTextTable)->Unit(benchmark::kMillisecond);

// Table needs a data member with a size. The table lives for one iteration, so the time includes
// building it and freeing it again.
template <class Table>
void Read(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto table = json::Read<Table>(text);
    if (!table) state.SkipWithError(table.error().Message().c_str());
    benchmark::DoNotOptimize(table->data.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_JsonReadTextTable(benchmark::State& state) { Read<TextTable>(state, TextTableText()); }
BENCHMARK(BM_JsonReadTextTable)->Unit(benchmark::kMillisecond);

// The game's own text table, merged from the same text in a parse buffer as the archive's texts are.
void BM_TextTableMerge(benchmark::State& state) {
  const std::string& text = TextTableText();
  // Filled once, outside the timing. Each iteration merges from this same buffer, so the benchmark
  // relies on Merge leaving it fit to be read again.
  json::ParseBuffer buffer;
  auto bytes = buffer.Resize(text.size());
  std::copy(text.begin(), text.end(), bytes.begin());
  for (auto _ : state) {
    // A new table each time, so that no merge meets the keys of the one before.
    Vantor::TextTable table;
    table.Reserve(text.size());
    if (!table.Merge(buffer)) state.SkipWithError("merge failed");
    benchmark::DoNotOptimize(table.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TextTableMerge)->Unit(benchmark::kMillisecond);

void BM_JsonReadTable(benchmark::State& state) { Read<CardTable>(state, TableText()); }
BENCHMARK(BM_JsonReadTable)->Unit(benchmark::kMillisecond);

// Takes two of the fifteen members of each row from the text BM_JsonReadTable reads, so the gap
// between the two is what storing the other thirteen costs.
void BM_JsonReadTableIgnoringMembers(benchmark::State& state) { Read<CardIdTable>(state, TableText()); }
BENCHMARK(BM_JsonReadTableIgnoringMembers)->Unit(benchmark::kMillisecond);

void BM_JsonWriteTable(benchmark::State& state) {
  // Read once before the loop, so only the writing is timed.
  auto table = json::Read<CardTable>(TableText());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = json::Write(*table);
    // Counts the text written, whose length need not equal that of the text read.
    bytes += text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_JsonWriteTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
