#pragma once

#include "platform/HandlerSlot.h"
#include "platform/HostText.h"

extern "C" void NxGIPickImageToFile(const char* path, int size);

class NxGameImagePickerHandler : public HostHandler {
public:
    virtual void onImagePickerResult(std::string path) = 0;
};

/// Lets the player pick a picture, which the host stores in a file.
class NxGameImagePicker {
public:
    static NxGameImagePicker* sharedInstance();
    virtual ~NxGameImagePicker() = default;

    /// The handler stays until the next request replaces it.
    void pickImageToFile(NxGameImagePickerHandler* handler, HostText path, int size = 0);
    NxGameImagePickerHandler* getHandler() const { return m_handler.get(); }

private:
    HandlerSlot<NxGameImagePickerHandler> m_handler;
};
