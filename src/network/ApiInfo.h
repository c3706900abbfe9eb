#pragma once

#include <map>
#include <string>

#include "network/ApiType.h"

namespace Vantor {

enum class ApiMethod : int32_t {
  GET = 0,
  POST = 1,
  HEAD = 2,
};

// The HTTP method of a call and its path under the API base address (never with a leading "/").
class ApiInfo {
 public:
  ApiInfo(ApiMethod method, std::string serverPath) : Method(method), ServerPath(std::move(serverPath)) {}

  ApiMethod Method;
  std::string ServerPath;

  // Every call, filled once; Registry.at(type) of a call that is not listed throws.
  static const std::map<ApiType, ApiInfo> Registry;
};

}  // namespace Vantor
