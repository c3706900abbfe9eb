#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Where an exception that nobody caught stops: a forgotten task, a component hook,
// an event handler, a tween callback, a button press. The operation is abandoned and
// the process goes on.
using ExceptionSink = std::function<void(const std::string& what, const std::string& where)>;

void ReportException(std::exception_ptr error, const std::string& where);
// Installs the receiver of reports (the crash service); returns the previous one.
ExceptionSink SetExceptionSink(ExceptionSink sink);

// Runs fn; an exception is reported instead of propagated. Answers whether fn completed.
// (where is a view: the frame loops call this for every component, and a report is rare.)
template <class F>
bool Guarded(std::string_view where, F&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    ReportException(std::current_exception(), std::string(where));
    return false;
  }
}

}  // namespace engine
