// Must not compile: a task whose result is dropped is neither awaited, kept nor forgotten.
#include "engine/async/Task.h"

engine::Task<> Work() { co_return; }

void Drop() { Work(); }
