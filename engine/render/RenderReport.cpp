/*
 * Passes each problem on once per key, to the installed sink or else to standard error; both
 * functions share one static state.
 */
#include "engine/render/RenderReport.h"

#include <cstdio>
#include <set>
#include <utility>

namespace engine {
namespace {

struct State {
  RenderReportSink sink;
  std::set<std::string, std::less<>> reported;
};
State& Get() {
  static State state;
  return state;
}

}  // namespace

void ReportRenderProblem(std::string_view key, std::string_view message) {
  State& s = Get();
  if (s.reported.contains(key)) return;
  // The key is stored before the sink runs, so a report of the same key from within the sink
  // returns at once.
  s.reported.emplace(key);
  if (s.sink) {
    s.sink(std::string(message));
  } else {
    std::fprintf(stderr, "vantor: %.*s\n", static_cast<int>(message.size()), message.data());
  }
}

RenderReportSink SetRenderReportSink(RenderReportSink sink) {
  State& s = Get();
  s.reported.clear();
  return std::exchange(s.sink, std::move(sink));
}

}  // namespace engine
