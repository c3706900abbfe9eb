/*
 * Turns a caught exception into text and hands it to one process-wide sink, which SetExceptionSink
 * swaps.
 */
#include "engine/core/Exceptions.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
ExceptionSink& Sink() {
  static ExceptionSink sink;
  return sink;
}

std::string Describe(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

void ReportException(std::exception_ptr error, const std::string& where) {
  // A null pointer must stop here, because rethrowing one in Describe would be undefined
  // behaviour.
  if (!error) return;
  std::string what = Describe(error);
#ifndef NDEBUG
  std::fprintf(stderr, "[engine] exception in %s: %s\n", where.c_str(), what.c_str());
#endif
  if (Sink()) Sink()(what, where);
}

ExceptionSink SetExceptionSink(ExceptionSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace engine
