#pragma once

/// Has the X display ask each of the app's windows to close, as a window manager does when its close button is pressed,
/// and has Xlib read the requests into its queue on SDL's connection, as it does while it waits for a reply there: the
/// connection then shows nothing more to read. False without an X display, or if the requests are not in the queue.
/// Apart, as X's macros clash with the tests' names.
bool QueueCloseRequests();
