package zz.velbrook;

import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;

/** The image picker. The desktop has no gallery, so the answer is an empty path. */
public final class NxGameImagePicker {
    public static void pickImageToFile(String path, int size) {
        HostLog.call(path, size);
        Host.answer(() -> onNxGameImagePickerResult(""));
    }

    private static native void onNxGameImagePickerResult(String path);
}
