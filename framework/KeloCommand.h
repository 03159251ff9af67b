#pragma once

#include "engine/core/Object.h"
#include "framework/WeakNode.h"

#include <string>
#include <vector>

/// Finds the first `open` and the first `close` after it, and gives what lies between, before and after them.
/// False, changing nothing, when either is missing.
bool extractWrap(std::string& inner, const std::string& text, char open, char close, std::string* before = nullptr,
                 std::string* after = nullptr);

/// One command of a layout's script, such as `play(hero, jump)`, and the node that it acts on.
class KeloCommand : public engine::Object {
public:
    using Arguments = std::vector<std::string>;

    /// Pooled; null when the text is no command. There is no quoting, escaping or nesting.
    static KeloCommand* createFromCommandText(const std::string& text, engine::Node* node);
    /// A leading "@" of the name is dropped.
    void init(const std::string& name, Arguments arguments, engine::Node* node);
    void init(const std::string& name, engine::Node* node) { init(name, {}, node); }

    const std::string& getName() const { return m_name; }
    const Arguments& getArguments() const { return m_arguments; }
    /// Null once the node has been destroyed.
    engine::Node* getNode() const { return m_node.get(); }
    void setNode(engine::Node* node) { m_node = node; }

private:
    std::string m_name;
    Arguments m_arguments;
    WeakNode m_node;
};
