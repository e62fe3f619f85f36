/*
 * Runs one command line: leading options are read first, then the command is looked up by name in
 * kCommands and run with the remaining arguments. WorkingDirectory holds the process-wide
 * directory for the call and goes back to the original when RunTool returns, from whichever point.
 * The message sink is installed only once the options are known, because it needs the --yes
 * answer, and what it recorded can turn a command's success into a failure.
 */
#include "RunTool.h"

#include "ToolCommands.h"
#include "ToolMessageSink.h"
#include "model/CObjektDatei.h"
#include "platform/BaseDirectory.h"
#include "res/StringTable.h"
#include "text/TextCodec.h"

#include <filesystem>
#include <system_error>

namespace vitrino::tool {
namespace {

struct Command {
    std::string_view name;
    int (*run)(Arguments, const ToolContext&);
};

constexpr Command kCommands[] = {
    {"dump", DumpCommand},
    {"tallies", TalliesCommand},
    {"merge", MergeCommand},
    {"write-package", WritePackageCommand},
    {"write-test-package", WriteTestPackageCommand},
    {"recalc-ids", RecalcIdsCommand},
    {"register", RegisterCommand},
    {"search", SearchCommand},
    {"list", ListCommand},
    {"stats", StatsCommand},
    {"trade", TradeCommand},
    {"version", VersionCommand},
    {"backup", BackupCommand},
    {"restore", RestoreCommand},
    {"backups", BackupsCommand},
    {"takeover", TakeoverCommand},
    {"undo-restore", UndoRestoreCommand},
};

// Every path of the program hangs off the working directory; a change of it must reach them all,
// and the caller gets its own back.
class WorkingDirectory {
public:
    WorkingDirectory() : m_original(std::filesystem::current_path(m_error)) {}
    ~WorkingDirectory() {
        // If the starting directory could not be read, m_original is unusable and the process
        // stays where -C took it.
        if (m_changed && !m_error) {
            std::error_code ignored;
            std::filesystem::current_path(m_original, ignored);
            Forget();
        }
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    bool Change(const std::string& directory) {
        std::error_code error;
        std::filesystem::current_path(directory, error);
        if (error)
            return false;
        m_changed = true;
        Forget();
        return true;
    }

private:
    // Runs after each switch, there and back, so that neither global carries on with the directory
    // left behind.
    static void Forget() {
        ResetBaseDirectory();
        g_objektDatei.Reset();
    }

    // Must stay declared before m_original, whose initializer writes the error into it; in the
    // other order m_error would be constructed afterwards and lose the result.
    std::error_code m_error;
    std::filesystem::path m_original;
    bool m_changed = false;
};

int Usage(std::ostream& stream, int code) {
    stream << Utf8FromCp1252(LoadString(StringId::ToolAufruf)) << '\n';
    return code;
}

} // namespace

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ToolContext context{out, err};
    WorkingDirectory workingDirectory;
    bool answerYes = false;
    std::size_t next = 0;
    // With "-C a -C b dump" the relative b is resolved inside a, and next stops at 4, the index of
    // "dump".
    for (; next < args.size() && args[next].starts_with('-'); ++next) {
        const std::string& option = args[next];
        if (option == "--help" || option == "-h")
            return Usage(out, kExitOk);
        if (option == "--yes") {
            answerYes = true;
        } else if (option == "-C" && next + 1 < args.size()) {
            if (!workingDirectory.Change(args[++next]))
                return context.Fail(StringId::ToolVerzeichnisNichtGewechselt, args[next]);
        } else {
            context.Fail(StringId::ToolFalscheArgumente, option);
            return Usage(err, kExitUsage);
        }
    }
    if (next == args.size())
        return Usage(err, kExitUsage);

    ToolMessageSink messages(err, answerYes);
    const ScopedMessageSink scope(messages);
    const Arguments commandArgs(args.begin() + static_cast<std::ptrdiff_t>(next) + 1, args.end());
    for (const Command& command : kCommands) {
        if (command.name != args[next])
            continue;
        const int code = command.run(commandArgs, context);
        // A usage or failure code passes unchanged; only 0 becomes 1 when a warning or error was
        // shown on the way.
        return code == kExitOk && messages.ShowedProblem() ? kExitFailed : code;
    }
    context.Fail(StringId::ToolUnbekannterBefehl, args[next]);
    return Usage(err, kExitUsage);
}

} // namespace vitrino::tool
