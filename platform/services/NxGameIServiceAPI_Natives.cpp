// The player service's answers.
#include "platform/jni/JavaText.h"
#include "platform/services/NxGameIServiceAPI.h"

namespace {

using Handler = NxGameIServiceAPIHandler;

template <class Operation, class... Args>
void answer(Operation operation, const Args&... args) {
    if (Handler* handler = NxGameIServiceAPI::sharedInstance()->getHandler())
        (handler->*operation)(args...);
}

} // namespace

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerRegisterToRealm(JNIEnv*, jclass, jboolean ok,
                                                                          jboolean isNew) {
    answer(&Handler::onNxGameIServiceAPI_PlayerRegisterToRealm, ok, isNew);
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerGetMetaByKey(JNIEnv* env, jclass, jboolean ok,
                                                                       jstring json) {
    answer(&Handler::onNxGameIServiceAPI_PlayerGetMetaByKey, ok, jni::toText(env, json));
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerSetMetaByKey(JNIEnv*, jclass, jboolean ok) {
    answer(&Handler::onNxGameIServiceAPI_PlayerSetMetaByKey, ok);
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerSetMetaExtensionByKey(JNIEnv* env, jclass, jboolean ok,
                                                                                jstring first, jstring second) {
    answer(&Handler::onNxGameIServiceAPI_PlayerSetMetaExtensionByKey, ok, jni::toText(env, first),
           jni::toText(env, second));
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerClearMetaByKey(JNIEnv* env, jclass, jboolean ok,
                                                                         jstring text) {
    answer(&Handler::onNxGameIServiceAPI_PlayerClearMetaByKey, ok, jni::toText(env, text));
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onCounter(JNIEnv* env, jclass, jboolean ok, jstring name,
                                                            jint value) {
    answer(&Handler::onNxGameIServiceAPI_Counter, ok, jni::toText(env, name), value);
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onEventList(JNIEnv* env, jclass, jboolean ok, jstring json) {
    answer(&Handler::onNxGameIServiceAPI_EventList, ok, jni::toText(env, json));
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onEventApply(JNIEnv*, jclass, jboolean ok, jint eventId,
                                                               jint value) {
    answer(&Handler::onNxGameIServiceAPI_EventApply, ok, eventId, value);
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerRegisterToKakao(JNIEnv*, jclass, jboolean ok,
                                                                          jboolean isNew) {
    answer(&Handler::onNxGameIServiceAPI_PlayerRegisterToKakao, ok, isNew);
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerGetMetaByKakaoId(JNIEnv* env, jclass, jboolean ok,
                                                                           jstring json, jstring kakaoId) {
    answer(&Handler::onNxGameIServiceAPI_PlayerGetMetaByKakaoId, ok, jni::toText(env, json),
           jni::toText(env, kakaoId));
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onSendPaymentToKakao(JNIEnv*, jclass, jboolean ok) {
    answer(&Handler::onNxGameIServiceAPI_SendPaymentToKakao, ok);
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerRegisterToFacebook(JNIEnv*, jclass, jboolean ok,
                                                                             jboolean isNew) {
    answer(&Handler::onNxGameIServiceAPI_PlayerRegisterToFacebook, ok, isNew);
}

JNIEXPORT void Java_zz_velbrook_NxGameIServiceAPI_onPlayerGetMetaByFacebookId(JNIEnv* env, jclass, jboolean ok,
                                                                              jstring json, jstring facebookId) {
    answer(&Handler::onNxGameIServiceAPI_PlayerGetMetaByFacebookId, ok, jni::toText(env, json),
           jni::toText(env, facebookId));
}

} // extern "C"
