#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vitrino {

// What a request to the update server gave.
enum class FetchStatus {
    Ok,
    Unavailable,  // the server answered without the file (an HTTP error such as 404)
    NetworkError, // no answer at all; the internet layer has already shown the system's error text
};

// The update server as the update needs it: HTTP(S), never from a cache.
class UpdateServer {
public:
    virtual ~UpdateServer() = default;
    // The first line of the text at url (without its line break).
    virtual FetchStatus ReadFirstLine(const std::string& url, std::string& line) = 0;
    // The whole file at url, at most maxBytes of it (a longer file is Unavailable).
    virtual FetchStatus ReadSmallFile(const std::string& url, std::size_t maxBytes, std::string& bytes) = 0;
    // Opens the file at url for Read; Close ends it.
    virtual FetchStatus Open(const std::string& url) = 0;
    // Up to size bytes of the open file: the count read, 0 at its end, -1 when the transfer broke off.
    virtual long Read(char* buffer, long size) = 0;
    virtual void Close() = 0;
};

// Where the update looks and what it trusts: the base URL ending in a slash, and the public key whose
// signature an installer must carry (64 hex digits). A build made without them has no update.
struct UpdateSource {
    std::string baseUrl;
    std::string publicKeyHex;

    bool IsSetUp() const { return !baseUrl.empty() && !publicKeyHex.empty(); }
};

inline constexpr long kUpdateBlockSize = 30'000;
inline constexpr int kUpdateProgressMaximum = 3'000; // in units of 1024 bytes

// The version file's first line read as a decimal integer, as atoi would: blanks skipped, digits up to
// the first other character, 0 without any.
int ParseVersionLine(std::string_view line);

// The download's progress counter: the whole KiB downloaded so far, held at the maximum. Every byte
// counts, so a connection that delivers in pieces shorter than a KiB still moves it.
class DownloadProgress {
public:
    int Add(std::size_t blockBytes);
    int Value() const { return m_value; }

private:
    std::uint64_t m_bytes = 0;
    int m_value = 0;
};

enum class UpdateOutcome {
    NotSetUp,         // a build without update address or key: said so, no host contacted
    UpToDate,         // text 180
    Declined,         // the user answered No to text 176
    Failed,           // reported (text 179, or the internet layer's error), or the file could not be made
    InstallerStarted, // text 178 shown, the installer running: the program closes now
};

// The command "Internetupdate": compares the server's version file with localVersion; on the user's
// Yes downloads the installer into a temporary file beside the base directory's "update", checks that
// it is signed as the version the version file announced and only then renames it into place and hands its
// path to startInstaller (which starts it without arguments and says whether it runs). Nothing that failed,
// broke off or does not carry a valid signature is ever left under the installer's name.
UpdateOutcome RunInternetUpdate(UpdateServer& server, const UpdateSource& source, int localVersion,
                                const std::function<bool(const std::string&)>& startInstaller);

} // namespace vitrino
