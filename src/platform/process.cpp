/*
 * Runs a program through `QProcess` with a limited wait, and reads a program's version from the
 * text file beside it. Each run first drops ended processes from the list of stragglers, then
 * starts the new one. If that outlasts its wait, its `QProcess` moves to the list for later runs
 * to check.
 */
#include "platform/process.h"

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"

namespace odentra {
namespace {

// The programs that outlasted their time-out, kept to collect their exit status. The list is never
// destroyed, because a `QProcess` kills its program as it dies.
std::vector<std::unique_ptr<QProcess>>& Stragglers() {
    static auto& stragglers = *new std::vector<std::unique_ptr<QProcess>>;
    return stragglers;
}

// Goes by the state, since `waitForFinished` also gives false for a process that had already
// ended. A wait too long for `int` is cut to its maximum: 3000000000 ms becomes 2147483647.
bool EndsWithin(QProcess& process, std::chrono::milliseconds timeout) {
    process.waitForFinished(Saturate<int>(timeout.count()));
    return process.state() == QProcess::NotRunning;
}

void KeepOurFilesFrom(QProcess& process) {
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Descriptors from 3 up are marked to close at exec, not closed at once, so `QProcess` can
    // still report a failed start through its own pipe.
    process.setChildProcessModifier(
        [] { close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC); });
}

}  // namespace

RunStatus RunProcessAndWait(const Path& executable, const CommandLine& arguments,
                            const Path& workingFolder, std::chrono::milliseconds timeout) {
    // A wait of zero only polls, so programs still running hold nothing up.
    std::erase_if(Stragglers(), [](const auto& process) { return EndsWithin(*process, {}); });

    std::error_code error;
    // Resolves a relative path against our current folder, not `workingFolder`; a bare name would
    // be searched for in PATH.
    const Path program = std::filesystem::absolute(executable, error);
    if (error) return RunStatus::NotStarted;
    QStringList texts;
    for (const std::string& argument : arguments) texts << QFile::decodeName(argument.c_str());

    auto process = std::make_unique<QProcess>();
    KeepOurFilesFrom(*process);
    process->setWorkingDirectory(QFile::decodeName(workingFolder.c_str()));
    process->start(QFile::decodeName(program.c_str()), texts);
    if (!process->waitForStarted()) return RunStatus::NotStarted;
    if (!EndsWithin(*process, timeout)) {
        Stragglers().push_back(std::move(process));
        return RunStatus::Failed;
    }
    const bool succeeded =
        process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    return succeeded ? RunStatus::Ok : RunStatus::Failed;
}

std::optional<std::array<uint16_t, 4>> GetFileVersionNumbers(const Path& executable) {
    const auto file = ReadWholeFile(executable.native() + ".version");
    if (!file) return std::nullopt;
    const auto parts = Split(Trim(AsText(*file), kWhiteSpace), '.');
    std::array<uint16_t, 4> numbers{};
    // "1.2.0" has three pieces and gives none, as does "1.2.0.65536", whose last number exceeds 16
    // bits.
    if (parts.size() != numbers.size()) return std::nullopt;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto number = ParseInteger(parts[i]);
        if (!number || !std::in_range<uint16_t>(*number)) return std::nullopt;
        numbers[i] = static_cast<uint16_t>(*number);
    }
    return numbers;
}

}  // namespace odentra
