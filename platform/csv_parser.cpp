#include "platform/csv_parser.h"

#include <cstring>

void csv_parser::close() {
    m_file.reset();
    m_fileName.reset();
    m_unread = {};
    m_moreRows = false;
}

bool csv_parser::init(const char* path) {
    close();
    if (!path || !*path) {
        std::fprintf(stderr, "Fatal error : invalid input file %s\n", "");
        return false;
    }
    std::unique_ptr<char, Release> name(strdup(path));
    if (!name) {
        std::fprintf(stderr, "Fatal error : unable to allocate memory for file name buffer %s\n", path);
        return false;
    }
    FILE* file = std::fopen(path, "r");
    if (!file) {
        std::fprintf(stderr, "Fatal error : unable to open input file %s\n", path);
        return false;
    }
    init(file);
    m_fileName = std::move(name);
    return true;
}

bool csv_parser::init(FILE* file) {
    if (!file || file != m_file.get()) {
        close();
        m_file.reset(file);
    }
    if (!file) {
        std::fputs("Fatal error : unable to open input file from file pointer\n", stderr);
        return false;
    }
    std::rewind(file);
    m_moreRows = true;
    _skip_lines();
    return true;
}

bool csv_parser::initWithBuffer(const char* bytes, size_t length) {
    close();
    if (bytes)
        m_unread = {bytes, length};
    m_moreRows = true;
    _skip_lines();
    return true;
}

void csv_parser::set_enclosed_char(char character, enclosure_type_t type) {
    if (!character)
        return;
    m_enclosure = character;
    m_enclosureType = type;
}

void csv_parser::set_field_term_char(char character) {
    if (character)
        m_fieldTerminator = character;
}

void csv_parser::set_line_term_char(char character) {
    if (character)
        m_lineTerminator = character;
}

csv_parser::Row csv_parser::get_row() {
    const std::string line = _read_single_line();
    ++m_recordCount;
    if (line.empty())
        return {};
    Row row = m_enclosureType == ENCLOSURE_REQUIRED ? _get_fields_with_enclosure(line)
              : m_enclosureType == ENCLOSURE_NONE   ? _get_fields_without_enclosure(line)
                                                    : _get_fields_with_optional_enclosure(line);
    for (std::string& cell : row)
        cell.resize(std::strlen(cell.c_str())); // a zero byte ends a cell's text
    return row;
}

std::string csv_parser::_read_single_line() {
    if (!m_file) {
        const size_t end = m_unread.find(m_lineTerminator);
        const std::string line(m_unread.substr(0, end == std::string_view::npos ? end : end + 1));
        m_unread.remove_prefix(line.size());
        m_moreRows = !m_unread.empty();
        return line;
    }
    std::string line;
    for (int byte; (byte = std::fgetc(m_file.get())) != EOF;) {
        line += static_cast<char>(byte);
        if (line.back() == m_lineTerminator)
            break;
    }
    m_moreRows = std::ungetc(std::fgetc(m_file.get()), m_file.get()) != EOF;
    return line;
}

csv_parser::Row csv_parser::_get_fields_without_enclosure(std::string_view line) const {
    if (line.ends_with(m_lineTerminator))
        line.remove_suffix(1);
    Row row;
    for (size_t end; (end = line.find(m_fieldTerminator)) != std::string_view::npos; line.remove_prefix(end + 1))
        row.emplace_back(line.substr(0, end));
    row.emplace_back(line);
    return row;
}

csv_parser::Row csv_parser::_get_fields_with_optional_enclosure(std::string_view line) const {
    Row row = _get_fields_without_enclosure(line);
    for (std::string& cell : row)
        if (cell.size() >= 2 && cell.front() == m_enclosure && cell.back() == m_enclosure)
            cell = cell.substr(1, cell.size() - 2);
    return row;
}

csv_parser::Row csv_parser::_get_fields_with_enclosure(std::string_view line) const {
    Row row;
    bool open = false;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != m_enclosure || (i > 0 && line[i - 1] == m_escape))
            continue;
        if (open)
            row.emplace_back(line.substr(start, i - start));
        start = i + 1;
        open = !open;
    }
    if (row.empty())
        row.emplace_back(line);
    else if (open)
        row.emplace_back(line.substr(start));
    return row;
}

void csv_parser::_skip_lines() {
    for (long long left = std::llabs(m_linesToSkip); left > 0 && m_moreRows; --left)
        _read_single_line();
    m_recordCount = 0;
}
