// The activity's reports that reach into the rules.
#include "Classes/state/DataManager.h"
#include "platform/PlatformHelper.h"
#include "platform/TapjoyCredit.h"

#include <jni.h>

extern "C" {

// Runs on each focus report the activity sends, whatever took the focus away, so
// invitationConfirmed can also be called with no invitation sent.
JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_nativeOnWindowFocus(JNIEnv*, jclass) {
    DataManager::sharedManager()->invitationConfirmed();
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onGATapJoyCharged(JNIEnv*, jclass, jint amount) {
    TapjoyCredit::receive(amount);
}

JNIEXPORT void Java_zz_velbrook_revadevirivir_base_GameActivity_onEligibleAllContents(JNIEnv*, jclass,
                                                                                      jboolean eligible) {
    // Ends the round trip that checkEligibleAllContents begins, handing the answer to the helper's
    // delegate.
    PlatformHelper::sharedHelper()->onEligibleAllContents(eligible);
}

} // extern "C"
