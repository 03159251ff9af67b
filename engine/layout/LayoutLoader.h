#pragma once

#include "engine/layout/LoaderRegistry.h"

namespace engine {

/// The loader of the node class `T`. A game gives each of its loaders a name: `using ShopLayoutLoader = …<Shop>`.
template <class T>
struct LayoutLoader {
    /// Lets every layout read from now on use `className` as a type.
    static LoaderFor<T> registerAs(const std::string& className) {
        return LoaderRegistry::shared().add<T>(className);
    }
};

} // namespace engine
