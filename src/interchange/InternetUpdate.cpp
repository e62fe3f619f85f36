/*
 * Looks for a newer version on the server, asks the user, downloads the installer and starts it.
 * RunInternetUpdate leads through the steps and ends at the first one that fails or is declined.
 * The download is written under a temporary name and gets the installer's name only after its
 * signature has been checked against the announced version. The server object is shared by all
 * steps, so the installer's transfer is closed before the signature is read.
 */
#include "InternetUpdate.h"

#include "UpdateSignature.h"
#include "platform/BaseDirectory.h"
#include "platform/Messages.h"
#include "platform/OutputFile.h"
#include "platform/Progress.h"
#include "res/MessageStyles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace vitrino {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSignatureBytes = 64;

// The temporary download and the installer's own name, both in the base directory.
std::string InstallerPath() {
    return GetBaseDirectory() + "update";
}
std::string DownloadPath() {
    return InstallerPath() + ".part";
}

// A file that is not there, or cannot be removed, is no reason to stop.
void RemoveQuietly(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

enum class Download { Complete, NotCreated, Broken };

// The status bar's progress for the length of the download.
class ProgressShown {
public:
    ProgressShown() { StartProgress(kUpdateProgressMaximum); }
    // The destructor also ends the progress on the early return of a broken download.
    ~ProgressShown() { EndProgress(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;
};

// Reads the open installer to its end in blocks, writing them to path: a short block is not the end,
// only an empty one is.
Download FetchInstaller(UpdateServer& server, const std::string& path) {
    OutputFile file;
    if (!file.Create(path).Ok())
        return Download::NotCreated;
    const ProgressShown shown;
    DownloadProgress counter;
    std::vector<char> block(kUpdateBlockSize);
    for (;;) {
        const long read = server.Read(block.data(), kUpdateBlockSize);
        if (read == 0)
            break;
        // A negative count is a failed read. What was written so far stays on the disk;
        // RunInternetUpdate removes it.
        if (read < 0 || !file.Append({block.data(), static_cast<std::size_t>(read)}).Ok())
            return Download::Broken;
        SetProgress(counter.Add(static_cast<std::size_t>(read)));
    }
    // A failing Close counts as a broken download too, so the file does not go on to the signature
    // check.
    return file.Close().Ok() ? Download::Complete : Download::Broken;
}

// The signature published beside the installer, checked against the trusted key for the version the
// version file announced: only a bundle signed as exactly that version passes.
bool CarriesValidSignature(UpdateServer& server, const UpdateSource& source, const std::string& url,
                           const std::string& path, int version) {
    std::string signature;
    return server.ReadSmallFile(url + ".sig", kSignatureBytes, signature) == FetchStatus::Ok &&
           VerifyUpdateSignature(path, version, signature, source.publicKeyHex);
}

bool MakeExecutableInstaller(const std::string& download) {
    // The permissions are set before the rename, so the file is already executable when it appears
    // under the installer's name. If setting them fails, it is not renamed.
    std::error_code error;
    fs::permissions(download, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, error);
    if (!error)
        fs::rename(download, InstallerPath(), error);
    return !error;
}

} // namespace

// Reads like atoi: leading white space, one sign, then digits up to the first other character.
// "12abc" gives 12, and a line without digits gives 0.
int ParseVersionLine(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
        ++at;
    bool negative = false;
    if (at < line.size() && (line[at] == '-' || line[at] == '+'))
        negative = line[at++] == '-';
    long long value = 0;
    // Capping at 2147483648 after each digit keeps the next multiplication far from overflow,
    // however long the line. That value still reaches both ends of the range: the clamp makes it
    // 2147483647, or -2147483648 with a minus sign.
    for (; at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])); ++at)
        value = std::min<long long>(value * 10 + (line[at] - '0'), 1LL << 31);
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT32_MIN, INT32_MAX));
}

int DownloadProgress::Add(std::size_t blockBytes) {
    m_bytes += blockBytes;
    // The bytes are summed before dividing, so short blocks are not lost: 1536 bytes give 1, and
    // 512 more give 2.
    m_value = static_cast<int>(std::min<std::uint64_t>(m_bytes / 1024, kUpdateProgressMaximum));
    return m_value;
}

UpdateOutcome RunInternetUpdate(UpdateServer& server, const UpdateSource& source, int localVersion,
                                const std::function<bool(const std::string&)>& startInstaller) {
    if (!source.IsSetUp()) {
        ShowMessage(StringId::UpdateNichtEingerichtet);
        return UpdateOutcome::NotSetUp;
    }
    std::string versionLine;
    const FetchStatus version = server.ReadFirstLine(source.baseUrl + "download/vitrinover.htm", versionLine);
    if (version == FetchStatus::NetworkError)
        return UpdateOutcome::Failed;
    // A version file that is unavailable counts as version 0, which ends as "no update" for any
    // local version from 0 up.
    const int remoteVersion = version == FetchStatus::Ok ? ParseVersionLine(versionLine) : 0;
    if (localVersion >= remoteVersion) {
        ShowMessage(StringId::KeinUpdateVorhanden);
        return UpdateOutcome::UpToDate;
    }
    if (ShowMessage(StringId::UpdateGefundenFrage) != IDYES)
        return UpdateOutcome::Declined;

    const std::string installerUrl = source.baseUrl + "download/vitrinoupdt";
    switch (server.Open(installerUrl)) {
    case FetchStatus::Ok:
        break;
    case FetchStatus::Unavailable:
        ShowMessage(StringId::UpdateLadefehler);
        [[fallthrough]];
    case FetchStatus::NetworkError:
        return UpdateOutcome::Failed;
    }
    const std::string download = DownloadPath();
    RemoveQuietly(InstallerPath()); // an installer of an earlier try is never started by mistake
    const Download fetched = FetchInstaller(server, download);
    server.Close();
    if (fetched == Download::NotCreated)
        return UpdateOutcome::Failed;
    // The order matters: a later check runs only when the earlier ones passed, so a file that is
    // incomplete or fails the signature check is not renamed. Whichever fails, the temporary file
    // is removed.
    if (fetched != Download::Complete ||
        !CarriesValidSignature(server, source, installerUrl, download, remoteVersion) ||
        !MakeExecutableInstaller(download)) {
        RemoveQuietly(download);
        ShowMessage(StringId::UpdateLadefehler);
        return UpdateOutcome::Failed;
    }
    ShowMessage(StringId::UpdateGeladen);
    // When the start fails, the installer stays under its name; a later run removes it before
    // downloading again.
    if (!startInstaller(InstallerPath())) {
        ShowMessage(StringId::UpdateLadefehler);
        return UpdateOutcome::Failed;
    }
    return UpdateOutcome::InstallerStarted;
}

} // namespace vitrino
