#pragma once

/// The kind of table. Its name is the game type that statistics and analytics report.
enum class GameplayType { GT_Solo, GT_Solo_Double, GT_VsPlayer, GT_VsRobot, GT_FakeOnline };
