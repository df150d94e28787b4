#pragma once
// The launch's loading popup: a consent switch, a two-speed progress bar and a
// start button. It closes once the SDK is ready, the first user record has
// come and the bar has run (in any order); its closing sets the stored
// "loadFinish" to 1, which resumes the board. A failed start-up or user record,
// or none within loadTimeout, shows the reload group, whose button sends the
// SDK's init again.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

class Image;
class Object;
class Toggle;

class LoadingPopUp : public PopUp, public PopUpClass<LoadingPopUp> {
public:
    static constexpr const char* kClassName = "LoadingPopUp";
    static constexpr const char* kResourcePath = "PopUpWeb/LoadingPopUp";
    // Encrypted marks: the consent switch (default on) and "started once".
    static constexpr const char* kToggleMark = "m_toggle";
    static constexpr const char* kFirstStartMark = "firststart";
    static constexpr float kBarFirstStop = 0.9f;

    // The SDK reported ready; the first user record arrived. Class-wide: they
    // outlive the popup's instance.
    static inline bool loadfinsh = false;
    static inline bool loadinfofinsh = false;

    static LoadingPopUp* Show();
    static void RegisterKind();
    // The error report of a failed answer, without the toast.
    static void ShowToastNetError(const std::string& json, const std::string& interfaceName);

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnDestroy() override;

    void OnAppStart(const std::string& json);
    void LoadOnUserInfo(const std::string& json);
    void PushFinsh(const std::string& json);
    void CheckOnLoadCompleted();
    void ReloadInit();
    void startOnclick();
    void LoadToggle(bool on);

    [[nodiscard]] float SliderValue() const { return m_SliderValue; }
    [[nodiscard]] bool IsCompletedSlider() const { return isCompletedSlider; }
    [[nodiscard]] bool ReloadShown() const;
    [[nodiscard]] const std::string& PushJson() const { return pushjson; }

    float duration_0to90 = 1.3f;
    float duration_90to100 = 0.9f;
    // Seconds to wait for "init_Finish" and the first user record (template
    // "loadTimeout"): an SDK that never answers shows the reload group then,
    // as an error answer does, instead of keeping the launch waiting.
    float loadTimeout = 15.0f;

private:
    using SdkEvent = Event<const std::string&>;
    void FindViewElements();
    void SetSlider(float value);
    void StartSlider();
    void StopSlider();
    void ShowBar(bool shown);
    void SetStartInteractable(bool on);
    void ApplyPushText();
    Routine SliderAnimation();
    void StartAnswerGuard();
    Routine AnswerGuard();
    // The reload group in place of the bar's "Loading..." line, and back.
    void ShowReload();
    void HideReload();

    bool isCompletedSlider = false;
    float m_SliderValue = 0.0f;
    std::string pushjson;
    std::optional<VelquinCurrentcyAdSingle> m_currAdSingle;
    RoutineHandle m_SliderRoutine;
    RoutineHandle m_AnswerGuard;

    Ref<Object> m_Slider;
    Ref<Image> m_SliderFill;
    Ref<Object> m_reload;
    Ref<Object> m_LoadingText;
    Ref<Object> m_reloadBtn;
    Ref<Toggle> m_toggle;
    Ref<Object> m_startset;
    Ref<Object> m_startBtn;

    SdkEvent* m_InitEvent = nullptr;
    SdkEvent* m_UserInfoEvent = nullptr;
    SdkEvent* m_PushEvent = nullptr;
    SdkEvent::Token m_InitToken = 0;
    SdkEvent::Token m_UserInfoToken = 0;
    SdkEvent::Token m_PushToken = 0;
};

} // namespace lumora
