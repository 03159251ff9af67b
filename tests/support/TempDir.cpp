/*
 * Makes a uniquely named folder, resolves file names against it and deletes the tree at the end.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "quimbo-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so the pattern is the real path only after this call.
    if (!mkdtemp(pattern.data()))
        std::abort();
    m_path = pattern;
}

TempDir::~TempDir() {
    // With an error code, `remove_all` reports failures without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& content) const {
    const auto file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempDir::read(const std::string& name) const {
    std::ostringstream text;
    // A missing file reads as an empty string.
    text << std::ifstream(m_path / name, std::ios::binary).rdbuf();
    return text.str();
}
