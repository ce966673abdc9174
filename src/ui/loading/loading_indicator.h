#pragma once

#include <functional>

#include "platform/scene/tween.h"
#include "platform/widgets/view.h"

namespace Norvik::inline UI {

/// A pulsing circle with an icon and an optional percentage. It stays long enough not to flicker.
class NV_LoadingIndicator final : public Component {
public:
    /// From 0 to 1.
    using ProgressProvider = std::function<float()>;

    /// Unless `clearScheduledHide`, a hide that was asked for while it was inactive or fading out follows.
    void Show(bool clearScheduledHide);
    /// Fades out once `minimumDuration` allows. While it is inactive, the hide is kept for the next show.
    void Hide(std::function<void()> callback = {});
    void SetProgressProvider(ProgressProvider provider);

    void Play();
    void Stop();
    void Setup();
    void Resize();
    /// Takes the progress text as the template, in which "{0}" stands for the percentage.
    void Initialize();
    Object& RT() const { return GetObject(); }

    Event<> OnResize;

    bool startOnCreated = true;
    float pulsingMinScale = 1;
    float pulsingMaxScale = 1.25F;
    float pulsingDuration = 1.2F;
    Ease easeType = Ease::Linear;
    float spacing = 8;
    float fadeInDuration = 0.15F;
    float fadeOutDuration = 0.25F;
    /// From a show to the end of the fade-out.
    float minimumDuration = 1;

    Ref<Object> contentRT;
    Ref<Object> pulsingCircleRT;
    Ref<Object> nvIconRT;
    Ref<Text> progressText;
    Ref<AlphaGroup> canvasGroup;

private:
    void OnCreated() override;
    void OnFrame() override;

    void Appear();
    Task<> FadeOutAfter(float delay);
    void FinishHide();

    ProgressProvider progressProvider;
    std::string progressTextTemplate;
    bool isPlaying = false;
    bool showRequested = false;
    float playingTime = 0;
    /// A hide that is asked for and not carried out yet: the callbacks of all who asked.
    std::optional<std::vector<std::function<void()>>> scheduledHideCommand;
    Task<> hideWait;
    Tween fadeOut;
};

/// As large as its circle and text, in the centre of its parent.
View LoadingIndicatorView(NV_LoadingIndicator& indicator);

}  // namespace Norvik::inline UI
