// Builds master-data archives: the sample game of one language from its readable sources, or a
// large synthetic archive of the same shapes for measuring the loader.
//
//   make-masterdata build --sources DIR --lang en --out FILE.zip
//   make-masterdata synth [--sources DIR] --size-mb N [--text-share F] --out FILE.zip
//
// A synthetic archive holds the share F (0.45 unless given) of its JSON bytes in text tables,
// as a real one does: the language files are the largest part of it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"
#include "engine/zip/Zip.h"
#include "tools/make-masterdata/FixturePaths.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

struct Source {
  std::string entryName;
  Value document;
};

struct Options {
  std::string mode;
  fs::path sources = masterdata::DefaultFixtureSources();
  std::string lang;
  fs::path out;
  double sizeMb = 0;
  double textShare = 0.45;
};

void Usage() {
  std::fputs(
      "usage: make-masterdata build --sources DIR --lang en|ja --out FILE.zip\n"
      "       make-masterdata synth [--sources DIR] --size-mb N [--text-share 0..1] --out FILE.zip\n",
      stderr);
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options options;
  options.mode = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--sources") {
      options.sources = value;
    } else if (flag == "--lang") {
      options.lang = value;
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--size-mb") {
      char* end = nullptr;
      options.sizeMb = std::strtod(value, &end);
      if (*end != '\0' || !(options.sizeMb > 0)) return std::nullopt;
    } else if (flag == "--text-share") {
      char* end = nullptr;
      options.textShare = std::strtod(value, &end);
      if (*end != '\0' || !(options.textShare >= 0 && options.textShare < 1)) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if ((argc - 2) % 2 != 0 || options.out.empty()) return std::nullopt;
  if (options.mode == "build" && options.lang != "en" && options.lang != "ja") return std::nullopt;
  if (options.mode == "synth" && options.sizeMb <= 0) return std::nullopt;
  if (options.mode != "build" && options.mode != "synth") return std::nullopt;
  return options;
}

bool ReadSource(const fs::path& path, std::vector<Source>& into) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "make-masterdata: cannot read %s\n", path.c_str());
    return false;
  }
  auto parsed = engine::json::Read<Value>(text.str());
  if (!parsed) {
    std::fprintf(stderr, "make-masterdata: %s: %s\n", path.c_str(), parsed.error().Message().c_str());
    return false;
  }
  if (const Value* data = parsed->Find("data"); data == nullptr || !(data->IsArray() || data->IsObject())) {
    std::fprintf(stderr, "make-masterdata: %s has no \"data\"\n", path.c_str());
    return false;
  }
  into.push_back({path.filename().string(), std::move(*parsed)});
  return true;
}

std::vector<fs::path> JsonFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The tables, then the texts of one language.
std::optional<std::vector<Source>> LoadSources(const fs::path& dir, const std::string& lang) {
  std::vector<Source> sources;
  const auto tables = JsonFiles(dir);
  if (tables.empty()) {
    std::fprintf(stderr, "make-masterdata: no table sources in %s\n", dir.c_str());
    return std::nullopt;
  }
  for (const auto& path : tables) {
    if (!ReadSource(path, sources)) return std::nullopt;
  }
  const std::string suffix = "_" + lang + ".json";
  for (const auto& path : JsonFiles(dir / "text")) {
    const std::string name = path.filename().string();
    if (name.starts_with("text_") && name.ends_with(suffix) && !ReadSource(path, sources)) return std::nullopt;
  }
  return sources;
}

bool IsTextSource(const Source& source) { return source.document.Find("data")->IsObject(); }

// Varies a copied value the way real content varies between rows, so that the synthetic archive
// compresses like a real one instead of collapsing into back-references.
class Variation {
 public:
  Variation(std::uint64_t seed, const std::vector<std::string>& words)
      : state_(seed * 0x9E3779B97F4A7C15ull + 1), words_(words) {}

  void Apply(Value& value) {
    switch (value.kind()) {
      case Value::Kind::Int: {
        const std::int64_t n = value.AsInt64();
        const std::int64_t spread = (n < 0 ? -n : n) / 2 + 3;
        const auto delta = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(spread));
        // Master integers are 32-bit; a value near the top moves down instead.
        value = Value(n + delta <= INT32_MAX ? n + delta : n - delta);
        break;
      }
      case Value::Kind::String:
        value = Value(value.AsString() + " " + std::to_string(Next() % 100000));
        break;
      case Value::Kind::Array:
        for (Value& element : value.AsArray()) Apply(element);
        break;
      case Value::Kind::Object:
        for (auto& [key, member] : value.AsObject()) Apply(member);
        break;
      default:
        break;
    }
  }

  // Half the words of a text drawn anew from the sample's texts: a copied text then reads, and
  // compresses, like another sentence of the same game rather than a near repeat.
  void Reword(Value& text) {
    if (!text.IsString() || words_.empty()) return;
    std::string out;
    std::size_t from = 0;
    const std::string& original = text.AsString();
    while (from <= original.size()) {
      std::size_t space = original.find(' ', from);
      if (space == std::string::npos) space = original.size();
      if (!out.empty()) out += ' ';
      if (Next() % 2 == 0) {
        out += words_[Next() % words_.size()];
      } else {
        out.append(original, from, space - from);
      }
      from = space + 1;
    }
    text = Value(std::move(out));
  }

 private:
  std::uint64_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return state_ >> 33;
  }
  std::uint64_t state_;
  const std::vector<std::string>& words_;
};

// The words of every text of the sample, each once.
std::vector<std::string> Vocabulary(const std::vector<Source>& sample) {
  std::vector<std::string> words;
  for (const Source& source : sample) {
    if (!IsTextSource(source)) continue;
    for (const auto& [key, text] : source.document.Find("data")->AsObject()) {
      if (!text.IsString()) continue;
      std::istringstream in(text.AsString());
      for (std::string word; in >> word;) words.push_back(word);
    }
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// Every table's rows copied `rowCopies` times over, varied and with ids of their own, and every
// text key `textCopies` times, so that the archive keeps the sample's mix of record shapes at any
// size and its texts their share of it.
std::vector<Source> Multiply(const std::vector<Source>& sample, std::int64_t rowCopies, std::int64_t textCopies) {
  std::vector<Source> out;
  const std::vector<std::string> words = Vocabulary(sample);
  Variation variation(static_cast<std::uint64_t>(rowCopies * 7919 + textCopies), words);
  for (const Source& source : sample) {
    const Value& data = *source.document.Find("data");
    Value::Object document;
    if (!IsTextSource(source)) {
      Value::Array rows;
      const auto& original = data.AsArray();
      // The game reads one general record; the rest would only be noise.
      const std::int64_t times = source.entryName == "general.json" ? 1 : rowCopies;
      std::int64_t nextId = 1'000'000'000;
      for (std::int64_t c = 0; c < times; ++c) {
        for (const Value& row : original) {
          Value copy = row;
          if (c > 0 && copy.IsObject()) {
            variation.Apply(copy);
            copy.AsObject()["id"] = Value(nextId++);
          }
          rows.push_back(std::move(copy));
        }
      }
      document["data"] = Value(std::move(rows));
    } else {
      Value::Object texts;
      for (std::int64_t c = 0; c < textCopies; ++c) {
        for (const auto& [key, text] : data.AsObject()) {
          Value copy = text;
          if (c > 0) variation.Reword(copy);
          texts[c == 0 ? key : key + "_" + std::to_string(c)] = std::move(copy);
        }
      }
      document["data"] = Value(std::move(texts));
    }
    out.push_back({source.entryName, Value(std::move(document))});
  }
  return out;
}

// The JSON bytes of the table sources and of the text sources.
struct JsonSizes {
  double tables = 0;
  double texts = 0;
  double total() const { return tables + texts; }
};

JsonSizes JsonSize(const std::vector<Source>& sources) {
  JsonSizes sizes;
  for (const Source& source : sources) {
    (IsTextSource(source) ? sizes.texts : sizes.tables) += static_cast<double>(engine::json::Write(source.document).size());
  }
  return sizes;
}

// The sample grown to `wanted` bytes of JSON, `textShare` of them texts.
std::vector<Source> Synthesize(const std::vector<Source>& sample, double wanted, double textShare) {
  const JsonSizes unit = JsonSize(sample);
  const double wantedTables = wanted * (1 - textShare);
  const double wantedTexts = wanted * textShare;
  auto copiesFor = [](double want, double have, std::int64_t copies) {
    return have <= 0 ? copies : std::max<std::int64_t>(copies, static_cast<std::int64_t>(copies * want / have));
  };
  std::int64_t rows = copiesFor(wantedTables, unit.tables, 1);
  std::int64_t texts = copiesFor(wantedTexts, unit.texts, 1);
  for (;;) {
    std::vector<Source> synthetic = Multiply(sample, rows, texts);
    const JsonSizes got = JsonSize(synthetic);
    if (got.tables >= wantedTables && got.texts >= wantedTexts) return synthetic;
    // Copies grow a little as their ids and numbers lengthen: step up the part that fell short.
    if (got.tables < wantedTables) rows = std::max(rows + 1, copiesFor(wantedTables, got.tables, rows));
    if (got.texts < wantedTexts) texts = std::max(texts + 1, copiesFor(wantedTexts, got.texts, texts));
  }
}

bool WriteArchive(const std::vector<Source>& sources, const fs::path& out) {
  engine::zip::ZipWriter writer;
  for (const Source& source : sources) {
    if (auto added = writer.Add(source.entryName, engine::json::Write(source.document)); !added) {
      std::fprintf(stderr, "make-masterdata: %s: %s\n", source.entryName.c_str(), added.error().c_str());
      return false;
    }
  }
  auto bytes = writer.Finish();
  if (!bytes) {
    std::fprintf(stderr, "make-masterdata: %s\n", bytes.error().c_str());
    return false;
  }
  std::error_code error;
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), error);
  const fs::path partial = out.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    if (!file.flush()) {
      std::fprintf(stderr, "make-masterdata: cannot write %s\n", partial.c_str());
      return false;
    }
  }
  fs::rename(partial, out, error);
  if (error) {
    std::fprintf(stderr, "make-masterdata: cannot write %s: %s\n", out.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = ParseArguments(argc, argv);
  if (!options) {
    Usage();
    return 2;
  }
  auto sources = LoadSources(options->sources, options->mode == "build" ? options->lang : "en");
  if (!sources) return 1;
  if (options->mode == "synth") sources = Synthesize(*sources, options->sizeMb * 1024 * 1024, options->textShare);
  if (!WriteArchive(*sources, options->out)) return 1;
  const JsonSizes sizes = JsonSize(*sources);
  std::printf("make-masterdata: wrote %s (%zu entries, %.0f bytes of JSON, %.0f %% of them texts)\n",
              options->out.c_str(), sources->size(), sizes.total(), 100 * sizes.texts / sizes.total());
  return 0;
}
