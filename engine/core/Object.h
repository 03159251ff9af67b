#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of everything that is reference-counted. An object is born with no reference and is deleted when the last
/// `Ref` to it goes. Engine thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int refCount() const { return m_refs; }
    /// How many objects exist, for finding leaks.
    static long liveCount();

private:
    template <class>
    friend class Ref;
    void addRef() const { ++m_refs; }
    void dropRef() const;

    mutable int m_refs = 0;
};

/// An owning pointer to an `Object`. Converts to and from a plain pointer, which owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object)
            static_cast<const Object*>(m_object)->addRef();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    void reset() {
        if (T* object = std::exchange(m_object, nullptr))
            static_cast<const Object*>(object)->dropRef();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// The autorelease pool: holds references until the end of the frame.
namespace pool {
void add(Object* object);
/// Gives up everything held. The director calls it after each frame.
void drain();
} // namespace pool

/// A new object, owned by the result.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return new T(std::forward<Args>(args)...);
}

/// Keeps an object alive until the end of the frame, so that it can be passed on as a plain pointer.
template <class T>
T* pooled(const Ref<T>& object) {
    pool::add(object.get());
    return object.get();
}

/// A new pooled object: constructed with `args`, then its `init()` is called if it has one. Null when that fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = make<T>(std::forward<Args>(args)...);
    if constexpr (requires { object->init(); }) {
        if (!object->init())
            return nullptr;
    }
    return pooled(object);
}

} // namespace engine
