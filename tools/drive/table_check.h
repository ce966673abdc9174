#pragma once

class UIManager;

/// Null outside a match.
UIManager* CurrentTable();

/// Throws `DriveError` unless the engine holds 52 distinct cards, and the hands, the piles and the counters on the
/// screen are the engine's. The table must be waiting for the user.
void CheckCardsOnScreen(const UIManager& table);
