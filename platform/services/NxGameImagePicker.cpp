#include "platform/services/NxGameImagePicker.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kImagePicker("zz/velbrook/NxGameImagePicker");
} // namespace

void NxGIPickImageToFile(const char* path, int size) {
    kImagePicker.call("pickImageToFile", path, size);
}

NxGameImagePicker* NxGameImagePicker::sharedInstance() {
    static auto* instance = new NxGameImagePicker;
    return instance;
}

void NxGameImagePicker::pickImageToFile(NxGameImagePickerHandler* handler, HostText path, int size) {
    m_handler = handler;
    NxGIPickImageToFile(path, size);
}

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameImagePicker_onNxGameImagePickerResult(JNIEnv* env, jclass, jstring path) {
    if (NxGameImagePickerHandler* handler = NxGameImagePicker::sharedInstance()->getHandler())
        handler->onImagePickerResult(jni::toText(env, path));
}

} // extern "C"
