#include "BundleSignature.h"

#include "interchange/InternetUpdate.h"
#include "interchange/UpdateSignature.h"
#include "platform/FileCopy.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vitrino {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Why a file cannot be read or written, from the errno of ReadFileContents or ReplaceFileContents.
std::string FileErrorText(const fs::path& path, int error) {
    if (error == EINVAL)
        return path.string() + ": keine gewöhnliche Datei (etwa ein FIFO, ein Gerät oder ein Ordner)";
    return path.string() + ": " + std::strerror(error);
}

// 0 when path names a regular file, else the errno ReadFileContents gives for it.
int RegularFileError(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno;
    return S_ISREG(info.st_mode) ? 0 : EINVAL;
}

// The whole file, or nothing and the reason in error. Only a regular file is read, as the program's
// own readers do: a FIFO would wait for a writer forever, a device might never end.
std::optional<std::string> ReadFile(const fs::path& path, std::string& error) {
    std::string contents;
    if (const OsResult read = ReadFileContents(path.string(), contents); !read.Ok()) {
        error = FileErrorText(path, read.Error());
        return std::nullopt;
    }
    return contents;
}

std::string Hex(const unsigned char* data, std::size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.back() = '\n';
    return hex;
}

// The key held by a key file's text: exactly size bytes as hex digits, line breaks around them ignored.
std::optional<Bytes> DecodeHexKey(const std::string& text, std::size_t size) {
    Bytes key(size);
    std::size_t length = 0;
    const char* end = nullptr;
    if (sodium_hex2bin(key.data(), key.size(), text.data(), text.size(), "\r\n", &length, &end) != 0 ||
        length != size || end != text.data() + text.size())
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
std::optional<std::string> SignedMessage(const fs::path& file, int version, std::string& error) {
    std::optional<std::string> content = ReadFile(file, error);
    if (!content)
        return std::nullopt;
    return SignedUpdateHeader(version) + *content;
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
    std::string error;
    std::optional<std::string> secretText = ReadFile(secretKeyFile, error);
    if (!secretText)
        return error;
    const std::optional<Bytes> secretKey = DecodeHexKey(*secretText, crypto_sign_SECRETKEYBYTES);
    sodium_memzero(secretText->data(), secretText->size());
    if (!secretKey)
        return secretKeyFile.string() + ": kein geheimer Schlüssel (128 Hex-Ziffern)";
    const std::optional<std::string> message = SignedMessage(file, version, error);
    if (!message)
        return error;
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message->data()),
                         message->size(), secretKey->data());
    if (const OsResult written =
            ReplaceFileContents(SignaturePath(file).string(),
                                std::string_view(reinterpret_cast<const char*>(signature), sizeof signature));
        !written.Ok())
        return FileErrorText(SignaturePath(file), written.Error());
    return "";
}

std::string VerifyFile(const fs::path& publicKeyFile, const fs::path& file, int version) {
    std::string error;
    const std::optional<std::string> publicKey = ReadFile(publicKeyFile, error);
    if (!publicKey)
        return error;
    if (!DecodeHexKey(*publicKey, crypto_sign_PUBLICKEYBYTES))
        return publicKeyFile.string() + ": kein öffentlicher Schlüssel (64 Hex-Ziffern)";
    const std::optional<std::string> signature = ReadFile(SignaturePath(file), error);
    if (!signature)
        return error;
    if (const int unreadable = RegularFileError(file))
        return FileErrorText(file, unreadable);
    if (!VerifyUpdateSignature(file.string(), version, *signature, *publicKey))
        return file.string() + ": die Signatur passt nicht zur Version " + std::to_string(version);
    return "";
}

std::optional<int> ReadVersionFile(const fs::path& versionFile, std::string& error) {
    const std::optional<std::string> text = ReadFile(versionFile, error);
    if (!text)
        return std::nullopt;
    if (const int version = ParseVersionLine(text->substr(0, text->find('\n'))); version > 0)
        return version;
    error = versionFile.string() + ": keine Versionsdatei (erste Zeile: die Version als Zahl über 0)";
    return std::nullopt;
}

} // namespace vitrino
