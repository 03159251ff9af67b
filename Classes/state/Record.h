#pragma once

#include "Classes/state/DataTree.h"

/// Base of the read-only records over one game-data row. A missing field reads as 0, false or the empty text.
class Record : public engine::Object {
public:
    explicit Record(engine::Dictionary* row) : m_row(row) {}

    std::string getUid() const { return text("uid"); }
    std::string getName() const { return localized("name"); }

protected:
    int number(const char* key) const { return tree::getInt(m_row, key); }
    bool flag(const char* key) const { return tree::getBool(m_row, key); }
    std::string text(const char* key) const { return tree::getText(m_row, key); }
    std::string localized(const char* key) const { return tree::getLocalized(m_row, key); }
    engine::Array* list(const char* key) const { return tree::getArray(m_row, key); }

private:
    engine::Ref<engine::Dictionary> m_row;
};
