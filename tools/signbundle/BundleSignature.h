#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vitrino {

// Ed25519 (libsodium) signatures of the update bundle.
// Key files are text: the secret key as 128 lower-case hex digits (libsodium's 64-byte secret key,
// seed followed by public key), the public key as 64 hex digits, each followed by a line break.
// The signature of FILE is FILE + ".sig": the 64 raw bytes of the detached signature over the line
// naming the version FILE installs followed by the whole file (SignedUpdateHeader). Each function
// returns an error text, empty on success. Only regular files are read: a FIFO, a device or a folder
// given for any of them is refused by name.

// Whether an existing key pair may be replaced. Every installed program trusts the old public key, so
// a new pair cuts them all off from later updates: it is never made by accident.
enum class ExistingKey { Refuse, Replace };

// Makes a new key pair. The secret key file is created readable by its owner only, whatever an
// existing file's mode was; with Refuse, an existing file of either name is left alone and refused.
std::string GenerateKeyPair(const std::filesystem::path& secretKeyFile,
                            const std::filesystem::path& publicKeyFile,
                            ExistingKey existing = ExistingKey::Refuse);

// Writes file + ".sig" for the given version.
std::string SignFile(const std::filesystem::path& secretKeyFile, const std::filesystem::path& file,
                     int version);

// Checks file + ".sig" for the given version against the public key file: empty when the signature holds.
std::string VerifyFile(const std::filesystem::path& publicKeyFile, const std::filesystem::path& file,
                       int version);

// The version a version file announces (its first line, read as the program reads it); nothing, and
// the reason in error, when the file cannot be read or names no version above 0.
std::optional<int> ReadVersionFile(const std::filesystem::path& versionFile, std::string& error);

} // namespace vitrino
