/*
 * Returns the path in VANTOR_FIXTURE_SOURCES, a macro the build must define.
 */
#include "tools/make-masterdata/FixturePaths.h"

namespace masterdata {

const char* DefaultFixtureSources() { return VANTOR_FIXTURE_SOURCES; }

}  // namespace masterdata
