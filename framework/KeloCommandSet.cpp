/*
 * Builds a command set by cutting a script at its semicolons and parsing each piece on its own.
 */
#include "framework/KeloCommandSet.h"

#include "framework/strutil.h"

KeloCommandSet* KeloCommandSet::createFromKeloCommandText(const std::string& text, std::vector<std::string>* errors,
                                                          engine::Node* node) {
    const std::string script = strutil::trim(text);
    // A text without the "@" is not treated as a script, so nothing is added to `errors`.
    if (!script.starts_with('@'))
        return nullptr;
    const auto set = engine::make<KeloCommandSet>();
    // The cut ignores brackets: `@a(b;c)` gives `a(b` and `c)`, which both land in `errors`.
    for (const std::string& piece : strutil::split(script.substr(1), ";")) {
        if (KeloCommand* command = KeloCommand::createFromCommandText(piece, node))
            set->add(command);
        else if (errors)
            errors->push_back(piece);
    }
    // The local reference ends here, so the autorelease pool has to keep the set alive for the
    // caller.
    return set->m_commands.empty() ? nullptr : engine::pooled(set);
}

void KeloCommandSet::add(KeloCommand* command) {
    if (command)
        m_commands.emplace_back(command);
}
