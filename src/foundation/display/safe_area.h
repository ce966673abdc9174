#pragma once

#include "foundation/display/fix_scale_factor.h"

namespace Norvik {

/// The base of a component that makes room for a notch or a system bar, and does so again when the scale changes.
class SafeAreaFollower : public Component {
public:
    virtual void UpdateView(float scaleFactor) = 0;

    /// Unless set, the nearest one at or above the object.
    Ref<FixScaleFactor> fixScaleFactor;

private:
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled.Reset(); }

    Scope whileEnabled;
};

/// Stands behind an element at the top of the screen, and also covers the strip above the safe area.
class SafeAreaFill final : public SafeAreaFollower {
public:
    void UpdateView();
    void UpdateView(float scaleFactor) override;

    Ref<Object> target;

private:
    void OnStart() override { UpdateView(); }
};

enum class BasicAlignment { Left = 1, Top = 2, Right = 4, Bottom = 8 };

/// Lays a bar along one edge, and grows it by that edge's unsafe inset.
class NV_SizeDeltaRespectSafeArea final : public SafeAreaFollower {
public:
    NV_SizeDeltaRespectSafeArea(BasicAlignment alignment, float size) : alignment(alignment), size(size) {}

    /// Does nothing on a canvas without `FixScaleFactor`.
    void UpdateView();
    void UpdateView(float scaleFactor) override;

    BasicAlignment alignment;
    /// In points, without the inset.
    float size;

private:
    void OnStart() override { UpdateView(); }
};

}  // namespace Norvik
