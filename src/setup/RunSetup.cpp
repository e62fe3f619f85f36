#include "RunSetup.h"

#include "CSetupWizard.h"
#include "UpdatePayload.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "startup/DataVersion.h"
#include "startup/InstallationRecord.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace vitrino {
namespace {

void ShowNotice(const std::string& text) {
    ShowMessage(text, message_style::kRefusal);
}

// Unpacks the appended update into folder (empty: it could not be made, errno says why); false after
// telling the user why not.
bool Unpack(const std::filesystem::path& bundle, const PayloadRegion& region,
            const std::filesystem::path& folder) {
    if (folder.empty()) {
        ShowNotice(FormatString(StringId::UpdatePaketNichtEntpackt, std::strerror(errno)));
        return false;
    }
    const UnpackResult result = UnpackPayload(bundle, region, folder);
    switch (result.status) {
    case UnpackResult::Done:
        return true;
    case UnpackResult::Damaged:
        ShowNotice(LoadString(StringId::UpdatePaketBeschaedigt));
        return false;
    case UnpackResult::UnsafeEntry:
        ShowNotice(FormatString(StringId::UpdatePaketUnsichererEintrag, result.detail));
        return false;
    case UnpackResult::TooLarge:
        ShowNotice(FormatString(StringId::UpdatePaketZuGross, kMaxPayloadEntries, kMaxPayloadMegabytes));
        return false;
    case UnpackResult::WriteFailed:
        ShowNotice(FormatString(StringId::UpdatePaketNichtEntpackt, result.detail));
        return false;
    }
    return false;
}

// The installer the program downloads into the installation is of no use once it ran, whatever the
// outcome: it goes when the setup ends (Linux lets a running program's file go). A setup started
// from anywhere else stays.
class DownloadedInstallerRemoval {
public:
    DownloadedInstallerRemoval(const std::filesystem::path& program, const std::string& installation) {
        if (installation.empty())
            return;
        const std::filesystem::path installer = std::filesystem::path(installation) / "update";
        std::error_code error;
        if (std::filesystem::equivalent(program, installer, error))
            m_installer = installer;
    }
    ~DownloadedInstallerRemoval() {
        std::error_code ignored;
        if (!m_installer.empty())
            std::filesystem::remove(m_installer, ignored);
    }
    DownloadedInstallerRemoval(const DownloadedInstallerRemoval&) = delete;
    DownloadedInstallerRemoval& operator=(const DownloadedInstallerRemoval&) = delete;

private:
    std::filesystem::path m_installer;
};

} // namespace

bool IsUpdateRequested(const QStringList& arguments) {
    return arguments.join(QLatin1Char(' ')).toLower().contains(QStringLiteral("/update"));
}

int RunSetup(const QStringList& arguments, const QString& programFile, const SetupSystem& system) {
    const std::filesystem::path program(QFile::encodeName(programFile).toStdString());
    const std::optional<PayloadRegion> payload = FindPayload(program);
    const bool update = payload || IsUpdateRequested(arguments);
    const std::string installation = GetRegistry().GetProfileString(kRegistryProgramm, kRegistryPath, "");
    const DownloadedInstallerRemoval removal(program, installation);
    if (update && installation.empty()) {
        ShowNotice(LoadString(StringId::KeineAeltereVersion));
        return 0;
    }
    // Updates only go forward: an older program may not read what a newer one wrote.
    if (const int installed = RecordedVersion(); payload && installed >= GetDataVersion()) {
        ShowNotice(FormatString(StringId::NeuereVersionInstalliert, VersionText(installed)));
        return 0;
    }

    SetupContext context{program.parent_path(), system};
    std::optional<PrivateTempFolder> unpacked;
    if (payload) {
        unpacked.emplace();
        if (!Unpack(program, *payload, unpacked->Path()))
            return 1;
        context.source = unpacked->Path();
    }
    CSetupWizard wizard(std::move(context), update);
    wizard.show();
    wizard.exec();
    return 0;
}

} // namespace vitrino
