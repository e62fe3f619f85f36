#pragma once

#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/Progress.h"

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino::test {

// Records every message the core shows (Windows-1252 text and style) and answers with scripted
// answers, then with each message's default answer.
class RecordingMessages final : public MessageSink {
public:
    RecordingMessages() : m_scope(*this) {}
    int Show(const std::string& text, const MessageStyle& style) override;

    void AnswerNext(int answer) { m_answers.push_back(answer); }
    const std::vector<std::string>& Texts() const { return m_texts; }
    const std::vector<MessageStyle>& Styles() const { return m_styles; }
    // The texts converted to UTF-8, for comparing with literals in the tests.
    std::vector<std::string> Utf8Texts() const;
    void Clear() {
        m_texts.clear();
        m_styles.clear();
    }

private:
    std::vector<std::string> m_texts;
    std::vector<MessageStyle> m_styles;
    std::deque<int> m_answers;
    ScopedMessageSink m_scope;
};

class RecordingProgress final : public ProgressSink {
public:
    RecordingProgress() : m_scope(*this) {}
    void Start(int maximum, bool) override {
        m_running = true;
        m_maximum = maximum;
        ++m_starts;
    }
    void Set(int value) override { m_values.push_back(value); }
    void End() override {
        m_running = false;
        ++m_ends;
    }
    bool IsRunning() const override { return m_running; }

    int Starts() const { return m_starts; }
    int Ends() const { return m_ends; }
    int Maximum() const { return m_maximum; }
    const std::vector<int>& Values() const { return m_values; }

private:
    bool m_running = false;
    int m_maximum = 0;
    int m_starts = 0;
    int m_ends = 0;
    std::vector<int> m_values;
    ScopedProgressSink m_scope;
};

class FixedClock final : public Clock {
public:
    FixedClock(CalendarDay today, ClockTime now = {12, 0}) : m_today(today), m_now(now), m_scope(*this) {}
    CalendarDay Today() const override { return m_today; }
    ClockTime Now() const override { return m_now; }
    // A clock that moved on (or back).
    void Set(CalendarDay today, ClockTime now) {
        m_today = today;
        m_now = now;
    }

private:
    CalendarDay m_today;
    ClockTime m_now;
    ScopedClock m_scope;
};

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Makes a directory the program's base directory (the working directory) for the test's lifetime,
// with its "daten" folder, and restores the previous one afterwards.
class ScopedBaseDirectory {
public:
    explicit ScopedBaseDirectory(const std::filesystem::path& directory);
    ~ScopedBaseDirectory();
    ScopedBaseDirectory(const ScopedBaseDirectory&) = delete;
    ScopedBaseDirectory& operator=(const ScopedBaseDirectory&) = delete;

private:
    std::filesystem::path m_previous;
};

std::vector<unsigned char> ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, const std::vector<unsigned char>& bytes);
// The same for a file's bytes held as a string.
std::string ReadAllText(const std::string& path);
void WriteAllText(const std::string& path, std::string_view text);

} // namespace vitrino::test
