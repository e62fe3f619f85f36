#pragma once

#include "interchange/UpdateSignature.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <string>

namespace vitrino::test {

// An Ed25519 key pair made for a test, signing as the maintainer's tool does.
class UpdateKeyPair {
public:
    UpdateKeyPair() {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(m_publicKey.data(), m_secretKey.data());
    }
    std::string PublicHex() const {
        std::array<char, 2 * crypto_sign_PUBLICKEYBYTES + 1> hex{};
        sodium_bin2hex(hex.data(), hex.size(), m_publicKey.data(), m_publicKey.size());
        return hex.data();
    }
    // The detached signature over exactly these bytes.
    std::string Sign(const std::string& bytes) const {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             m_secretKey.data());
        return signature;
    }
    // The signature the maintainer publishes for a bundle of this version.
    std::string SignUpdate(int version, const std::string& bundle) const {
        return Sign(SignedUpdateHeader(version) + bundle);
    }

private:
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> m_publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> m_secretKey{};
};

} // namespace vitrino::test
