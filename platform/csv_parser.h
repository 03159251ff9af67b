#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum enclosure_type_t : int {
    ENCLOSURE_NONE = 1,
    ENCLOSURE_REQUIRED = 2, ///< the cells are the enclosed texts
    ENCLOSURE_OPTIONAL = 3, ///< a cell may be enclosed
};

/// Reads delimited text one row at a time, from a file or from memory.
class csv_parser {
public:
    using Row = std::vector<std::string>;

    bool init(const char* path);
    /// Takes the file over, and closes it in the end.
    bool init(FILE* file);
    /// The bytes stay the caller's, and must outlive the reading.
    bool initWithBuffer(const char* bytes, size_t length);

    // A zero character changes nothing.
    void set_enclosed_char(char character, enclosure_type_t type);
    void set_field_term_char(char character);
    void set_line_term_char(char character);
    /// The number of rows that each `init` drops.
    void dropFirstRows(int count) { m_linesToSkip = count; }

    Row get_row();
    bool has_more_rows() const { return m_moreRows; }
    /// Rows read since the last `init`, not counting the dropped ones.
    int rowsRead() const { return m_recordCount; }

private:
    struct Release {
        void operator()(FILE* file) const { std::fclose(file); }
        void operator()(char* text) const { std::free(text); }
    };

    void close();
    std::string _read_single_line();
    Row _get_fields_without_enclosure(std::string_view line) const;
    Row _get_fields_with_enclosure(std::string_view line) const;
    Row _get_fields_with_optional_enclosure(std::string_view line) const;
    void _skip_lines();

    char m_enclosure = 0;
    char m_escape = '\\';
    char m_fieldTerminator = ',';
    char m_lineTerminator = '\n';
    int m_linesToSkip = 0;
    int m_recordCount = 0;
    std::unique_ptr<FILE, Release> m_file;
    std::unique_ptr<char, Release> m_fileName;
    std::string_view m_unread;
    enclosure_type_t m_enclosureType = ENCLOSURE_NONE;
    bool m_moreRows = false;
};
