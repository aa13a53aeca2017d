#pragma once
// What a window of the program asks of the desktop's window manager, and
// what it does when the manager does more than it asked for.

#include <Qt>

class QWidget;
struct xcb_connection_t;

namespace ui {

enum class Border {
    FixedToolWindow,  // narrow title bar, close box only, no task-bar entry
    FixedNoTitle,     // neither caption nor control box: a fixed border, no title bar
};

// The toolkit's flags of a window with `border`: a tool window without
// minimise or maximise button. On an X desktop the border itself is asked of
// the window manager (askForBorder); elsewhere a window without a title bar
// is frameless, since a platform that decorates tool windows would give it one.
Qt::WindowFlags windowFlagsFor(Border border);

// Whether the program runs on an X server, and its connection there (null
// on any other platform).
bool onXServer();
xcb_connection_t* xConnection();

// Asks the window manager of an X desktop for the border that `border`
// describes: no resizing, no minimise or maximise button, no task-bar entry.
// Call once the window has its native window and before it is first shown;
// does nothing on other platforms.
void askForBorder(QWidget* window, Border border);

// A window manager may still minimise or maximise a window that asked for no
// such button: the window then comes back at once in its normal state, on
// top, so that a modal window never hides the window it blocks.
void keepNormalState(QWidget* window);

// While a modal window is up, a window it blocks that is clicked, activated
// or raised (by a window manager that keeps no dialog above its owner, or on
// a desktop with no manager at all) brings the modal window back on top and
// active at once. Installed once per run; call before the first modal show.
void keepModalWindowOnTop();

// Puts a window above the program's other windows and gives it the input.
void bringToFront(QWidget* window);

}  // namespace ui
