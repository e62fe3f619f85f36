/*
 * Stands in for the user and the file system in tests: messages are recorded and answered from a
 * queue, and directories and the working directory are changed for the lifetime of an object. The
 * two directory classes do their work in the constructor and undo it in the destructor, so scopes
 * must end in reverse order of their creation. The file helpers work in binary mode, so bytes
 * reach the test unchanged.
 */
#include "TestSupport.h"

#include "platform/BaseDirectory.h"
#include "text/TextCodec.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vitrino::test {

int RecordingMessages::Show(const std::string& text, const MessageStyle& style) {
    m_texts.push_back(text);
    m_styles.push_back(style);
    // With one answer queued, the first message takes it and the second already gets its own
    // default.
    if (m_answers.empty())
        return style.defaultAnswer;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<std::string> RecordingMessages::Utf8Texts() const {
    std::vector<std::string> texts;
    for (const std::string& text : m_texts)
        texts.push_back(Utf8FromCp1252(text));
    return texts;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vitrino-test-XXXXXX").string();
    // mkdtemp overwrites the six X in place with the name it chose, so it needs the string's own
    // writable buffer.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken away write permission on the directory, and its entries could not be
    // removed then. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

ScopedBaseDirectory::ScopedBaseDirectory(const std::filesystem::path& directory)
    : m_previous(std::filesystem::current_path()) {
    // Done before the switch, as a relative path still has to resolve against the old working
    // directory. It also creates the directory itself if needed, which current_path requires.
    std::filesystem::create_directories(directory / "daten");
    std::filesystem::current_path(directory);
    // Has to follow the switch, so that the base directory is determined anew from the new working
    // directory.
    ResetBaseDirectory();
}

ScopedBaseDirectory::~ScopedBaseDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    ResetBaseDirectory();
}

std::vector<unsigned char> ReadAllBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty result, just like an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAllBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAllText(const std::string& path, std::string_view text) {
    // The temporary stream is closed at the end of this statement, so the text is in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace vitrino::test
