/*
 * Turns a text such as `play(hero, jump)` into a command by cutting out the bracketed list,
 * splitting it at commas and trimming each part.
 */
#include "framework/KeloCommand.h"

#include "framework/strutil.h"

bool extractWrap(std::string& inner, const std::string& text, char open, char close, std::string* before,
                 std::string* after) {
    const size_t start = text.find(open);
    // In `play(hero, jump)` the brackets are at 4 and 15, so the 10 characters from 5 on are the
    // inner part. For `a(b(c))` it is `b(c`, as the first closing bracket counts.
    const size_t end = start == std::string::npos ? start : text.find(close, start + 1);
    if (end == std::string::npos)
        return false;
    const std::string whole = text; // it may be one of the results
    inner = whole.substr(start + 1, end - start - 1);
    if (before)
        *before = whole.substr(0, start);
    if (after)
        *after = whole.substr(end + 1);
    return true;
}

KeloCommand* KeloCommand::createFromCommandText(const std::string& text, engine::Node* node) {
    std::string name, list;
    // Text after the closing bracket is not asked for and is dropped silently.
    if (!extractWrap(list, text, '(', ')', &name))
        return nullptr;
    Arguments arguments = strutil::split(list, ",");
    for (std::string& argument : arguments)
        argument = strutil::trim(argument);
    KeloCommand* command = engine::create<KeloCommand>();
    // The name is trimmed first, since init looks for "@" only at the very start.
    command->init(strutil::trim(name), std::move(arguments), node);
    return command;
}

void KeloCommand::init(const std::string& name, Arguments arguments, engine::Node* node) {
    m_name = name.starts_with('@') ? name.substr(1) : name;
    m_arguments = std::move(arguments);
    setNode(node);
}
