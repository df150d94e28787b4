#pragma once
// The stand-in's adverts: loads that complete after a delay (filled or not),
// one full-screen advert at a time (rewarded video or interstitial) with a
// countdown and a close button, and a native card over a rectangle until it
// is hidden. Every change is told to the receiver as the real SDK's listener
// messages, in the order the game's adapter expects.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Rect.h"

namespace lumora::desktop {

enum class AdvertUnit { Interstitial, Rewarded, Native };

struct AdvertTiming {
    double loadDelay = 1.0;
    double rewardLength = 15.0;
    double rewardCloseAfter = 5.0;
    double interstitialCloseAfter = 3.0;
    std::string priceInt = "0.0125";
    std::string currency = "USD";
};

// The full-screen advert on show.
struct ShownAdvert {
    AdvertUnit unit = AdvertUnit::Rewarded;
    std::string come;
    double elapsed = 0.0;
    double length = 0.0;     // a rewarded video is earned once elapsed reaches it
    double closeAfter = 0.0; // the close button shows from then on
    // A rewarded video closed before it was watched asks first, as ad
    // networks' players do; the video stands still meanwhile.
    bool askingToClose = false;
    [[nodiscard]] bool Closable() const { return elapsed >= closeAfter; }
    [[nodiscard]] bool Watched() const { return elapsed >= length; }
};

class AdvertDesk {
public:
    // Posts one listener message to the receiver.
    using Post = std::function<void(const std::string& method, const std::string& text)>;

    explicit AdvertDesk(Post post);

    void SetTiming(const AdvertTiming& timing) { m_Timing = timing; }
    [[nodiscard]] const AdvertTiming& Timing() const { return m_Timing; }

    // A load of this unit; filled decides its outcome, told after the load delay.
    void Load(AdvertUnit unit, bool filled);
    [[nodiscard]] bool IsReady(AdvertUnit unit) const;

    // A full-screen advert; without a loaded one the show fails at once.
    void Show(AdvertUnit unit, const std::string& come);
    // Ends the advert on screen; earned only counts for a rewarded video
    // (closing one early forfeits the reward). False when none is shown.
    bool End(bool earned);
    [[nodiscard]] const std::optional<ShownAdvert>& Shown() const { return m_Shown; }

    void ShowNative(const RectF& rect);
    void HideNative();
    [[nodiscard]] const std::optional<RectF>& NativeCard() const { return m_NativeCard; }

    // The close button pressed: ends the advert, or for a rewarded video not
    // yet watched asks "Close the video? The reward will be lost" first.
    // False when no advert shows or its close button does not show yet.
    bool PressClose();
    // The answer to that question: leave ends the video without its reward,
    // otherwise it plays on. False when nothing is asked.
    bool AnswerClose(bool leave);

    // A click in frame pixels (top-left origin) on a frame of this size:
    // the close button (and the question's two buttons) as above, the native
    // card reports a click. True when the stand-in took the click.
    bool Click(float x, float y, float frameWidth, float frameHeight);

    void Tick(double dt);

    // Where the close button of a full-screen advert sits.
    [[nodiscard]] static RectF CloseButton(float frameWidth, float frameHeight);
    // The question's buttons: leave (the reward is lost) and keep watching.
    [[nodiscard]] static RectF LeaveButton(float frameWidth, float frameHeight);
    [[nodiscard]] static RectF StayButton(float frameWidth, float frameHeight);
    static constexpr const char* kCloseQuestion = "Close the video? The reward will be lost";

private:
    struct PendingLoad {
        AdvertUnit unit;
        bool filled;
        double remaining;
    };

    void Finish(const PendingLoad& load);

    Post m_Post;
    AdvertTiming m_Timing;
    std::vector<PendingLoad> m_Loads;
    bool m_Ready[3] = {false, false, false};
    std::optional<ShownAdvert> m_Shown;
    std::optional<RectF> m_NativeCard;
};

} // namespace lumora::desktop
