#pragma once

#include "engine/widgets/MenuItem.h"

#include <map>

namespace engine {

/// Where a call was written. Clang 14 has no std::source_location.
struct CallSite {
    static CallSite here(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                         int line = __builtin_LINE()) {
        return {file, function, line};
    }

    const char* file;
    const char* function;
    int line;
};

/// The members and selectors that an object offers to a layout, by name.
class Bindings {
public:
    /// A node of another type is logged, with the place of this call, and leaves the member null.
    template <class T>
    void member(const std::string& name, Ref<T>& field, CallSite where = CallSite::here()) {
        m_members[name] = {[&field](Node* node) -> bool { return field = dynamic_cast<T*>(node); }, where};
    }

    /// The method takes nothing, or the sender as a `Node*`. Its object stays alive while it runs.
    template <class T, class Method>
    void selector(const std::string& name, T* target, Method method) {
        m_selectors[name] = [target, method]([[maybe_unused]] Node* sender) {
            const Ref<Object> keep = target;
            if constexpr (std::invocable<Method, T*>)
                std::invoke(method, target);
            else
                std::invoke(method, target, sender);
        };
    }
    void selector(const std::string& name, Selector selector) { m_selectors[name] = std::move(selector); }

    /// Whether the name is known; it counts as handled even when the node will not do.
    bool assign(const std::string& name, Node* node);
    Selector find(const std::string& name) const;
    /// Logs each member that was never assigned.
    void reportMissing() const;

private:
    struct Member {
        std::function<bool(Node*)> store;
        CallSite where;
        bool offered = false;
    };

    std::map<std::string, Member> m_members;
    std::map<std::string, Selector> m_selectors;
};

/// A node of a layout, or the owner of one, that takes members and answers selectors.
class LayoutBindable {
public:
    virtual ~LayoutBindable() = default;

    virtual void bindLayout(Bindings& /*b*/) {}
    /// For names that cannot be listed beforehand; asked when `bindLayout` did not list the name.
    virtual bool assignMember(const std::string& /*name*/, Node* /*node*/) { return false; }
    /// The same for a timeline's call keyframe. `root` is what the result will receive.
    virtual Selector resolveCall(const std::string& /*name*/, Node* /*root*/) { return {}; }
};

} // namespace engine
