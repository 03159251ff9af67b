#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
long g_liveCount = 0;

// Never destroyed: what is pooled at exit may need a GL context that has already gone.
std::vector<Ref<Object>>& held() {
    static auto* objects = new std::vector<Ref<Object>>;
    return *objects;
}
} // namespace

Object::Object() {
    ++g_liveCount;
}

Object::~Object() {
    --g_liveCount;
}

long Object::liveCount() {
    return g_liveCount;
}

void Object::dropRef() const {
    if (--m_refs > 0)
        return;
    // A destructor may take and drop a passing reference to its own object.
    constexpr int kDying = 1 << 30;
    m_refs = kDying;
    delete this;
}

void pool::add(Object* object) {
    if (object)
        held().emplace_back(object);
}

void pool::drain() {
    // Destructors may pool further objects.
    while (!held().empty())
        std::exchange(held(), {}).clear();
}

} // namespace engine
