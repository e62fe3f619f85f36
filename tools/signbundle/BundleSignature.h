#pragma once

#include <filesystem>
#include <string>

namespace vitrino {

// Ed25519 (libsodium) signatures of the update bundle.
// Key files are text: the secret key as 128 lower-case hex digits (libsodium's 64-byte secret key,
// seed followed by public key), the public key as 64 hex digits, each followed by a line break.
// The signature of FILE is FILE + ".sig": the 64 raw bytes of the detached signature over the
// whole file. Each function returns an error text, empty on success.

// Makes a new key pair; the secret key file is readable by its owner only.
std::string GenerateKeyPair(const std::filesystem::path& secretKeyFile,
                            const std::filesystem::path& publicKeyFile);

// Writes file + ".sig".
std::string SignFile(const std::filesystem::path& secretKeyFile, const std::filesystem::path& file);

// Checks file + ".sig" against the public key file: empty when the signature holds.
std::string VerifyFile(const std::filesystem::path& publicKeyFile, const std::filesystem::path& file);

} // namespace vitrino
