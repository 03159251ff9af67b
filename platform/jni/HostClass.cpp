#include "platform/jni/HostClass.h"

#include "engine/core/Log.h"

namespace jni {
namespace {

/// The JNI types of HostClass::Result's alternatives, in their order.
constexpr const char* kResultTypes[] = {"V", "Z", "I", "J", "D", "Ljava/lang/String;"};

/// Makes the call that suits the result's type.
struct Caller {
    JNIEnv* env;
    jclass type;
    jmethodID id;
    const jvalue* args;

    void operator()(std::monostate) const { env->CallStaticVoidMethodA(type, id, args); }
    void operator()(bool& result) const { result = env->CallStaticBooleanMethodA(type, id, args) != JNI_FALSE; }
    void operator()(int& result) const { result = env->CallStaticIntMethodA(type, id, args); }
    void operator()(int64_t& result) const { result = env->CallStaticLongMethodA(type, id, args); }
    void operator()(double& result) const { result = env->CallStaticDoubleMethodA(type, id, args); }
    void operator()(std::string& result) const {
        const jobject string = env->CallStaticObjectMethodA(type, id, args);
        if (!env->ExceptionCheck())
            result = toText(env, static_cast<jstring>(string));
    }
};

} // namespace

std::optional<HostClass::Result> HostClass::invoke(const char* name, Result result,
                                                   std::initializer_list<Argument> args) const {
    std::string signature = "(";
    for (const Argument& arg : args)
        signature += arg.type;
    signature.append(")").append(kResultTypes[result.index()]);

    engine::JavaStaticMethod method;
    if (!findJavaStaticMethod(method, name, signature.c_str()))
        return std::nullopt;
    JNIEnv* env = method.env;

    // The rendering thread never returns to Java, so only this frame frees the arguments and the result.
    constexpr jint kSpareReferences = 4;
    if (env->PushLocalFrame(static_cast<jint>(args.size()) + kSpareReferences) == JNI_OK) {
        std::vector<jvalue> values;
        for (const Argument& arg : args) {
            jvalue& value = values.emplace_back(arg.plain);
            if (arg.text)
                value.l = toJava(env, *arg.text);
            else if (arg.texts)
                value.l = toJava(env, *arg.texts);
            if (env->ExceptionCheck())
                break;
        }
        if (!env->ExceptionCheck())
            std::visit(Caller{env, method.classRef, method.methodId, values.data()}, result);
        env->PopLocalFrame(nullptr);
    }
    const auto exception = engine::JavaVm::takeException(env);
    env->DeleteLocalRef(method.classRef);
    if (exception) {
        engine::log::warning(m_tag, "%s threw %s", name, exception->c_str());
        return std::nullopt;
    }
    return result;
}

} // namespace jni
