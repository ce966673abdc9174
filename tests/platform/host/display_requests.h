#pragma once

/// Has the X display ask each of the app's windows to close, as a window manager does when its close button is pressed,
/// and has Xlib read the requests into its queue on SDL's connection, as it does while it waits for a reply there: the
/// connection then shows nothing more to read. False without an X display, or if the requests are not in the queue.
/// Apart, as X's macros clash with the tests' names.
bool QueueCloseRequests();
/// The same, but Xlib reads the requests into its queue unasked, as a look at what has come does, with no request of
/// the app's own on the connection. False if they are not in the queue.
bool ReadCloseRequestsUnasked();
/// Has SDL's connection ask the display to send its windows requests to close, and leaves that in Xlib's buffer,
/// unsent, as a call that Xlib need not answer at once does. False without an X display.
bool LeaveCloseRequestsUnsent();
