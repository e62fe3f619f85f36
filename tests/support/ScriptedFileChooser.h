#pragma once

#include "desktop/FileDialogs.h"

#include <QDir>

#include <deque>
#include <optional>
#include <vector>

namespace vitrino::test {

// Answers every file dialog with the next scripted path (nothing = Cancel) and records what was
// asked and which working directory the dialog met.
class ScriptedFileChooser final : public FileChooser {
public:
    ScriptedFileChooser() : m_scope(*this) {}
    void AnswerNext(std::optional<QString> path) { m_answers.push_back(std::move(path)); }

    std::optional<QString> Choose(const FileRequest& request) override {
        m_requests.push_back(request);
        m_workingDirectories.push_back(QDir::currentPath());
        if (m_answers.empty())
            return std::nullopt;
        const std::optional<QString> answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer;
    }

    const std::vector<FileRequest>& Requests() const { return m_requests; }
    const std::vector<QString>& WorkingDirectories() const { return m_workingDirectories; }

private:
    std::deque<std::optional<QString>> m_answers;
    std::vector<FileRequest> m_requests;
    std::vector<QString> m_workingDirectories;
    ScopedFileChooser m_scope;
};

} // namespace vitrino::test
