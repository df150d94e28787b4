#pragma once
// The process-wide audio component: background music, the board's sound
// clips and the stored sound switch "AudioListeneropen" (1 = on, default 1).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/fruit/ManagerList.h"

namespace lumora {

class Object;
class AudioSource;

class AudioManager : public Component {
public:
    // The live component, or a new one from the template "AudioManager"
    // (built in code when the template is missing); kept for the process.
    [[nodiscard]] static AudioManager& Instance();

    AudioClipPtr m_BGM;
    AudioClipPtr m_compound;
    AudioClipPtr m_Gather;
    AudioClipPtr m_launch;
    AudioClipPtr m_popUp;
    // Index 0 for a combo of 2.
    std::vector<AudioClipPtr> combo;
    // The background music has been started (once per process).
    static inline bool play = false;

    // The stored sound switch, read afresh.
    [[nodiscard]] static int AudioListeneropen();
    static void SetAudioListeneropen(int value);

    // Board manager life cycle; no collaborators.
    void Init(Object* worldTrans, Object* uiTrans, const ManagerList& manager);
    void Destroy();

    void PlayCompoundSound();
    void PlayGatherSound();
    void PlayLaunchSound();
    void PlayPopUpSound();
    void PlayComboSound(int times);
    // Pause / resume all audio output and store the switch.
    void StopMusic();
    void StartMusic();

    // Fills any clip still empty with the board's own sound of that name.
    void LoadDefaultClips();

    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] AudioSource* Source();
    void PlayOnce(const AudioClipPtr& clip);

    AudioSource* m_Source = nullptr;
};

} // namespace lumora
