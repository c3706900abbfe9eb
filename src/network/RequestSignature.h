#pragma once

#include <string>
#include <string_view>

namespace Vantor {

// The signature header of a request to serverPath with bodyText: "/" + path + body, hashed
// `rounds` times with the shared constant appended each time (SHA-256, lowercase hex).
// The query of a GET is not signed.
std::string SignRequest(std::string_view serverPath, std::string_view bodyText, std::string_view constant,
                        int rounds);

}  // namespace Vantor
