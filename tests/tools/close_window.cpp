#include <cstdlib>

#include <X11/Xlib.h>

// close-window ID: asks an X window to close, as a window manager does when its close button is pressed.
int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (argc != 2 || !display) return EXIT_FAILURE;

    XEvent request{.xclient = {.type = ClientMessage,
                               .window = std::strtoul(argv[1], nullptr, 0),
                               .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                               .format = 32}};
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    const bool sent = XSendEvent(display, request.xclient.window, False, NoEventMask, &request) != 0;
    XCloseDisplay(display);
    return sent ? EXIT_SUCCESS : EXIT_FAILURE;
}
