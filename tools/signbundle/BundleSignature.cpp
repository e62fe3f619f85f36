#include "BundleSignature.h"

#include <sodium.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace vitrino {
namespace {

using Bytes = std::vector<unsigned char>;

std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    return static_cast<bool>(out);
}

std::string Hex(const unsigned char* data, std::size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.back() = '\n';
    return hex;
}

// The key of a key file: exactly size bytes as hex digits, line breaks around them ignored.
std::optional<Bytes> ReadHexKey(const std::filesystem::path& path, std::size_t size) {
    const std::optional<Bytes> text = ReadFile(path);
    if (!text)
        return std::nullopt;
    Bytes key(size);
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(key.data(), key.size(), reinterpret_cast<const char*>(text->data()), text->size(),
                       "\r\n", &length, &end) != 0 ||
        length != size || end != reinterpret_cast<const char*>(text->data() + text->size()))
        return std::nullopt;
    return key;
}

bool SodiumReady() {
    return sodium_init() >= 0;
}

std::filesystem::path SignaturePath(const std::filesystem::path& file) {
    return std::filesystem::path(file.string() + ".sig");
}

} // namespace

std::string GenerateKeyPair(const std::filesystem::path& secretKeyFile,
                            const std::filesystem::path& publicKeyFile) {
    if (!SodiumReady())
        return "libsodium kann nicht benutzt werden";
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    const std::string secretHex = Hex(secretKey, sizeof secretKey);
    sodium_memzero(secretKey, sizeof secretKey);
    const mode_t previous = ::umask(077);
    const bool secretSaved = WriteFile(secretKeyFile, secretHex.data(), secretHex.size());
    ::umask(previous);
    if (!secretSaved)
        return secretKeyFile.string() + ": nicht schreibbar";
    const std::string publicHex = Hex(publicKey, sizeof publicKey);
    if (!WriteFile(publicKeyFile, publicHex.data(), publicHex.size()))
        return publicKeyFile.string() + ": nicht schreibbar";
    return "";
}

std::string SignFile(const std::filesystem::path& secretKeyFile, const std::filesystem::path& file) {
    if (!SodiumReady())
        return "libsodium kann nicht benutzt werden";
    const std::optional<Bytes> secretKey = ReadHexKey(secretKeyFile, crypto_sign_SECRETKEYBYTES);
    if (!secretKey)
        return secretKeyFile.string() + ": kein geheimer Schlüssel (128 Hex-Ziffern)";
    const std::optional<Bytes> content = ReadFile(file);
    if (!content)
        return file.string() + ": nicht lesbar";
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, content->data(), content->size(), secretKey->data());
    if (!WriteFile(SignaturePath(file), signature, sizeof signature))
        return SignaturePath(file).string() + ": nicht schreibbar";
    return "";
}

std::string VerifyFile(const std::filesystem::path& publicKeyFile, const std::filesystem::path& file) {
    if (!SodiumReady())
        return "libsodium kann nicht benutzt werden";
    const std::optional<Bytes> publicKey = ReadHexKey(publicKeyFile, crypto_sign_PUBLICKEYBYTES);
    if (!publicKey)
        return publicKeyFile.string() + ": kein öffentlicher Schlüssel (64 Hex-Ziffern)";
    const std::optional<Bytes> content = ReadFile(file);
    const std::optional<Bytes> signature = ReadFile(SignaturePath(file));
    if (!content || !signature)
        return file.string() + " oder seine Signatur ist nicht lesbar";
    if (signature->size() != crypto_sign_BYTES ||
        crypto_sign_verify_detached(signature->data(), content->data(), content->size(), publicKey->data()) !=
            0)
        return file.string() + ": die Signatur passt nicht";
    return "";
}

} // namespace vitrino
