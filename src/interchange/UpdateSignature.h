#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// Whether signature (the 64 raw bytes of an Ed25519 detached signature) was made over the file at
// path with the secret key of publicKeyHex (64 hex digits; white space around them is ignored). A
// key or signature of the wrong form, or an unreadable file, never verifies.
bool VerifyFileSignature(const std::string& path, std::string_view signature, std::string_view publicKeyHex);

} // namespace vitrino
