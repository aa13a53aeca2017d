#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

std::optional<std::string> displayProblem() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return std::nullopt;  // the user chose a platform himself
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return std::nullopt;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return std::string(
            "нет графического дисплея (переменная DISPLAY не задана): запустите программу на рабочем столе");
    xcb_connection_t* c = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(c) != 0;
    xcb_disconnect(c);
    if (failed) return "не удаётся подключиться к графическому дисплею " + std::string(display);
    return std::nullopt;
}
