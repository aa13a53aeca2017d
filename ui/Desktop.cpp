#include "Desktop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

namespace ui {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, std::uint16_t(std::char_traits<char>::length(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The Motif hints that window managers read for the border and the functions.
struct MotifHints {
    std::uint32_t flags, functions, decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
constexpr std::uint32_t HintFunctions = 1, HintDecorations = 2;
constexpr std::uint32_t FuncMove = 4, FuncClose = 32;
constexpr std::uint32_t DecorBorder = 2, DecorTitle = 8;

constexpr Qt::WindowStates BeyondNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class NormalStateKeeper : public QObject {
public:
    explicit NormalStateKeeper(QWidget* w) : QObject(w), window_(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window_ && e->type() == QEvent::WindowStateChange &&
            (window_->windowState() & BeyondNormal)) {
            // After the state change has been delivered everywhere.
            QMetaObject::invokeMethod(
                this,
                [w = QPointer<QWidget>(window_)] {
                if (!w || !w->isVisible()) return;
                w->setWindowState(w->windowState() & ~BeyondNormal);
                w->raise();
                w->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void askForBorder(QWidget* window, Border border) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const auto w = xcb_window_t(window->winId());

    // Moved and, with a title bar, closed: never resized, minimised or maximised.
    const MotifHints hints{HintFunctions | HintDecorations,
                           border == Border::FixedToolWindow ? FuncMove | FuncClose : FuncMove,
                           border == Border::FixedToolWindow ? DecorBorder | DecorTitle : DecorBorder, 0, 0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, motif, motif, 32, 5, &hints);

    // Out of the task bar. The toolkit keeps what it finds here when it adds
    // its own states before the window is mapped.
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(c, XCB_PROP_MODE_APPEND, w, state, XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    xcb_flush(c);
}

void keepNormalState(QWidget* window) { new NormalStateKeeper(window); }

}  // namespace ui
