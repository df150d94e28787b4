/*
 * Steps through the sprites of UIArray in a routine that OnEnable starts and that adds up frame
 * time until an interval has passed. OnDisable only clears isRun, which the routine checks on its
 * next pass.
 */
#include "game/ui/widgets/PlayGif.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace lumora {

void PlayGif::Start() {
    if (playSpeed <= 0.0F) {
        // A stopped clock would divide by zero: one frame a second instead.
        Log::Error("PlayGif: playSpeed must be above 0 on " + GetObject().Name());
        playSpeed = 1.0F;
    }
    interval = 1.0F / playSpeed;
}

void PlayGif::OnEnable() {
    // A speed of 10 gives 0.1 s; zero or less leaves interval as it was.
    if (playSpeed > 0.0F) interval = 1.0F / playSpeed;
    m_Image = GetObject().GetComponent<Image>();
    isRun = true;
    timer = 0.0F;
    m_Routine = StartRoutine(Run());
}

void PlayGif::OnDisable() { isRun = false; }

Routine PlayGif::Run() {
    std::size_t i = 0;
    while (isRun) {
        timer += Time::DeltaTime();
        if (timer >= interval) {
            timer = 0.0F;
            // Reached with an empty list, or one interval after the last sprite when Loop is off.
            if (i >= UIArray.size()) co_return;
            if (Image* const image = m_Image.Get()) image->SetSprite(UIArray[i]);
            ++i;
            if (Loop && i >= UIArray.size()) i = 0;
        }
        co_await NextFrame{};
    }
}

} // namespace lumora
