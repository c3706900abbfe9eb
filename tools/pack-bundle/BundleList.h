#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace pack_bundle {

// The list the packer writes beside the bundles, in the shape of the server's asset list: each
// key is <name>-<hash>-<revision>, and each bundle's name, hash and file name stand beside it.
struct ListedBundle {
  std::string key;
  int64_t size = 0;
  int32_t updated_at = 0;
  std::string name;
  std::string hash;
  std::string file;
  VANTOR_JSON(ListedBundle, key, size, updated_at, name, hash, file)
};

struct BundleList {
  std::vector<ListedBundle> values;
  int64_t updated_at = 0;
  VANTOR_JSON(BundleList, values, updated_at)
};

}  // namespace pack_bundle
