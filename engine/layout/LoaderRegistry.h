#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <memory>
#include <variant>

namespace engine {

/// How a layout makes one class of node. The properties of the engine's own classes apply to all that derive from
/// them; a loader lists only what its class adds or treats differently.
struct Loader {
    /// A `Node*` is the root of the layout file that the property names.
    using Value = std::variant<std::monostate, bool, int, float, std::string, Size, Node*>;
    struct Property {
        std::string name;
        /// Says by its type what is expected.
        Value kind;
        std::function<void(Node&, const Value&)> set;
    };

    std::function<Node*()> create;
    std::vector<Property> properties;
};

/// Lists the properties of a loader for class `T`.
template <class T>
class LoaderFor {
public:
    explicit LoaderFor(std::shared_ptr<Loader> loader) : m_loader(std::move(loader)) {}

    /// `property("direction", &Bar::setDirection)`
    template <class Class, class V>
    LoaderFor& property(const std::string& name, void (Class::*setter)(V)) {
        return property<std::decay_t<V>>(name, std::function<void(T&, std::decay_t<V>)>(setter));
    }
    /// `property<float>("zoom", [](View& view, float zoom) { … })`
    template <class V>
    LoaderFor& property(const std::string& name, std::type_identity_t<std::function<void(T&, V)>> setter) {
        m_loader->properties.push_back({name, V{}, [setter](Node& node, const Loader::Value& value) {
                                            setter(static_cast<T&>(node), std::get<V>(value));
                                        }});
        return *this;
    }
    /// Accepts the property and does nothing with it.
    LoaderFor& ignore(const std::string& name) {
        m_loader->properties.push_back({name, {}, {}});
        return *this;
    }

private:
    std::shared_ptr<Loader> m_loader;
};

/// The loaders by the class name that layouts use. The first loader of a name stays for the whole run.
class LoaderRegistry {
public:
    /// Starts out with the engine's own classes.
    static LoaderRegistry& shared();

    /// Makes the node with `T::create()` if there is one, else with `engine::create<T>()`.
    template <class T>
    LoaderFor<T> add(const std::string& name) {
        return add<T>(name, []() -> T* {
            if constexpr (requires { static_cast<T* (*)()>(&T::create); })
                return T::create();
            else
                return engine::create<T>();
        });
    }
    template <class T>
    LoaderFor<T> add(const std::string& name, std::type_identity_t<std::function<T*()>> create) {
        const auto loader = std::make_shared<Loader>(Loader{std::move(create), {}});
        m_loaders.emplace(name, loader);
        return LoaderFor<T>(loader);
    }

    const Loader* find(const std::string& name) const;

private:
    LoaderRegistry();

    std::map<std::string, std::shared_ptr<Loader>> m_loaders;
};

} // namespace engine
