#include "UpdateSignature.h"

#include "platform/FileCopy.h"

#include <sodium.h>

#include <array>

namespace vitrino {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::string SignedUpdateHeader(int version) {
    return "Vitrino-Manager II Update " + std::to_string(version) + '\n';
}

bool VerifyUpdateSignature(const std::string& path, int version, std::string_view signature,
                           std::string_view publicKeyHex) {
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES)
        return false;
    const std::string_view hex = Trimmed(publicKeyHex);
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
    std::size_t keyLength = 0;
    if (hex.size() != 2 * key.size() ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &keyLength, nullptr) != 0 ||
        keyLength != key.size())
        return false;

    // A detached signature covers the whole message at once (the bundle is a few megabytes). Only a
    // regular file is read: a FIFO in its place would wait for a writer forever.
    std::string bundle;
    if (!ReadFileContents(path, bundle).Ok())
        return false;
    const std::string message = SignedUpdateHeader(version) + bundle;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       key.data()) == 0;
}

} // namespace vitrino
