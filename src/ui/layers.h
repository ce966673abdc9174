#pragma once

/// The sorting order of every canvas in the app, from back to front. A window's layer also decides its place on the
/// window stack.
namespace Norvik::inline UI::Layers {

/// The start-up picture and its indicator, which lingers into the next scene and so lies behind that.
inline constexpr int Splash = -200;
inline constexpr int SplashIndicator = -100;

inline constexpr int Scene = 0;
/// Over the felt, and behind every bar and window.
inline constexpr int HiddenTapArea = 50;
/// Flying cards, the melds screen and the like.
inline constexpr int SceneOverlay = 100;
inline constexpr int Banner = 200;
/// Windows that belong to a scene and leave the top bar usable: the score sheets.
inline constexpr int SceneWindows = 300;
inline constexpr int TopBar = 400;
inline constexpr int Menu = 500;
/// Sheets that belong to a scene and cover the top bar.
inline constexpr int SceneSheets = 550;
inline constexpr int EndAnimation = 600;

// The dialog canvas. A window lies above those that can open it.
inline constexpr int GameSettings = 1000;
inline constexpr int OnlineModal = 1100;
/// A promotion in their ad slot opens the customization store.
inline constexpr int SheetsWithAds = 1150;
inline constexpr int CustomizationStore = 1200;
inline constexpr int FloatingStore = 1300;
inline constexpr int BottomSheets = 1400;
inline constexpr int CCPANotice = 1500;
inline constexpr int DeveloperOverlay = 1600;
inline constexpr int Confirmation = 1700;

/// The medium rectangle, which a window asks for and which lies on that window.
inline constexpr int Mrec = 2000;
/// Gems on their way to the wallet.
inline constexpr int Rewards = 2100;
inline constexpr int WaitSpinner = 3000;
inline constexpr int Loading = 3100;
/// Full-screen ads, and what stands in for the device's own sheets.
inline constexpr int System = 4000;
inline constexpr int DebugCanvas = 5000;

}  // namespace Norvik::inline UI::Layers
