#pragma once

// The log of debug builds. Call it through the macros: in a release build (NDEBUG) they
// vanish together with the evaluation of their arguments, and the class does not exist, so
// the released program writes no log of its own.
//
//   ZQLOG_ERROR("no sprite " + name);
//   ZQLOG("loaded {0} tables", count);

#ifndef NDEBUG

#include <string_view>

namespace Vantor {

class ZQLog {
 public:
  // Development traces; they write nothing.
  template <class... A>
  static void Log(std::string_view /*formatOrMessage*/, const A&... /*args*/) {}
  static void PrintLine(std::string_view /*message*/) {}
  static void LogWithStackTrace(std::string_view /*message*/) {}
  // One line "<color=red>message</color>" on the debug log (standard error).
  static void Error(std::string_view message);
};

}  // namespace Vantor

#define ZQLOG(...) ::Vantor::ZQLog::Log(__VA_ARGS__)
#define ZQLOG_PRINT_LINE(message) ::Vantor::ZQLog::PrintLine(message)
#define ZQLOG_WITH_STACK_TRACE(message) ::Vantor::ZQLog::LogWithStackTrace(message)
#define ZQLOG_ERROR(message) ::Vantor::ZQLog::Error(message)

#else

#define ZQLOG(...) ((void)0)
#define ZQLOG_PRINT_LINE(message) ((void)sizeof(message))
#define ZQLOG_WITH_STACK_TRACE(message) ((void)sizeof(message))
#define ZQLOG_ERROR(message) ((void)sizeof(message))

#endif
