/*
 * Keeps an object's named fields and selectors: nodes are stored into the fields by name, and what
 * does not fit or never arrives is logged with the place where it was registered.
 */
#include "engine/layout/Bindings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

void logFailure(const CallSite& where) {
    log::error("assert", "%s function:%s line:%d", where.file, where.function, where.line);
}

} // namespace

bool Bindings::assign(const std::string& name, Node* node) {
    const auto found = m_members.find(name);
    if (found == m_members.end())
        return false;
    // Set before the store, so a node of the wrong type is logged once here and not again by
    // reportMissing.
    found->second.offered = true;
    if (!found->second.store(node))
        logFailure(found->second.where);
    return true;
}

Selector Bindings::find(const std::string& name) const {
    const auto found = m_selectors.find(name);
    return found == m_selectors.end() ? nullptr : found->second;
}

void Bindings::reportMissing() const {
    for (const auto& [name, member] : m_members)
        if (!member.offered)
            logFailure(member.where);
}

} // namespace engine
