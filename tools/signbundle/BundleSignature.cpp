#include "BundleSignature.h"

#include "interchange/InternetUpdate.h"
#include "interchange/UpdateSignature.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vitrino {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

std::optional<Bytes> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, const void* data, std::size_t size) {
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

// The key held by a key file's text: exactly size bytes as hex digits, line breaks around them ignored.
std::optional<Bytes> DecodeHexKey(const Bytes& text, std::size_t size) {
    Bytes key(size);
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(key.data(), key.size(), reinterpret_cast<const char*>(text.data()), text.size(),
                       "\r\n", &length, &end) != 0 ||
        length != size || end != reinterpret_cast<const char*>(text.data() + text.size()))
        return std::nullopt;
    return key;
}

bool SodiumReady() {
    return sodium_init() >= 0;
}

fs::path SignaturePath(const fs::path& file) {
    return fs::path(file.string() + ".sig");
}

// The message a signature covers: the version line, then the file.
std::optional<Bytes> SignedMessage(const fs::path& file, int version) {
    std::optional<Bytes> content = ReadFile(file);
    if (!content)
        return std::nullopt;
    const std::string header = SignedUpdateHeader(version);
    content->insert(content->begin(), header.begin(), header.end());
    return content;
}

std::string SystemError(const fs::path& path) {
    return path.string() + ": " + std::strerror(errno);
}

// A key file written completely beside its final name, with its final mode, before it takes that name:
// created by mkstemp (mode 0600, never an existing file) and removed again unless it was placed.
class KeyFileDraft {
public:
    KeyFileDraft(const fs::path& target, const std::string& text, mode_t mode) : m_target(target) {
        std::string pattern = target.string() + ".~XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            m_error = SystemError(target);
            return;
        }
        m_path = pattern;
        const bool written = ::fchmod(fd, mode) == 0 &&
                             ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                             ::fsync(fd) == 0;
        if (!written)
            m_error = SystemError(target);
        if (::close(fd) != 0 && m_error.empty())
            m_error = SystemError(target);
    }
    ~KeyFileDraft() {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    KeyFileDraft(const KeyFileDraft&) = delete;
    KeyFileDraft& operator=(const KeyFileDraft&) = delete;

    const std::string& Error() const { return m_error; }

    // Gives the draft its name: with Refuse only when no file has that name (link never replaces one),
    // with Replace over whatever is there.
    std::string Place(ExistingKey existing) {
        const int placed = existing == ExistingKey::Replace ? ::rename(m_path.c_str(), m_target.c_str())
                                                            : ::link(m_path.c_str(), m_target.c_str());
        if (placed != 0)
            return errno == EEXIST ? ExistsText(m_target) : SystemError(m_target);
        if (existing == ExistingKey::Replace)
            m_path.clear();
        return "";
    }

    static std::string ExistsText(const fs::path& path) {
        return path.string() +
               " gibt es schon. Ein neuer Schlüssel ersetzt ihn nur mit \"keygen --ersetzen\"; danach nimmt "
               "kein installiertes Programm mehr ein Update an, das mit dem neuen Schlüssel unterschrieben "
               "ist.";
    }

private:
    fs::path m_target;
    fs::path m_path;
    std::string m_error;
};

bool NameTheSameFile(const fs::path& first, const fs::path& second) {
    std::error_code firstError;
    std::error_code secondError;
    const fs::path firstFile = fs::weakly_canonical(fs::absolute(first), firstError);
    const fs::path secondFile = fs::weakly_canonical(fs::absolute(second), secondError);
    if (!firstError && !secondError && firstFile == secondFile)
        return true;
    std::error_code error;
    return fs::equivalent(first, second, error); // two names of one file (a hard link)
}

} // namespace

std::string GenerateKeyPair(const fs::path& secretKeyFile, const fs::path& publicKeyFile,
                            ExistingKey existing) {
    if (!SodiumReady())
        return "libsodium kann nicht benutzt werden";
    if (NameTheSameFile(secretKeyFile, publicKeyFile))
        return "Der geheime und der öffentliche Schlüssel brauchen zwei verschiedene Dateien.";
    if (existing == ExistingKey::Refuse)
        for (const fs::path& file : {secretKeyFile, publicKeyFile}) {
            std::error_code error;
            if (fs::exists(fs::symlink_status(file, error)))
                return KeyFileDraft::ExistsText(file);
        }

    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    std::string secretHex = Hex(secretKey, sizeof secretKey);
    sodium_memzero(secretKey, sizeof secretKey);
    KeyFileDraft secretDraft(secretKeyFile, secretHex, 0600);
    sodium_memzero(secretHex.data(), secretHex.size());
    KeyFileDraft publicDraft(publicKeyFile, Hex(publicKey, sizeof publicKey), 0644);
    if (!secretDraft.Error().empty())
        return secretDraft.Error();
    if (!publicDraft.Error().empty())
        return publicDraft.Error();

    if (std::string error = secretDraft.Place(existing); !error.empty())
        return error;
    if (std::string error = publicDraft.Place(existing); !error.empty()) {
        if (existing == ExistingKey::Refuse)
            ::unlink(secretKeyFile.c_str()); // the secret just made, of no use without its public half
        return error;
    }
    return "";
}

std::string SignFile(const fs::path& secretKeyFile, const fs::path& file, int version) {
    if (!SodiumReady())
        return "libsodium kann nicht benutzt werden";
    const std::optional<Bytes> secretText = ReadFile(secretKeyFile);
    const std::optional<Bytes> secretKey =
        secretText ? DecodeHexKey(*secretText, crypto_sign_SECRETKEYBYTES) : std::nullopt;
    if (!secretKey)
        return secretKeyFile.string() + ": kein geheimer Schlüssel (128 Hex-Ziffern)";
    const std::optional<Bytes> message = SignedMessage(file, version);
    if (!message)
        return file.string() + ": nicht lesbar";
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, message->data(), message->size(), secretKey->data());
    if (!WriteFile(SignaturePath(file), signature, sizeof signature))
        return SignaturePath(file).string() + ": nicht schreibbar";
    return "";
}

std::string VerifyFile(const fs::path& publicKeyFile, const fs::path& file, int version) {
    const std::optional<Bytes> publicKey = ReadFile(publicKeyFile);
    if (!publicKey || !DecodeHexKey(*publicKey, crypto_sign_PUBLICKEYBYTES))
        return publicKeyFile.string() + ": kein öffentlicher Schlüssel (64 Hex-Ziffern)";
    const std::optional<Bytes> signature = ReadFile(SignaturePath(file));
    if (!signature || !fs::exists(file))
        return file.string() + " oder seine Signatur ist nicht lesbar";
    if (!VerifyUpdateSignature(file.string(), version, std::string(signature->begin(), signature->end()),
                               std::string(publicKey->begin(), publicKey->end())))
        return file.string() + ": die Signatur passt nicht zur Version " + std::to_string(version);
    return "";
}

std::optional<int> ReadVersionFile(const fs::path& versionFile) {
    std::ifstream in(versionFile);
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    const int version = ParseVersionLine(line);
    if (version <= 0)
        return std::nullopt;
    return version;
}

} // namespace vitrino
