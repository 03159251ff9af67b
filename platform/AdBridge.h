#pragma once

/// One call for each of the activity's ad methods.
class AdBridge {
public:
    static AdBridge* sharedManager();
    virtual ~AdBridge() = default;

    static void InitAdmob(const char* unit1, const char* unit2, const char* unit3);
    static bool IsAvailable(const char* placement);
    static void Show(const char* placement);
    static void Cache(const char* placement);
    static void Hide(const char* placement);
    static void TransitionViewport();
};
