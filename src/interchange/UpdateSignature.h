#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// What the maintainer's key signs for an update: this line naming the version the bundle installs,
// followed by every byte of the bundle. Binding the version into the signature means an older bundle
// served again, or a version file that claims more than was signed, never verifies.
std::string SignedUpdateHeader(int version);

// Whether signature (the 64 raw bytes of an Ed25519 detached signature) was made over
// SignedUpdateHeader(version) and the file at path, with the secret key of publicKeyHex (64 hex digits;
// white space around them is ignored). A key or signature of the wrong form, or an unreadable file,
// never verifies.
bool VerifyUpdateSignature(const std::string& path, int version, std::string_view signature,
                           std::string_view publicKeyHex);

} // namespace vitrino
