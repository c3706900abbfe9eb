#pragma once

namespace masterdata {

// The sample game's master-data sources (fixtures/masterdata), the default of --sources. It lives
// in one translation unit so that the rest compiles the same in any clone.
const char* DefaultFixtureSources();

}  // namespace masterdata
