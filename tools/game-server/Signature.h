#pragma once

#include <string>
#include <string_view>

// The server's side of request signing, written from the signing rule on its own (it shares no
// code with the client's signer, so that a fault in either shows): the text "/" + path + body,
// then, `rounds` times, the lowercase hex SHA-256 of the text followed by the shared constant.
namespace Vantor::GameServer {

std::string ExpectedSignature(std::string_view signedText, std::string_view constant, int rounds);

// Whether a received header value is the expected signature; compared in constant time.
bool SignatureMatches(std::string_view received, std::string_view expected);

}  // namespace Vantor::GameServer
