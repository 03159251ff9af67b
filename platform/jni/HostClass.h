#pragma once

#include "engine/core/JavaVm.h"
#include "platform/jni/JavaText.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <variant>

namespace jni {

/// A Java class of the host. Calls its static methods, with the JNI signature made from the C++ types: bool, int,
/// int64_t, double, text (a null pointer is a null string) and list of texts.
///
/// A call fails when the VM, the class or the method is missing or the method throws. That is logged under the
/// class's own name, and the call gives its failure value.
class HostClass {
public:
    explicit constexpr HostClass(const char* path)
        : m_path(path), m_tag(path + std::string_view(path).rfind('/') + 1) {}

    /// Calls a void method; false on failure.
    template <class... Args>
    bool call(const char* name, const Args&... args) const {
        return invoke(name, std::monostate(), {Argument(args)...}).has_value();
    }
    /// Calls a method with a result; false, 0 or "" on failure.
    template <class T, class... Args>
    T get(const char* name, const Args&... args) const {
        return getOr(T(), name, args...);
    }
    template <class T, class... Args>
    T getOr(T failure, const char* name, const Args&... args) const {
        std::optional<Result> result = invoke(name, T(), {Argument(args)...});
        return result ? std::get<T>(std::move(*result)) : std::move(failure);
    }

    bool findJavaStaticMethod(engine::JavaStaticMethod& method, const char* name, const char* signature) const {
        return engine::JavaVm::findStaticMethod(method, m_path, name, signature, m_tag);
    }

private:
    struct Argument {
        explicit Argument(bool value) : type("Z"), plain{.z = value} {}
        explicit Argument(int value) : type("I"), plain{.i = value} {}
        explicit Argument(int64_t value) : type("J"), plain{.j = value} {}
        explicit Argument(double value) : type("D"), plain{.d = value} {}
        explicit Argument(const char* value) {
            if (value)
                text = value;
        }
        explicit Argument(const std::string& value) : text(value) {}
        explicit Argument(const std::vector<std::string>& value) : type("[Ljava/lang/String;"), texts(&value) {}

        const char* type = "Ljava/lang/String;";
        jvalue plain{.l = nullptr};
        std::optional<std::string_view> text;
        const std::vector<std::string>* texts = nullptr;
    };
    using Result = std::variant<std::monostate, bool, int, int64_t, double, std::string>;

    /// `result` comes in holding the type that the method returns.
    std::optional<Result> invoke(const char* name, Result result, std::initializer_list<Argument> args) const;

    const char* m_path;
    const char* m_tag;
};

} // namespace jni
