#include "platform/services/NxGameBoard.h"

#include "platform/jni/HostClass.h"

namespace {
constexpr jni::HostClass kBoard("zz/velbrook/NxGameBoard");

const char* orEmpty(const char* text) {
    return text ? text : "";
}
} // namespace

void NxGBShowBoardPage(const char* board, const char* itemId, const char* title, const char* pictureUrl, bool flag,
                       const char* userName, const char* userLevel, const char* userPictureUrl) {
    kBoard.call("showBoardPage", board, itemId, title, orEmpty(pictureUrl), flag, orEmpty(userName),
                orEmpty(userLevel), orEmpty(userPictureUrl));
}

void NxGBHideBoardPage() {
    kBoard.call("hideBoardPage");
}

NxGameBoard* NxGameBoard::sharedInstance() {
    static auto* instance = new NxGameBoard;
    return instance;
}

extern "C" {

JNIEXPORT void Java_zz_velbrook_NxGameBoard_onNxGameBoardViewClose(JNIEnv*, jclass) {
    NxGameBoard::sharedInstance()->onBoardViewClose();
}

} // extern "C"
