#pragma once

#include "framework/KeloCommand.h"

/// The commands of one script, in order: `@tag(hero); play(hero, jump)`.
class KeloCommandSet : public engine::Object {
public:
    /// Pooled; null when the text does not start with "@" or holds no command. Each piece that is no command is
    /// appended to `errors`, if given.
    static KeloCommandSet* createFromKeloCommandText(const std::string& text, std::vector<std::string>* errors,
                                                     engine::Node* node);

    void add(KeloCommand* command);
    const std::vector<engine::Ref<KeloCommand>>& getCommands() const { return m_commands; }

private:
    std::vector<engine::Ref<KeloCommand>> m_commands;
};
