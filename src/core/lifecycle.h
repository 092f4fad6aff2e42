#pragma once

#include "stage/clip.h"

namespace a320 {

/// The life of everything that the flight deck shows and resets without destroying it.
class IManagedDisplayComponent {
public:
    virtual ~IManagedDisplayComponent() = default;

    /// Brings the object to its initial state: at creation, and again at any reset.
    virtual void onCreate() = 0;
    /// Its manager is about to show it.
    virtual void onShow() = 0;
    /// Its manager is about to hide it.
    virtual void onClose() = 0;
};

/// The lifecycle of an object that has none of its own: every operation does nothing.
class ManagedDisplayComponentContainer : public IManagedDisplayComponent {
public:
    void onCreate() override {}
    void onShow() override {}
    void onClose() override {}
};

class ManagedSprite : public Sprite, public ManagedDisplayComponentContainer {};

class ManagedClip : public Clip, public ManagedDisplayComponentContainer {};

/// The base of the display pages and groups, the dials and the panels' readouts.
class Display : public ManagedClip {};

} // namespace a320
